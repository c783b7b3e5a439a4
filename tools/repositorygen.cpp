/*
 * Builds or updates a component repository in a temporary metadata directory and then moves the
 * result into place. collectPackages picks the components and clears their old target directories;
 * createRepository takes such a list, copies data and metadata, has the metadata packed and
 * publishes it. Packing edits one index document that the functions share: QDomDocument copies
 * refer to the same tree, so checksums written by unifyMetadata and splitMetadata reach the file
 * that compressMetaDirectories saves at the end. Unifying has to come before splitting, because
 * splitting empties the component directories.
 */
#include "repositorygen.h"

#include "archivefactory.h"
#include "buildcanceller.h"
#include "buildutils.h"
#include "errors.h"
#include "fileutils.h"
#include "offlinemetadata.h"
#include "packagedirectories.h"
#include "repositorypackages.h"
#include "updatesinfo.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDomElement>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

namespace OmbrixTools {

namespace {

// The directories, no links: a link to a directory would archive what it leads to. In name order, as
// they follow each other in a unified metadata archive.
QStringList subdirectories(const QString &directory, bool absolute)
{
    const QFileInfoList entries
        = QDir(directory).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    QStringList result;
    for (const QFileInfo &entry : entries)
        result.append(absolute ? entry.absoluteFilePath() : entry.fileName());
    return result;
}

// Reads the file from where it lies now, so callers hash an archive before they move it. Throws
// when the file cannot be opened.
QByteArray sha1Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Ombrix::Error(QStringLiteral("Cannot open file \"%1\" for reading: %2")
                                .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    return Ombrix::calculateHash(&file, QCryptographicHash::Sha1);
}

// Sets the SHA1 child of the nodes in list: all of them when nodename is empty, otherwise those
// whose index entry has that name. A name that matches nothing changes nothing. The document is
// needed only to create the new elements.
void writeSHA1ToNodeWithName(QDomDocument &doc, QDomNodeList &list, const QByteArray &sha1sum,
                             const QString &nodename)
{
    if (nodename.isEmpty())
        qDebug() << "Writing sha1sum node.";
    else
        qDebug() << "Searching sha1sum node for" << nodename;
    const QString hex = QString::fromLatin1(sha1sum.toHex());
    for (int i = 0; i < list.size(); ++i) {
        QDomNode node = list.at(i);
        if (!nodename.isEmpty() && indexEntryName(node.toElement()) != nodename)
            continue;
        const QDomElement oldSha1 = node.firstChildElement(QStringLiteral("SHA1"));
        // A SHA1 element without content counts as outdated and is replaced like one with another
        // value.
        if (!oldSha1.isNull() && oldSha1.hasChildNodes()) {
            const QString value = oldSha1.firstChild().nodeValue();
            if (value == hex) {
                qDebug() << "- keeping the existing sha1sum" << value;
                continue;
            }
            qDebug() << "- clearing the old sha1sum" << value;
        }
        QDomElement sha1Element = doc.createElement(QStringLiteral("SHA1"));
        sha1Element.appendChild(doc.createTextNode(hex));
        // Replacing keeps the element's position among its siblings and prevents a second SHA1
        // beside the old one.
        if (oldSha1.isNull())
            node.appendChild(sha1Element);
        else
            node.replaceChild(sha1Element, oldSha1);
        qDebug() << "- writing the sha1sum" << hex;
    }
}

QStringList filesMatching(const QString &directory, const QStringList &patterns)
{
    const QFileInfoList files = QDir(directory).entryInfoList(patterns, QDir::Files, QDir::Unsorted);
    QStringList result;
    for (const QFileInfo &file : files)
        result.append(file.absoluteFilePath());
    return result;
}

// Renames a file into the repository, replacing an old one in one step.
void replaceFile(const QString &source, const QString &target)
{
    // rename() replaces an existing target in one step, which QFile::rename() refuses to do. It
    // fails across file systems, so the source must already be on the repository's.
    if (::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0) {
        throw Ombrix::Error(QStringLiteral("Cannot move file \"%1\" to \"%2\": %3")
                                .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(target),
                                     QString::fromLocal8Bit(strerror(errno))));
    }
}

// Moves the new metadata into the repository: the component directories first, then the unified
// archive, and the index last, each renamed over its old file, so the old index stays in use until
// everything it will name is in place. Old indexes and unified archives are removed afterwards.
void publishMetadata(const QString &metadataDirectory, const QString &repositoryDirectory)
{
    // A fresh private directory in the repository, on its file system, holds the top-level files
    // while the component directories move.
    QTemporaryDir hold(repositoryDirectory + QLatin1String("/.metadata-XXXXXX"));
    // The directory and whatever is still in it are deleted when hold goes out of scope, also when
    // a later step throws.
    if (!hold.isValid())
        throw Ombrix::Error(
            QStringLiteral("Cannot create a temporary directory: %1").arg(hold.errorString()));
    // Taken before anything moves. The list serves three times: to hold the files back, to put
    // them in place, and to tell new metadata from old in the cleanup.
    const QStringList topLevel
        = QDir(metadataDirectory).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QString &file : topLevel) {
        QFile source(metadataDirectory + QLatin1Char('/') + file);
        // Unlike the plain rename() used later, QFile::rename() falls back to copying, so the
        // metadata directory may be on another file system.
        if (!source.rename(hold.filePath(file))) {
            throw Ombrix::Error(QStringLiteral("Cannot move file \"%1\" to \"%2\".")
                                    .arg(QDir::toNativeSeparators(source.fileName()),
                                         QDir::toNativeSeparators(hold.filePath(file))));
        }
    }
    // The top-level files are out of the way by now, so the new index cannot arrive together with
    // the component directories.
    Ombrix::moveDirectoryContents(metadataDirectory, repositoryDirectory);

    const QString index = QStringLiteral("Updates.xml");
    for (const QString &file : topLevel) {
        if (file != index)
            replaceFile(hold.filePath(file), repositoryDirectory + QLatin1Char('/') + file);
    }
    if (topLevel.contains(index))
        replaceFile(hold.filePath(index), repositoryDirectory + QLatin1Char('/') + index);

    const QStringList oldMetadata
        = filesMatching(repositoryDirectory, {QStringLiteral("Updates*.xml"), QStringLiteral("*_meta.7z")});
    for (const QString &file : oldMetadata) {
        // Names just published are spared. If this run made no unified archive, all older ones
        // matching the pattern go.
        if (!topLevel.contains(QFileInfo(file).fileName()))
            QFile::remove(file);
    }
}

} // namespace

void printRepositoryGenOptions()
{
    const char *lines[] = {
        "  -p|--packages dir         The directory containing the available packages.",
        "                            This entry can be given multiple times.",
        "  --repository dir          The directory containing the available repository.",
        "                            This entry can be given multiple times.",
        "  -e|--exclude p1,...,pn    Exclude the given packages.",
        "  -i|--include p1,...,pn    Include the given packages and their dependencies",
        "                            from the repository.",
        "  --ignore-translations     Do not use any translation",
        "  --ignore-invalid-packages Ignore all invalid packages instead of aborting.",
        "  --ignore-invalid-repositories Ignore all invalid repositories instead of aborting.",
        "  -s|--sha-update p1,...,pn List of packages which are updated using",
        "                            content sha1 instead of version number.",
    };
    // Each text is one finished output line; descriptions that need more room continue in the next
    // entry, indented to the same column.
    for (const char *line : lines)
        std::cout << line << std::endl;
}

QString existingUniteMeta7z(const QString &repositoryDir)
{
    QDomDocument document;
    // No readable index means there is no unified archive to carry over, which is not an error.
    if (!parseXmlFile(repositoryDir + QLatin1String("/Updates.xml"), &document))
        return QString();
    const QDomNodeList names = document.elementsByTagName(QStringLiteral("MetadataName"));
    if (names.isEmpty())
        return QString();
    const QString name = names.at(0).toElement().text();
    const QString path = repositoryDir + QDir::separator() + name;
    // The name comes from the index and is joined to a path, so it must be a single segment:
    // something like "../x" would lead out of the repository. Both failures give the same message.
    if (!Ombrix::isPlainPathSegment(name) || !QFileInfo::exists(path)) {
        throw Ombrix::Error(QStringLiteral("Unite meta7z \"%1\" does not exist in repository \"%2\"")
                                .arg(QDir::toNativeSeparators(path), repositoryDir));
    }
    return name;
}

void filterNewComponents(const QString &repositoryDir, PackageInfoVector &packages)
{
    const QString indexPath = repositoryDir + QLatin1String("/Updates.xml");
    QDomDocument document;
    // Without an index in the repository every package counts as new and the list stays as it is.
    if (!parseXmlFile(indexPath, &document))
        return;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("Updates")) {
        throw Ombrix::Error(QCoreApplication::translate("Ombrix", "Invalid content in \"%1\".")
                                .arg(QDir::toNativeSeparators(indexPath)));
    }
    ZelUpdater::UpdatesInfo index;
    index.setFileName(indexPath);
    index.setCompletenessRequired(false);
    index.parseFile();
    // Maps component names to the version in the repository. If the index lists a name twice, the
    // later entry wins.
    QHash<QString, QString> present;
    const QList<ZelUpdater::UpdateInfo> entries = index.updatesInfo();
    for (const ZelUpdater::UpdateInfo &entry : entries) {
        present.insert(entry.data.value(QStringLiteral("Name")).toString(),
                       entry.data.value(QStringLiteral("Version")).toString());
    }
    // Runs backwards so that removing an entry does not shift those still to be visited.
    for (int i = packages.size() - 1; i >= 0; --i) {
        const PackageInfo &info = packages.at(i);
        const auto known = present.constFind(info.name);
        // With 1.2.0 in the repository, a package of version 1.2.0 is dropped and one of 1.3.0
        // stays. A component the index does not list stays whatever its version.
        if (known != present.cend() && compareVersions(info.version, known.value()) <= 0) {
            packages.remove(i);
            continue;
        }
        qDebug() << "Update component" << info.name << "in" << repositoryDir << ".";
    }
}

// Packs all component directories of repoDir into one archive and enters its name and checksum in
// doc. existingRepoDir is the path of an archive, not a directory; empty means there is nothing to
// carry over. Returns the directories that were packed.
QStringList unifyMetadata(const QString &repoDir, const QString &existingRepoDir, QDomDocument doc)
{
    QStringList result = subdirectories(repoDir, true);
    // Has to outlive the createArchive() call below, because result may hold paths inside it.
    QTemporaryDir existing;
    if (!existingRepoDir.isEmpty()) {
        std::unique_ptr<Ombrix::AbstractArchive> archive(
            Ombrix::ArchiveFactory::instance().create(existingRepoDir));
        if (!archive) {
            throw Ombrix::Error(QStringLiteral("Could not create handler object for archive \"%1\": \"%2\".")
                                    .arg(existingRepoDir,
                                         QStringLiteral("QStringList OmbrixTools::unifyMetadata(const "
                                                        "QString&, const QString&, QDomDocument)")));
        }
        if (!archive->open(QIODevice::ReadOnly) || !archive->extract(existing.path())) {
            throw Ombrix::Error(QStringLiteral("Could not extract archive \"%1\": %2")
                                    .arg(QDir::toNativeSeparators(existingRepoDir), archive->errorString()));
        }
        const QStringList written = subdirectories(repoDir, false);
        const QFileInfoList carried
            = QDir(existing.path())
                  .entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
        for (const QFileInfo &directory : carried) {
            // A newly written component wins over the carried one. If "core" is written and the
            // old archive holds "core" and "docs", the new archive gets the new "core" and the old
            // "docs".
            if (!written.contains(directory.fileName()))
                result.append(directory.absoluteFilePath());
        }
    }

    // The ending matters: publishMetadata and createRepository find unified archives by the
    // pattern "*_meta.7z". The time stops at minutes, so two runs within one minute give the same
    // name.
    const QString name = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hhmm"))
        + QLatin1String("_meta.7z");
    const QString path = repoDir + QDir::separator() + name;
    createArchive(path, result, Ombrix::AbstractArchive::Normal);

    QDomNodeList updates = doc.elementsByTagName(QStringLiteral("Updates"));
    // The empty node name puts the checksum on the Updates element itself, not on a component's
    // entry.
    writeSHA1ToNodeWithName(doc, updates, sha1Of(path), QString());
    qDebug().noquote() << QStringLiteral("Updating the metadata node with name ") + name;
    if (!updates.isEmpty()) {
        QDomElement root = updates.at(0).toElement();
        QDomElement metadataName = doc.createElement(QStringLiteral("MetadataName"));
        metadataName.appendChild(doc.createTextNode(name));
        // An index that already names an archive gets the new name in place of the old, as
        // existingUniteMeta7z reads only the first MetadataName.
        const QDomElement old = root.firstChildElement(QStringLiteral("MetadataName"));
        if (old.isNull())
            root.appendChild(metadataName);
        else
            root.replaceChild(metadataName, old);
    }
    return result;
}

// Replaces the content of each listed directory by a single archive of it and writes the archive's
// checksum into the component's index entry.
void splitMetadata(const QStringList &entryList, const QString &repoDir, QDomDocument doc,
                   const QHash<QString, QString> &versionMapping)
{
    QDomNodeList elements = doc.elementsByTagName(QStringLiteral("PackageUpdate"));
    for (const QString &name : entryList) {
        const QString directory = QDir(repoDir).absoluteFilePath(name);
        // Version "1.0.0" gives "1.0.0meta.7z"; a component missing from the mapping gets plain
        // "meta.7z".
        const QString fileName = versionMapping.value(name) + QLatin1String("meta.7z");
        // Built beside the directory, so that it neither packs itself nor is lost when the
        // directory is emptied. Components of equal version share this path, which works because
        // each archive is moved away before the next is made.
        const QString archive = repoDir + QLatin1Char('/') + fileName;
        createArchive(archive, QStringList(directory), Ombrix::AbstractArchive::Normal);
        Ombrix::removeFiles(directory, true);
        writeSHA1ToNodeWithName(doc, elements, sha1Of(archive), name);
        const QString moved = directory + QLatin1Char('/') + fileName;
        if (::rename(QFile::encodeName(archive).constData(), QFile::encodeName(moved).constData()) != 0) {
            throw Ombrix::Error(QStringLiteral("Cannot move file \"%1\" to \"%2\".")
                                    .arg(QDir::toNativeSeparators(archive), QDir::toNativeSeparators(moved)));
        }
    }
}

void compressMetaDirectories(const QString &repositoryDir, const QString &existingUnite7zUrl,
                             const QHash<QString, QString> &versionMapping, bool createSplitMetadata,
                             bool createUnifiedMetadata)
{
    const QString indexPath = QDir(repositoryDir).absoluteFilePath(QStringLiteral("Updates.xml"));
    QDomDocument doc;
    if (!parseXmlFile(indexPath, &doc))
        qDebug() << "Cannot find Updates.xml";

    // Taken from the new metadata only, so components carried over from an old unified archive are
    // not split.
    const QStringList names = subdirectories(repositoryDir, false);
    QStringList unified;
    if (createUnifiedMetadata)
        unified = unifyMetadata(repositoryDir, existingUnite7zUrl, doc);
    // Without split metadata the packed directories are no longer needed and are cleared. If no
    // unified archive was asked for either, the list is empty and the directories stay unpacked.
    if (!createSplitMetadata) {
        for (const QString &directory : qAsConst(unified))
            Ombrix::removeFiles(directory, true);
    } else {
        splitMetadata(names, repositoryDir, doc, versionMapping);
    }
    writeFileAtomically(indexPath, documentBytes(doc));
}

PackageInfoVector collectPackages(const RepositoryInfo &info, QStringList *filter, FilterType filterType,
                                  bool updateNewComponents, const QStringList &packagesUpdatedWithSha)
{
    PackageInfoVector packages
        = createListOfRepositoryPackages(info.repositoryDirectories, filter, filterType);
    packages += createListOfPackages(info.packageDirectories, filter, filterType, packagesUpdatedWithSha);
    // Filtering comes before the removal below, so components that are already up to date keep
    // their directories in the target.
    if (updateNewComponents)
        filterNewComponents(info.repositoryDirectory, packages);
    for (const PackageInfo &package : qAsConst(packages)) {
        // The name becomes part of a path that is deleted next, so it is checked first: one with a
        // separator or ".." could point outside the repository.
        ensurePlainSegment(package.name, QStringLiteral("component name"), package.directory);
        const QString directory = info.repositoryDirectory + QLatin1Char('/') + package.name;
        if (QFileInfo::exists(directory))
            Ombrix::removeDirectory(directory, false);
    }
    return packages;
}

void createRepository(const RepositoryInfo &info, PackageInfoVector *packages, const QString &tmpMetaDir,
                      bool createComponentMetadata, bool createUnifiedMetadata, const QString &archiveSuffix,
                      Ombrix::AbstractArchive::CompressionLevel level)
{
    const QHash<QString, QString> versionMapping = buildPathToVersionMapping(*packages);
    const QStringList sources = info.packageDirectories + info.repositoryDirectories;

    // Only the source repositories are searched here; the target's own unified archive is looked
    // up separately below.
    QStringList unifiedArchives;
    for (const QString &repository : info.repositoryDirectories)
        unifiedArchives += filesMatching(repository, QStringList(QStringLiteral("*_meta.7z")));

    // Gets the list by pointer and may change it, so copyMetaData has to run afterwards to see the
    // final entries.
    copyComponentData(sources, info.repositoryDirectory, packages, archiveSuffix, level);
    copyMetaData(tmpMetaDir, info.repositoryDirectory, *packages, QStringLiteral("{AnyApplication}"),
                 QStringLiteral("1.0.0"), unifiedArchives);

    // Has to be looked up and unpacked before publishing, which removes the old archive from the
    // target.
    QString existingUnified = existingUniteMeta7z(info.repositoryDirectory);
    if (!existingUnified.isEmpty())
        existingUnified = info.repositoryDirectory + QDir::separator() + existingUnified;
    // Works on the temporary directory alone; from the target it only reads the old unified
    // archive.
    compressMetaDirectories(tmpMetaDir, existingUnified, versionMapping, createComponentMetadata,
                            createUnifiedMetadata);

    BuildCanceller::throwIfStopped();
    publishMetadata(tmpMetaDir, info.repositoryDirectory);
}

} // namespace OmbrixTools
