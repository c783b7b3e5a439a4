/*
 * Chooses the file a start reads its payload from and reads it, turning low-level read errors into
 * messages that name the damaged file. binaryFile() picks the candidate; datFile() looks at the
 * marker inside it and, for a maintenance tool, returns the separate data file, by its expected
 * name or through a search of the directory. SDKApp::init() then passes that path to
 * checkDataFileTrusted() before readContent() parses it. Nothing is cached, so a repeated call
 * looks at the disk again.
 */
#include "payloadlocator.h"

#include "binarycontent.h"
#include "errors.h"
#include "fileio.h"
#include "globals.h"
#include "trustedpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Without its marker the file is no installer that can start: it was cut short or damaged on its way.
qint64 installerDataMarker(QFile *file)
{
    try {
        return Ombrix::BinaryContent::findMagicCookie(file, Ombrix::ExecutableCookie);
    } catch (const Ombrix::Error &error) {
        throw Ombrix::Error(QCoreApplication::translate("PayloadLocator",
                                                        "\"%1\" is damaged or incomplete: the installer "
                                                        "data at its end is missing (%2) Download or build "
                                                        "the installer again.")
                                .arg(QDir::toNativeSeparators(file->fileName()), error.messageText()));
    }
}

// The marker is the 64-bit integer stored directly before the cookie: with the cookie at offset
// 1000 it is read from offset 992. A file without the executable cookie does not yield false but
// throws, and that error passes through datFile() to its caller.
bool isMaintenanceTool(const QString &binaryFile)
{
    QFile file(binaryFile);
    Ombrix::openForRead(&file);
    const qint64 cookiePosition = installerDataMarker(&file);
    if (!file.seek(cookiePosition - int(sizeof(qint64))))
        return false;
    return Ombrix::retrieveInt64(&file) == Ombrix::UninstallerMarker;
}

// A fallback data file is outside input to a process that may run as root: only a regular file of
// the executable's owner that nobody else can write qualifies.
bool isTrustedDataFile(const QString &path, uid_t owner)
{
    struct stat info;
    // lstat looks at the entry itself, so a symbolic link fails the S_ISREG test below even when
    // its target would pass.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    // Mode 0644 passes; 0664 fails because the group's write bit is set.
    return S_ISREG(info.st_mode) && info.st_uid == owner && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The marker value itself serves as the cookie to search for. A search that throws only
// disqualifies this candidate, so one unsuitable file does not end the scan in fallbackDataFile().
bool carriesMaintenanceMarker(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    try {
        Ombrix::BinaryContent::findMagicCookie(&file, quint64(Ombrix::UninstallerMarker));
        return true;
    } catch (const Ombrix::Error &) {
        return false;
    }
}

QString fallbackDataFile(const QDir &directory, uid_t owner)
{
    const QFileInfoList candidates = directory.entryInfoList(
        {QStringLiteral("*.dat")}, QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::NoSort);
    for (const QFileInfo &candidate : candidates) {
        const QString path = candidate.absoluteFilePath();
        // "installer.dat" is the payload that binaryFile() prefers, not a maintenance tool's data,
        // so names with that ending are passed over.
        if (candidate.fileName().endsWith(QLatin1String("installer.dat")) || !isTrustedDataFile(path, owner))
            continue;
        if (carriesMaintenanceMarker(path)) {
            qCDebug(Ombrix::lcInstallerInstallLog).noquote() << "Using data file" << path;
            return path;
        }
    }
    return QString();
}

} // namespace

namespace PayloadLocator {

QString binaryFile(const QString &executable)
{
    const QString dat = QFileInfo(executable).absoluteDir().filePath(QStringLiteral("installer.dat"));
    return QFileInfo::exists(dat) ? dat : executable;
}

QString datFile(const QString &binaryFile, const QString &applicationName)
{
    if (!isMaintenanceTool(binaryFile))
        return QString();
    const QDir directory = QFileInfo(binaryFile).absoluteDir();
    const QString named = directory.filePath(applicationName + QLatin1String(".dat"));
    if (QFileInfo::exists(named))
        return named;
    struct stat info;
    // stat follows links, unlike the check of the candidates: the owner to match is that of the
    // file a link leads to.
    if (::stat(QFile::encodeName(binaryFile).constData(), &info) != 0)
        return named;
    const QString fallback = fallbackDataFile(directory, info.st_uid);
    // The expected name is returned even though no such file exists: an empty text would tell the
    // caller that this is no maintenance tool.
    return fallback.isEmpty() ? named : fallback;
}

void checkDataFileTrusted(const QString &dataFile)
{
    QString reason;
    if (Ombrix::isTrustedPath(dataFile, &reason))
        return;
    throw Ombrix::Error(
        QCoreApplication::translate("PayloadLocator",
                                    "Refusing to use the data file \"%1\" with administrator rights: %2.")
            .arg(dataFile, reason));
}

void readContent(QFile *file, Ombrix::ResourceCollectionManager *collections, qint64 *marker, quint64 cookie)
{
    try {
        // The null argument leaves the stored operations unread; SDKApp::init() reads them through
        // a call of its own.
        Ombrix::BinaryContent::readBinaryContent(file, nullptr, collections, marker, cookie);
    } catch (const Ombrix::Error &error) {
        // Whatever stops the reading, the file does not hold the payload it was chosen for.
        const QString text = cookie == Ombrix::DataFileCookie
            ? QCoreApplication::translate("PayloadLocator",
                                          "\"%1\" is damaged: the maintenance tool's data in it cannot "
                                          "be read: %2")
            : QCoreApplication::translate("PayloadLocator",
                                          "\"%1\" is damaged: the installer data at its end "
                                          "cannot be read (%2) Download or build the installer "
                                          "again.");
        // Both texts go into one arg() call, so a "%2" inside the file name is not taken for a
        // placeholder.
        throw Ombrix::Error(text.arg(QDir::toNativeSeparators(file->fileName()), error.messageText()));
    }
}

} // namespace PayloadLocator
