/*
 * Gives the installer its logging categories and a few text helpers for lists, enumeration keys
 * and HTML. The categories and the shared constants are function-local statics, built on the first
 * call and then handed out again, so no caller depends on the order of static initialisation. The
 * helpers keep no state between calls.
 */
#include "globals.h"

#include <QFont>
#include <QMetaEnum>
#include <QMetaObject>
#include <QTextDocument>

namespace {
// QLoggingCategory keeps this pointer without copying the text, so the names need static storage.
const char OBX_SERVER[] = "obx.server";
const char OBX_INSTALLER_INSTALLLOG[] = "obx.installer.installlog";
const char OBX_PROGRESS_INDICATOR[] = "obx.progress.indicator";
const char OBX_DEVELOPER_BUILD[] = "obx.developer.build";
} // namespace

namespace Ombrix {

const QLoggingCategory &lcServer()
{
    static const QLoggingCategory category(OBX_SERVER);
    return category;
}

const QLoggingCategory &lcInstallerInstallLog()
{
    static const QLoggingCategory category(OBX_INSTALLER_INSTALLLOG);
    return category;
}

const QLoggingCategory &lcProgressIndicator()
{
    static const QLoggingCategory category(OBX_PROGRESS_INDICATOR);
    return category;
}

const QLoggingCategory &lcDeveloperBuild()
{
    static const QLoggingCategory category(OBX_DEVELOPER_BUILD);
    return category;
}

QStringList loggingCategories()
{
    static const QStringList categories
        = {QLatin1String(OBX_INSTALLER_INSTALLLOG), QLatin1String(OBX_SERVER)};
    return categories;
}

QRegularExpression commaRegExp()
{
    // The longer alternative comes first; otherwise "," would match alone and leave the blank on
    // the next item.
    static const QRegularExpression regExp(QStringLiteral("(, |,)"));
    return regExp;
}

QStringList splitCommaList(const QString &text)
{
    QStringList items;
    int start = 0;
    // Equality is let in for a text ending in a comma: that last round finds an empty item and
    // ends the loop.
    while (start <= text.size()) {
        int comma = text.indexOf(QLatin1Char(','), start);
        if (comma < 0)
            comma = text.size();
        if (comma > start)
            items.append(text.mid(start, comma - start));
        start = comma + 1;
        // Skips one blank only: "a,  b,,c" gives "a", " b" and "c".
        if (start < text.size() && text.at(start) == QLatin1Char(' '))
            ++start;
    }
    return items;
}

QString enumToString(const QMetaObject &metaObject, const char *enumName, int value)
{
    const int index = metaObject.indexOfEnumerator(enumName);
    if (index < 0)
        return QString();
    // valueToKey returns null for a value without a key, which becomes an empty string.
    return QLatin1String(metaObject.enumerator(index).valueToKey(value));
}

QString htmlToString(const QString &html)
{
    QTextDocument doc;
    // Without a graphical application the default font has no size, and reading HTML would set a
    // pixel size of -1 (Qt warns about it on every run); the text does not depend on the size.
    QFont font;
    font.setPointSize(12);
    doc.setDefaultFont(font);
    doc.setHtml(html);
    return doc.toPlainText();
}

} // namespace Ombrix
