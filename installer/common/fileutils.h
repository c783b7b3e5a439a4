#ifndef OMBRIX_FILEUTILS_H
#define OMBRIX_FILEUTILS_H

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QUrl>

namespace Ombrix {

enum DefaultFilePermissions { NonExecutable = 0x6644, Executable = 0x7755 };

// Creating, copying, moving and naming: throw Ombrix::Error with a translated message.
void mkdir(const QString &path);
void mkpath(const QString &path);
void copyDirectoryContents(const QString &sourceDir, const QString &targetDir);
void moveDirectoryContents(const QString &sourceDir, const QString &targetDir);
QString generateTemporaryFileName(const QString &templatePath = QString());

// Removing: throw Ombrix::Error, or only log a warning when ignoreErrors is set.
void removeFiles(const QString &path, bool ignoreErrors = false);
void removeDirectory(const QString &path, bool ignoreErrors = false);
// Runs removeDirectory on a worker thread while the caller's event loop keeps running.
void removeDirectoryThreaded(const QString &path, bool ignoreErrors = false);

// The safety rules for paths built from outside input (indexes, archives, payloads, arguments).
// Whether the name may become one part of a path: not empty, not "." or "..", and without "/", "\\"
// or NUL.
bool isPlainPathSegment(const QString &name);
// Whether a "/"-separated path has a ".." component anywhere.
bool hasParentDirectoryComponent(const QString &path);
// Whether the name holds a control character (below U+0020, or U+007F): such a name cannot be listed
// in a resource project, nor shown on one line. shownControlCharacters() gives it with each one as "?".
bool hasControlCharacter(const QString &name);
QString shownControlCharacters(const QString &name);
// Whether a journal or mark found on disk may be trusted: a regular file, no link, of the user whose
// rights the file system calls have (the helper's while it serves them).
bool isOwnRegularFile(const QString &path);
// Whether something lies at the path: a file, a directory or a symbolic link, also a dangling one. A
// link at the path itself is never followed.
bool pathExists(const QString &path);
// The path itself, made absolute and cleaned, when it exists (QFileInfo::exists: a link is followed),
// else its nearest existing parent; at worst the root.
QString nearestExistingPath(const QString &path);
// Whether the path lies below the directory. Both are cleaned and of one kind (both absolute, or both
// relative to one place); a directory is not inside itself, and "/opt/app" is not inside "/opt/ap".
// A trailing "/" of the directory is allowed, as in "/"; an empty directory holds nothing.
bool isInsideDirectory(const QString &path, const QString &directory);

// Reporting through the result.
bool createDirectoryWithParents(const QString &path);
// Return false and log a warning when the file is missing or its permissions cannot be set.
bool setDefaultFilePermissions(QFile *file, DefaultFilePermissions permissions);
bool setDefaultFilePermissions(const QString &fileName, DefaultFilePermissions permissions);
qint64 fileSize(const QFileInfo &fileInfo);
bool isLocalUrl(const QUrl &url);
QString pathFromUrl(const QUrl &url);
QString replacePath(const QString &path, const QString &before, const QString &after, bool cleanPath = false);
// replacePath(path, before, after, true) with before and after cleaned already (QDir::cleanPath), for
// many paths with the same prefixes.
QString replaceCleanedPrefix(const QString &path, const QString &cleanedBefore, const QString &cleanedAfter);
void replaceHighDpiImage(QString &imagePath);
// The size with 1024-based units, "%1 %2": the number in the size locale with the given decimals and
// the translated unit word.
QString humanReadableSize(const qint64 &size, int precision = 2);
// The locale humanReadableSize writes numbers in: the C locale until the program sets the one of the
// language its texts are shown in. Any thread.
void setSizeLocale(const QLocale &locale);
QLocale sizeLocale();
bool isInBundle(const QString &path, QString *bundlePath = nullptr);
void removeSystemGeneratedFiles(const QString &path);
// Makes the renames made in a folder durable before the next step relies on them (a link in the
// folder's place is not followed). Locally, never through the privileged helper; never fails.
void syncFolder(const QString &folder);

// Deletes the registered paths when it is destroyed. Never throws.
class TempPathDeleter
{
public:
    explicit TempPathDeleter(const QString &path = QString());
    explicit TempPathDeleter(const QStringList &paths);
    ~TempPathDeleter();

    QStringList paths() const;
    void add(const QString &path);
    void add(const QStringList &paths);
    void releaseAndDelete(const QString &path);
    void releaseAndDeleteAll();

private:
    Q_DISABLE_COPY(TempPathDeleter)
    QSet<QString> m_paths;
};

} // namespace Ombrix

// Removes a directory tree on its own thread; the error text is empty unless the removal failed.
class RemoveDirectoryThread : public QThread
{
    Q_OBJECT

public:
    explicit RemoveDirectoryThread(const QString &path, bool ignoreErrors = false, QObject *parent = nullptr);
    QString error() const { return m_error; }

protected:
    void run() override;

private:
    const QString m_path;
    const bool m_ignoreErrors;
    QString m_error;
};

#endif // OMBRIX_FILEUTILS_H
