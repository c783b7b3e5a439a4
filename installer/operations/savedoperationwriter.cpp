#include "savedoperationwriter.h"

#include "updateoperation.h"

#include <cstring>

namespace ZelUpdater {

namespace {

// The document writer's rules: "<" and "&" always, ">" only where it would close "]]>", a carriage
// return always (a parser would fold it into a line end). In attributes also the quote, and line
// ends and tabs, which a parser would turn into spaces. Anything else passes through as it is.
const char *entity(const QString &text, int i, bool attribute)
{
    switch (text.at(i).unicode()) {
    case '<':
        return "&lt;";
    case '&':
        return "&amp;";
    case '>':
        return i >= 2 && text.at(i - 1) == QLatin1Char(']') && text.at(i - 2) == QLatin1Char(']') ? "&gt;"
                                                                                                  : nullptr;
    case '\r':
        return "&#xd;";
    case '"':
        return attribute ? "&quot;" : nullptr;
    case '\n':
        return attribute ? "&#xa;" : nullptr;
    case '\t':
        return attribute ? "&#x9;" : nullptr;
    default:
        return nullptr;
    }
}

void appendEscaped(const QString &text, bool attribute, QString *out)
{
    int plain = 0; // start of the run not yet copied
    for (int i = 0; i < text.size(); ++i) {
        if (const char *replacement = entity(text, i, attribute)) {
            out->append(text.constData() + plain, i - plain);
            out->append(QLatin1String(replacement));
            plain = i + 1;
        }
    }
    out->append(text.constData() + plain, text.size() - plain);
}

// Type names are plain identifiers but for templates such as "QList<int>".
void appendTypeName(const char *typeName, QString *out)
{
    if (typeName && std::strpbrk(typeName, "<>&\"\r\n\t"))
        appendEscaped(QString::fromLatin1(typeName), true, out);
    else
        out->append(QLatin1String(typeName));
}

} // namespace

const QString &SavedOperationWriter::text(const UpdateOperation &operation)
{
    m_text.resize(0); // keeps the capacity
    write(operation.savedForm(), &m_text);
    return m_text;
}

void SavedOperationWriter::write(const SavedForm &form, QString *out)
{
    out->append(QLatin1String("<operation>\n"));
    if (form.arguments.isEmpty()) {
        out->append(QLatin1String(" <arguments/>\n"));
    } else {
        out->append(QLatin1String(" <arguments>\n"));
        for (const QString &argument : form.arguments) {
            out->append(QLatin1String("  <argument>"));
            appendEscaped(argument, false, out);
            out->append(QLatin1String("</argument>\n"));
        }
        out->append(QLatin1String(" </arguments>\n"));
    }

    if (form.hasValues && form.values.isEmpty()) {
        out->append(QLatin1String(" <values/>\n"));
    } else if (form.hasValues) {
        out->append(QLatin1String(" <values>\n"));
        for (const SavedFormValue &value : form.values) {
            out->append(QLatin1String("  <value name=\""));
            appendEscaped(value.name, true, out);
            out->append(QLatin1String("\" type=\""));
            appendTypeName(value.typeName, out);
            out->append(QLatin1String("\">"));
            appendEscaped(value.text, false, out);
            out->append(QLatin1String("</value>\n"));
        }
        out->append(QLatin1String(" </values>\n"));
    }
    out->append(QLatin1String("</operation>\n"));
}

} // namespace ZelUpdater
