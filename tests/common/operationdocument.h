#ifndef OMBRIX_OPERATIONDOCUMENT_H
#define OMBRIX_OPERATIONDOCUMENT_H

#include "updateoperation.h"

#include <QDomDocument>
#include <QMap>
#include <QString>

// The document form of an operation's saved form, for tests that compare the program's own writer
// (SavedOperationWriter) and readers with what a DOM holds. The program saves operations without a
// document; these build one from the same SavedForm.

// The saved form as a document: "operation" with "arguments" and, while the operation holds a value
// it may save, "values" with one "value" (attributes "name" and "type") per value.
inline QDomDocument operationDocument(const ZelUpdater::UpdateOperation &operation)
{
    const ZelUpdater::SavedForm form = operation.savedForm();
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("operation"));
    document.appendChild(root);
    QDomElement arguments = document.createElement(QStringLiteral("arguments"));
    for (const QString &argument : form.arguments) {
        QDomElement element = document.createElement(QStringLiteral("argument"));
        element.appendChild(document.createTextNode(argument));
        arguments.appendChild(element);
    }
    root.appendChild(arguments);
    if (!form.hasValues)
        return document;
    QDomElement values = document.createElement(QStringLiteral("values"));
    for (const ZelUpdater::SavedFormValue &value : form.values) {
        QDomElement element = document.createElement(QStringLiteral("value"));
        element.setAttribute(QStringLiteral("name"), value.name);
        element.setAttribute(QStringLiteral("type"), QLatin1String(value.typeName));
        element.appendChild(document.createTextNode(value.text));
        values.appendChild(element);
    }
    root.appendChild(values);
    return document;
}

namespace OperationDocument {

inline QString escaped(const QString &text, bool attribute)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '<':
            result += QLatin1String("&lt;");
            break;
        case '>':
            result += QLatin1String("&gt;");
            break;
        case '&':
            result += QLatin1String("&amp;");
            break;
        case '"':
            result += attribute ? QLatin1String("&quot;") : QLatin1String("\"");
            break;
        case '\r':
            result += QLatin1String("&#xd;");
            break;
        case '\n':
            result += attribute ? QLatin1String("&#xa;") : QLatin1String("\n");
            break;
        case '\t':
            result += attribute ? QLatin1String("&#x9;") : QLatin1String("\t");
            break;
        default:
            result += c;
        }
    }
    return result;
}

inline void writeElement(const QDomElement &element, int level, QString *out)
{
    const QString indent(level, QLatin1Char(' '));
    *out += indent + QLatin1Char('<') + element.tagName();
    const QDomNamedNodeMap attributes = element.attributes();
    QMap<QString, QString> sorted;
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        sorted.insert(attribute.name(), attribute.value());
    }
    for (auto it = sorted.cbegin(); it != sorted.cend(); ++it)
        *out += QLatin1Char(' ') + it.key() + QLatin1String("=\"") + escaped(it.value(), true)
            + QLatin1Char('"');

    bool hasElements = false;
    QString text;
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement())
            hasElements = true;
        else if (node.isText())
            text += node.toText().data();
    }
    if (!hasElements && text.isEmpty()) {
        *out += QLatin1String("/>\n");
        return;
    }
    if (!hasElements) {
        *out += QLatin1Char('>') + escaped(text, false) + QLatin1String("</") + element.tagName()
            + QLatin1String(">\n");
        return;
    }
    *out += QLatin1String(">\n");
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        writeElement(child, level + 1, out);
    *out += indent + QLatin1String("</") + element.tagName() + QLatin1String(">\n");
}

} // namespace OperationDocument

// The text of a saved form's document, indented by one space per level. Attributes come out in name
// order: the document keeps no order of its own.
inline QString documentText(const QDomDocument &document)
{
    QString text;
    const QDomElement root = document.documentElement();
    if (!root.isNull())
        OperationDocument::writeElement(root, 0, &text);
    return text;
}

#endif // OMBRIX_OPERATIONDOCUMENT_H
