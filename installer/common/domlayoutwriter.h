#ifndef OMBRIX_DOMLAYOUTWRITER_H
#define OMBRIX_DOMLAYOUTWRITER_H

#include <QString>
#include <QVector>

namespace Ombrix {

// Writes XML text laid out and escaped exactly as QDomDocument::toString(indent) writes the document
// built from the same calls, without building it: each element on a line of its own, indented by
// depth * indent spaces, an element whose first child is text written inline, one without children
// as <tag/>. Names are taken as they are given (callers pass plain ASCII names); texts and attribute
// values are escaped as the DOM writer escapes them. The text is appended to a string the caller
// owns, which must outlive the writer. Not shared between threads; never fails.
class DomLayoutWriter
{
public:
    DomLayoutWriter(QString *out, int indent);

    // Opens an element that has element children; endElement() closes it.
    void startElement(QLatin1String tag);
    void endElement();
    // An element whose only child is a text node, empty or not: <tag>text</tag>.
    void textElement(QLatin1String tag, const QString &text);
    // The same with attributes, given as name and value pairs in the order they are written.
    void textElement(QLatin1String tag, const QString &text,
                     const QVector<QPair<QLatin1String, QString>> &attributes);
    // An element without children: <tag/>.
    void emptyElement(QLatin1String tag);

    static void appendEscapedText(QString *out, const QString &text);
    static void appendEscapedAttribute(QString *out, const QString &value);

private:
    void openTag(QLatin1String tag, const QVector<QPair<QLatin1String, QString>> &attributes);
    void indentLine();

    QString *const m_out;
    const int m_indent;
    QVector<QLatin1String> m_open;
};

} // namespace Ombrix

#endif // OMBRIX_DOMLAYOUTWRITER_H
