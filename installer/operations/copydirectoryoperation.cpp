#include "copydirectoryoperation.h"

#include "errors.h"
#include "fileutils.h"
#include "installeroperationutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace Ombrix {

namespace {

QString forceOverwrite()
{
    return QStringLiteral("forceOverwrite");
}

QString filesKey()
{
    return QStringLiteral("files");
}

// Pairs of a replaced file and the backup it was moved to, kept for the rollback of this run only.
QString replacedKey()
{
    return QStringLiteral("replaced");
}

QString absolute(const QString &path)
{
    return QDir::current().absoluteFilePath(path);
}

// The directory that contains the path: the absolute path up to its last "/".
QString baseDirectory(const QString &path)
{
    const QString absolutePath = absolute(path);
    return QDir::cleanPath(absolutePath.left(absolutePath.lastIndexOf(QLatin1Char('/')) + 1));
}

QString join(const QString &base, const QString &relative)
{
    return QDir::cleanPath(base + QLatin1Char('/') + relative);
}

// Stores the created paths as "files" however the copy ends.
class AutoPush
{
public:
    explicit AutoPush(ZelUpdater::UpdateOperation *operation)
        : m_operation(operation)
    { }
    ~AutoPush() { m_operation->setValue(filesKey(), m_files); }
    AutoPush(const AutoPush &) = delete;
    AutoPush &operator=(const AutoPush &) = delete;

    QStringList *files() { return &m_files; }

private:
    ZelUpdater::UpdateOperation *const m_operation;
    QStringList m_files;
};

} // namespace

CopyDirectoryOperation::CopyDirectoryOperation(OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("CopyDirectory"));
}

// The files this run replaced are gone with it; the stored operation never names them.
CopyDirectoryOperation::~CopyDirectoryOperation()
{
    const QStringList replaced = value(replacedKey()).toStringList();
    for (int i = 1; i < replaced.count(); i += 2)
        deleteFileNowOrLater(replaced.at(i));
}

void CopyDirectoryOperation::backup() { }

bool CopyDirectoryOperation::performOperation()
{
    if (!checkArgumentCount(2, 3, tr("<source> <target> [\"forceOverwrite\"]")))
        return false;
    const QStringList args = parsePerformOperationArguments();
    if (args.count() == 3 && args.at(2) != forceOverwrite()) {
        setError(InvalidArguments,
                 tr("Invalid argument in %1: Third argument needs to be forceOverwrite, if specified.")
                     .arg(name()));
        return false;
    }
    if (!checkDirectories(args))
        return false;

    AutoPush autoPush(this);
    return copyEntries(baseDirectory(args.at(0)), baseDirectory(args.at(1)), args.contains(forceOverwrite()),
                       autoPush.files());
}

bool CopyDirectoryOperation::checkDirectories(const QStringList &args)
{
    for (int i = 0; i < 2; ++i) {
        if (!QFileInfo(args.at(i)).isDir()) {
            setError(InvalidArguments,
                     tr("Invalid argument in %1: Directory \"%2\" is invalid.")
                         .arg(name(), QDir::toNativeSeparators(absolute(args.at(i)))));
            return false;
        }
    }
    return true;
}

bool CopyDirectoryOperation::copyEntries(const QString &sourceBase, const QString &targetBase, bool overwrite,
                                         QStringList *created)
{
    const QDir base(sourceBase);
    // Whole path components only: a link into "/a/database" does not point into "/a/data".
    const QString inside = sourceBase.endsWith(QLatin1Char('/')) ? sourceBase : sourceBase + QLatin1Char('/');
    QDirIterator it(parsePerformOperationArguments().at(0),
                    QDir::Dirs | QDir::Files | QDir::Drives | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        const QFileInfo info = it.fileInfo();
        const QString destination = join(targetBase, base.relativeFilePath(info.absoluteFilePath()));
        if (info.isSymLink()) {
            QString target = info.symLinkTarget();
            if (target.startsWith(inside))
                target = join(targetBase, base.relativeFilePath(target));
            // A link that cannot be made (something already lies there) is not ours to remove later.
            if (!QFile::link(target, destination))
                continue;
        } else if (info.isDir()) {
            if (!createDirectoryWithParents(destination)) {
                setError(InvalidArguments,
                         tr("Cannot create directory \"%1\".").arg(QDir::toNativeSeparators(destination)));
                return false;
            }
            continue;
        } else if (!copyFile(entry, destination, overwrite)) {
            return false;
        }
        created->prepend(destination);
        emit outputTextChanged(destination);
    }
    return true;
}

bool CopyDirectoryOperation::copyFile(const QString &source, const QString &destination, bool overwrite)
{
    if (overwrite && pathExists(destination) && !moveAside(destination)) {
        setError(OperationError,
                 tr("Failed to overwrite \"%1\".").arg(QDir::toNativeSeparators(destination)));
        return false;
    }
    QFile file(source);
    // A link at the destination, even a dangling one, is an existing file: never replaced or followed.
    const bool copied = !isSymbolicLink(destination) && file.copy(destination);
    if (!copied) {
        const QString reason = file.error() == QFileDevice::NoError
            ? QCoreApplication::translate("QFile", "Destination file exists")
            : file.errorString();
        setError(OperationError,
                 tr("Cannot copy file \"%1\" to \"%2\": %3")
                     .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(destination), reason));
        return false;
    }
    return true;
}

// The replaced file (or link) keeps its place in a backup beside it until the run is over, so that
// a rollback puts it back.
bool CopyDirectoryOperation::moveAside(const QString &destination)
{
    QString backup;
    try {
        backup = generateTemporaryFileName(destination);
    } catch (const Ombrix::Error &) {
        return false;
    }
    QString errorText;
    if (!renamePath(destination, backup, &errorText))
        return false;
    setValue(replacedKey(), value(replacedKey()).toStringList() << destination << backup);
    return true;
}

// Runs any number of times: a file an earlier undo removed is skipped, a backup it restored is gone.
bool CopyDirectoryOperation::undoOperation()
{
    if (!parseUndoOperationArguments().isEmpty())
        return true;
    if (!checkArgumentCount(2, 3, tr("<source> <target> [\"forceOverwrite\"]")))
        return false;

    const QStringList files = value(filesKey()).toStringList();
    for (const QString &file : files) {
        QString errorText;
        if (pathExists(file) && !deleteFileNowOrLater(file, &errorText)) {
            setErrorString(tr("Cannot remove file \"%1\".").arg(QDir::toNativeSeparators(file)));
            return false;
        }
        QDir().rmdir(QFileInfo(file).absolutePath());
        emit outputTextChanged(file);
    }
    if (!restoreReplaced())
        return false;
    setValue(filesKey(), QStringList());
    clearValue(replacedKey());
    return true;
}

bool CopyDirectoryOperation::restoreReplaced()
{
    const QStringList replaced = value(replacedKey()).toStringList();
    // Last first: a file replaced twice gets its oldest version back.
    for (int i = replaced.count() - 1; i > 0; i -= 2) {
        const QString &destination = replaced.at(i - 1);
        const QString &backup = replaced.at(i);
        if (!pathExists(backup))
            continue;
        QDir().mkpath(QFileInfo(destination).absolutePath());
        QString errorText;
        if (!renamePath(backup, destination, &errorText)) {
            setErrorString(tr("Cannot restore backup file into \"%1\": %2")
                               .arg(QDir::toNativeSeparators(destination), errorText));
            return false;
        }
    }
    return true;
}

bool CopyDirectoryOperation::testOperation()
{
    return true;
}

QStringList CopyDirectoryOperation::unsavedValueNames() const
{
    return QStringList(replacedKey());
}

} // namespace Ombrix
