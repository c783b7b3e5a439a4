/*
 * Turns the Updates.xml of several local repositories into one list with at most one record per
 * package name. Each index is parsed twice, as a DOM document and by the index reader, and the two
 * views are paired by position so that values come from the reader while the entry's text is
 * carried over from the document. Entries then pass the name filter, get their paths built from
 * the checked name and version, and are merged by version into the shared result. A repository
 * that is skipped adds nothing, while a thrown error ends the whole run without a result.
 */
#include "repositorypackages.h"

#include "archivefactory.h"
#include "buildutils.h"
#include "errors.h"
#include "globals.h"
#include "updatesinfo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace OmbrixTools {

namespace {

// Exclude drops the listed names, the other mode drops the unlisted ones. With an empty filter,
// Exclude therefore keeps every package and the other mode keeps none.
bool isFiltered(const QString &name, const QStringList &filter, FilterType filterType)
{
    if (filterType == Exclude)
        return filter.contains(name);
    return !filter.contains(name);
}

// The component's own metadata archive, or an empty text when its metadata lies unpacked in its
// directory or it has none.
QString findMetadataArchive(const PackageInfo &info, const QString &repository)
{
    // The version is put directly before the file name, with no separator: for directory "repo/a"
    // and version "1.0" this is "repo/a/1.0meta.7z". The version must already be set and checked,
    // as it becomes part of the path.
    const QString inDirectory
        = QStringLiteral("%1/%3%2").arg(info.directory, QStringLiteral("meta.7z"), info.version);
    if (QFileInfo::exists(inDirectory))
        return inDirectory;
    // Second layout, tried only when the first file is absent: the archive lies in the repository
    // root, as in "repo/a-1.0-meta.7z".
    const QString beside
        = QStringLiteral("%1/%2-%3-%4").arg(repository, info.name, info.version, QStringLiteral("meta.7z"));
    if (QFileInfo::exists(beside))
        return beside;
    return QString();
}

// Needs the directory and version of the record to be filled in already, since the archive paths
// are built from them.
void readEntryLists(const ZelUpdater::UpdateInfo &entry, PackageInfo *info, const QString &indexPath)
{
    // A missing key yields an empty text and so an empty list; empty parts, as in "a,,b", are
    // dropped.
    const auto list = [&entry](const char *key) {
        return entry.data.value(QLatin1String(key))
            .toString()
            .split(Ombrix::commaRegExp(), Qt::SkipEmptyParts);
    };
    info->dependencies = list("Dependencies");
    const QStringList archives = list("DownloadableArchives");
    for (const QString &archive : archives) {
        // Version and archive name are checked joined, because together they form the one file
        // name used below.
        ensurePlainSegment(info->version + archive, QStringLiteral("archive name"), indexPath);
        // Each archive adds two paths: "data.7z" in version "1.0" gives "1.0data.7z" and then
        // "1.0data.7z.sha1". Neither is checked for existence here.
        info->archiveFiles.append(QStringLiteral("%1/%3%2").arg(info->directory, archive, info->version));
        info->archiveFiles.append(
            QStringLiteral("%1/%3%2.sha1").arg(info->directory, archive, info->version));
    }
}

// Every record enters the result through here, which keeps names unique, also when one index lists
// a name twice. This is why the search can stop at the first match.
void mergePackage(PackageInfoVector *result, const PackageInfo &info)
{
    for (int i = 0; i < result->size(); ++i) {
        if (result->at(i).name != info.name)
            continue;
        // Only a strictly greater version replaces the record; with equal versions the one met
        // first stays. For example, with A 1.0 and B 1.0 stored, A 1.2 leaves B 1.0, A 1.2.
        if (compareVersions(info.version, result->at(i).version) > 0) {
            // Removing shifts the later indexes, which does no harm because the function returns
            // without going on with the loop.
            result->remove(i);
            qDebug() << "- it provides a new version of the package" << info.name << " - " << info.version
                     << "- replaced";
            result->append(info);
        } else {
            qDebug() << "- it provides an old version of the package" << info.name << " - " << info.version
                     << "- ignored";
        }
        return;
    }
    qDebug() << "- it provides the package" << info.name << " - " << info.version;
    result->append(info);
}

// Reads the repository's index; false when the repository is to be skipped.
bool readIndex(const QFileInfo &repository, const QString &indexPath, bool ignoreInvalid,
               QDomDocument *document)
{
    if (!QFileInfo::exists(indexPath)) {
        // The ignore option covers only a missing index. One that cannot be opened or parsed is
        // skipped with or without it, and one with a wrong root element throws in both cases.
        if (ignoreInvalid) {
            qDebug() << "- skip invalid repository";
            return false;
        }
        throw Ombrix::Error(
            QStringLiteral(
                "Repository \"%1\" does not contain a update description (Updates.xml is missing).")
                .arg(QDir::toNativeSeparators(repository.fileName())));
    }
    QFile file(indexPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Cannot open Updates.xml for reading:" << file.errorString();
        return false;
    }
    QString error;
    if (!parseXml(file.readAll(), document, &error)) {
        qDebug().noquote() << QStringLiteral("Cannot fetch a valid version of Updates.xml from repository ")
                + repository.fileName() + QStringLiteral(": ") + error;
        return false;
    }
    // Well-formed XML with another root element is an error rather than a skip.
    if (document->documentElement().tagName() != QLatin1String("Updates")) {
        throw Ombrix::Error(QCoreApplication::translate("Ombrix", "Invalid content in \"%1\".")
                                .arg(QDir::toNativeSeparators(indexPath)));
    }
    return true;
}

// Joins both views of one entry: the element is saved as text into the record, the info supplies
// the values that are looked up by key.
struct IndexEntry
{
    QDomElement element; // its PackageUpdate element in the document
    ZelUpdater::UpdateInfo info; // as the index reader takes it
};

// The entries of the index, read by the index reader, each beside its element in the document (the
// entry's own text is carried on as it stands). Throws Ombrix::Error when the reader refuses the index
// or an entry of it: a name, version or file that is not a plain file name, say.
QVector<IndexEntry> readEntries(const QDomDocument &document, const QString &indexPath)
{
    ZelUpdater::UpdatesInfo index;
    index.setFileName(indexPath);
    index.setCompletenessRequired(false);
    index.parseFile();
    if (!index.isValid())
        throw Ombrix::Error(
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(indexPath), index.errorString()));

    QVector<IndexEntry> entries;
    const QDomElement root = document.documentElement();
    for (QDomElement element = root.firstChildElement(QStringLiteral("PackageUpdate")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("PackageUpdate"))) {
        // The name later becomes the component's directory name, so it is checked before any path
        // is built from it.
        ensurePlainSegment(indexEntryName(element), QStringLiteral("component name"), indexPath);
        // The current size is the position of this entry in the reader's list. This pairing holds
        // only if the reader kept every entry, so the counts are compared before the list is
        // returned.
        entries.append({element, index.updateInfo(entries.size())});
    }
    // The reader leaves out, in document order, only the entries it refuses.
    if (entries.size() != index.updateInfoCount()) {
        throw Ombrix::Error(
            QStringLiteral("An entry of \"%1\" names a version or file that is not a plain file name.")
                .arg(QDir::toNativeSeparators(indexPath)));
    }
    return entries;
}

} // namespace

// Judges by the name alone and does not open the file. Its single-argument form lets it serve as
// the predicate for std::all_of below.
bool isArchiveOrChecksum(const QString &fileName)
{
    if (fileName.endsWith(QLatin1String(".sha1")))
        return true;
    const QStringList types = Ombrix::ArchiveFactory::supportedTypes();
    for (const QString &type : types) {
        if (fileName.endsWith(type))
            return true;
    }
    return false;
}

PackageInfoVector createListOfRepositoryPackages(const QStringList &repositoryDirectories,
                                                 QStringList *packagesToFilter, FilterType filterType)
{
    qDebug() << "Collecting information about available repository packages...";
    const bool ignoreInvalid = processArgumentsContain(QStringLiteral("--ignore-invalid-repositories"));
    // A null filter pointer counts as an empty list.
    const QStringList filter = packagesToFilter ? *packagesToFilter : QStringList();

    PackageInfoVector result;
    for (const QString &repositoryPath : repositoryDirectories) {
        const QFileInfo repository(repositoryPath);
        qDebug() << "Process repository" << repository.fileName();
        const QString indexPath = QStringLiteral("%1/Updates.xml").arg(repositoryPath);
        QDomDocument document;
        if (!readIndex(repository, indexPath, ignoreInvalid, &document))
            continue;

        const QDomElement root = document.documentElement();
        // Both elements directly under the root mean that the metadata is described for the
        // repository as a whole, so no archive is looked up per component.
        const bool unified = !root.firstChildElement(QStringLiteral("SHA1")).isNull()
            && !root.firstChildElement(QStringLiteral("MetadataName")).isNull();
        const QVector<IndexEntry> entries = readEntries(document, indexPath);
        for (const IndexEntry &entry : entries) {
            const QVariantHash &data = entry.info.data;
            const QString name = data.value(QStringLiteral("Name")).toString();
            // An entry without a version is passed over silently, as if it were filtered out.
            if (isFiltered(name, filter, filterType) || !data.contains(QStringLiteral("Version")))
                continue;

            PackageInfo info;
            info.name = name;
            info.version = data.value(QStringLiteral("Version")).toString();
            // Must come before the metadata lookup and the archive lists, which both put the
            // version at the start of a file name.
            ensurePlainPrefix(info.version, QStringLiteral("version"), indexPath);
            info.directory = QStringLiteral("%1/%2").arg(repositoryPath, info.name);

            // Without a SHA1 value the entry is not searched for a metadata archive, and the
            // record's field stays as it was created.
            if (!unified && data.contains(QStringLiteral("SHA1"))) {
                info.metadataArchive = findMetadataArchive(info, repositoryPath);
                if (info.metadataArchive.isEmpty()) {
                    const QStringList files = QDir(info.directory).entryList(QDir::Files, QDir::Unsorted);
                    // True for an empty list as well, so a component directory that is missing or
                    // has no files counts as holding only archives. Any other file is taken as a
                    // sign of unpacked metadata and prevents the error.
                    const bool onlyArchives = std::all_of(files.cbegin(), files.cend(), isArchiveOrChecksum);
                    if (onlyArchives && ZelUpdater::UpdatesInfo::hasMetaFiles(entry.info)) {
                        throw Ombrix::Error(
                            QStringLiteral(
                                "Could not find metadata archive for component %1 %2 in repository %3.")
                                .arg(info.name, info.version, repositoryPath));
                    }
                }
            }
            readEntryLists(entry.info, &info, indexPath);
            // Saves the entry's element from the document, not the values read from it, so child
            // elements this code does not look at are kept too.
            QTextStream stream(&info.updateElement);
            entry.element.save(stream, 0);
            mergePackage(&result, info);
        }
    }
    return result;
}

} // namespace OmbrixTools
