#ifndef OMBRIX_DOMTEXTSTREAMREADER_H
#define OMBRIX_DOMTEXTSTREAMREADER_H

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QXmlStreamReader>

namespace Ombrix {

// One streaming pass over an XML document that gives its elements and texts exactly as a DOM built
// by QDomDocument::setContent() without namespace processing would have them, for readers that used to
// build that DOM and must not read a document differently now: element and attribute names compared
// as written, texts as QDomElement::text() has them (the text of every descendant, with chunks of only
// white space dropped as the DOM parser drops them). Elements nested deeper than scMaxXmlNesting stop
// it where checkXmlNesting() would (NestedTooDeep). Whatever it cannot read exactly like the DOM parser
// (malformed documents above all, document types, entities, carriage returns, names beyond plain
// ASCII) stops it with NeedsDom, and the caller then reads the document with the DOM as before.
// The reader owns a copy of the content. Not shared between threads; never throws.
class DomTextStreamReader
{
public:
    enum Stop { AtEnd, NestedTooDeep, NeedsDom };

    explicit DomTextStreamReader(const QByteArray &content);
    explicit DomTextStreamReader(const QString &content);

    // Moves to the next token. False at the end of the document and wherever reading must stop, with
    // stopped() saying why.
    bool next();
    Stop stopped() const { return m_stop; }
    // Stops reading with the given cause, for what the caller finds it cannot read like the DOM parser.
    void stop(Stop why);

    bool isStartElement() const { return m_reader.isStartElement(); }
    bool isEndElement() const { return m_reader.isEndElement(); }
    QStringView qualifiedName() const { return m_reader.qualifiedName(); }
    bool isCommentOrInstruction() const { return m_reader.isComment() || m_reader.isProcessingInstruction(); }
    // Of the current element; 1 for the root, 0 outside it.
    int depth() const { return m_depth; }
    // Whether the current token becomes a text node of the DOM.
    bool isDomText() const;
    // Reads to the end of the current element and returns its text, as QDomElement::text() would.
    QString elementText();
    // The value of an attribute of the current element, as the DOM parser has it; stops with NeedsDom
    // when the stream reader may have changed it (it turns white space in values into spaces).
    QString attributeValue(const QString &name);

    // Where and why reading stopped at NestedTooDeep.
    qint64 lineNumber() const { return m_line; }
    qint64 columnNumber() const { return m_column; }
    static QString nestingMessage();

private:
    bool hasPlainNames() const;

    QXmlStreamReader m_reader;
    int m_depth = 0;
    Stop m_stop = AtEnd;
    bool m_done = false; // next() returned false once: nothing more is read
    qint64 m_line = 0;
    qint64 m_column = 0;
};

} // namespace Ombrix

#endif // OMBRIX_DOMTEXTSTREAMREADER_H
