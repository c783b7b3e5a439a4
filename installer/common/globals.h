#ifndef OMBRIX_GLOBALS_H
#define OMBRIX_GLOBALS_H

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringList>

struct QMetaObject;

namespace Ombrix {

// The program's logging categories, each created on first use.
const QLoggingCategory &lcServer();
const QLoggingCategory &lcInstallerInstallLog();
const QLoggingCategory &lcProgressIndicator();
const QLoggingCategory &lcDeveloperBuild();

// The category names offered in the help text of the logging-rules option.
QStringList loggingCategories();

// "(, |,)": splits comma-separated lists, taking one blank after each comma with it.
QRegularExpression commaRegExp();
// The items of a comma-separated list exactly as text.split(commaRegExp(), Qt::SkipEmptyParts) gives
// them, without the cost of a regular expression.
QStringList splitCommaList(const QString &text);

// The key of value in the enumeration enumName of metaObject, or an empty text.
QString enumToString(const QMetaObject &metaObject, const char *enumName, int value);

// The plain text of an HTML text, as a rich-text document converts it.
QString htmlToString(const QString &html);

} // namespace Ombrix

#endif // OMBRIX_GLOBALS_H
