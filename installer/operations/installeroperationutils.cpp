#include "installeroperationutils.h"

#include "adminrightsprovider.h"
#include "fileutils.h"
#include "systemcalls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QTextStream>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Ombrix {

namespace {

bool lstatPath(const QString &path, struct stat *status)
{
    return !path.isEmpty() && Ombrix::SystemCalls::lstat(QFile::encodeName(path).constData(), status) == 0;
}

// Opens an existing probeName inside directory for reading and writing, as the entry itself will be
// written; where there is none, asks whether the directory takes new files.
bool canWriteInside(const QString &directory, const QString &probeName)
{
    QFile probe(QDir(directory).filePath(probeName));
    // Opening a link would create or touch what it points to; the link itself is replaced when the
    // entry is written, which needs a writable directory. Nor is a file created to find out: one a
    // killed run left at the entry's name would be taken for somebody else's entry by the next run.
    if (isSymbolicLink(probe.fileName()) || !pathExists(probe.fileName()))
        return ::faccessat(AT_FDCWD, QFile::encodeName(directory).constData(), W_OK | X_OK, AT_EACCESS) == 0;
    if (!probe.open(QIODevice::ReadWrite))
        return false;
    probe.close();
    return true;
}

// The link's content as stored, relative or not.
QByteArray linkTarget(const QString &path)
{
    QByteArray target(4096, '\0');
    const ssize_t size = Ombrix::SystemCalls::readlink(QFile::encodeName(path).constData(), target.data(),
                                                       size_t(target.size()));
    target.resize(size < 0 ? 0 : int(size));
    return target;
}

bool writeAll(QFile *file, const QString &text, QTextCodec *codec)
{
    QTextStream stream(file);
    if (codec)
        stream.setCodec(codec);
    stream << text;
    stream.flush();
    return stream.status() == QTextStream::Ok && file->error() == QFileDevice::NoError && file->flush();
}

} // namespace

bool installsSystemWide()
{
    const AdminRightsProvider *rights = AdminRightsProvider::instance();
    return rights->hasAdminRights() || rights->isActive();
}

QStringList dataDirectoryCandidates()
{
    QStringList candidates;
    if (installsSystemWide())
        candidates << QStringLiteral("/usr/local/share");
    const QString dataHome = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
    candidates << dataHome.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    candidates << QDir::home().absoluteFilePath(QStringLiteral(".local/share"));
    return candidates;
}

QString chooseDataDirectory(const QString &subdirectory, const QString &probeName)
{
    QString directory;
    const QStringList candidates = dataDirectoryCandidates();
    for (const QString &candidate : candidates) {
        directory = QDir(candidate).absoluteFilePath(subdirectory);
        if (!createDirectoryWithParents(directory))
            continue;
        if (canWriteInside(directory, probeName))
            return directory;
    }
    createDirectoryWithParents(directory);
    return directory;
}

bool isSymbolicLink(const QString &path)
{
    struct stat status;
    return lstatPath(path, &status) && S_ISLNK(status.st_mode);
}

bool copyPath(const QString &source, const QString &destination, QString *errorText)
{
    if (isSymbolicLink(source)) {
        const QByteArray target = linkTarget(source);
        if (Ombrix::SystemCalls::symlink(target.constData(), QFile::encodeName(destination).constData()) == 0)
            return true;
        *errorText = qt_error_string(errno);
        return false;
    }
    QFile file(source);
    if (file.copy(destination))
        return true;
    *errorText = file.errorString();
    return false;
}

bool renamePath(const QString &source, const QString &destination, QString *errorText)
{
    if (Ombrix::SystemCalls::rename(QFile::encodeName(source).constData(),
                                    QFile::encodeName(destination).constData())
        == 0)
        return true;
    *errorText = qt_error_string(errno);
    return false;
}

AtomicWriteResult writeTextFileAtomically(const QString &filePath, const QString &text, QTextCodec *codec,
                                          QString *errorText)
{
    // The edit belongs to the file a link points to, as an in-place rewrite would have changed it.
    const QString canonical = QFileInfo(filePath).canonicalFilePath();
    const QString path = canonical.isEmpty() ? filePath : canonical;
    QFile file(path + QLatin1String(".new"));
    if (pathExists(file.fileName()))
        QFile::remove(file.fileName());
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *errorText = file.errorString();
        return AtomicWriteResult::OpenFailed;
    }

    struct stat old;
    const bool hasOld = Ombrix::SystemCalls::stat(QFile::encodeName(path).constData(), &old) == 0;
    bool written = writeAll(&file, text, codec);
    if (written && hasOld) {
        // Ownership only matters (and only works) for an administrator writing a user's file.
        if (Ombrix::SystemCalls::fchown(&file, old.st_uid, old.st_gid) != 0
            && Ombrix::SystemCalls::geteuid() == 0)
            written = false;
        if (written && Ombrix::SystemCalls::fchmod(&file, old.st_mode & 07777) != 0)
            written = false;
        if (!written)
            *errorText = qt_error_string(errno);
    } else if (!written) {
        *errorText = file.errorString();
    }
    if (written && Ombrix::SystemCalls::fsync(&file) != 0) {
        written = false;
        *errorText = qt_error_string(errno);
    }
    file.close();
    if (written && file.error() != QFileDevice::NoError) {
        written = false;
        *errorText = file.errorString();
    }
    if (written
        && Ombrix::SystemCalls::rename(QFile::encodeName(file.fileName()).constData(),
                                       QFile::encodeName(path).constData())
            != 0) {
        written = false;
        *errorText = qt_error_string(errno);
    }
    if (!written) {
        file.remove();
        return AtomicWriteResult::WriteFailed;
    }
    return AtomicWriteResult::Written;
}

QString rewriteTextFile(const char *context, const QString &path, const QString &text, QTextCodec *codec)
{
    QString errorText;
    switch (writeTextFileAtomically(path, text, codec, &errorText)) {
    case AtomicWriteResult::Written:
        return QString();
    case AtomicWriteResult::OpenFailed:
        return QCoreApplication::translate(context, "Cannot open file \"%1\" for writing: %2")
            .arg(QDir::toNativeSeparators(path), errorText);
    case AtomicWriteResult::WriteFailed:
        break;
    }
    return QCoreApplication::translate(context, "Cannot write to file \"%1\": %2")
        .arg(QDir::toNativeSeparators(path), errorText);
}

} // namespace Ombrix
