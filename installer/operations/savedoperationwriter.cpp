/*
 * Writes an operation's saved form as a small XML tree: an "operation" root holding "arguments"
 * and, where the form has values, "values". text() empties the kept buffer and lets the static
 * write() fill it from the operation's savedForm(). Elements are opened and closed strictly in
 * pairs, so each branch that starts an element must also end it.
 */
#include "savedoperationwriter.h"

#include "domlayoutwriter.h"
#include "updateoperation.h"

namespace ZelUpdater {

const QString &SavedOperationWriter::text(const UpdateOperation &operation)
{
    m_text.resize(0); // keeps the capacity
    write(operation.savedForm(), &m_text);
    return m_text;
}

void SavedOperationWriter::write(const SavedForm &form, QString *out)
{
    Ombrix::DomLayoutWriter xml(out, 1);
    xml.startElement(QLatin1String("operation"));
    if (form.arguments.isEmpty()) {
        xml.emptyElement(QLatin1String("arguments"));
    } else {
        xml.startElement(QLatin1String("arguments"));
        for (const QString &argument : form.arguments)
            xml.textElement(QLatin1String("argument"), argument);
        xml.endElement();
    }

    // The form tells "no values" from "values, but none to write": the first leaves the element
    // out, the second gives an empty "values" element.
    if (form.hasValues && form.values.isEmpty()) {
        xml.emptyElement(QLatin1String("values"));
    } else if (form.hasValues) {
        xml.startElement(QLatin1String("values"));
        for (const SavedFormValue &value : form.values) {
            xml.textElement(QLatin1String("value"), value.text,
                            {{QLatin1String("name"), value.name},
                             {QLatin1String("type"), QString::fromLatin1(value.typeName)}});
        }
        xml.endElement();
    }
    xml.endElement();
}

} // namespace ZelUpdater
