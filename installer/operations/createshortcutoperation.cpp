#include "createshortcutoperation.h"

#include "errors.h"
#include "fileutils.h"
#include "globals.h"
#include "installeroperationutils.h"
#include "writtenfilestamp.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace Ombrix {

namespace {

QString createdDirsKey()
{
    return QStringLiteral("createddirs");
}

QString backupKey()
{
    return QStringLiteral("backupOfExistingShortcut");
}

// Removes the first entry starting with key from the list and returns the rest of it; a null text
// when there is none.
QString takeArgument(const QString &key, QStringList *arguments)
{
    for (int i = 0; i < arguments->count(); ++i) {
        if (arguments->at(i).startsWith(key))
            return arguments->takeAt(i).mid(key.size());
    }
    return QString();
}

QString usage()
{
    return CreateShortcutOperation::tr("<target> <link location> [target arguments] "
                                       "[\"workingDirectory=...\"] [\"iconPath=...\"] [\"iconId=...\"] "
                                       "[\"description=...\"]");
}

} // namespace

CreateShortcutOperation::CreateShortcutOperation(OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("CreateShortcut"));
}

CreateShortcutOperation::~CreateShortcutOperation() = default;

void CreateShortcutOperation::ensureOptionalArgumentsRead()
{
    if (m_optionalArgumentsRead)
        return;
    m_optionalArgumentsRead = true;
    QStringList args = arguments();
    m_iconId = takeArgument(QStringLiteral("iconId="), &args);
    m_iconPath = takeArgument(QStringLiteral("iconPath="), &args);
    m_workingDirectory = takeArgument(QStringLiteral("workingDirectory="), &args);
    m_description = takeArgument(QStringLiteral("description="), &args);
    setArguments(args);
}

QString CreateShortcutOperation::linkLocation() const
{
    return QDir::current().absoluteFilePath(parsePerformOperationArguments().value(1));
}

void CreateShortcutOperation::backup()
{
    ensureOptionalArgumentsRead();
    QStringList createdDirs;
    QString directory = QFileInfo(linkLocation()).absolutePath();
    while (!QDir(directory).exists() && directory != QDir::rootPath() && !directory.isEmpty()) {
        createdDirs.append(directory);
        directory = directory.left(directory.lastIndexOf(QLatin1Char('/')));
    }
    setValue(createdDirsKey(), createdDirs);
    backupExistingFile();
}

// Perform moves whatever lies at the link location onto this copy; undo puts it back.
void CreateShortcutOperation::backupExistingFile()
{
    m_backupError.clear();
    clearValue(backupKey());
    const QString path = linkLocation();
    if (parsePerformOperationArguments().count() < 2 || !pathExists(path) || QFileInfo(path).isDir())
        return;
    QString errorText;
    try {
        setValue(backupKey(), generateTemporaryFileName(path));
        // A complete copy first: a run killed before perform moved the file leaves two equal files,
        // of which undo keeps the one at the link location.
        if (!noteStateBeforeChange())
            errorText = errorString();
        else if (copyPath(path, value(backupKey()).toString(), &errorText))
            return;
        else
            errorText = tr("Cannot backup file \"%1\": %2").arg(QDir::toNativeSeparators(path), errorText);
    } catch (const Ombrix::Error &e) {
        errorText = e.messageText();
    }
    clearValue(backupKey());
    m_backupError = errorText;
    setErrorString(errorText);
}

bool CreateShortcutOperation::performOperation()
{
    ensureOptionalArgumentsRead();
    if (!checkArgumentCount(2, 3, usage()))
        return false;
    if (!m_backupError.isEmpty()) {
        setError(OperationError, m_backupError);
        return false;
    }

    const QString path = linkLocation();
    const QString directory = QFileInfo(path).absolutePath().trimmed();
    if (!QDir(directory).exists() && !createDirectoryWithParents(directory)) {
        setError(OperationError,
                 tr("Cannot create directory \"%1\": %2")
                     .arg(QDir::toNativeSeparators(directory), qt_error_string(errno)));
        return false;
    }
    // Moved onto its copy rather than deleted: the file is someone else's, and it must come back.
    QString errorText;
    const QString backupFile = value(backupKey()).toString();
    if (pathExists(path)
        && (backupFile.isEmpty() ? !deleteFileNowOrLater(path, &errorText)
                                 : !renamePath(path, backupFile, &errorText))) {
        setError(OperationError,
                 tr("Failed to overwrite \"%1\": %2").arg(QDir::toNativeSeparators(path), errorText));
        return false;
    }
    return true;
}

// Nothing is ever created at the link location on this system: whatever lies there now is not this
// installation's, and stays. The file perform moved aside comes back once the place is free, which
// also serves several installations of the same shortcut: the first that goes puts it back, and the
// others find it in place.
bool CreateShortcutOperation::undoOperation()
{
    ensureOptionalArgumentsRead();
    const QString path = linkLocation();
    const QString backupFile = value(backupKey()).toString();
    if (!backupFile.isEmpty() && pathExists(backupFile)) {
        QString errorText;
        if (!pathExists(path)) {
            if (!moveKeepingForRollback(backupFile, path, &errorText))
                qCWarning(lcInstallerInstallLog) << "Cannot restore the file" << path << ":" << errorText;
        } else if (writtenFileStamp(path) == writtenFileStamp(backupFile)) {
            // A run killed between the copy and the move: the file never left its place.
            removeKeepingForRollback(backupFile, &errorText);
        } else {
            qCWarning(lcInstallerInstallLog) << "Keeping" << backupFile << "that held" << path
                                             << "before: another file took its place since.";
        }
    }

    const QStringList createdDirs = value(createdDirsKey()).toStringList();
    for (const QString &directory : createdDirs) {
        if (QDir(directory).exists() && !QDir().rmdir(directory))
            break;
    }
    return true;
}

bool CreateShortcutOperation::testOperation()
{
    return true;
}

} // namespace Ombrix
