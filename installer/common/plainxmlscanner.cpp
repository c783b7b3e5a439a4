/*
 * Reads a small subset of XML from a text in memory, one token per call of next(). Whatever lies
 * outside the subset, well-formed or not, ends the scan with m_stop set to NeedsDom; nothing is
 * repaired or skipped. The reading methods share the position m_pos and report failure by
 * returning false, which next() turns into the stop. Tokens read before a stop have already been
 * handed out, so a caller must look at the outcome before relying on them.
 */
#include "plainxmlscanner.h"

#include "xmlnesting.h"

#include <algorithm>

namespace Ombrix {

namespace {

bool isNameStart(char16_t c)
{
    // ASCII only, and no colon in names either, so an element with a namespace prefix stops the
    // scan.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isNameCharacter(char16_t c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

// Characters every XML reader takes as written: no control character besides tab and line feed (a
// carriage return may be turned into a line end), no non-character.
bool isPlainCharacter(char16_t c)
{
    return (c >= 0x20 || c == '\t' || c == '\n') && c != 0xfffe && c != 0xffff;
}

bool isXmlCharacter(uint c)
{
    return c == 0x9 || c == 0xa || c == 0xd || (c >= 0x20 && c <= 0xd7ff) || (c >= 0xe000 && c <= 0xfffd)
        || (c >= 0x10000 && c <= 0x10ffff);
}

int digitValue(char16_t c, bool hex)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hex && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The character a reference names, or 0 for none this scanner reads.
uint referencedCharacter(QStringView name)
{
    if (name == QLatin1String("lt"))
        return '<';
    if (name == QLatin1String("gt"))
        return '>';
    if (name == QLatin1String("amp"))
        return '&';
    if (name == QLatin1String("quot"))
        return '"';
    if (name == QLatin1String("apos"))
        return '\'';
    if (name.size() < 2 || name.at(0) != QLatin1Char('#'))
        return 0;
    const bool hex = name.at(1) == QLatin1Char('x');
    const QStringView digits = name.mid(hex ? 2 : 1);
    // Seven digits cannot overflow the value. For "#x41" the loop computes 4 * 16 + 1 = 65, the
    // letter A.
    if (digits.isEmpty() || digits.size() > 7)
        return 0;
    uint value = 0;
    for (const QChar digit : digits) {
        const int d = digitValue(digit.unicode(), hex);
        if (d < 0)
            return 0;
        value = value * (hex ? 16 : 10) + uint(d);
    }
    // Rejects numbers that are no XML character, such as the lone surrogate #xD800.
    return isXmlCharacter(value) ? value : 0;
}

} // namespace

PlainXmlScanner::PlainXmlScanner(QStringView content)
    : m_text(content)
{ }

bool PlainXmlScanner::next()
{
    if (m_done)
        return false;
    // An empty element such as <a/> gives two tokens: its start was reported by the previous call,
    // its end is made up here without reading on. Its name was never put on m_open.
    if (m_closeEmpty) {
        m_closeEmpty = false;
        m_token = EndElement;
        m_rootClosed = --m_depth == 0;
        return true;
    }
    // Running out of text is a regular end only when the root element was closed.
    if (atEnd()) {
        m_done = true;
        m_token = NoToken;
        if (!m_rootClosed)
            m_stop = NeedsDom;
        return false;
    }
    const bool read = peek() == QLatin1Char('<') ? readMarkup() : readCharacters();
    if (!read)
        stop();
    return read;
}

void PlainXmlScanner::stop()
{
    m_done = true;
    m_stop = NeedsDom;
}

bool PlainXmlScanner::isDomText() const
{
    // QChar::isSpace() knows more white space than isSpace() above, so a run of no-break spaces
    // does not count as text either.
    return m_token == Characters
        && std::any_of(m_characters.cbegin(), m_characters.cend(), [](QChar c) { return !c.isSpace(); });
}

QString PlainXmlScanner::elementText()
{
    // Call it right after the StartElement, when m_depth already counts that element; only its own
    // end tag brings the depth below this value. For <a>x<b>y</b>z</a> read from a, the end of b
    // leaves depth 1 and the end of a gives 0, with "xyz" collected. If the scan stops midway, the
    // text so far is returned.
    const int depth = m_depth;
    QString text;
    while (next()) {
        if (m_token == EndElement && m_depth < depth)
            break;
        if (isDomText())
            text += m_characters;
    }
    return text;
}

QString PlainXmlScanner::attributeValue(const QString &name) const
{
    for (const Attribute &attribute : m_attributes) {
        if (attribute.name == name)
            return attribute.value;
    }
    // A missing attribute cannot be told from one with an empty value: both give a null string.
    return QString();
}

bool PlainXmlScanner::readMarkup()
{
    if (m_pos + 1 >= m_text.size())
        return false;
    const QChar second = m_text.at(m_pos + 1);
    if (second == QLatin1Char('/'))
        return readEndTag();
    // Declarations, comments, CDATA sections and processing instructions all begin this way and
    // end the scan.
    if (second == QLatin1Char('?') || second == QLatin1Char('!'))
        return false;
    return readStartTag();
}

bool PlainXmlScanner::readStartTag()
{
    if (m_rootClosed)
        return false;
    ++m_pos;
    const QStringView name = readName();
    if (name.isEmpty())
        return false;
    m_attributes.clear();
    for (;;) {
        // Remembered to insist on white space before each attribute: in <a b="1"c="2"> the
        // position has not moved when c is reached, and the tag is refused.
        const int before = m_pos;
        skipSpace();
        if (atEnd())
            return false;
        if (peek() == QLatin1Char('>')) {
            ++m_pos;
            m_open.append(name);
            break;
        }
        if (peek() == QLatin1Char('/')) {
            if (m_pos + 1 >= m_text.size() || m_text.at(m_pos + 1) != QLatin1Char('>'))
                return false;
            m_pos += 2;
            m_closeEmpty = true;
            break;
        }
        if (m_pos == before || !readAttribute())
            return false;
    }
    m_token = StartElement;
    m_name = name;
    return ++m_depth <= scMaxXmlNesting;
}

bool PlainXmlScanner::readAttribute()
{
    const QStringView name = readName();
    // Refuses xmlns and any other name starting with xml, in whatever case.
    if (name.isEmpty() || name.startsWith(QLatin1String("xml"), Qt::CaseInsensitive))
        return false;
    for (const Attribute &attribute : qAsConst(m_attributes)) {
        if (attribute.name == name)
            return false;
    }
    // Only the form name="value" is read, without spaces around the equals sign and without single
    // quotes.
    if (m_pos + 1 >= m_text.size() || peek() != QLatin1Char('=') || m_text.at(m_pos + 1) != QLatin1Char('"'))
        return false;
    m_pos += 2;
    QString value;
    for (;;) {
        if (atEnd())
            return false;
        const char16_t c = peek().unicode();
        if (c == '"')
            break;
        if (c == '&') {
            if (!readReference(&value))
                return false;
            continue;
        }
        // XML readers turn a literal tab or line feed in an attribute into a space, so these are
        // left to them; written as a reference, both are accepted.
        if (c == '<' || c == '\t' || c == '\n' || !isPlainCharacter(c) || QChar::isSurrogate(c))
            return false; // surrogates are rare in names and values: the other readers judge them
        value += QChar(c);
        ++m_pos;
    }
    ++m_pos;
    m_attributes.append({name, value});
    return true;
}

bool PlainXmlScanner::readEndTag()
{
    m_pos += 2;
    const QStringView name = readName();
    skipSpace();
    // The name must be that of the innermost open element, so <a><b></a> stops here.
    if (name.isEmpty() || atEnd() || peek() != QLatin1Char('>') || m_open.isEmpty() || m_open.last() != name)
        return false;
    ++m_pos;
    m_open.removeLast();
    m_token = EndElement;
    m_name = name;
    m_rootClosed = --m_depth == 0;
    return true;
}

// Character data up to the next markup, references replaced; outside the root only white space.
bool PlainXmlScanner::readCharacters()
{
    m_characters.clear();
    // Marks where the text not yet copied begins. For a&lt;b the "a" is copied at the ampersand,
    // the reference adds "<", the run restarts after the semicolon, and the last flush adds "b".
    int run = m_pos;
    const auto flush = [this, &run] { m_characters += m_text.mid(run, m_pos - run); };
    while (!atEnd()) {
        const char16_t c = peek().unicode();
        if (c == '<')
            break;
        if (m_depth == 0 && !isSpace(QChar(c)))
            return false;
        if (c == '&') {
            flush();
            if (!readReference(&m_characters))
                return false;
            run = m_pos;
            continue;
        }
        if (!isPlainCharacter(c))
            return false;
        if (QChar::isHighSurrogate(c)) {
            if (m_pos + 1 >= m_text.size() || !m_text.at(m_pos + 1).isLowSurrogate())
                return false;
            ++m_pos;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        } else if (c == '>' && m_pos >= 2 && m_text.at(m_pos - 1) == QLatin1Char(']')
                   && m_text.at(m_pos - 2) == QLatin1Char(']')) {
            return false; // not allowed in character data
        }
        ++m_pos;
    }
    flush();
    m_token = Characters;
    return true;
}

bool PlainXmlScanner::readReference(QString *out)
{
    const int end = int(m_text.indexOf(QLatin1Char(';'), m_pos));
    // Ten leaves room for the longest reference read, "#x" with seven digits.
    if (end < 0 || end - m_pos > 10)
        return false;
    const uint c = referencedCharacter(m_text.mid(m_pos + 1, end - m_pos - 1));
    if (c == 0)
        return false;
    if (QChar::requiresSurrogates(c)) {
        out->append(QChar(QChar::highSurrogate(c)));
        out->append(QChar(QChar::lowSurrogate(c)));
    } else {
        out->append(QChar(c));
    }
    m_pos = end + 1;
    return true;
}

QStringView PlainXmlScanner::readName()
{
    // When no name starts here, the result is empty and the position stays put.
    const int start = m_pos;
    if (atEnd() || !isNameStart(peek().unicode()))
        return QStringView();
    while (!atEnd() && isNameCharacter(peek().unicode()))
        ++m_pos;
    return m_text.mid(start, m_pos - start);
}

void PlainXmlScanner::skipSpace()
{
    while (!atEnd() && isSpace(peek()))
        ++m_pos;
}

} // namespace Ombrix
