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

// The result of following a document's markup: Unknown where it meets a markup declaration it was
// told not to pass over; where names the end of the first tag deeper than the limit.
struct MarkupDepth
{
    enum Result { WithinDepth, TooDeep, Unknown } result;
    const char *where = nullptr;
};

// The '>' that ends the tag whose name starts at p, quoted attribute values skipped, or null.
const char *tagEnd(const char *p, const char *end)
{
    for (; p < end && *p != '>'; ++p) {
        if (*p == '"' || *p == '\'') {
            p = static_cast<const char *>(std::memchr(p + 1, *p, size_t(end - p - 1)));
            if (!p)
                return nullptr;
        }
    }
    return p < end ? p : nullptr;
}

// Follows the markup of a document in an encoding that keeps ASCII in place and counts the depth of
// its elements: comments, CDATA sections, processing instructions and quoted attribute values are
// passed over, an empty element opens and closes. Markup declarations are passed over too when
// skipDeclarations is set; otherwise the result is Unknown there, as a declaration may define
// markup. Where the text ends inside markup the count ends.
MarkupDepth scanMarkupDepth(const char *p, const char *end, int maxDepth, bool skipDeclarations)
{
    int depth = 0;
    while (p && p < end) {
        p = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
        if (!p)
            break;
        if (startsWith(p, end, "<!--")) {
            p = after(p + 4, end, "-->");
        } else if (startsWith(p, end, "<![CDATA[")) {
            p = after(p + 9, end, "]]>");
        } else if (startsWith(p, end, "<!")) {
            if (!skipDeclarations)
                return {MarkupDepth::Unknown};
            p = after(p + 2, end, ">");
        } else if (startsWith(p, end, "<?")) {
            p = after(p + 2, end, "?>");
        } else if (startsWith(p, end, "</")) {
            --depth;
            p = after(p + 2, end, ">");
        } else {
            const char *const close = tagEnd(p + 1, end);
            if (++depth > maxDepth)
                return {MarkupDepth::TooDeep, close ? close + 1 : end};
            if (close && close[-1] == '/')
                --depth;
            p = close ? close + 1 : nullptr;
        }
    }
    return {MarkupDepth::WithinDepth};
}

// A byte scan of a UTF-8 document that finds whether any element nests deeper than maxDepth, ten
// times faster than a pass of the stream reader. It follows the markup as the reader does, so it
// counts the depth of every element the reader reaches; where a document is malformed the reader
// stops, and the scan can only count more. True means no element nests deeper; false that it cannot
// tell (elements deeper than maxDepth, a document type declaration that may define markup, another
// encoding, bytes that are not UTF-8), and the reader has to look.
bool isShallowUtf8(const QByteArray &xml, int maxDepth)
{
    const char *p = xml.constData();
    const char *const end = p + xml.size();
    if (startsWith(p, end, "\xef\xbb\xbf"))
        p += 3;
    return declaresUtf8(p, end) && isPlainUtf8(p, end)
        && scanMarkupDepth(p, end, maxDepth, false).result == MarkupDepth::WithinDepth;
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

// The markup count for documents the stream reader stops in, over text in UTF-8 or another encoding
// that keeps ASCII in place. It can only count more than a parser that reads on would.
bool checkMarkupDepth(const QByteArray &text, QString *errorMessage, int *errorLine, int *errorColumn,
                      int maxDepth)
{
    const char *const begin = text.constData();
    const MarkupDepth depth = scanMarkupDepth(begin, begin + text.size(), maxDepth, true);
    if (depth.result != MarkupDepth::TooDeep)
        return true;
    // Placed after the tag, as the stream reader places it.
    const QByteArray before = text.left(int(depth.where - begin));
    const int lineStart = before.lastIndexOf('\n') + 1;
    setNestingError(maxDepth, before.count('\n') + 1, QString::fromUtf8(before.mid(lineStart)).size(),
                    errorMessage, errorLine, errorColumn);
    return false;
}

// The document for the markup count: decoded and encoded again in UTF-8 where it starts with a byte
// order mark; as it is otherwise, which keeps the ASCII markup of every other encoding the DOM parser
// reads in place.
QByteArray markupText(const QByteArray &xml)
{
    if (QTextCodec *codec = QTextCodec::codecForUtfText(xml, nullptr))
        return codec->toUnicode(xml).toUtf8();
    return xml;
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
    return checkMarkupDepth(xml.toUtf8(), errorMessage, errorLine, errorColumn, maxDepth);
}

bool checkXmlNesting(QIODevice *device, QString *errorMessage, int *errorLine, int *errorColumn, int maxDepth)
{
    const qint64 start = device->pos();
    const QByteArray xml = device->readAll();
    device->seek(start);
    return checkXmlNesting(xml, errorMessage, errorLine, errorColumn, maxDepth);
}

} // namespace Ombrix
