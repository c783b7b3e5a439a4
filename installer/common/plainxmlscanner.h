#ifndef OMBRIX_PLAINXMLSCANNER_H
#define OMBRIX_PLAINXMLSCANNER_H

#include <QString>
#include <QStringView>
#include <QVector>

namespace Ombrix {

// A fast reader of the plain XML this program writes itself (the record of installed components and
// the saved operations): elements with ASCII names, attributes in double quotes, character data with
// the five predefined entities and character references, white space between elements. Anything
// outside that plain form (declarations, comments, processing instructions, CDATA, document types,
// carriage returns, control characters, nesting deeper than scMaxXmlNesting, malformed markup) stops
// it with NeedsDom, and the caller reads the document with the DOM parser
// (QDomDocument::setContent() without namespace processing) instead.
// What it reads, it reads as that DOM parser does, with one difference: a character reference beyond
// the basic plane ("&#x1F600;") gives the character itself, where Qt's DOM parser cuts the number to
// 16 bits (U+F600). A literal character beyond the basic plane reads alike in both. The differential
// fuzz targets allow for that difference in one place (FuzzSupport::asTheDomReadsIt()).
// It works on a view of the caller's text, which must outlive it. Not shared between threads; never
// throws.
class PlainXmlScanner
{
public:
    enum Stop { AtEnd, NeedsDom };
    enum Token { NoToken, StartElement, EndElement, Characters };
    struct Attribute
    {
        QStringView name;
        QString value;
    };

    explicit PlainXmlScanner(QStringView content);

    bool next();
    Stop stopped() const { return m_stop; }

    Token token() const { return m_token; }
    bool isStartElement() const { return m_token == StartElement; }
    bool isEndElement() const { return m_token == EndElement; }
    // Of the current element; 1 for the root, 0 outside it.
    int depth() const { return m_depth; }
    QStringView qualifiedName() const { return m_name; }
    bool isDomText() const;
    QString elementText();
    QString attributeValue(const QString &name) const;
    // Of the current start element, in the order written.
    const QVector<Attribute> &attributes() const { return m_attributes; }
    // The text of the current character data, references replaced.
    const QString &characters() const { return m_characters; }

private:
    void stop();
    bool readMarkup();
    bool readStartTag();
    bool readEndTag();
    bool readAttribute();
    bool readCharacters();
    bool readReference(QString *out);
    QStringView readName();
    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar peek() const { return m_text.at(m_pos); }
    void skipSpace();

    QStringView m_text;
    int m_pos = 0;
    Token m_token = NoToken;
    Stop m_stop = AtEnd;
    bool m_done = false;
    bool m_rootClosed = false;
    bool m_closeEmpty = false; // the start tag just read was <name/>: its end comes next
    int m_depth = 0;
    QStringView m_name;
    QString m_characters;
    QVector<Attribute> m_attributes;
    QVector<QStringView> m_open;
};

} // namespace Ombrix

#endif // OMBRIX_PLAINXMLSCANNER_H
