/*
 * Carries out the reversible file and directory steps of an installation. Each class expects
 * backup(), then performOperation(), and undoOperation() to roll back; the old state lives in
 * backup files beside the originals and in named values that undo reads. In the steps that back up
 * a file, a failed backup is kept in m_backupError, which makes perform refuse and undo return
 * true without touching anything. Mkdir and Rmdir need no file backup and record just what they
 * created or removed. The free helpers hold the logic shared between classes and report failures
 * through the operation passed to them.
 */
#include "updateoperations.h"

#include "fileutils.h"
#include "systemcalls.h"
#include "utils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTextCodec>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace ZelUpdater {

namespace {

// Keys of the values an operation records. Those that reach a saved form are looked up again after
// loading, so renaming one would make undo miss what an earlier run stored.
const char BackupOfExistingDestination[] = "backupOfExistingDestination";
const char BackupOfExistingFile[] = "backupOfExistingFile";
const char BackupOfFile[] = "backupOfFile";
const char Sha1AfterPerform[] = "sha1AfterPerform";
const char CreatedDir[] = "createddir";
const char Removed[] = "removed";

QString key(const char *name)
{
    return QLatin1String(name);
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QByteArray encodedName(const QString &path)
{
    return QFile::encodeName(path);
}

// The free helpers have no tr(), so callers pass the qualified class name as context, the same one
// tr() uses inside that class.
QString translate(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

// Relative arguments are taken relative to the root directory in every step.
QString absolutePath(const QString &path)
{
    // cleanPath also resolves ".." and drops a trailing slash, so "opt/app/" becomes "/opt/app".
    // The comparisons with the root path and the level search of "Mkdir" rely on this form.
    return QDir::cleanPath(QDir::root().absoluteFilePath(path));
}

// The path, a point and six random characters, in the same directory; empty when nothing can be
// created there. The name is reserved by creating the file and removing it again.
QString backupFileName(const QString &path)
{
    QTemporaryFile file(path + QLatin1String(".XXXXXX"));
    if (!file.open())
        return QString();
    // The reserved file is removed when the local object goes out of scope, after the name was
    // read. The name has to be free again because QFile's rename and copy refuse an existing
    // target.
    return file.fileName();
}

// Moves an existing path aside under a fresh name kept in the value. False when it exists but could
// not be moved.
bool moveAside(UpdateOperation *operation, const QString &path, const QString &valueName)
{
    if (!Ombrix::pathExists(path)) {
        // A name left from an earlier backup must go: undo would take the missing file as a sign
        // that the old state is already restored.
        operation->clearValue(valueName);
        return true;
    }
    const QString backup = backupFileName(path);
    // The value is set before the rename, so it is there even when the rename fails. Undo
    // therefore checks the kept backup error before it looks at the value.
    operation->setValue(valueName, backup);
    return !backup.isEmpty() && QFile::rename(path, backup);
}

// Moves the destination of "Copy" or "Move" aside; a failure is kept for perform and undo.
void backupDestination(UpdateOperation *operation, const char *context, const QString &destination,
                       QString *backupError)
{
    if (moveAside(operation, destination, key(BackupOfExistingDestination)))
        return;
    *backupError = translate(context, "Cannot backup file \"%1\".").arg(native(destination));
    operation->setError(UpdateOperation::OperationError, *backupError);
}

// Replaces whatever is at the destination by a copy of the source.
bool copyOver(UpdateOperation *operation, const char *context, const QString &source,
              const QString &destination)
{
    QFile destinationFile(destination);
    // QFile::copy does not overwrite, so the destination has to be removed first. After a
    // successful backup it has normally been renamed away already and this step finds nothing.
    if (Ombrix::pathExists(destination) && !destinationFile.remove()) {
        operation->setError(UpdateOperation::OperationError,
                            translate(context, "Cannot remove file \"%1\": %2")
                                .arg(native(destination), destinationFile.errorString()));
        return false;
    }
    QFile sourceFile(source);
    if (!sourceFile.copy(destination)) {
        operation->setError(UpdateOperation::OperationError,
                            translate(context, "Cannot copy file \"%1\" to \"%2\": %3")
                                .arg(native(source), native(destination), sourceFile.errorString()));
        return false;
    }
    return true;
}

// Removes the tree below path, listing entries as they are on disk (links, dangling links and
// special files included, links never followed); files only when force is set. True only when the
// directory itself is gone.
bool removeDirectory(const QString &path, QString *errorText, bool force)
{
    const QFileInfoList entries
        = QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // isDir() follows links, so a link to a directory answers true as well. Without the second
        // test the recursion would empty the directory the link points to.
        if (entry.isDir() && !entry.isSymLink()) {
            // The result can be ignored: a subdirectory that remains makes the rmdir of this level
            // fail, and the siblings still get their turn. Without force, a directory holding an
            // empty "b" and a file "f" loses "b", keeps "f" and returns false.
            removeDirectory(entry.absoluteFilePath(), errorText, force);
            continue;
        }
        if (!force)
            continue;
        // An entry that vanished since the listing counts as removed.
        if (Ombrix::SystemCalls::unlink(encodedName(entry.absoluteFilePath()).constData()) != 0
            && errno != ENOENT) {
            *errorText = qt_error_string(errno);
            return false;
        }
    }
    if (Ombrix::SystemCalls::rmdir(encodedName(path).constData()) == 0 || errno == ENOENT)
        return true;
    *errorText = qt_error_string(errno);
    return false;
}

// The text as the "AppendFile" and "PrependFile" operations write it.
QByteArray encodedText(const QString &text)
{
    // Undo encodes the argument again to find the added bytes in the file, so perform and undo
    // must both go through this function.
    return QTextCodec::codecForLocale()->fromUnicode(text);
}

QString contentSha1(const QString &path)
{
    return QString::fromLatin1(Ombrix::calculateHash(path, QCryptographicHash::Sha1).toHex());
}

// Copies the file instead of renaming it, because perform works on the existing content. A file
// that does not exist yet gets no backup, and undo takes a missing backup value to mean that the
// file itself has to be deleted.
void backupContent(UpdateOperation *operation, const char *context, QString *backupError)
{
    backupError->clear();
    const QStringList args = operation->parsePerformOperationArguments();
    if (args.count() != 2 || !QFileInfo::exists(args.at(0)))
        return;
    const QString backup = backupFileName(args.at(0));
    operation->setValue(key(BackupOfFile), backup);
    QFile file(args.at(0));
    if (backup.isEmpty() || !file.copy(backup)) {
        *backupError
            = translate(context, "Cannot backup file \"%1\": %2").arg(native(args.at(0)), file.errorString());
        operation->setError(UpdateOperation::OperationError, *backupError);
        // Drops the name again so that no value points to a backup that was not completed.
        operation->clearValue(key(BackupOfFile));
    }
}

// Opens the file for writing. A file the process may not write is replaced by a copy of its own,
// when the directory allows it.
bool openForWriting(UpdateOperation *operation, const char *context, QFile *file, QIODevice::OpenMode mode)
{
    if (file->open(mode))
        return true;

    const auto fail = [&]() {
        operation->setError(UpdateOperation::OperationError,
                            translate(context, "Cannot open file \"%1\" for writing: %2")
                                .arg(native(file->fileName()), file->errorString()));
        return false;
    };
    // The replacement is created by this process and keeps the permission bits. A file of another
    // owner with mode 0644 thus becomes writable, while one with mode 0444 still cannot be opened
    // by an ordinary user and ends in fail().
    const QString path = file->fileName();
    const QString moved = backupFileName(path);
    if (moved.isEmpty() || !QFile::rename(path, moved))
        return fail();
    if (!QFile::copy(moved, path)) {
        // Gives the original its name back, since the copy meant to take its place was not made.
        QFile::rename(moved, path);
        return fail();
    }
    const bool reopened = file->open(mode);
    // The original can go whether or not the reopening worked: the path already holds a complete
    // copy of it.
    operation->deleteFileNowOrLater(moved);
    return reopened || fail();
}

bool writeAll(UpdateOperation *operation, const char *context, QFile *file, const QByteArray &data)
{
    // write() may accept everything into QFile's buffer, so an error such as a full disk can first
    // show in flush(). Both must succeed.
    if (file->write(data) == data.size() && file->flush())
        return true;
    operation->setError(UpdateOperation::OperationError,
                        translate(context, "Cannot write file \"%1\": %2")
                            .arg(native(file->fileName()), file->errorString()));
    return false;
}

// Takes the added text out of a file that changed after perform, where perform put it or else at its
// nearest occurrence; a file without the text is left as it is.
bool removeAddedText(UpdateOperation *operation, const char *context, const QString &path,
                     const QByteArray &text, bool appended, qint64 appendedAt)
{
    QFile file(path);
    // A file that cannot be read, for instance because it was deleted after perform, counts as
    // undone.
    if (!file.open(QIODevice::ReadOnly))
        return true;
    QByteArray content = file.readAll();
    file.close();

    int index = -1;
    // With 10 old bytes and "abc" appended, the text is first looked for at offset 10. If 5 bytes
    // were inserted in front later, that test fails and the search from the end finds it at 15.
    // Prepended text is looked for at offset 0, then from the start.
    if (appended) {
        index
            = content.mid(int(appendedAt), text.size()) == text ? int(appendedAt) : content.lastIndexOf(text);
    } else {
        index = content.startsWith(text) ? 0 : content.indexOf(text);
    }
    // An empty text matches anywhere, but there is nothing to take out, so the file is not
    // rewritten.
    if (index < 0 || text.isEmpty())
        return true;
    content.remove(index, text.size());
    // Truncation comes after the new content is complete in memory, because from here on the file
    // on disk is empty until writeAll has run.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        operation->setError(
            UpdateOperation::OperationError,
            translate(context, "Cannot write file \"%1\": %2").arg(native(path), file.errorString()));
        return false;
    }
    return writeAll(operation, context, &file, content);
}

// The common start of perform: the argument count, then a backup that failed for something that
// exists, which could not be restored later.
bool readyToPerform(UpdateOperation *operation, int argumentCount, const QString &backupError)
{
    // The backup() methods return without an error when the argument count is wrong, so this is
    // where that mistake gets reported.
    if (!operation->checkArgumentCount(argumentCount))
        return false;
    if (backupError.isEmpty())
        return true;
    operation->setError(UpdateOperation::OperationError, backupError);
    return false;
}

// Appending writes just the new text at the end and creates a missing file. Prepending rewrites
// the file from memory: text "A" before content "B" gives "AB", so the file must exist and be
// fully readable.
bool performContent(UpdateOperation *operation, const char *context, const QString &backupError, bool prepend)
{
    if (!readyToPerform(operation, 2, backupError))
        return false;
    const QStringList args = operation->parsePerformOperationArguments();
    QFile file(args.at(0));
    QByteArray data = encodedText(args.at(1));
    if (prepend) {
        const bool opened = file.open(QIODevice::ReadOnly);
        if (opened)
            data += file.readAll();
        // Truncating after a short read would lose the rest of the file.
        if (!opened || file.error() != QFileDevice::NoError) {
            operation->setError(UpdateOperation::OperationError,
                                translate(context, "Cannot open file \"%1\" for reading: %2")
                                    .arg(native(file.fileName()), file.errorString()));
            return false;
        }
        // An open QFile cannot be opened again, so the read handle is closed before the same
        // object is opened for writing.
        file.close();
    }
    const QIODevice::OpenMode mode
        = QIODevice::WriteOnly | (prepend ? QIODevice::Truncate : QIODevice::Append);
    if (!openForWriting(operation, context, &file, mode) || !writeAll(operation, context, &file, data))
        return false;
    file.close();
    // Taken after close(), when the content is final. Undo compares it to learn whether somebody
    // changed the file since; a perform that failed earlier does not get here and records no hash.
    operation->setValue(key(Sha1AfterPerform), contentSha1(args.at(0)));
    return true;
}

// Chooses between two ways back. If the file no longer matches the recorded hash, just the added
// text is taken out, so later edits survive; otherwise the whole file is replaced by its backup,
// or deleted when there was none.
bool undoContent(UpdateOperation *operation, const char *context, const QString &backupError, bool appended)
{
    const QStringList args = operation->parsePerformOperationArguments();
    if (args.count() != 2 || !backupError.isEmpty())
        return true;
    const QString path = args.at(0);
    const QString backup = operation->value(key(BackupOfFile)).toString();

    if (operation->hasValue(key(Sha1AfterPerform))
        && contentSha1(path) != operation->value(key(Sha1AfterPerform)).toString()) {
        // The size of the backup is the offset at which perform began to append. Without a backup
        // the file was new and the text started at 0.
        const qint64 appendedAt = backup.isEmpty() ? 0 : QFileInfo(backup).size();
        if (!removeAddedText(operation, context, path, encodedText(args.at(1)), appended, appendedAt))
            return false;
        operation->deleteFileNowOrLater(backup);
        return true;
    }

    // Checked before the current file is deleted, so that a lost backup does not cost the
    // remaining file too.
    if (!backup.isEmpty() && !QFile::exists(backup)) {
        operation->setError(UpdateOperation::OperationError,
                            translate(context, "Cannot find backup file for \"%1\".").arg(native(path)));
        return false;
    }
    // rename() below does not overwrite, so the path has to be freed first.
    if (!operation->deleteFileNowOrLater(path)) {
        operation->setError(UpdateOperation::OperationError,
                            translate(context, "Cannot restore backup file for \"%1\".").arg(native(path)));
        return false;
    }
    // Without a backup the file came from perform itself, and deleting it was the whole undo.
    if (backup.isEmpty())
        return true;
    QFile backupFile(backup);
    if (!backupFile.rename(path)) {
        operation->setError(UpdateOperation::OperationError,
                            translate(context, "Cannot restore backup file for \"%1\": %2")
                                .arg(native(path), backupFile.errorString()));
        return false;
    }
    return true;
}

} // namespace

// -- CopyOperation

CopyOperation::CopyOperation(Ombrix::OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("Copy"));
}

CopyOperation::~CopyOperation()
{
    // The backup lives as long as the operation object. After an undo it has been renamed back,
    // and after no backup the path is empty; both leave nothing to delete here.
    deleteFileNowOrLater(value(key(BackupOfExistingDestination)).toString());
}

QString CopyOperation::sourcePath() const
{
    return parsePerformOperationArguments().value(0);
}

// A destination that is a directory receives the file under its source name: "/tmp/a.txt" copied
// to "/opt/app" gives "/opt/app/a.txt". This looks at the disk on each call, so the answer depends
// on what exists at that moment.
QString CopyOperation::destinationPath() const
{
    const QString destination = parsePerformOperationArguments().value(1);
    if (destination.isEmpty() || !QFileInfo(destination).isDir())
        return destination;
    return destination + QLatin1Char('/') + QFileInfo(sourcePath()).fileName();
}

void CopyOperation::backup()
{
    m_backupError.clear();
    if (parsePerformOperationArguments().count() == 2)
        backupDestination(this, "ZelUpdater::CopyOperation", destinationPath(), &m_backupError);
}

bool CopyOperation::performOperation()
{
    if (!readyToPerform(this, 2, m_backupError))
        return false;

    const QString source = sourcePath();
    const QString destination = destinationPath();
    // Tested before copyOver(), which removes an existing destination before it tries to copy.
    if (!QFileInfo::exists(source)) {
        setError(OperationError, tr("Cannot copy a non-existent file: %1").arg(native(source)));
        return false;
    }
    return copyOver(this, "ZelUpdater::CopyOperation", source, destination);
}

bool CopyOperation::undoOperation()
{
    if (parsePerformOperationArguments().count() != 2 || !m_backupError.isEmpty())
        return true;

    QString destination = destinationPath();
    if (QFileInfo(destination).isDir())
        destination += QLatin1Char('/') + QFileInfo(sourcePath()).fileName();
    // A backup that is gone was restored by an earlier undo: the destination is the old file again.
    if (hasValue(key(BackupOfExistingDestination))
        && !Ombrix::pathExists(value(key(BackupOfExistingDestination)).toString())) {
        return true;
    }

    QString errorText;
    if (Ombrix::pathExists(destination) && !deleteFileNowOrLater(destination, &errorText)) {
        setError(OperationError, tr("Cannot delete file \"%1\": %2").arg(native(destination), errorText));
        return false;
    }
    // No value means that nothing stood at the destination, or that the operation was loaded from
    // a saved form, which leaves the value out. Deleting the copied file is then all undo can do.
    if (!hasValue(key(BackupOfExistingDestination)))
        return true;

    QFile backupFile(value(key(BackupOfExistingDestination)).toString());
    if (!backupFile.rename(destination)) {
        setError(OperationError,
                 tr("Cannot restore backup file into \"%1\": %2")
                     .arg(native(destination), backupFile.errorString()));
        return false;
    }
    return true;
}

bool CopyOperation::testOperation()
{
    return true;
}

QStringList CopyOperation::unsavedValueNames() const
{
    // The destructor deletes this backup, so a saved name would point to nothing. Undo after
    // loading would then take the old file as already restored and leave the copied one in place.
    return QStringList(key(BackupOfExistingDestination));
}

// -- MoveOperation

MoveOperation::MoveOperation(Ombrix::OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("Move"));
}

MoveOperation::~MoveOperation()
{
    deleteFileNowOrLater(value(key(BackupOfExistingDestination)).toString());
}

void MoveOperation::backup()
{
    m_backupError.clear();
    const QStringList args = parsePerformOperationArguments();
    // Unlike "Copy", the destination is taken as the full file name: a directory is not extended
    // by the name of the source.
    if (args.count() == 2)
        backupDestination(this, "ZelUpdater::MoveOperation", args.last(), &m_backupError);
}

bool MoveOperation::performOperation()
{
    if (!readyToPerform(this, 2, m_backupError))
        return false;

    const QStringList args = parsePerformOperationArguments();
    const QString source = args.at(0);
    // Copying first and deleting afterwards keeps the source in place until the destination is
    // complete, and also works between file systems.
    if (!copyOver(this, "ZelUpdater::MoveOperation", source, args.at(1)))
        return false;
    if (!deleteFileNowOrLater(source)) {
        // The destination is overwritten already: the rollback has to undo this operation.
        setError(OperationError, tr("Cannot remove file \"%1\".").arg(native(source)));
        return false;
    }
    return true;
}

// The order protects the content: the source is copied back before the destination is deleted, and
// the destination must be gone before the backup can be renamed to it. A failure at one step
// returns before the next.
bool MoveOperation::undoOperation()
{
    const QStringList args = parsePerformOperationArguments();
    if (args.count() != 2 || !m_backupError.isEmpty())
        return true;

    const QString source = args.first();
    const QString destination = args.last();
    // A source still in place means the move never completed: nothing to copy back, and the
    // replaced destination must still be restored.
    QFile destinationFile(destination);
    if (!QFileInfo::exists(source) && !destinationFile.copy(source)) {
        setError(OperationError,
                 tr("Cannot copy file \"%1\" to \"%2\": %3")
                     .arg(native(destination), native(source), destinationFile.errorString()));
        return false;
    }
    if (!deleteFileNowOrLater(destination)) {
        setError(OperationError, tr("Cannot remove file \"%1\".").arg(native(destination)));
        return false;
    }
    if (hasValue(key(BackupOfExistingDestination))) {
        QFile backupFile(value(key(BackupOfExistingDestination)).toString());
        if (!backupFile.rename(destination)) {
            setError(OperationError,
                     tr("Cannot restore backup file for \"%1\": %2")
                         .arg(native(destination), backupFile.errorString()));
            return false;
        }
    }
    return true;
}

bool MoveOperation::testOperation()
{
    return true;
}

// -- DeleteOperation

DeleteOperation::DeleteOperation(Ombrix::OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("Delete"));
}

DeleteOperation::~DeleteOperation()
{
    deleteFileNowOrLater(value(key(BackupOfExistingFile)).toString());
}

// Copies the file instead of moving it, so the original stays in place until perform removes it.
// The copy serves undo for the lifetime of this object.
void DeleteOperation::backup()
{
    m_backupError.clear();
    const QStringList args = parsePerformOperationArguments();
    if (args.count() != 1)
        return;
    const QString path = args.first();
    if (!QFileInfo::exists(path)) {
        // Nothing to put aside: undo then has nothing to restore.
        clearValue(key(BackupOfExistingFile));
        return;
    }
    const QString backup = backupFileName(path);
    setValue(key(BackupOfExistingFile), backup);
    QFile file(path);
    if (backup.isEmpty() || !file.copy(backup)) {
        m_backupError = tr("Cannot create backup of file \"%1\": %2").arg(native(path), file.errorString());
        setError(OperationError, m_backupError);
    }
}

bool DeleteOperation::performOperation()
{
    if (!readyToPerform(this, 1, m_backupError))
        return false;
    // A file that is already gone counts as deleted. One that cannot be removed in place may be
    // renamed away and handed to the delayed deletion.
    return deleteFileNowOrLater(parsePerformOperationArguments().first());
}

bool DeleteOperation::undoOperation()
{
    const QStringList args = parsePerformOperationArguments();
    if (args.count() != 1 || !m_backupError.isEmpty() || !hasValue(key(BackupOfExistingFile)))
        return true;

    const QString path = args.first();
    const QString backup = value(key(BackupOfExistingFile)).toString();
    QFile backupFile(backup);
    // copy() does not overwrite: if a file has appeared at the path since, it is kept and undo
    // fails. The backup is deleted once the copy has succeeded.
    if (!backupFile.copy(path) || !deleteFileNowOrLater(backup)) {
        setError(OperationError,
                 tr("Cannot restore backup file for \"%1\": %2").arg(native(path), backupFile.errorString()));
        return false;
    }
    return true;
}

bool DeleteOperation::testOperation()
{
    return true;
}

QStringList DeleteOperation::unsavedValueNames() const
{
    // The destructor deletes this backup too. An operation loaded from its saved form has no value
    // here, and its undo returns true without restoring anything.
    return QStringList(key(BackupOfExistingFile));
}

// -- MkdirOperation

MkdirOperation::MkdirOperation(Ombrix::OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("Mkdir"));
}

MkdirOperation::~MkdirOperation() = default;

void MkdirOperation::backup()
{
    const QStringList args = parsePerformOperationArguments();
    if (args.count() != 1)
        return;
    QString path = args.first();
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    path = absolutePath(path);

    // The topmost level that perform is about to create.
    QString created;
    // Starts at 1 because section 0 is the empty text before the leading slash. For "/opt/a/b" the
    // parts are "/opt", "/opt/a" and "/opt/a/b"; if just "/opt" exists, "/opt/a" is recorded. The
    // cleaned path guarantees that the last part equals it and the loop ends.
    for (int i = 1;; ++i) {
        const QString part = path.section(QLatin1Char('/'), 0, i);
        if (!QDir(part).exists()) {
            created = part;
            break;
        }
        if (part == path) {
            // Every level exists already, so perform will create nothing. The root directory marks
            // this case, and undo refuses to remove it.
            created = QDir::rootPath();
            break;
        }
    }
    setValue(key(CreatedDir), absolutePath(created));
}

bool MkdirOperation::performOperation()
{
    if (!checkArgumentCount(1))
        return false;
    const QString path = parsePerformOperationArguments().first();
    // mkpath() returns just a bool. errno is cleared before and read directly after, so that
    // neither an older error nor a later call supplies the cause.
    errno = 0;
    if (!QDir::root().mkpath(path)) {
        const int cause = errno;
        setError(OperationError,
                 tr("Cannot create directory \"%1\": %2")
                     .arg(native(path), cause ? qt_error_string(cause) : tr("Unknown error.")));
        return false;
    }
    return true;
}

bool MkdirOperation::undoOperation()
{
    const QStringList args = parsePerformOperationArguments();
    QString directory = value(key(CreatedDir)).toString();
    if (Ombrix::OperationHost *core = packageManager()) {
        // A recorded directory that still carries the relocation marker is placed below the host's
        // current target directory.
        directory = Ombrix::replacePath(directory, Ombrix::scRelocatable,
                                        core->value(QStringLiteral("TargetDir")), true);
    }
    // Without a recorded level the argument itself is removed, and its parents stay.
    if (directory.isEmpty())
        directory = args.value(0);
    // With this value set, files inside the directory are deleted as well. Without it just empty
    // directories go, and undo fails if a file remains.
    const bool force = value(QStringLiteral("forceremoval")).toBool();
    // Limits the removal to the directory named in the argument. If "/opt/a" was recorded for
    // "/opt/a/b", "/opt/a" stays and "/opt/a/b" goes.
    if (value(QStringLiteral("uninstall-only")).toBool())
        directory = args.value(0);
    if (directory.isEmpty())
        return true;

    directory = absolutePath(directory);
    if (directory == QDir::rootPath() || !QFileInfo(directory).isDir())
        return true;

    QString errorText;
    if (!removeDirectory(directory, &errorText, force)) {
        setError(OperationError, tr("Cannot remove directory \"%1\": %2").arg(native(directory), errorText));
        return false;
    }
    return true;
}

bool MkdirOperation::testOperation()
{
    return true;
}

// -- RmdirOperation

RmdirOperation::RmdirOperation(Ombrix::OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("Rmdir"));
    // Starts as false so that an undo without a successful perform does not create a directory.
    setValue(key(Removed), false);
}

RmdirOperation::~RmdirOperation() = default;

// Nothing to save: rmdir succeeds on empty directories alone, so creating the directory again
// brings it back.
void RmdirOperation::backup() { }

bool RmdirOperation::performOperation()
{
    if (!checkArgumentCount(1))
        return false;
    const QString argument = parsePerformOperationArguments().first();
    const QString path = absolutePath(argument);
    if (!QFileInfo(path).isDir()) {
        setError(OperationError,
                 tr("Cannot remove directory \"%1\": %2")
                     .arg(native(argument), tr("The directory does not exist.")));
        return false;
    }
    errno = 0;
    const bool removed = Ombrix::SystemCalls::rmdir(encodedName(path).constData()) == 0;
    // Saved at once, because setValue() and the calls that build the message may change errno.
    const int error = errno;
    setValue(key(Removed), removed);
    if (!removed) {
        setError(OperationError,
                 tr("Cannot remove directory \"%1\": %2").arg(native(argument), qt_error_string(error)));
        return false;
    }
    return true;
}

bool RmdirOperation::undoOperation()
{
    const QStringList args = parsePerformOperationArguments();
    if (!value(key(Removed)).toBool() || args.count() != 1)
        return true;
    const QString path = absolutePath(args.first());
    // Creates one level, so the parent must still exist. The process umask narrows the mode.
    if (Ombrix::SystemCalls::mkdir(encodedName(path).constData(), 0777) == 0)
        return true;
    setError(OperationError,
             tr("Cannot recreate directory \"%1\": %2")
                 .arg(native(QFileInfo(path).fileName()), qt_error_string(errno)));
    return false;
}

bool RmdirOperation::testOperation()
{
    return true;
}

// -- AppendFileOperation

AppendFileOperation::AppendFileOperation(Ombrix::OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("AppendFile"));
}

// Unlike "Copy", the backup is not deleted with the object, so an operation that holds the same
// values can still restore the file later.
AppendFileOperation::~AppendFileOperation() = default;

void AppendFileOperation::backup()
{
    backupContent(this, "ZelUpdater::AppendFileOperation", &m_backupError);
}

bool AppendFileOperation::performOperation()
{
    return performContent(this, "ZelUpdater::AppendFileOperation", m_backupError, false);
}

bool AppendFileOperation::undoOperation()
{
    // The last argument says where the text was added: true looks for it at the old end of the
    // file.
    return undoContent(this, "ZelUpdater::AppendFileOperation", m_backupError, true);
}

bool AppendFileOperation::testOperation()
{
    return true;
}

// -- PrependFileOperation

PrependFileOperation::PrependFileOperation(Ombrix::OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("PrependFile"));
}

PrependFileOperation::~PrependFileOperation() = default;

void PrependFileOperation::backup()
{
    backupContent(this, "ZelUpdater::PrependFileOperation", &m_backupError);
}

bool PrependFileOperation::performOperation()
{
    return performContent(this, "ZelUpdater::PrependFileOperation", m_backupError, true);
}

bool PrependFileOperation::undoOperation()
{
    // Here false makes undo look for the text at the start of a changed file first.
    return undoContent(this, "ZelUpdater::PrependFileOperation", m_backupError, false);
}

bool PrependFileOperation::testOperation()
{
    return true;
}

} // namespace ZelUpdater
