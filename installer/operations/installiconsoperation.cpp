#include "installiconsoperation.h"

#include "errors.h"
#include "fileutils.h"
#include "globals.h"
#include "installeroperationutils.h"
#include "undotrash.h"
#include "writtenfilestamp.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cerrno>

namespace Ombrix {

namespace {

QString filesKey()
{
    return QStringLiteral("files");
}

QString backupFilesKey()
{
    return QStringLiteral("backupfiles");
}

QString writtenStampsKey()
{
    return QStringLiteral("writtenfiles");
}

QString createdDirectoriesKey()
{
    return QStringLiteral("createddirectories");
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// "xy-editor.png" with the prefix "acme" becomes "acme-editor.png", "editor.png" becomes "acme.png".
QString prefixedPath(const QString &path, const QString &vendorPrefix)
{
    const QFileInfo info(path);
    const QString baseName = info.baseName();
    const int dash = baseName.indexOf(QLatin1Char('-'));
    const QString rest = dash < 0 ? QString() : baseName.mid(dash);
    return info.dir().filePath(vendorPrefix + rest + QLatin1Char('.') + info.completeSuffix());
}

} // namespace

InstallIconsOperation::InstallIconsOperation(OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("InstallIcons"));
}

InstallIconsOperation::~InstallIconsOperation() = default;

void InstallIconsOperation::backup() { }

QString InstallIconsOperation::targetDirectory()
{
    const QString key = QStringLiteral("directory");
    if (hasValue(key))
        return value(key).toString();
    const QString directory = chooseDataDirectory(QStringLiteral("icons"), QStringLiteral("tmpfile"));
    setValue(key, directory);
    return directory;
}

bool InstallIconsOperation::performOperation()
{
    if (!checkArgumentCount(1, 2, tr("<source path> [vendor prefix]")))
        return false;
    const QStringList args = parsePerformOperationArguments();
    const QString source = args.at(0);
    const QString vendorPrefix = args.value(1);
    if (source.isEmpty()) {
        setError(InvalidArguments, tr("Invalid Argument: source directory must not be empty."));
        return false;
    }

    const QDir sourceDir(source);
    const QDir targetDir(targetDirectory());
    QDirIterator it(source, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        if (isRunAborted())
            return true;
        QString destination = targetDir.absoluteFilePath(sourceDir.relativeFilePath(entry));
        emit outputTextChanged(destination);

        const QFileInfo info = it.fileInfo();
        if (info.isDir() && !info.isSymLink()) {
            if (!installDirectory(destination))
                return false;
            continue;
        }
        if (!vendorPrefix.isEmpty())
            destination = prefixedPath(destination, vendorPrefix);
        if (!installFile(entry, destination))
            return false;
    }
    try {
        removeDirectory(source, true);
    } catch (const Ombrix::Error &) {
        // Left-overs of the source tree do no harm.
    }
    return true;
}

bool InstallIconsOperation::isRunAborted() const
{
    const OperationHost *core = packageManager();
    return core && core->isFailedOrCanceled();
}

bool InstallIconsOperation::installDirectory(const QString &destination)
{
    if (QDir(destination).exists())
        return true;
    // Noted first: the undo removes a noted directory only when it exists and is empty.
    appendToValue(createdDirectoriesKey(), QStringList(destination), true);
    if (!noteStateBeforeChange())
        return failAndUndo(error(), errorString());
    if (!createDirectoryWithParents(destination)) {
        setErrorString(
            tr("Cannot create directory \"%1\": %2").arg(native(destination), qt_error_string(errno)));
        undoOperation();
        return false;
    }
    return true;
}

bool InstallIconsOperation::installFile(const QString &source, const QString &destination)
{
    if (pathExists(destination) && !backupExisting(destination))
        return false;

    // Noted before the copy: the undo takes back an icon found at a noted destination and skips a
    // destination the copy never reached.
    appendToValue(filesKey(), QStringList {source, destination});
    if (!noteStateBeforeChange())
        return failAndUndo(error(), errorString());
    QFile sourceFile(source);
    if (!sourceFile.copy(destination)) {
        return failAndUndo(
            OperationError,
            tr("Failed to copy file \"%1\": %2").arg(native(destination), sourceFile.errorString()));
    }
    appendToValue(writtenStampsKey(), QStringList {destination, writtenFileStamp(destination)});
    if (!noteStateBeforeChange())
        return failAndUndo(error(), errorString());
    deleteFileNowOrLater(source);
    return true;
}

// Copies the icon at the destination aside, records the pair and removes the icon.
bool InstallIconsOperation::backupExisting(const QString &destination)
{
    QString backupName;
    try {
        backupName = generateTemporaryFileName(destination);
    } catch (const Ombrix::Error &e) {
        return failAndUndo(
            OperationError,
            tr("Cannot prepare to backup file \"%1\": %2").arg(native(destination), e.messageText()));
    }
    // Moved aside, not copied: a restore brings back that very file, so the installation that wrote
    // it still knows it for its own. Noted before the move: the undo brings back a noted backup only
    // when it exists.
    appendToValue(backupFilesKey(), QStringList {destination, backupName});
    if (!noteStateBeforeChange())
        return failAndUndo(error(), errorString());
    QString errorText;
    if (!renamePath(destination, backupName, &errorText)) {
        QFile::remove(backupName);
        return failAndUndo(OperationError,
                           tr("Cannot backup file \"%1\": %2").arg(native(destination), errorText));
    }
    return true;
}

bool InstallIconsOperation::failAndUndo(int error, const QString &text)
{
    setError(error, text);
    undoOperation();
    return false;
}

void InstallIconsOperation::appendToValue(const QString &name, const QStringList &entries, bool prepend)
{
    QStringList list = value(name).toStringList();
    if (prepend)
        list = entries + list;
    else
        list += entries;
    setValue(name, list);
}

bool InstallIconsOperation::undoOperation()
{
    QStringList problems;
    QHash<QString, QString> stamps;
    const QStringList written = value(writtenStampsKey()).toStringList();
    for (int i = 0; i + 1 < written.count(); i += 2)
        stamps.insert(written.at(i), written.at(i + 1));
    QHash<QString, QString> backups;
    const QStringList backupFiles = value(backupFilesKey()).toStringList();
    for (int i = 0; i + 1 < backupFiles.count(); i += 2)
        backups.insert(backupFiles.at(i), backupFiles.at(i + 1));
    // While a road replaces components the icons go to its trash, from where a rollback puts them
    // back in place; moved back into the source they would only come back there, beside the files of
    // the component that the road removes.
    const bool keptForRollback = UndoTrash::instance()->isOpen();

    QSet<QString> settled;
    const QStringList files = value(filesKey()).toStringList();
    for (int i = 0; i + 1 < files.count(); i += 2) {
        const QString &source = files.at(i);
        const QString &destination = files.at(i + 1);
        settled.insert(destination);
        // Copied but not stamped yet: the source, removed only after the stamp, tells the content.
        QString stamp = stamps.value(destination);
        if (stamp.isEmpty() && pathExists(destination))
            stamp = writtenFileStamp(source);
        const QString backup = backups.value(destination);
        if (!keptForRollback
            && locateWrittenFile(destination, stamp, backup).kind == WrittenFilePlace::AtPath) {
            createDirectoryWithParents(QFileInfo(source).absolutePath());
            // An undo cut short after its copy left the source: the icon is still the newer of the two.
            if (pathExists(source))
                QFile::remove(source);
            QFile file(destination);
            if (!file.copy(source)) {
                problems << QStringLiteral("Cannot move file from \"%1\" to \"%2\": %3)")
                                .arg(destination, source, file.errorString());
            }
        }
        QString errorText;
        if (!takeBackWrittenFile(destination, stamp, backup, &errorText))
            problems << errorText;
    }

    // Icons moved aside before this installation's own copy was noted: a perform cut short there.
    for (auto it = backups.cbegin(); it != backups.cend(); ++it) {
        if (settled.contains(it.key()) || !pathExists(it.value()))
            continue;
        QString errorText;
        if (!moveKeepingForRollback(it.value(), it.key(), &errorText))
            problems
                << QStringLiteral("Cannot restore the backup \"%1\" to \"%2\".").arg(it.value(), it.key());
    }

    const QStringList createdDirectories = value(createdDirectoriesKey()).toStringList();
    for (const QString &directory : createdDirectories) {
        const QDir dir(directory);
        if (dir.exists() && dir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            && !QDir().rmdir(directory))
            problems << QStringLiteral("Cannot remove directory \"%1\".").arg(directory);
    }

    if (!problems.isEmpty()) {
        qCWarning(lcInstallerInstallLog).noquote()
            << "Undo of operation" << QLatin1Char('"') + name() + QLatin1Char('"') << "with arguments"
            << QLatin1Char('"') + arguments().join(QLatin1String(", ")) + QLatin1Char('"')
            << "had some problems.";
        for (const QString &problem : qAsConst(problems))
            qCWarning(lcInstallerInstallLog).noquote() << problem;
    }
    return true;
}

bool InstallIconsOperation::testOperation()
{
    return true;
}

} // namespace Ombrix
