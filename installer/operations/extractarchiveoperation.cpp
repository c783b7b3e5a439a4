#include "extractarchiveoperation.h"

#include "archivefactory.h"
#include "binaryformatenginehandler.h"
#include "directoryhandle.h"
#include "errors.h"
#include "extractarchiveoperation_p.h"
#include "fileguard.h"
#include "fileutils.h"
#include "globals.h"
#include "installmarksuffix.h"
#include "interruptionpoint.h"
#include "loggingutils.h"
#include "systemcalls.h"
#include "undotrash.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/stat.h>

namespace Ombrix {

namespace {

const QString Files = QStringLiteral("files");
// While the extraction runs: the files backup moved aside, as (former path, backup path) in turn.
const QString MovedAside = QStringLiteral("movedAside");
const QString SizeHint = QStringLiteral("sizeHint");
const QString ResourcesDirectory = QStringLiteral("installerResources");
const int ProgressSteps = 1000;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The file type of the path itself, links not followed; 0 when there is nothing.
mode_t fileType(const QString &path)
{
    struct stat status;
    if (Ombrix::SystemCalls::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & S_IFMT;
}

bool renamePath(const QString &from, const QString &to, QString *errorText)
{
    if (Ombrix::SystemCalls::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData())
        == 0)
        return true;
    *errorText = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

QString absoluteCleanPath(const QString &path)
{
    return QDir::cleanPath(QDir::root().absoluteFilePath(path));
}

// Whether a directory between the target directory and the path inside it is a link or no directory.
bool hasLinkOnTheWay(const QString &target, const QString &path)
{
    for (QString directory = QFileInfo(path).path();
         directory != target && isInsideDirectory(directory, target);
         directory = QFileInfo(directory).path()) {
        if (fileType(directory) != S_IFDIR)
            return true;
    }
    return false;
}

// The archive name's section at the index as one plain path segment.
QString plainSection(const QString &archivePath, int index)
{
    const QString section = archivePath.split(QLatin1Char('/'), Qt::SkipEmptyParts).value(index);
    return isPlainPathSegment(section) ? section : QStringLiteral("_");
}

// The mark a first installation keeps beside its maintenance tool while it runs: a file of the
// run itself, which the run removes, not a file a member could need moved aside.
bool isInstallMark(const QFileInfo &info)
{
    return !info.isSymLink() && info.isFile() && info.fileName().endsWith(installMarkSuffix());
}

// Removes a directory that is empty; while the road keeps what undo removes, into its trash.
void removeEmptyDirectory(const QString &path)
{
    bool leftToCaller = true;
    if (!UndoTrash::instance()->takeEmptyDirectory(path, &leftToCaller) && leftToCaller)
        QDir().rmdir(path);
}

// Whether an existing file could be in the way of an entry: only in a directory with content. A
// first installation's target holds the run's mark from the start; listing an archive for it alone
// would decompress the archive a second time.
bool mayHoldFiles(const QString &directory)
{
    QDirIterator it(directory, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (!isInstallMark(it.fileInfo()))
            return true;
    }
    return false;
}

// The threads extractions run in. A thread per extraction would start thousands for a product of
// thousands of small archives; these stay, idle in their event loops, for the next extraction. There
// are as many as extractions ever ran at once. A thread is idle again once its work is done, before
// the caller hears of it, so that the caller's next extraction finds it idle. Thread-safe.
class ExtractionThreads
{
public:
    ~ExtractionThreads()
    {
        for (Thread &thread : m_threads) {
            thread.thread->quit();
            thread.thread->wait();
        }
    }

    // Runs work, then done, in an idle thread (a new one when none is idle).
    void run(std::function<void()> work, std::function<void()> done)
    {
        QObject *context = idleThread();
        QMetaObject::invokeMethod(
            context,
            [this, context, work = std::move(work), done = std::move(done)] {
                work();
                setIdle(context);
                done();
            },
            Qt::QueuedConnection);
    }

private:
    // An object of the thread, to post the work to.
    QObject *idleThread()
    {
        const QMutexLocker locker(&m_mutex);
        if (!m_idle.isEmpty())
            return m_idle.takeLast();
        Thread thread {std::make_unique<QThread>(), std::make_unique<QObject>()};
        thread.thread->setObjectName(QStringLiteral("ExtractArchive"));
        thread.context->moveToThread(thread.thread.get());
        thread.thread->start();
        m_threads.push_back(std::move(thread));
        return m_threads.back().context.get();
    }

    void setIdle(QObject *context)
    {
        const QMutexLocker locker(&m_mutex);
        m_idle.append(context);
    }

    struct Thread
    {
        std::unique_ptr<QThread> thread;
        std::unique_ptr<QObject> context; // destroyed after the thread has ended
    };

    QMutex m_mutex;
    std::vector<Thread> m_threads;
    QVector<QObject *> m_idle;
};

Q_GLOBAL_STATIC(ExtractionThreads, extractionThreads)

} // namespace

// -- ExtractArchiveCallback

QStringList ExtractArchiveCallback::files() const
{
    QStringList result;
    result.reserve(m_files.size());
    std::copy(m_files.crbegin(), m_files.crend(), std::back_inserter(result));
    return result;
}

void ExtractArchiveCallback::onCurrentEntryChanged(const QString &filename)
{
    m_files.append(native(filename));
}

void ExtractArchiveCallback::onCompletedChanged(qulonglong completed, qulonglong total)
{
    // Without a count there is no fraction to report.
    if (total == UnknownEntryCount)
        return;
    report(completed, total);
}

void ExtractArchiveCallback::onDataProgressChanged(qulonglong done, qulonglong total)
{
    report(done, total);
}

// Of the member count and the bytes read, whichever has come further shows.
void ExtractArchiveCallback::report(qulonglong done, qulonglong total)
{
    if (total == 0)
        return;
    const double progress = double(done) / double(total) * 0.9 + 0.1;
    const int percentage = qRound(100 * progress);
    if (percentage > m_lastPercentage) {
        m_lastPercentage = percentage;
        emit progressChanged(progress);
    }
}

// -- ExtractArchiveWorker

ExtractArchiveWorker::ExtractArchiveWorker(const QString &archivePath, const QString &targetDir,
                                           quint64 totalEntries, ExtractArchiveCallback *callback)
    : m_archivePath(archivePath)
    , m_targetDir(targetDir)
    , m_totalEntries(totalEntries)
    , m_callback(callback)
{ }

ExtractArchiveWorker::~ExtractArchiveWorker() = default;

void ExtractArchiveWorker::run()
{
    const char *context = "Ombrix::ExtractArchiveOperation::Worker";
    // Through the privileged helper, a connection that breaks throws from any archive call.
    try {
        extract(context);
    } catch (const Error &error) {
        emit finished(false,
                      QCoreApplication::translate(context, "Error while extracting archive \"%1\": %2")
                          .arg(m_archivePath, error.messageText()));
    }
}

void ExtractArchiveWorker::extract(const char *context)
{
    m_archive.reset(ArchiveFactory::instance().create(m_archivePath));
    if (!m_archive) {
        emit finished(false,
                      QCoreApplication::translate(
                          context, "Could not create handler object for archive \"%1\": \"%2\".")
                          .arg(m_archivePath, QLatin1String(Q_FUNC_INFO)));
        return;
    }
    // Every member reports; a queued call per member would cost the extraction more than the
    // member's write.
    connect(m_archive.get(), &AbstractArchive::currentEntryChanged, m_callback,
            &ExtractArchiveCallback::onCurrentEntryChanged, Qt::DirectConnection);
    connect(m_archive.get(), &AbstractArchive::completedChanged, m_callback,
            &ExtractArchiveCallback::onCompletedChanged, Qt::DirectConnection);
    connect(m_archive.get(), &AbstractArchive::dataProgressChanged, m_callback,
            &ExtractArchiveCallback::onDataProgressChanged, Qt::DirectConnection);

    if (!m_archive->open(QIODevice::ReadOnly)) {
        emit finished(false,
                      QCoreApplication::translate(context, "Cannot open archive \"%1\" for reading: %2")
                          .arg(m_archivePath, m_archive->errorString()));
        return;
    }
    if (!m_archive->extract(m_targetDir, m_totalEntries)) {
        QString text = QCoreApplication::translate(context, "Error while extracting archive \"%1\": %2")
                           .arg(m_archivePath, m_archive->errorString());
        if (m_archive->error() == AbstractArchive::DamagedArchive)
            text += QLatin1Char(' ') + damageAdvice(context);
        emit finished(false, text);
        return;
    }
    emit finished(true, QString());
}

// A damaged archive of the installer's payload is a damaged installer; one downloaded from a
// repository came damaged from there (it matched the checksum the repository gives).
QString ExtractArchiveWorker::damageAdvice(const char *context) const
{
    if (!m_archivePath.startsWith(QLatin1String("installer://"), Qt::CaseInsensitive))
        return QCoreApplication::translate(context, "The archive is damaged.");
    if (BinaryFormatEngineHandler::instance()->isRegisteredFile(m_archivePath))
        return QCoreApplication::translate(context, "The repository holds a damaged archive.");
    return QCoreApplication::translate(context,
                                       "The installer is damaged. Download or build the installer again.");
}

void ExtractArchiveWorker::cancel()
{
    if (!m_archive)
        return;
    try {
        m_archive->cancel();
    } catch (const Error &) {
        // The helper is gone: its extraction ends with the broken connection.
    }
}

// -- ExtractArchiveReceiver

void ExtractArchiveReceiver::workerFinished(bool ok, const QString &msg)
{
    success = ok;
    errorString = msg;
    emit finished();
}

// -- WorkerThread

WorkerThread::WorkerThread(ExtractArchiveOperation *operation, const QStringList &files,
                           const QString &targetDir, QObject *parent)
    : QThread(parent)
    , m_files(files)
    , m_targetDir(targetDir)
    , m_operation(operation)
{
    setObjectName(QStringLiteral("ExtractArchive"));
}

void WorkerThread::run()
{
    removeFiles();
}

void WorkerThread::removeFiles()
{
    const bool detailed = LoggingHandler::instance().verboseLevel() == LoggingHandler::Detailed;
    QStringList directories;
    // While the road keeps what undo removes, files go to its trash by path instead; the held target
    // still opens up the read-only directories of the road's that hold them.
    DirectoryHandle target(m_targetDir);
    const bool removeHeld = !UndoTrash::instance()->isOpen();
    // Progress crosses to the performing thread as a queued call: one per thousandth of the list,
    // finer than any percentage shown, instead of one per file.
    const int count = m_files.count();
    int reported = 0;
    UndoTrash *trash = UndoTrash::instance();
    for (int i = 0; i < count; ++i) {
        // A file the road's trash could not keep fails the undo step: the rest waits for the rollback.
        if (!removeHeld && !trash->errorString().isEmpty())
            break;
        const QString &file = m_files.at(i);
        if (detailed)
            emit currentFileChanged(native(file));
        const int steps = int(qint64(i + 1) * ProgressSteps / count);
        if (steps > reported) {
            reported = steps;
            emit progressChanged(double(i + 1) / double(count));
        }

        const QString path = QDir::cleanPath(QDir::fromNativeSeparators(file));
        if (QDir::isRelativePath(path))
            continue;
        if (removeHeld && removeRelative(&target, path, &directories))
            continue;
        const mode_t type = fileType(path);
        if (type == 0)
            continue;
        if (isInsideDirectory(path, m_targetDir)) {
            if (hasLinkBelowTarget(path)) {
                qCWarning(lcInstallerInstallLog()) << "Not removing" << path << "which lies behind a link.";
                continue;
            }
            if (type == S_IFDIR)
                directories.append(path);
            else
                removeByPath(&target, path);
        } else if (type == S_IFDIR && (path == m_targetDir || isInsideDirectory(m_targetDir, path))) {
            // The directories that extraction created for the target: removed only when empty.
            directories.append(path);
        } else {
            qCWarning(lcInstallerInstallLog()) << "Not removing" << path << "outside of" << m_targetDir;
        }
    }

    std::sort(directories.begin(), directories.end(), [](const QString &lhs, const QString &rhs) {
        const int lhsDepth = lhs.split(QLatin1Char('/'), Qt::SkipEmptyParts).count();
        const int rhsDepth = rhs.split(QLatin1Char('/'), Qt::SkipEmptyParts).count();
        return lhsDepth != rhsDepth ? lhsDepth > rhsDepth : lhs < rhs;
    });
    for (const QString &directory : qAsConst(directories)) {
        removeSystemGeneratedFiles(directory);
        removeDirectory(&target, directory);
    }
}

// The path below the target directory, relative to it.
QString WorkerThread::relativeToTarget(const QString &path) const
{
    return path.mid(m_targetDir.size() + (m_targetDir.endsWith(QLatin1Char('/')) ? 0 : 1));
}

// Opens up the directory of the path when it is one of the target's own directories that this
// process may not write to: an ordinary user's road may have extracted it read-only. While the road's
// trash is open, what goes from the directory may have to go back into it on a rollback (the trash
// restores by renaming, which needs the directory writable): it stays writable then, and the trash
// notes its mode first, which a rollback gives back.
bool WorkerThread::makeParentWritable(DirectoryHandle *target, const QString &path)
{
    const QString parent = QFileInfo(path).path();
    if (!isInsideDirectory(parent, m_targetDir))
        return false;
    UndoTrash *trash = UndoTrash::instance();
    if (!trash->isOpen())
        return target->makeWritable(relativeToTarget(parent));
    return target->makeWritable(relativeToTarget(parent),
                                [trash, &parent](mode_t mode) { return trash->keepMode(parent, mode); });
}

// Removes a path below the target relative to the held target directory: the directories on the
// way are opened without following links, and each name is resolved in its parent. True when the
// path is settled (removed, missing, behind a link, or a directory now listed for later); false
// leaves it to the removal by path.
bool WorkerThread::removeRelative(DirectoryHandle *target, const QString &path, QStringList *directories)
{
    if (!target->isOpen() || !isInsideDirectory(path, m_targetDir))
        return false;
    int error = 0;
    DirectoryHandle::Removal removal = target->removeFile(relativeToTarget(path), &error);
    if (removal == DirectoryHandle::Removal::Failed && (error == EACCES || error == EPERM)
        && makeParentWritable(target, path)) {
        removal = target->removeFile(relativeToTarget(path));
    }
    switch (removal) {
    case DirectoryHandle::Removal::Removed:
    case DirectoryHandle::Removal::Missing:
        return true;
    case DirectoryHandle::Removal::IsDirectory:
        directories->append(path);
        return true;
    case DirectoryHandle::Removal::BehindLink:
        qCWarning(lcInstallerInstallLog()) << "Not removing" << path << "which lies behind a link.";
        return true;
    case DirectoryHandle::Removal::Failed:
        break;
    }
    return false;
}

// Removes a file below the target by its path, the way the road keeps what undo removes, and says
// which one stays.
void WorkerThread::removeByPath(DirectoryHandle *target, const QString &path)
{
    QString errorText;
    if (m_operation->deleteFileNowOrLater(path, &errorText))
        return;
    if (makeParentWritable(target, path) && m_operation->deleteFileNowOrLater(path, &errorText))
        return;
    qCWarning(lcInstallerInstallLog()).noquote()
        << QStringLiteral("Cannot remove \"%1\": %2").arg(native(path), errorText);
}

// Removes a directory when it is empty; one that holds what others put there stays silently, an
// empty one of the target's that stays is named.
void WorkerThread::removeDirectory(DirectoryHandle *target, const QString &path)
{
    removeEmptyDirectory(path);
    if (!isInsideDirectory(path, m_targetDir) || fileType(path) != S_IFDIR
        || !QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        return;
    }
    if (makeParentWritable(target, path)) {
        removeEmptyDirectory(path);
        if (!pathExists(path))
            return;
    }
    qCWarning(lcInstallerInstallLog()).noquote()
        << QStringLiteral("Cannot remove the directory \"%1\".").arg(native(path));
}

// Whether a directory between the target directory and the path is a link.
bool WorkerThread::hasLinkBelowTarget(const QString &path)
{
    const QStringList parts = path.mid(m_targetDir.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString directory = m_targetDir;
    for (int i = 0; i < parts.count() - 1; ++i) {
        directory += QLatin1Char('/') + parts.at(i);
        auto it = m_linkedDirectories.find(directory);
        if (it == m_linkedDirectories.end())
            it = m_linkedDirectories.insert(directory, fileType(directory) != S_IFDIR);
        if (it.value())
            return true;
    }
    return false;
}

// -- ExtractArchiveOperation

ExtractArchiveOperation::ExtractArchiveOperation(OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("Extract"));
    setGroup(Operation::Unpack);
}

ExtractArchiveOperation::~ExtractArchiveOperation()
{
    // A kept extraction no longer needs the replaced files; one that never completed gives them back.
    if (m_performed)
        deleteBackups();
    else
        restoreBackups();
}

void ExtractArchiveOperation::backup()
{
    if (!checkArgumentCount(2))
        return;
    const QStringList args = arguments();
    const QString archivePath = args.at(0);
    const QString targetDir = args.at(1);

    const std::unique_ptr<AbstractArchive> archive(ArchiveFactory::instance().create(archivePath));
    if (!archive) {
        setError(OperationError,
                 tr("Unsupported archive \"%1\": no handler registered for file suffix \"%2\".")
                     .arg(archivePath, QFileInfo(archivePath).suffix()));
        return;
    }
    if (!archive->open(QIODevice::ReadOnly) || !archive->isSupported()) {
        setError(OperationError,
                 tr("Cannot open archive \"%1\" for reading: %2").arg(archivePath, archive->errorString()));
        return;
    }

    // Listing costs a full decompression of most archives: skip it where nothing can be replaced,
    // unless a journal of the run is to name the new files before the extraction writes them.
    m_totalEntries = 0;
    m_refusal.clear();
    m_newPaths.clear();
    noteMadePaths();
    if (mayHoldFiles(targetDir) || hasStateObserver()) {
        const QVector<ArchiveEntry> entries = archive->list();
        if (entries.isEmpty()) {
            setError(OperationError,
                     tr("Error while reading contents of archive \"%1\": %2")
                         .arg(archivePath, archive->errorString()));
            return;
        }
        if (!backupEntries(entries, targetDir)) {
            m_refusal = errorString();
            restoreBackups();
            return;
        }
        m_totalEntries = quint64(entries.count());
    }
    emit progressChanged(0.1);
}

bool ExtractArchiveOperation::backupEntries(const QVector<ArchiveEntry> &entries, const QString &targetDir)
{
    const QString target = absoluteCleanPath(targetDir);
    QStringList links;
    QSet<QString> newPaths;
    QStringList inTheWay; // in the entries' order
    QSet<QString> inTheWaySet;
    for (const ArchiveEntry &entry : entries) {
        const QString cleanPath = QDir::cleanPath(target + QLatin1Char('/') + entry.path);
        const bool throughLink = std::any_of(links.cbegin(), links.cend(), [&cleanPath](const QString &link) {
            return isInsideDirectory(cleanPath, link);
        });
        // "./" names the target directory itself.
        const bool isTarget = entry.isDirectory && cleanPath == target;
        if (hasParentDirectoryComponent(entry.path) || entry.path.startsWith(QLatin1Char('/')) || throughLink
            || (!isTarget && !isInsideDirectory(cleanPath, target))) {
            setError(OperationError,
                     tr("Cannot extract \"%1\": it would be written outside of \"%2\".")
                         .arg(entry.path, native(targetDir)));
            return false;
        }
        if (entry.isSymbolicLink)
            links.append(cleanPath);

        // An existing link on the way would make the file land elsewhere.
        const QStringList parts = cleanPath.mid(target.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        QString directory = target;
        for (int i = 0; i < parts.count() - 1; ++i) {
            directory += QLatin1Char('/') + parts.at(i);
            const mode_t type = fileType(directory);
            if (type == S_IFLNK) {
                setError(OperationError,
                         tr("Cannot extract \"%1\": it would be written outside of \"%2\".")
                             .arg(entry.path, native(targetDir)));
                return false;
            }
            if (type == 0)
                newPaths.insert(directory);
        }
        const mode_t type = fileType(cleanPath);
        if (!isTarget && type != S_IFDIR)
            newPaths.insert(cleanPath);
        // A directory entry replaces a file of its name too.
        if (type != 0 && type != S_IFDIR && !inTheWaySet.contains(cleanPath)) {
            inTheWaySet.insert(cleanPath);
            inTheWay.append(cleanPath);
        }
    }
    for (const QString &path : qAsConst(newPaths))
        m_newPaths.append(native(path));
    return moveAside(inTheWay);
}

// Moves the files in the entries' way aside. A journal of the run hears of each move before it is
// made: a start after a kill puts the files back, and a note that cannot be written moves nothing.
bool ExtractArchiveOperation::moveAside(const QStringList &paths)
{
    // Each name is free, and none is one of the paths: those exist.
    QVector<QPair<QString, QString>> planned;
    for (const QString &path : paths)
        planned.append(qMakePair(path, generateBackupName(path)));
    if (!planned.isEmpty() && hasStateObserver()) {
        // Noted as the state perform notes, with the moves to come; kept in memory only from the moves.
        const QVector<QPair<QString, QString>> moved = m_backupFiles;
        m_backupFiles += planned;
        setValue(Files, pathsToWrite());
        setValue(MovedAside, movedAsidePairs());
        m_backupFiles = moved;
        const bool noted = noteStateBeforeChange();
        clearValue(Files);
        clearValue(MovedAside);
        if (!noted)
            return false;
    }
    for (const auto &move : qAsConst(planned))
        moveAside(move.first, move.second);
    return true;
}

QString ExtractArchiveOperation::generateBackupName(const QString &path)
{
    const QString base = path + QLatin1String(".tmpUpdate");
    QString name = base;
    for (int i = 0; pathExists(name); ++i)
        name = base + QStringLiteral(".%1").arg(i);
    return name;
}

bool ExtractArchiveOperation::moveAside(const QString &path, const QString &backupName)
{
    const FileGuardLocker locker(path, FileGuard::globalObject());
    QString errorText;
    if (renamePath(path, backupName, &errorText) || !pathExists(path)) {
        m_backupFiles.append(qMakePair(path, backupName));
        return true;
    }
    qCritical("Cannot rename %s to %s: %s", qUtf8Printable(path), qUtf8Printable(backupName),
              qUtf8Printable(errorText));
    return false;
}

bool ExtractArchiveOperation::performOperation()
{
    if (!checkArgumentCount(2))
        return false;
    const QStringList args = arguments();
    const QString archivePath = args.at(0);
    const QString targetDir = args.at(1);
    if (!m_refusal.isEmpty()) {
        setError(OperationError, m_refusal);
        return false;
    }

    // Until the record replaces it, the list of what the extraction may write, so that a journal of
    // the run names it before the first file is written; with it the files backup moved aside, which
    // such an undo puts back. A retry after a failure names what was missing before the first try,
    // which that try may have made.
    if (!m_madePathsKnown)
        noteMadePaths();
    setValue(Files, pathsToWrite());
    if (!m_backupFiles.isEmpty())
        setValue(MovedAside, movedAsidePairs());
    if (!noteStateBeforeChange())
        return false;

    ExtractArchiveReceiver receiver;
    ExtractArchiveCallback callback;
    connect(&callback, &ExtractArchiveCallback::progressChanged, this,
            &ExtractArchiveOperation::progressChanged);

    emit outputTextChanged(tr("Extracting \"%1\"").arg(QFileInfo(archivePath).fileName()));

    QEventLoop loop;
    connect(&receiver, &ExtractArchiveReceiver::finished, &loop, &QEventLoop::quit);
    const quint64 totalEntries = m_totalEntries ? m_totalEntries : UnknownEntryCount;
    OperationHost *const core = packageManager();
    // Filled in the extraction thread, read here once the receiver has heard of it.
    bool success = false;
    QString errorString;
    const auto work = [archivePath, targetDir, totalEntries, core, &callback, &success, &errorString] {
        // Made in the extraction thread, so that a cancel reaches it between members.
        ExtractArchiveWorker worker(archivePath, targetDir, totalEntries, &callback);
        connect(&worker, &ExtractArchiveWorker::finished, &worker,
                [&success, &errorString](bool ok, const QString &text) {
                    success = ok;
                    errorString = text;
                });
        if (core)
            core->connectFailedOrCanceled(&worker, [&worker] { worker.cancel(); });
        worker.run();
    };
    // The last touch of this thread's objects: this thread goes on once the call has arrived.
    const auto done = [&receiver, &success, &errorString] {
        QMetaObject::invokeMethod(
            &receiver, [&receiver, success, errorString] { receiver.workerFinished(success, errorString); },
            Qt::QueuedConnection);
    };
    // On the application thread an extraction thread keeps the event loop going while the archive is
    // extracted. Elsewhere (the operation runner's pool) nothing waits on this thread's events, and a
    // hand-over to another thread and back per archive only costs two wake-ups.
    const QCoreApplication *application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread()) {
        extractionThreads()->run(work, done);
        loop.exec();
    } else {
        work();
        receiver.workerFinished(success, errorString);
    }

    interruptionPoint("extracted");
    const bool recorded = writeDataFile(callback.files());
    m_extractionFailed = !receiver.success;
    if (!receiver.success) {
        setError(OperationError, receiver.errorString);
        return false;
    }
    if (!recorded)
        return false;
    m_performed = true;
    return true;
}

// The record of the archive's files: "installerResources/<component>/<archive base name>.txt".
QString ExtractArchiveOperation::dataFilePath(const QString &target) const
{
    const QString archivePath = arguments().value(0);
    QString archiveName = plainSection(archivePath, 2);
    const int dot = archiveName.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        archiveName.truncate(dot);
    return target + QLatin1Char('/') + ResourcesDirectory + QLatin1Char('/') + plainSection(archivePath, 1)
        + QLatin1Char('/') + archiveName + QLatin1String(".txt");
}

// The directory the record goes below: the host's target directory, else the extraction's.
QString ExtractArchiveOperation::recordTarget() const
{
    return packageManager() ? packageManager()->value(QStringLiteral("TargetDir")) : arguments().value(1);
}

// The new paths backup found, the paths it freed by moving files aside, the directory with the
// directories on its way that the extraction makes, and the record when there was none yet. Undo
// takes the list as one of extracted files; the directories the record needs go as they go for any
// list.
QStringList ExtractArchiveOperation::pathsToWrite() const
{
    QStringList paths = m_newPaths;
    for (const auto &backupFile : m_backupFiles)
        paths.append(native(backupFile.first));
    return paths + m_madePaths;
}

// The directory with the directories on its way and the record, those of them that are missing
// before the extraction first runs.
void ExtractArchiveOperation::noteMadePaths()
{
    m_madePaths.clear();
    for (QString path = absoluteCleanPath(arguments().value(1)); !pathExists(path);
         path = QFileInfo(path).path()) {
        m_madePaths.append(native(path));
    }
    const QString record = dataFilePath(recordTarget());
    if (!pathExists(record))
        m_madePaths.append(native(record));
    m_madePathsKnown = true;
}

bool ExtractArchiveOperation::writeDataFile(const QStringList &entries)
{
    const QStringList args = arguments();
    const QString target = recordTarget();
    const QString archivePath = args.at(0);
    const QString resourcesDir = target + QLatin1Char('/') + ResourcesDirectory;
    const QString recordPath = dataFilePath(target);
    const QString componentDir = QFileInfo(recordPath).path();

    // Without a complete record the extracted files could not be found again: this run keeps the
    // list in memory for its undo, and the operation fails rather than leave them unrecorded. What
    // backup moved aside this run keeps in memory too; a record of the installation never names it.
    setValue(Files, entries);
    clearValue(MovedAside);
    try {
        mkpath(componentDir);
    } catch (const Ombrix::Error &error) {
        setError(OperationError, error.messageText());
        return false;
    }
    setDefaultFilePermissions(resourcesDir, Executable);
    setDefaultFilePermissions(componentDir, Executable);
    QFile file(recordPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        setError(OperationError,
                 tr("Cannot write the list of files extracted from \"%1\" to \"%2\": %3")
                     .arg(archivePath, native(file.fileName()), file.errorString()));
        return false;
    }
    setDefaultFilePermissions(&file, NonExecutable);

    // An archive that brings the maintenance tool's new base binary leaves nothing for undo.
    QString baseBinary;
    if (const OperationHost *core = packageManager())
        baseBinary = native(core->replaceVariables(core->ombrixBaseBinary()));
    const bool bringsBaseBinary = !baseBinary.isEmpty()
        && std::any_of(entries.cbegin(), entries.cend(),
                       [&baseBinary](const QString &entry) { return entry.startsWith(baseBinary); });

    QDataStream stream(&file);
    if (bringsBaseBinary) {
        stream << quint32(0);
    } else {
        stream << quint32(entries.count());
        const QString cleanedTarget = QDir::cleanPath(target);
        const QString cleanedRelocatable = QDir::cleanPath(scRelocatable);
        for (const QString &entry : entries)
            stream << replaceCleanedPrefix(entry, cleanedTarget, cleanedRelocatable);
    }
    const bool written = stream.status() == QDataStream::Ok && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        setError(OperationError,
                 tr("Cannot write the list of files extracted from \"%1\" to \"%2\": %3")
                     .arg(archivePath, native(file.fileName()), file.errorString()));
        file.remove();
        return false;
    }
    setValue(Files, file.fileName());
    return true;
}

bool ExtractArchiveOperation::undoOperation()
{
    // Backed up, then canceled before its extraction began: only what the backup moved aside goes
    // back. Every performed extraction has its list.
    if (!hasValue(Files)) {
        restoreBackups();
        return true;
    }
    const QStringList args = arguments();
    const QVariant files = value(Files);
    const QString target = recordTarget();

    QStringList list;
    const bool fromRecord = files.type() != QVariant::StringList;
    if (fromRecord)
        readDataFileContents(target, &list);
    else
        list = files.toStringList();
    // A list noted before the extraction names the record, which lies below the host's target
    // directory, maybe outside the extraction's: it goes as a record goes.
    QString record = fromRecord ? QString() : takeNotedRecord(&list);
    const bool listsRecord = !record.isEmpty();
    if (!listsRecord)
        record = dataFilePath(target);
    // An extraction that broke off may have written entries it never reported (a helper that died
    // between writing an entry and telling it): the archive's own entries are taken back as well.
    if (m_extractionFailed)
        list += unreportedPaths(list, target);

    if (!fromRecord)
        keepWhatIsNotAside(&list);
    // Read back from a journal the operation knows what backup moved aside from that list alone; a
    // file that is not aside has nothing to put back.
    if (!fromRecord && m_backupFiles.isEmpty()) {
        const QVector<QPair<QString, QString>> noted = notedBackups();
        for (const auto &backup : noted) {
            if (pathExists(backup.second))
                m_backupFiles.append(backup);
        }
    }
    if (!args.value(1).isEmpty())
        startUndoProcess(list);
    restoreBackups();
    m_performed = false;
    m_extractionFailed = false;

    if (fromRecord)
        deleteDataFile(m_relocatedDataFileName);
    else if (listsRecord)
        deleteDataFile(record);
    else
        removeEmptyDirectory(QFileInfo(record).path()); // left by a record that failed
    removeEmptyDirectory(listsRecord ? QFileInfo(QFileInfo(record).path()).path()
                                     : target + QLatin1Char('/') + ResourcesDirectory);
    removeCreatedTargetDirectories(list);
    return true;
}

// Takes the record out of a list noted before the extraction: the entry that ends as the record's
// path below any directory does. Read back from a journal, without a host, the directory the record
// lies below is not known otherwise. Empty when the list names none.
QString ExtractArchiveOperation::takeNotedRecord(QStringList *list) const
{
    const QString suffix = native(dataFilePath(QString()));
    for (auto it = list->begin(); it != list->end(); ++it) {
        if (it->endsWith(suffix)) {
            const QString record = QDir::fromNativeSeparators(*it);
            list->erase(it);
            return record;
        }
    }
    return QString();
}

// A path freed by a move aside is the extraction's only while the file moved from it is aside. A
// start after a kill may undo what the road noted after the road's own rollback put the file back,
// or before backup moved it: then the path holds the file itself, which stays.
void ExtractArchiveOperation::keepWhatIsNotAside(QStringList *list) const
{
    const QStringList pairs = value(MovedAside).toStringList();
    for (int i = 0; i + 1 < pairs.count(); i += 2) {
        if (!pathExists(pairs.at(i + 1)))
            list->removeAll(native(QDir::cleanPath(pairs.at(i))));
    }
}

// The moved-aside files as a list of (former path, backup path) in turn.
QStringList ExtractArchiveOperation::movedAsidePairs() const
{
    QStringList pairs;
    for (const auto &backupFile : m_backupFiles)
        pairs << backupFile.first << backupFile.second;
    return pairs;
}

// The moved-aside files noted with the list of what the extraction may write. Only a pair such as
// backup makes counts: a backup name of the former path, inside the target directory with no link
// on its way there.
QVector<QPair<QString, QString>> ExtractArchiveOperation::notedBackups() const
{
    const QString target = absoluteCleanPath(arguments().value(1));
    const QStringList pairs = value(MovedAside).toStringList();
    QVector<QPair<QString, QString>> backups;
    for (int i = 0; i + 1 < pairs.count(); i += 2) {
        const QString path = QDir::cleanPath(pairs.at(i));
        const QString backup = pairs.at(i + 1);
        // The names generateBackupName() gives.
        static const QRegularExpression backupSuffix(QStringLiteral("^\\.tmpUpdate(\\.[0-9]+)?$"));
        const bool isBackupName
            = backup.startsWith(path) && backupSuffix.match(backup.mid(path.size())).hasMatch();
        if (isBackupName && isInsideDirectory(path, target) && !hasLinkOnTheWay(target, path))
            backups.append(qMakePair(path, backup));
        else
            qCWarning(lcInstallerInstallLog) << "Not restoring" << path << "from" << backup;
    }
    return backups;
}

// The archive's entries that the extraction may have written without reporting them: those that were
// new at backup (with the directories on their way), or every entry when backup found nothing to
// replace and did not list the archive.
QStringList ExtractArchiveOperation::unreportedPaths(const QStringList &reported,
                                                     const QString &targetDir) const
{
    QStringList candidates = m_newPaths;
    if (m_totalEntries == 0) {
        const std::unique_ptr<AbstractArchive> archive(
            ArchiveFactory::instance().create(arguments().value(0)));
        if (!archive || !archive->open(QIODevice::ReadOnly))
            return {};
        // The target held nothing: every entry and every directory on the way is new.
        const QString target = absoluteCleanPath(targetDir);
        QSet<QString> paths;
        for (const ArchiveEntry &entry : archive->list()) {
            QString path = QDir::cleanPath(target + QLatin1Char('/') + entry.path);
            if (hasParentDirectoryComponent(entry.path) || entry.path.startsWith(QLatin1Char('/')))
                continue;
            for (; isInsideDirectory(path, target); path = QFileInfo(path).path())
                paths.insert(path);
        }
        for (const QString &path : qAsConst(paths))
            candidates.append(native(path));
    }
    const QSet<QString> known(reported.cbegin(), reported.cend());
    QStringList result;
    for (const QString &path : qAsConst(candidates)) {
        if (!known.contains(path) && pathExists(path))
            result.append(path);
    }
    return result;
}

// The record lives inside the target directory, so the directories that extraction created for the
// target can only go once the record has gone.
void ExtractArchiveOperation::removeCreatedTargetDirectories(const QStringList &files)
{
    const QString targetDir = absoluteCleanPath(arguments().value(1));
    QStringList directories;
    for (const QString &file : files) {
        const QString path = QDir::cleanPath(QDir::fromNativeSeparators(file));
        if (path == targetDir || isInsideDirectory(targetDir, path))
            directories.append(path);
    }
    std::sort(directories.begin(), directories.end(),
              [](const QString &lhs, const QString &rhs) { return lhs.size() > rhs.size(); });
    for (const QString &directory : qAsConst(directories))
        removeEmptyDirectory(directory);
}

bool ExtractArchiveOperation::readDataFileContents(const QString &targetDir, QStringList *list)
{
    m_relocatedDataFileName = replacePath(value(Files).toString(), scRelocatable, targetDir, true);
    QFile file(m_relocatedDataFileName);
    if (!isInsideDirectory(absoluteCleanPath(m_relocatedDataFileName),
                           absoluteCleanPath(targetDir + QLatin1Char('/') + ResourcesDirectory))
        || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcInstallerInstallLog()).noquote() << QLatin1String("Cannot open file ") + file.fileName()
                + QLatin1String(" for reading:") + file.errorString()
                + QLatin1String(". Component is already uninstalled ")
                + QLatin1String("or file is manually deleted.");
        m_relocatedDataFileName.clear();
        return false;
    }
    QDataStream stream(&file);
    stream >> *list;
    if (stream.status() != QDataStream::Ok)
        list->clear();
    for (QString &entry : *list)
        entry = replacePath(entry, scRelocatable, targetDir, true);
    return true;
}

void ExtractArchiveOperation::deleteDataFile(const QString &path)
{
    if (path.isEmpty()) {
        qCWarning(lcInstallerInstallLog()).noquote()
            << QLatin1String(Q_FUNC_INFO) << QLatin1String("data file name cannot be empty.");
        return;
    }
    // Kept until the road commits; a record directory that held the record alone goes too.
    const QFileInfo info(path);
    if (UndoTrash::instance()->takeWithItsDirectory(info.absolutePath(), info.fileName()))
        return;
    if (!deleteFileNowOrLater(path)) {
        qCWarning(lcInstallerInstallLog()).noquote() << QLatin1String("Cannot remove data file") << path;
        return;
    }
    removeEmptyDirectory(QFileInfo(path).absolutePath());
}

void ExtractArchiveOperation::startUndoProcess(const QStringList &files)
{
    // Deleted here, not later: undo runs on a pool thread without an event loop of its own.
    const std::unique_ptr<WorkerThread> thread(
        new WorkerThread(this, files, absoluteCleanPath(arguments().value(1))));
    connect(thread.get(), &WorkerThread::currentFileChanged, this,
            &ExtractArchiveOperation::outputTextChanged);
    connect(thread.get(), &WorkerThread::progressChanged, this, &ExtractArchiveOperation::progressChanged);

    emit outputTextChanged(
        tr("Removing files extracted from \"%1\"").arg(QFileInfo(arguments().value(0)).fileName()));
    // On a pool thread the removal needs no thread of its own; on the application thread one keeps
    // the event loop going while the files go.
    const QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread()) {
        thread->removeFiles();
        return;
    }
    QEventLoop loop;
    connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    thread->start();
    loop.exec();
    thread->wait();
}

void ExtractArchiveOperation::restoreBackups()
{
    for (auto it = m_backupFiles.crbegin(); it != m_backupFiles.crend(); ++it) {
        QString errorText;
        if (pathExists(it->first)) {
            qCWarning(lcInstallerInstallLog()) << "Cannot restore" << it->first << "from" << it->second
                                               << "while something else is in its place.";
        } else if (!renamePath(it->second, it->first, &errorText)) {
            qCWarning(lcInstallerInstallLog())
                << "Cannot restore" << it->first << "from" << it->second << ":" << errorText;
        }
    }
    m_backupFiles.clear();
}

void ExtractArchiveOperation::deleteBackups()
{
    for (const auto &backupFile : qAsConst(m_backupFiles))
        deleteFileNowOrLater(backupFile.second);
    m_backupFiles.clear();
}

bool ExtractArchiveOperation::testOperation()
{
    return true;
}

quint64 ExtractArchiveOperation::sizeHint()
{
    if (!checkArgumentCount(2))
        return Operation::sizeHint();
    if (hasValue(SizeHint))
        return value(SizeHint).toString().toULongLong();
    const quint64 size = quint64(QFileInfo(arguments().at(0)).size());
    setValue(SizeHint, QString::number(size));
    return size;
}

} // namespace Ombrix
