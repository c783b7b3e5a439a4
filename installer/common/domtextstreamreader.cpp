#include "domtextstreamreader.h"

#include "xmlnesting.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace Ombrix {

namespace {

// Names both parsers read alike: the stream reader lets through characters in names that the DOM
// parser refuses, so anything beyond plain ASCII names goes to the DOM parser.
bool isPlainName(QStringView name)
{
    if (name.isEmpty())
        return false;
    for (int i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
        const bool other = (c >= '0' && c <= '9') || c == '.' || c == '-';
        if (!letter && (i == 0 || !other))
            return false;
    }
    return true;
}

// The stream reader ends lines with LF alone where the DOM parser keeps carriage returns as written,
// and it reads a string through UTF-8, where a lone surrogate does not survive.
bool streamChangesText(const QString &content)
{
    const QChar *const end = content.constData() + content.size();
    for (const QChar *c = content.constData(); c != end; ++c) {
        if (*c == QLatin1Char('\r'))
            return true;
        if (!c->isSurrogate())
            continue;
        if (!c->isHighSurrogate() || c + 1 == end || !(c + 1)->isLowSurrogate())
            return true;
        ++c;
    }
    return false;
}

} // namespace

DomTextStreamReader::DomTextStreamReader(const QByteArray &content)
    : m_reader(content)
{
    if (std::memchr(content.constData(), '\r', size_t(content.size())) != nullptr)
        stop(NeedsDom);
}

DomTextStreamReader::DomTextStreamReader(const QString &content)
    : m_reader(content)
{
    if (streamChangesText(content))
        stop(NeedsDom);
}

bool DomTextStreamReader::next()
{
    if (m_done)
        return false;
    switch (m_reader.readNext()) {
    case QXmlStreamReader::StartElement:
        if (++m_depth > scMaxXmlNesting) {
            stop(NestedTooDeep);
            m_line = m_reader.lineNumber();
            m_column = m_reader.columnNumber();
        } else if (!hasPlainNames()) {
            stop(NeedsDom);
        }
        break;
    case QXmlStreamReader::ProcessingInstruction:
        if (!isPlainName(m_reader.processingInstructionTarget()))
            stop(NeedsDom);
        break;
    case QXmlStreamReader::EndElement:
        --m_depth;
        break;
    case QXmlStreamReader::EndDocument:
        m_done = true;
        break;
    case QXmlStreamReader::Invalid:
    case QXmlStreamReader::DTD:
    case QXmlStreamReader::EntityReference:
        stop(NeedsDom);
        break;
    default:
        break;
    }
    return !m_done;
}

void DomTextStreamReader::stop(Stop why)
{
    m_stop = why;
    m_done = true;
}

// Whether the names of the current element, its attributes and its namespace declarations are all plain.
bool DomTextStreamReader::hasPlainNames() const
{
    if (!isPlainName(m_reader.qualifiedName()))
        return false;
    const QXmlStreamAttributes attributes = m_reader.attributes();
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (!isPlainName(attribute.qualifiedName()))
            return false;
    }
    const QXmlStreamNamespaceDeclarations declarations = m_reader.namespaceDeclarations();
    for (const QXmlStreamNamespaceDeclaration &declaration : declarations) {
        if (!declaration.prefix().isEmpty() && !isPlainName(declaration.prefix()))
            return false;
    }
    return true;
}

// Character data that is not only white space (in the DOM parser's sense, any QChar::isSpace()), or a
// CDATA section.
bool DomTextStreamReader::isDomText() const
{
    if (m_reader.tokenType() != QXmlStreamReader::Characters)
        return false;
    if (m_reader.isCDATA())
        return true;
    const QStringRef text = m_reader.text();
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
}

QString DomTextStreamReader::elementText()
{
    const int depth = m_depth;
    QString text;
    while (next()) {
        if (m_reader.isEndElement() && m_depth < depth)
            break;
        if (!isDomText())
            continue;
        if (text.isEmpty())
            text = m_reader.text().toString();
        else
            text += m_reader.text();
    }
    return text;
}

QString DomTextStreamReader::attributeValue(const QString &name)
{
    const QString value = m_reader.attributes().value(name).toString();
    if (value.contains(QLatin1Char(' ')))
        stop(NeedsDom);
    return value;
}

QString DomTextStreamReader::nestingMessage()
{
    return QCoreApplication::translate("XmlNesting", "elements nested deeper than %1 levels")
        .arg(scMaxXmlNesting);
}

} // namespace Ombrix
