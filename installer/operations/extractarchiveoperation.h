#ifndef OMBRIX_EXTRACTARCHIVEOPERATION_H
#define OMBRIX_EXTRACTARCHIVEOPERATION_H

#include "updateoperation.h"

#include <QObject>
#include <QPair>
#include <QVector>

namespace Ombrix {

struct ArchiveEntry;

// "Extract" archive, directory: unpacks one archive into a directory and makes that reversible.
// Backup moves aside the files the archive will replace (refusing an archive whose entries would
// land outside the directory); perform extracts, when called on the application thread, on a worker
// thread (one that consecutive extractions share) while the calling thread waits in a local event
// loop, and on any other thread in that thread; it writes a record of every extracted path below the
// target directory's "installerResources". Before it writes anything, perform names in its "files"
// value what the extraction may add (the paths backup did not find or freed, and the record), with
// the files backup moved aside in "movedAside" until the record is written, and tells its state
// observer, so that a journal of the run can take that back after a kill; backup lists the archive
// for it also where the directory is empty, and tells the observer the same before it moves a file
// aside. An observer that cannot note the state keeps backup from moving and perform from writing
// anything. Undo deletes what the record (or that list) names inside the directory (never through a
// link; of a freed path only while its file is aside) and puts the moved-aside files back. The
// moved-aside files are deleted only once perform has succeeded and the operation is destroyed
// without being undone, which is when its run is kept. Returns false with an error; never throws.
class ExtractArchiveOperation
    : public QObject
    , public Operation
{
    Q_OBJECT

public:
    explicit ExtractArchiveOperation(OperationHost *core = nullptr);
    ~ExtractArchiveOperation() override;

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;
    quint64 sizeHint() override;

    // The path with ".tmpUpdate" appended, or with ".tmpUpdate.0", ".1", ... when that exists.
    static QString generateBackupName(const QString &path);

signals:
    void outputTextChanged(const QString &progress);
    void progressChanged(double progress);

private:
    bool backupEntries(const QVector<ArchiveEntry> &entries, const QString &targetDir);
    bool moveAside(const QStringList &paths);
    bool moveAside(const QString &path, const QString &backupName);
    void noteMadePaths();
    void keepWhatIsNotAside(QStringList *list) const;
    QString dataFilePath(const QString &target) const;
    QString recordTarget() const;
    QStringList pathsToWrite() const;
    QStringList movedAsidePairs() const;
    QVector<QPair<QString, QString>> notedBackups() const;
    QString takeNotedRecord(QStringList *list) const;
    bool writeDataFile(const QStringList &entries);
    bool readDataFileContents(const QString &targetDir, QStringList *list);
    void deleteDataFile(const QString &path);
    void startUndoProcess(const QStringList &files);
    void removeCreatedTargetDirectories(const QStringList &files);
    void restoreBackups();
    void deleteBackups();
    QStringList unreportedPaths(const QStringList &reported, const QString &targetDir) const;

    QString m_relocatedDataFileName;
    QVector<QPair<QString, QString>> m_backupFiles; // (former path, backup path)
    quint64 m_totalEntries = 0; // 0: not counted
    bool m_performed = false;
    bool m_extractionFailed = false; // this process's extraction broke off: its record may be short
    QString m_refusal; // why backup refused the archive's entries
    QStringList m_newPaths; // the archive's entries and their directories that backup did not find
    // The directory, the directories on its way and the record that were missing before the first try
    QStringList m_madePaths;
    bool m_madePathsKnown = false;
};

} // namespace Ombrix

#endif // OMBRIX_EXTRACTARCHIVEOPERATION_H
