#include "xmlnesting.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QTextCodec>
#include <QXmlStreamReader>

#include <cstring>

namespace Ombrix {

namespace {

// Whether the bytes are well-formed UTF-8 sequences without NUL: then every byte below 0x80 is the
// ASCII character it reads as, whatever the stream reader's decoder does with the other bytes.
bool isPlainUtf8(const char *data, const char *end)
{
    for (const uchar *p = reinterpret_cast<const uchar *>(data); p < reinterpret_cast<const uchar *>(end);) {
        const uchar c = *p;
        if (c == 0)
            return false;
        if (c < 0x80) {
            ++p;
            continue;
        }
        const int length = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 ? 2 : 0;
        if (length == 0 || c > 0xf4 || reinterpret_cast<const uchar *>(end) - p < length)
            return false;
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xc0) != 0x80)
                return false;
        }
        p += length;
    }
    return true;
}

// The position just after the first needle at or after from, or null.
const char *after(const char *from, const char *end, const char *needle)
{
    const size_t length = std::strlen(needle);
    for (const char *p = from; end - p >= qptrdiff(length); ++p) {
        p = static_cast<const char *>(std::memchr(p, needle[0], size_t(end - p)));
        if (!p || end - p < qptrdiff(length))
            return nullptr;
        if (std::memcmp(p, needle, length) == 0)
            return p + length;
    }
    return nullptr;
}

bool startsWith(const char *p, const char *end, const char *prefix)
{
    const size_t length = std::strlen(prefix);
    return end - p >= qptrdiff(length) && std::memcmp(p, prefix, length) == 0;
}

// Whether an XML declaration at the start names no encoding but UTF-8.
bool declaresUtf8(const char *p, const char *end)
{
    if (!startsWith(p, end, "<?xml"))
        return true;
    const char *declarationEnd = after(p, end, "?>");
    const QByteArray declaration(p, int((declarationEnd ? declarationEnd : end) - p));
    const int encoding = declaration.indexOf("encoding");
    if (encoding < 0)
        return true;
    const int doubleQuote = declaration.indexOf('"', encoding);
    const int singleQuote = declaration.indexOf('\'', encoding);
    const int open = doubleQuote < 0 ? singleQuote
        : singleQuote < 0            ? doubleQuote
                                     : qMin(doubleQuote, singleQuote);
    if (open < 0)
        return false;
    const int close = declaration.indexOf(declaration.at(open), open + 1);
    return close > open && declaration.mid(open + 1, close - open - 1).toLower() == "utf-8";
}

// A byte scan of a UTF-8 document that finds whether any element nests deeper than maxDepth, ten
// times faster than a pass of the stream reader. It follows the markup as the reader does (comments,
// CDATA sections, processing instructions, quoted attribute values, empty elements), so it counts
// the depth of every element the reader reaches; where a document is malformed the reader stops,
// and the scan can only count more. True means no element nests deeper; false that it cannot tell
// (elements deeper than maxDepth, a document type declaration that may define markup, another
// encoding, bytes that are not UTF-8), and the reader has to look.
bool isShallowUtf8(const QByteArray &xml, int maxDepth)
{
    const char *p = xml.constData();
    const char *const end = p + xml.size();
    if (startsWith(p, end, "\xef\xbb\xbf"))
        p += 3;
    if (!declaresUtf8(p, end) || !isPlainUtf8(p, end))
        return false;

    int depth = 0;
    while (p < end) {
        p = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
        if (!p)
            return true;
        if (startsWith(p, end, "<!--")) {
            p = after(p + 4, end, "-->");
        } else if (startsWith(p, end, "<![CDATA[")) {
            p = after(p + 9, end, "]]>");
        } else if (startsWith(p, end, "<!")) {
            return false;
        } else if (startsWith(p, end, "<?")) {
            p = after(p + 2, end, "?>");
        } else if (startsWith(p, end, "</")) {
            --depth;
            p = after(p + 2, end, ">");
        } else {
            if (++depth > maxDepth)
                return false;
            const char *q = p + 1;
            while (q < end && *q != '>') {
                if (*q == '"' || *q == '\'') {
                    q = static_cast<const char *>(std::memchr(q + 1, *q, size_t(end - q - 1)));
                    if (!q)
                        return true;
                }
                ++q;
            }
            if (q == end)
                return true;
            if (q[-1] == '/')
                --depth;
            p = q + 1;
        }
        if (!p)
            return true; // the document ends inside markup: the reader stops there
    }
    return true;
}

enum class Pass { WithinDepth, TooDeep, Stopped };

void setNestingError(int maxDepth, qint64 line, qint64 column, QString *errorMessage, int *errorLine,
                     int *errorColumn)
{
    if (errorMessage) {
        *errorMessage = QCoreApplication::translate("XmlNesting", "elements nested deeper than %1 levels")
                            .arg(maxDepth);
    }
    if (errorLine)
        *errorLine = int(line);
    if (errorColumn)
        *errorColumn = int(column);
}

// Stopped: the reader met a fault before the end, which the DOM parser may read past.
Pass checkNesting(QXmlStreamReader &reader, QString *errorMessage, int *errorLine, int *errorColumn,
                  int maxDepth)
{
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth <= maxDepth)
                continue;
            setNestingError(maxDepth, reader.lineNumber(), reader.columnNumber(), errorMessage, errorLine,
                            errorColumn);
            return Pass::TooDeep;
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return reader.hasError() ? Pass::Stopped : Pass::WithinDepth;
}

// The index just after the first needle at or after from, or -1.
int indexAfter(const QString &text, int from, const char *needle)
{
    const QLatin1String latin(needle);
    const int at = text.indexOf(latin, from);
    return at < 0 ? -1 : at + latin.size();
}

// The index of the '>' that ends the tag opened before from, quoted attribute values skipped, or -1.
int tagEnd(const QString &text, int from)
{
    for (int i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('>'))
            return i;
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            i = text.indexOf(c, i + 1);
            if (i < 0)
                return -1;
        }
    }
    return -1;
}

// Steps over the markup that starts at from, which is a '<': returns the index after it, or -1 where
// the text ends inside it, and the change of depth (an empty element opens and closes: 1, then -1).
int stepOverMarkup(const QString &text, int from, int *opened, int *closed)
{
    const QStringRef rest = text.midRef(from);
    if (rest.startsWith(QLatin1String("<!--")))
        return indexAfter(text, from + 4, "-->");
    if (rest.startsWith(QLatin1String("<![CDATA[")))
        return indexAfter(text, from + 9, "]]>");
    if (rest.startsWith(QLatin1String("<!")) || rest.startsWith(QLatin1String("<?")))
        return indexAfter(text, from + 2, ">");
    if (rest.startsWith(QLatin1String("</"))) {
        *closed = 1;
        return indexAfter(text, from + 2, ">");
    }
    *opened = 1;
    const int end = tagEnd(text, from + 1);
    if (end > 0 && text.at(end - 1) == QLatin1Char('/'))
        *closed = 1;
    return end < 0 ? -1 : end + 1;
}

// The depth of elements by their markup alone, for documents the stream reader stops in: start tags
// deepen, end tags return; comments, CDATA sections, processing instructions, declarations and quoted
// attribute values are passed over. It can only count more than a parser that reads on would.
bool checkMarkupDepth(const QString &text, QString *errorMessage, int *errorLine, int *errorColumn,
                      int maxDepth)
{
    int depth = 0;
    for (int i = text.indexOf(QLatin1Char('<')); i >= 0;) {
        int opened = 0;
        int closed = 0;
        const int next = stepOverMarkup(text, i, &opened, &closed);
        depth += opened;
        if (depth > maxDepth) {
            // Placed after the tag, as the stream reader places it.
            const int position = next < 0 ? text.size() : next;
            const int lineStart = text.lastIndexOf(QLatin1Char('\n'), i) + 1;
            setNestingError(maxDepth, text.leftRef(i).count(QLatin1Char('\n')) + 1, position - lineStart,
                            errorMessage, errorLine, errorColumn);
            return false;
        }
        depth -= closed;
        i = next < 0 ? -1 : text.indexOf(QLatin1Char('<'), next);
    }
    return true;
}

// The document as text for the markup count: decoded where it starts with a byte order mark, else
// one character a byte, which keeps the ASCII markup of every encoding the DOM parser reads in place.
QString markupText(const QByteArray &xml)
{
    if (QTextCodec *codec = QTextCodec::codecForUtfText(xml, nullptr))
        return codec->toUnicode(xml);
    return QString::fromLatin1(xml);
}

} // namespace

bool checkXmlNesting(const QByteArray &xml, QString *errorMessage, int *errorLine, int *errorColumn,
                     int maxDepth)
{
    if (isShallowUtf8(xml, maxDepth))
        return true;
    QXmlStreamReader reader(xml);
    const Pass pass = checkNesting(reader, errorMessage, errorLine, errorColumn, maxDepth);
    if (pass != Pass::Stopped)
        return pass == Pass::WithinDepth;
    return checkMarkupDepth(markupText(xml), errorMessage, errorLine, errorColumn, maxDepth);
}

bool checkXmlNesting(const QString &xml, QString *errorMessage, int *errorLine, int *errorColumn,
                     int maxDepth)
{
    QXmlStreamReader reader(xml);
    const Pass pass = checkNesting(reader, errorMessage, errorLine, errorColumn, maxDepth);
    if (pass != Pass::Stopped)
        return pass == Pass::WithinDepth;
    return checkMarkupDepth(xml, errorMessage, errorLine, errorColumn, maxDepth);
}

bool checkXmlNesting(QIODevice *device, QString *errorMessage, int *errorLine, int *errorColumn, int maxDepth)
{
    const qint64 start = device->pos();
    const QByteArray xml = device->readAll();
    device->seek(start);
    return checkXmlNesting(xml, errorMessage, errorLine, errorColumn, maxDepth);
}

} // namespace Ombrix
