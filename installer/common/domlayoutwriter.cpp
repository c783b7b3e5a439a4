/*
 * Appends XML markup straight to the caller's string, with no tree in between. startElement() and
 * endElement() must come in pairs, as the stack of open tags supplies both the closing names and
 * the indentation depth; the other elements are written whole in one call. An indent of -1 puts
 * everything on one line, 0 gives line breaks without indentation, and a positive value gives
 * both.
 */
#include "domlayoutwriter.h"

namespace Ombrix {

namespace {

// What the DOM writer replaces in a text or an attribute value; everything else goes as it is.
void appendEscaped(QString *out, const QString &text, bool attribute)
{
    const QChar *const begin = text.constData();
    const QChar *const end = begin + text.size();
    // Start of the characters not copied yet. Plain stretches are appended in one piece: "a<b"
    // goes out as "a", "&lt;" and "b".
    const QChar *run = begin;
    for (const QChar *c = begin; c != end; ++c) {
        QLatin1String replacement("");
        switch (c->unicode()) {
        case '<':
            replacement = QLatin1String("&lt;");
            break;
        case '&':
            replacement = QLatin1String("&amp;");
            break;
        case '>':
            // Escaped only where it would complete "]]>", which XML forbids in text; "a>b" stays
            // as it is. The size check keeps c[-2] inside the string.
            if (c - begin >= 2 && c[-1] == QLatin1Char(']') && c[-2] == QLatin1Char(']'))
                replacement = QLatin1String("&gt;");
            break;
        // Escaped in texts too, since an XML parser turns a literal carriage return into a line
        // feed.
        case '\r':
            replacement = QLatin1String("&#xd;");
            break;
        case '"':
            if (attribute)
                replacement = QLatin1String("&quot;");
            break;
        // In an attribute value a parser would read a literal line feed or tab as a space.
        case '\n':
            if (attribute)
                replacement = QLatin1String("&#xa;");
            break;
        case '\t':
            if (attribute)
                replacement = QLatin1String("&#x9;");
            break;
        default:
            break;
        }
        if (replacement.isEmpty())
            continue;
        out->append(run, int(c - run));
        out->append(replacement);
        run = c + 1;
    }
    out->append(run, int(end - run));
}

} // namespace

DomLayoutWriter::DomLayoutWriter(QString *out, int indent)
    : m_out(out)
    , m_indent(indent)
{ }

void DomLayoutWriter::startElement(QLatin1String tag)
{
    openTag(tag, {});
    *m_out += QLatin1Char('>');
    if (m_indent != -1)
        *m_out += QLatin1Char('\n');
    // Pushed after the tag is written, so that the element stands at its parent's depth and its
    // children one deeper. Only a view of the name is stored, so its characters must last until
    // endElement().
    m_open.append(tag);
}

void DomLayoutWriter::endElement()
{
    // Taken off before indenting, which lines the closing tag up with its opening one. There must
    // be an open element.
    const QLatin1String tag = m_open.takeLast();
    indentLine();
    *m_out += QLatin1String("</") + tag + QLatin1Char('>');
    if (m_indent != -1)
        *m_out += QLatin1Char('\n');
}

void DomLayoutWriter::textElement(QLatin1String tag, const QString &text)
{
    textElement(tag, text, {});
}

void DomLayoutWriter::textElement(QLatin1String tag, const QString &text,
                                  const QVector<QPair<QLatin1String, QString>> &attributes)
{
    // No line break goes inside the element, as it would become part of the text.
    openTag(tag, attributes);
    *m_out += QLatin1Char('>');
    appendEscapedText(m_out, text);
    *m_out += QLatin1String("</") + tag + QLatin1Char('>');
    if (m_indent != -1)
        *m_out += QLatin1Char('\n');
}

void DomLayoutWriter::emptyElement(QLatin1String tag)
{
    openTag(tag, {});
    *m_out += QLatin1String("/>");
    if (m_indent != -1)
        *m_out += QLatin1Char('\n');
}

void DomLayoutWriter::appendEscapedText(QString *out, const QString &text)
{
    appendEscaped(out, text, false);
}

void DomLayoutWriter::appendEscapedAttribute(QString *out, const QString &value)
{
    appendEscaped(out, value, true);
}

void DomLayoutWriter::openTag(QLatin1String tag, const QVector<QPair<QLatin1String, QString>> &attributes)
{
    indentLine();
    *m_out += QLatin1Char('<') + tag;
    for (const auto &attribute : attributes) {
        *m_out += QLatin1Char(' ') + attribute.first + QLatin1String("=\"");
        appendEscapedAttribute(m_out, attribute.second);
        *m_out += QLatin1Char('"');
    }
}

// With an indent of 2 and three open elements, six spaces are added.
void DomLayoutWriter::indentLine()
{
    // Grown in place: no string of spaces made for every line.
    if (m_indent > 0)
        m_out->resize(m_out->size() + m_open.size() * m_indent, QLatin1Char(' '));
}

} // namespace Ombrix
