#include "globals.h"

#include <QMetaEnum>
#include <QMetaObject>
#include <QTextDocument>

namespace {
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
    static const QRegularExpression regExp(QStringLiteral("(, |,)"));
    return regExp;
}

QString enumToString(const QMetaObject &metaObject, const char *enumName, int value)
{
    const int index = metaObject.indexOfEnumerator(enumName);
    if (index < 0)
        return QString();
    return QLatin1String(metaObject.enumerator(index).valueToKey(value));
}

QString htmlToString(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

} // namespace Ombrix
