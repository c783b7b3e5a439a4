#ifndef OMBRIX_EXTRACTARCHIVEOPERATION_P_H
#define OMBRIX_EXTRACTARCHIVEOPERATION_P_H

#include "abstractarchive.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <limits>
#include <memory>

namespace Ombrix {

class DirectoryHandle;
class ExtractArchiveOperation;
// The entry count handed to the extraction when the archive was not listed beforehand.
constexpr quint64 UnknownEntryCount = std::numeric_limits<quint64>::max();

// Collects the extracted paths and turns the extraction's counts into progress. The extraction calls
// its slots directly, in the extracting thread, so that no event crosses threads per member; the
// performing thread reads files() only once that thread has finished. progressChanged() is emitted
// only when the whole percentage grows.
class ExtractArchiveCallback : public QObject
{
    Q_OBJECT

public:
    // The extracted paths, the most recent first.
    QStringList files() const;

public slots:
    void onCurrentEntryChanged(const QString &filename);
    void onCompletedChanged(qulonglong completed, qulonglong total);
    // The archive's bytes read: moves also within one large member, and without a member count.
    void onDataProgressChanged(qulonglong done, qulonglong total);

signals:
    void progressChanged(double progress);

private:
    void report(qulonglong done, qulonglong total);

    QStringList m_files; // in extraction order
    int m_lastPercentage = 0;
};

// Extracts one archive in the thread that made it and reports the outcome once through finished().
// Owns the archive handler, which it creates in run(). A cancel() queued to it arrives between
// members, as the extraction lets its thread's posted events through.
class ExtractArchiveWorker : public QObject
{
    Q_OBJECT

public:
    ExtractArchiveWorker(const QString &archivePath, const QString &targetDir, quint64 totalEntries,
                         ExtractArchiveCallback *callback);
    ~ExtractArchiveWorker() override;
public slots:
    void run();
    // Cancels the running extraction; the run failed or was canceled.
    void cancel();

signals:
    void finished(bool success, const QString &errorString);

private:
    void extract(const char *context);
    // What to do about the archive, which the extraction found damaged.
    QString damageAdvice(const char *context) const;

    const QString m_archivePath;
    const QString m_targetDir;
    const quint64 m_totalEntries;
    std::unique_ptr<AbstractArchive> m_archive;
    ExtractArchiveCallback *const m_callback;
};
// Receives the worker's outcome on the performing thread.
class ExtractArchiveReceiver : public QObject
{
    Q_OBJECT

public:
    bool success = false;
    QString errorString;

public slots:
    void workerFinished(bool ok, const QString &msg);
signals:
    void finished();
};
// Removes the paths an extraction recorded: files and links at once, then the directories that are
// empty, deepest first. Only paths inside the extraction directory are touched, none below a link;
// a directory above it is only removed when empty. A read-only directory inside it is made writable
// while what it holds goes, and what stays is logged.
class WorkerThread : public QThread
{
    Q_OBJECT

public:
    WorkerThread(ExtractArchiveOperation *operation, const QStringList &files, const QString &targetDir,
                 QObject *parent = nullptr);

    // The removal itself, in the calling thread; run() does it in the thread.
    void removeFiles();

signals:
    void currentFileChanged(const QString &filename);
    void progressChanged(double progress);

protected:
    void run() override;

private:
    QString relativeToTarget(const QString &path) const;
    bool makeParentWritable(DirectoryHandle *target, const QString &path);
    bool removeRelative(DirectoryHandle *target, const QString &path, QStringList *directories);
    void removeByPath(DirectoryHandle *target, const QString &path);
    void removeDirectory(DirectoryHandle *target, const QString &path);
    bool hasLinkBelowTarget(const QString &path);
    const QStringList m_files;
    const QString m_targetDir;
    ExtractArchiveOperation *const m_operation;
    QHash<QString, bool> m_linkedDirectories;
};
} // namespace Ombrix
#endif // OMBRIX_EXTRACTARCHIVEOPERATION_P_H
