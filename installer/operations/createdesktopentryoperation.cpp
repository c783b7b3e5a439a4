#include "createdesktopentryoperation.h"

#include "errors.h"
#include "fileutils.h"
#include "globals.h"
#include "installeroperationutils.h"
#include "writtenfilestamp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Ombrix {

namespace {

QString directoryKey()
{
    return QStringLiteral("directory");
}

QString backupKey()
{
    return QStringLiteral("backupOfExistingDesktopEntry");
}

QString writtenKey()
{
    return QStringLiteral("writtenDesktopEntry");
}

QByteArray entryContents(const QString &lines)
{
    QByteArray contents("[Desktop Entry]\n");
    const QStringList pieces = lines.split(QLatin1Char('\n'));
    for (const QString &piece : pieces)
        contents += piece.toUtf8() + '\n';
    return contents;
}

} // namespace

CreateDesktopEntryOperation::CreateDesktopEntryOperation(OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("CreateDesktopEntry"));
}

CreateDesktopEntryOperation::~CreateDesktopEntryOperation() = default;

QString CreateDesktopEntryOperation::absoluteFileName()
{
    const QString fileName = arguments().value(0);
    if (!QFileInfo(fileName).isRelative())
        return fileName;
    if (hasValue(directoryKey()))
        return QDir(value(directoryKey()).toString()).absoluteFilePath(fileName);

    const QString directory = chooseDataDirectory(QStringLiteral("applications"), fileName);
    setValue(directoryKey(), directory);
    return QDir(directory).absoluteFilePath(fileName);
}

void CreateDesktopEntryOperation::backup()
{
    m_backupError.clear();
    const QString path = absoluteFileName();
    if (!pathExists(path))
        return;

    try {
        setValue(backupKey(), generateTemporaryFileName(path));
    } catch (const Ombrix::Error &e) {
        m_backupError = e.messageText();
        setErrorString(m_backupError);
        return;
    }
    if (!noteStateBeforeChange()) {
        m_backupError = errorString();
        return;
    }
    QString errorText;
    if (!copyPath(path, value(backupKey()).toString(), &errorText)) {
        m_backupError = tr("Cannot backup file \"%1\": %2").arg(QDir::toNativeSeparators(path), errorText);
        setErrorString(m_backupError);
    }
}

bool CreateDesktopEntryOperation::performOperation()
{
    if (!checkArgumentCount(2))
        return false;
    // Replacing an entry whose copy could not be made would lose it for good.
    if (!m_backupError.isEmpty()) {
        setError(OperationError, m_backupError);
        return false;
    }

    const QString path = absoluteFileName();
    // The entry itself takes its copy's place, so that a restore brings back that very file and the
    // installation that wrote it still knows it for its own.
    QString renameError;
    const bool moved = pathExists(path) && hasValue(backupKey())
        && renamePath(path, value(backupKey()).toString(), &renameError);
    if (!moved && pathExists(path) && !QFile::remove(path)) {
        setError(OperationError, tr("Failed to overwrite file \"%1\".").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // Created afresh, so nothing planted at the path after the removal is written through.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        setError(OperationError,
                 tr("Cannot write desktop entry to \"%1\".").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    setDefaultFilePermissions(&file, Executable);

    const QByteArray contents = entryContents(arguments().value(1));
    if (file.write(contents) != contents.size() || !file.flush()) {
        setError(OperationError,
                 tr("Cannot write desktop entry to \"%1\".").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    file.close();
    setValue(writtenKey(), writtenFileStamp(path));
    return true;
}

bool CreateDesktopEntryOperation::undoOperation()
{
    const QString path = absoluteFileName();
    const QString written = value(writtenKey()).toString();
    const QString backupFile = value(backupKey()).toString();
    // Without a stamp (a perform cut short before it) a used-up backup tells that an undo before this
    // one put the original back: the entry at the path is that original.
    if (written.isEmpty() && !backupFile.isEmpty() && !pathExists(backupFile) && pathExists(path)) {
        qCDebug(lcInstallerInstallLog) << "Desktop entry" << path << "was restored already.";
        return true;
    }
    // The installation whose entry the backup held may have gone before this one and taken it along.
    if (!backupFile.isEmpty() && !pathExists(backupFile)
        && locateWrittenFile(path, written, backupFile).kind == WrittenFilePlace::AtPath) {
        qCDebug(lcInstallerInstallLog) << "Cannot restore original desktop entry at" << path
                                       << ": Backup file" << backupFile << "does not exist anymore.";
    }
    QString errorText;
    if (!takeBackWrittenFile(path, written, backupFile, &errorText))
        qCWarning(lcInstallerInstallLog) << "Cannot restore the file" << path << ":" << errorText;
    return true;
}

bool CreateDesktopEntryOperation::testOperation()
{
    return true;
}

} // namespace Ombrix
