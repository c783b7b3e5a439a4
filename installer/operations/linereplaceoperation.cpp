/*
 * Swaps whole lines of a text file for one fixed line. Performing checks the arguments, collects
 * the file line by line in one string with the matching lines already swapped, closes the file,
 * and hands the string to rewriteTextFile() together with the codec the reader used. Backup and
 * undo do nothing, so the old lines are not kept anywhere.
 */
#include "linereplaceoperation.h"

#include "installeroperationutils.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace Ombrix {

LineReplaceOperation::LineReplaceOperation(OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("LineReplace"));
}

LineReplaceOperation::~LineReplaceOperation() = default;

void LineReplaceOperation::backup() { }

bool LineReplaceOperation::performOperation()
{
    if (!checkArgumentCount(3))
        return false;
    const QStringList args = parsePerformOperationArguments();
    const QString &fileName = args.at(0);
    const QString &search = args.at(1);
    const QString &replacement = args.at(2);
    // Every line starts with an empty text, so an empty search would replace the whole file.
    if (search.isEmpty()) {
        setError(InvalidArguments,
                 tr("Invalid argument in %1: Empty search argument is not supported.").arg(name()));
        return false;
    }

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        setError(OperationError,
                 tr("Cannot open file \"%1\" for reading: %2")
                     .arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return false;
    }
    QTextStream stream(&file);
    QString result;
    while (!stream.atEnd()) {
        // Only the test uses the trimmed line: with the search "key=", the line "  key=1" matches
        // and loses its indentation too, while lines that do not match keep theirs.
        const QString line = stream.readLine();
        // Two appends: one concatenated append would reserve the exact size on every line.
        result += line.trimmed().startsWith(search) ? replacement : line;
        // readLine() drops the line end, so one is added per line; a last line that had none gains
        // one.
        result += QLatin1Char('\n');
    }
    file.close();

    const QString error = rewriteTextFile("Ombrix::LineReplaceOperation", fileName, result, stream.codec());
    if (error.isEmpty())
        return true;
    setError(OperationError, error);
    return false;
}

bool LineReplaceOperation::undoOperation()
{
    return true;
}

bool LineReplaceOperation::testOperation()
{
    return true;
}

} // namespace Ombrix
