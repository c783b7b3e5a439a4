/*
 * Turns package directories into package records, and those into the data archives of a
 * repository. createListOfPackages reads the descriptions the filter lets through;
 * copyComponentData works out which archives each package needs, makes them on a thread pool and
 * adds archive and checksum paths to the records. The worker threads only write files, while the
 * records are changed on the calling thread after every worker has ended. A stopped build is
 * noticed before an archive is begun, during compression and before a finished archive is renamed
 * into place.
 */
#include "packagedirectories.h"

#include "archivefactory.h"
#include "archivereporter.h"
#include "buildcanceller.h"
#include "buildutils.h"
#include "errors.h"
#include "fileutils.h"
#include "globals.h"
#include "interruptionpoint.h"
#include "libarchivearchive.h"
#include "sysinfo.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

namespace OmbrixTools {

namespace {

// When this name is first in what is left of the filter list, createListOfPackages does not warn
// about names that were not found.
const QString scOnlineOnlyPlaceholder = QStringLiteral("X_fake_filter_component_for_online_only_installer_X");

// False when the package is to be skipped: it is not taken by the filter.
bool takeFromFilter(const QString &name, QStringList *filter, FilterType filterType)
{
    // Without a filter list, Exclude takes every package and the other type takes none.
    if (filterType == Exclude) {
        if (filter && filter->contains(name)) {
            filter->removeAll(name);
            return false;
        }
        return true;
    }
    if (!filter || !filter->contains(name))
        return false;
    // A found name is struck from the caller's list, so what remains at the end matched no
    // directory. It also means that if two package directories both hold a, only the first a
    // passes this type of filter.
    filter->removeAll(name);
    return true;
}

// Checks one package description; false when lenient mode skips the package, else throws.
bool readDescription(const QFileInfo &directory, const QString &name, bool lenient, PackageInfo *info)
{
    const QString descriptionPath = QStringLiteral("%1/meta/package.xml").arg(directory.filePath());
    const QFileInfo description(descriptionPath);
    if (!description.exists()) {
        if (lenient)
            return false;
        throw Ombrix::Error(QStringLiteral("Component \"%1\" does not contain a package description "
                                           "(meta/package.xml is missing).")
                                .arg(QDir::toNativeSeparators(name)));
    }
    const QString absolute = QDir::toNativeSeparators(description.absoluteFilePath());
    QFile file(descriptionPath);
    QDomDocument document;
    QString error;
    // Line and column stay 0 and error stays empty when the file cannot be opened; the message
    // below then takes the file's own error text instead of the parser's.
    int line = 0;
    int column = 0;
    if (!file.open(QIODevice::ReadOnly) || !parseXml(file.readAll(), &document, &error, &line, &column)) {
        if (lenient)
            return false;
        throw Ombrix::Error(QStringLiteral("Component package description in \"%1\" is invalid. "
                                           "Error at line: %2, column: %3 -> %4")
                                .arg(absolute)
                                .arg(line)
                                .arg(column)
                                .arg(error.isEmpty() ? file.errorString() : error));
    }

    const QDomElement package = document.firstChildElement(QStringLiteral("Package"));
    const QString givenName = package.firstChildElement(QStringLiteral("Name")).text();
    if (!givenName.isEmpty() && givenName != name) {
        qWarning().nospace().noquote()
            << "The <Name> tag in the file " << absolute
            << " is ignored - the installer uses the path element right before the 'meta'"
            << " (" << name << ")";
    }
    const QString releaseDate = package.firstChildElement(QStringLiteral("ReleaseDate")).text();
    // A missing date only causes a warning, even in strict mode; a date that is present must
    // parse, so 2024-02-30 is refused.
    if (releaseDate.isEmpty()) {
        qWarning("Release date for \"%s\" is empty! Using the current date instead.", qPrintable(absolute));
    } else if (!QDate::fromString(releaseDate, Qt::ISODate).isValid()) {
        if (lenient)
            return false;
        throw Ombrix::Error(
            QStringLiteral("Release date for \"%1\" is invalid! <ReleaseDate>%2</ReleaseDate>. "
                           "Supported format: YYYY-MM-DD")
                .arg(absolute, releaseDate));
    }
    info->version = package.firstChildElement(QStringLiteral("Version")).text();
    // The pattern refuses an empty version and one that starts with a comparison sign or a blank:
    // 1.0 matches, >=1.0 does not. Comparing with the trimmed text also refuses blanks at the end,
    // while a blank inside, as in 1.0 beta, passes both tests.
    static const QRegularExpression versionPattern(QStringLiteral("^(?![<=>\\s]+)(.+)$"));
    if (!versionPattern.match(info->version).hasMatch() || info->version != info->version.trimmed()) {
        if (lenient)
            return false;
        throw Ombrix::Error(QStringLiteral("Component version for \"%1\" is invalid! <Version>%2</Version>")
                                .arg(absolute, info->version));
    }
    // The version becomes the front part of archive file names in dataArchives, so it has to be
    // fit for that. Lenient mode has no branch for this check.
    ensurePlainPrefix(info->version, QStringLiteral("version"), absolute);
    // Empty parts are dropped, so a missing element gives an empty list rather than one empty
    // name.
    info->dependencies = package.firstChildElement(QStringLiteral("Dependencies"))
                             .text()
                             .split(Ombrix::commaRegExp(), Qt::SkipEmptyParts);
    return true;
}

// Returns null when there is no handler for the file, it does not open or its content is not
// supported. dataArchives uses this only as a test; the file itself is later copied as it is.
std::unique_ptr<Ombrix::AbstractArchive> openArchive(const QString &path)
{
    std::unique_ptr<Ombrix::AbstractArchive> archive(Ombrix::ArchiveFactory::instance().create(path));
    if (archive && archive->open(QIODevice::ReadOnly) && archive->isSupported())
        return archive;
    return nullptr;
}

// QFile::copy refuses to overwrite, so an existing target is removed first. If the copy then
// fails, the old file is gone.
void copyFile(const QString &source, const QString &target)
{
    QFile file(source);
    if (QFileInfo::exists(target))
        QFile::remove(target);
    if (!file.copy(target)) {
        throw Ombrix::Error(
            QStringLiteral("Cannot copy file \"%1\" to \"%2\": %3")
                .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(target), file.errorString()));
    }
}

// Writes the SHA-1 of a finished archive beside it as 40 hex digits. The archive's own path must
// already be in archiveFiles, so that each archive is followed by its checksum: 1.0bin.7z, then
// 1.0bin.7z.sha1.
void writeChecksum(const QString &archive, PackageInfo *info)
{
    const QString checksumFile = archive + QLatin1String(".sha1");
    qDebug() << "Hash is stored in" << checksumFile;
    qDebug() << "Creating hash of archive" << archive;
    QFile file(archive);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Ombrix::Error(QStringLiteral("Cannot open file \"%1\" for reading: %2")
                                .arg(QDir::toNativeSeparators(archive), file.errorString()));
    }
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&file))
        throw Ombrix::Error(QStringLiteral("Cannot read file \"%1\": %2")
                                .arg(QDir::toNativeSeparators(archive), file.errorString()));
    const QByteArray hex = hash.result().toHex();
    writeFileAtomically(checksumFile, hex);
    qDebug() << "Generated sha1 hash:" << hex;
    info->archiveFiles.append(checksumFile);
    if (info->writeContentChecksum)
        info->contentChecksum = QString::fromLatin1(hex);
}

// One archive of a package's data: an archive found there copied, or files and directories packed.
struct DataArchive
{
    QString archive;
    QStringList sources; // what a new archive is made of; empty for a copy
    // Not empty exactly when an existing archive is copied; writeDataArchive chooses by this
    // member.
    QString copiedFrom;
};

// The archives to make or copy from the package's data directories into its repository directory.
QVector<DataArchive> dataArchives(const QStringList &packageDirectories, const QString &target,
                                  const PackageInfo &info, const QString &archiveSuffix)
{
    QVector<DataArchive> archives;
    QStringList looseFiles;
    for (const QString &packageDirectory : packageDirectories) {
        const QDir data(QStringLiteral("%1/%2/data").arg(packageDirectory, info.name));
        // Everything is installed, hidden entries and dangling links too; in name order, so that
        // the archives and the index list them alike on every file system.
        const QFileInfoList entries = data.entryInfoList(
            QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &entry : entries) {
            // A link to a file is not opened as an archive: it goes to the loose files, as a
            // dangling link does. A link to a directory counts as a directory, because isDir
            // follows links.
            if (entry.isFile() && !entry.isSymLink()) {
                if (openArchive(entry.filePath())) {
                    // The placeholders are filled in one pass, so a percent sign in a file name is
                    // not taken for another placeholder. The version goes in front: version 1.0
                    // and file doc.7z give 1.0doc.7z.
                    archives.append({QStringLiteral("%1/%3%2").arg(target, entry.fileName(), info.version),
                                     QStringList(), entry.filePath()});
                } else {
                    looseFiles.append(entry.absoluteFilePath());
                }
            } else if (entry.isDir()) {
                // The suffix is added to the full directory name: bin with version 1.0 and suffix
                // 7z becomes 1.0bin.7z.
                archives.append(
                    {QStringLiteral("%1/%3%2.%4").arg(target, entry.fileName(), info.version, archiveSuffix),
                     QStringList(entry.filePath()), QString()});
            } else {
                looseFiles.append(entry.absoluteFilePath());
            }
        }
    }
    // Loose files of all package directories share one archive, for example 1.0content.7z; without
    // such files none is made.
    if (!looseFiles.isEmpty()) {
        archives.append({QStringLiteral("%1/%2content.%3").arg(target, info.version, archiveSuffix),
                         looseFiles, QString()});
    }
    return archives;
}

// Makes or copies one archive; run side by side with the others.
void writeDataArchive(const DataArchive &archive, Ombrix::AbstractArchive::CompressionLevel level)
{
    // Archives still queued when the build is stopped end here without writing anything; the
    // future keeps the exception for the waiting thread.
    BuildCanceller::throwIfStopped();
    if (!archive.copiedFrom.isEmpty()) {
        qDebug() << "Copying archive from" << archive.copiedFrom << "to" << archive.archive;
        copyFile(archive.copiedFrom, archive.archive);
        return;
    }
    qDebug() << "Compressing" << archive.sources << "into" << archive.archive;
    createArchive(archive.archive, archive.sources, level);
}

} // namespace

// Each package passes the filter, then the description check, and then becomes a record.
// contentChecksumPackages is the function's own copy: names are struck from it as records are
// made, and a name left over is an error, whereas a name left in the filter list only causes a
// warning.
PackageInfoVector createListOfPackages(const QStringList &packageDirectories, QStringList *packagesToFilter,
                                       FilterType filterType, QStringList contentChecksumPackages)
{
    qDebug() << "Collecting information about available packages...";
    const bool lenient = processArgumentsContain(QStringLiteral("--ignore-invalid-packages"));

    PackageInfoVector result;
    for (const QString &packageDirectory : packageDirectories) {
        // In name order: the index lists the components in the order found.
        const QFileInfoList subdirectories
            = QDir(packageDirectory).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &subdirectory : subdirectories) {
            const QString name = subdirectory.fileName();
            if (!takeFromFilter(name, packagesToFilter, filterType))
                continue;
            qDebug() << "Found subdirectory" << name;
            if (name.contains(QLatin1Char('-'))) {
                qDebug(
                    "When using the component \"%s\" as a dependency, to ensure backward compatibility, you "
                    "must add a colon symbol at the end, even if you do not specify a version.",
                    qPrintable(name));
            }
            PackageInfo info;
            // A package skipped here has already left the filter list, so the warning below does
            // not name it. A content checksum requested for it stays in the list and makes the
            // function throw at the end.
            if (!readDescription(subdirectory, name, lenient, &info))
                continue;
            info.name = name;
            info.directory = subdirectory.filePath();
            if (contentChecksumPackages.contains(name)) {
                info.writeContentChecksum = true;
                contentChecksumPackages.removeOne(name);
            }
            result.append(info);
            qDebug() << "- it provides the package" << name << " - " << info.version;
        }
    }

    if (packagesToFilter && !packagesToFilter->isEmpty()
        && packagesToFilter->first() != scOnlineOnlyPlaceholder) {
        qWarning() << "The following explicitly given packages could not be found\n in package directory:"
                   << *packagesToFilter;
    }
    if (result.isEmpty())
        qDebug() << "No available packages found at the specified location.";
    if (!contentChecksumPackages.isEmpty()) {
        throw Ombrix::Error(
            QStringLiteral("The following packages could not be found in package directory:  %1")
                .arg(contentChecksumPackages.join(QLatin1String(", "))));
    }
    return result;
}

// Works in three stages: collect what has to be written, write it in parallel, then complete the
// records. Files that a record already names are copied during the first stage.
void copyComponentData(const QStringList &packageDirectories, const QString &repositoryDirectory,
                       PackageInfoVector *packages, const QString &archiveSuffix,
                       Ombrix::AbstractArchive::CompressionLevel level)
{
    // All packages' archives are made side by side: most compressors use one processor each.
    QVector<DataArchive> archives;
    QVector<int> firstArchive; // per package, its first entry in archives
    for (PackageInfo &info : *packages) {
        // Start of this package's range in archives. With one more entry added after the loop,
        // package i owns the entries from firstArchive[i] up to, but not including, firstArchive[i
        // + 1]: packages with 2, 0 and 1 archives give 0, 2, 2, 3.
        firstArchive.append(archives.size());
        qDebug() << "Copying component data for" << info.name;
        // The name becomes a directory below the repository, so it is checked before the target
        // path is built from it.
        ensurePlainSegment(info.name, QStringLiteral("component name"), info.directory);
        const QString target = repositoryDirectory + QLatin1Char('/') + info.name;
        if (!QDir().mkpath(target))
            throw Ombrix::Error(
                QStringLiteral("Cannot create repository directory for component \"%1\".").arg(info.name));

        // A record that already names files keeps an empty range: the last loop adds neither paths
        // nor checksums to it, and archiveFiles keeps the source paths.
        if (!info.archiveFiles.isEmpty()) {
            for (const QString &file : qAsConst(info.archiveFiles)) {
                const QString targetFile = target + QLatin1Char('/') + QFileInfo(file).fileName();
                qDebug() << "Copying file from" << file << "to" << targetFile;
                copyFile(file, targetFile);
            }
            continue;
        }
        archives += dataArchives(packageDirectories, target, info, archiveSuffix);
    }
    firstArchive.append(archives.size());

    QThreadPool pool;
    pool.setMaxThreadCount(ZelUpdater::usableProcessorCount());
    QVector<QFuture<void>> running;
    for (const DataArchive &archive : qAsConst(archives))
        running.append(QtConcurrent::run(&pool, writeDataArchive, archive, level));
    // Every archive ends before the first failure is passed on: none is left writing.
    std::exception_ptr failure;
    // Waiting on a future passes on its task's exception. The failure kept is the first in list
    // order, which need not be the first in time.
    for (QFuture<void> &future : running) {
        try {
            future.waitForFinished();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);

    // In the packages' order, each package's archives in the order they were found.
    for (int i = 0; i < packages->size(); ++i) {
        PackageInfo &info = (*packages)[i];
        for (int j = firstArchive.at(i); j < firstArchive.at(i + 1); ++j) {
            info.archiveFiles.append(archives.at(j).archive);
            writeChecksum(archives.at(j).archive, &info);
        }
    }
}

// Packs the paths into a work file and renames that to archivePath. On a failure the destructor of
// workDirectory removes the private directory together with a partial archive.
void createArchive(const QString &archivePath, const QStringList &paths,
                   Ombrix::AbstractArchive::CompressionLevel level)
{
    const QFileInfo target(archivePath);
    // The archive is made in a fresh private directory beside its place and moved there when complete,
    // so nothing is written through a name someone else prepared.
    QTemporaryDir workDirectory(target.absolutePath() + QLatin1String("/.archive-XXXXXX"));
    // The work file keeps the final file name because the factory chooses the archive kind from
    // it. Without a valid work directory, archivePath serves only to create the handler: the
    // validity test below fails before anything is opened.
    const QString workPath
        = workDirectory.isValid() ? workDirectory.filePath(target.fileName()) : archivePath;

    std::unique_ptr<Ombrix::AbstractArchive> archive(Ombrix::ArchiveFactory::instance().create(workPath));
    if (!archive) {
        throw Ombrix::Error(QStringLiteral("Could not create handler object for archive \"%1\": \"%2\".")
                                .arg(archivePath,
                                     QStringLiteral("void OmbrixTools::createArchive(const QString&, "
                                                    "const QStringList&, OmbrixTools::Compression)")));
    }
    archive->setCompressionLevel(level);
    ArchiveProgress progress;
    progress.archive = archivePath;
    progress.dataBytes = Ombrix::LibArchiveArchive::dataSize(paths);
    reportArchive(progress);
    // Called on the compressing thread at every percent, where a signal that stops the build is seen.
    Ombrix::AbstractArchive *const handler = archive.get();
    QObject::connect(handler, &Ombrix::AbstractArchive::dataProgressChanged,
                     [&progress, handler](qulonglong done, qulonglong) {
                         progress.doneBytes = done;
                         reportArchive(progress);
                         Ombrix::interruptionPoint("compressing");
                         if (BuildCanceller::isStopped())
                             handler->cancel();
                     });
    if (!workDirectory.isValid() || !archive->open(QIODevice::WriteOnly) || !archive->create(paths)) {
        throw Ombrix::Error(
            QStringLiteral("Could not create archive \"%1\": %2")
                .arg(QDir::toNativeSeparators(archivePath),
                     workDirectory.isValid() ? archive->errorString() : workDirectory.errorString()));
    }
    archive.reset();
    // A stop that came after the last progress signal is caught here, and an older archive at
    // archivePath stays in place.
    BuildCanceller::throwIfStopped();
    // The work directory lies beside the target, so the move is a plain rename that replaces an
    // existing archive in one step.
    if (::rename(QFile::encodeName(workPath).constData(), QFile::encodeName(archivePath).constData()) != 0) {
        throw Ombrix::Error(
            QStringLiteral("Could not create archive \"%1\": %2")
                .arg(QDir::toNativeSeparators(archivePath), QString::fromLocal8Bit(strerror(errno))));
    }
    // Set to the full size, so the last report shows completion even if the last signal came
    // earlier.
    progress.doneBytes = progress.dataBytes;
    progress.archiveBytes = QFileInfo(archivePath).size();
    reportArchive(progress);
}

// If two records share a name, the later one wins, because insert replaces the value.
QHash<QString, QString> buildPathToVersionMapping(const PackageInfoVector &packages)
{
    QHash<QString, QString> mapping;
    for (const PackageInfo &info : packages)
        mapping.insert(info.name, info.version);
    return mapping;
}

} // namespace OmbrixTools
