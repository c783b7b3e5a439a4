/*
 * Edits a text file in memory: the whole text is read, changed by replaced() and given to
 * rewriteTextFile() with the codec the reader used. The arguments are checked before the file is
 * opened, so a bad call never touches it. Success means that the rewrite worked, not that anything
 * matched.
 */
#include "replaceoperation.h"

#include "globals.h"
#include "installeroperationutils.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace Ombrix {

namespace {

// Works on its own copy of the text. In string mode the replacement is taken literally; in regex
// mode it may refer to captured groups, so the search "v(\d+)" with the replacement "r\1" turns
// "v12" into "r12".
QString replaced(QString text, const QString &search, const QString &replacement, bool regex)
{
    if (!regex)
        return text.replace(search, replacement, Qt::CaseSensitive);

    const QRegularExpression expression(search);
    if (!expression.isValid()) {
        // Matches nothing, as before; the log shows why the file did not change.
        qCWarning(lcInstallerInstallLog)
            << "Invalid regular expression" << search << ":" << expression.errorString();
        return text;
    }
    return text.replace(expression, replacement);
}

} // namespace

ReplaceOperation::ReplaceOperation(OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("Replace"));
}

ReplaceOperation::~ReplaceOperation() = default;

void ReplaceOperation::backup() { }

bool ReplaceOperation::performOperation()
{
    if (!checkArgumentCount(3, 4))
        return false;
    const QStringList args = parsePerformOperationArguments();
    const QString &fileName = args.at(0);
    const QString &search = args.at(1);
    // value(3) gives an empty string when there is no fourth argument, where at(3) would be out of
    // range. A missing and an empty mode both mean "string".
    const QString mode = args.value(3).isEmpty() ? QStringLiteral("string") : args.at(3);
    // An empty text occurs at every position, so the replacement would be inserted throughout the
    // file.
    if (search.isEmpty()) {
        setError(InvalidArguments,
                 tr("Current search argument calling \"%1\" with empty search argument is not supported.")
                     .arg(name()));
        return false;
    }
    if (mode != QLatin1String("string") && mode != QLatin1String("regex")) {
        setError(InvalidArguments,
                 tr("Current mode argument calling \"%1\" with arguments \"%2\" is not supported. "
                    "Please use string or regex.")
                     .arg(name(), args.join(QLatin1String("; "))));
        return false;
    }

    QFile file(fileName);
    // Opened without QIODevice::Text, so that "\r\n" reaches the text unchanged and can be written
    // back as it was.
    if (!file.open(QIODevice::ReadOnly)) {
        setError(OperationError,
                 tr("Cannot open file \"%1\" for reading: %2")
                     .arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return false;
    }
    QTextStream stream(&file);
    const QString text = stream.readAll();
    file.close();

    const QString result = replaced(text, search, args.at(2), mode == QLatin1String("regex"));
    const QString error = rewriteTextFile("Ombrix::ReplaceOperation", fileName, result, stream.codec());
    if (error.isEmpty())
        return true;
    setError(OperationError, error);
    return false;
}

bool ReplaceOperation::undoOperation()
{
    return true;
}

bool ReplaceOperation::testOperation()
{
    return true;
}

} // namespace Ombrix
