#include "repositorypackages.h"

#include "archivefactory.h"
#include "buildutils.h"
#include "errors.h"
#include "globals.h"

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

const QStringList &metaElements()
{
    static const QStringList elements {QStringLiteral("Script"), QStringLiteral("Licenses"),
                                       QStringLiteral("UserInterfaces"), QStringLiteral("Translations")};
    return elements;
}

bool isFiltered(const QString &name, const QStringList &filter, FilterType filterType)
{
    if (filterType == Exclude)
        return filter.contains(name);
    return !filter.contains(name);
}

bool hasMetaElement(const QDomElement &entry)
{
    for (QDomElement child = entry.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (metaElements().contains(child.tagName()))
            return true;
    }
    return false;
}

// The component's own metadata archive, or an empty text when its metadata lies unpacked in its
// directory or it has none.
QString findMetadataArchive(const PackageInfo &info, const QString &repository)
{
    const QString inDirectory
        = QStringLiteral("%1/%3%2").arg(info.directory, QStringLiteral("meta.7z"), info.version);
    if (QFileInfo::exists(inDirectory))
        return inDirectory;
    const QString beside
        = QStringLiteral("%1/%2-%3-%4").arg(repository, info.name, info.version, QStringLiteral("meta.7z"));
    if (QFileInfo::exists(beside))
        return beside;
    return QString();
}

void readEntryLists(const QDomElement &entry, PackageInfo *info, const QString &indexPath)
{
    for (QDomElement child = entry.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("Dependencies")) {
            info->dependencies = child.text().split(Ombrix::commaRegExp(), Qt::SkipEmptyParts);
        } else if (child.tagName() == QLatin1String("DownloadableArchives")) {
            const QStringList archives = child.text().split(Ombrix::commaRegExp(), Qt::SkipEmptyParts);
            for (const QString &archive : archives) {
                ensurePlainSegment(info->version + archive, QStringLiteral("archive name"), indexPath);
                info->archiveFiles.append(
                    QStringLiteral("%1/%3%2").arg(info->directory, archive, info->version));
                info->archiveFiles.append(
                    QStringLiteral("%1/%3%2.sha1").arg(info->directory, archive, info->version));
            }
        }
    }
}

void mergePackage(PackageInfoVector *result, const PackageInfo &info)
{
    for (int i = 0; i < result->size(); ++i) {
        if (result->at(i).name != info.name)
            continue;
        if (compareVersions(info.version, result->at(i).version) > 0) {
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
    if (document->documentElement().tagName() != QLatin1String("Updates")) {
        throw Ombrix::Error(QCoreApplication::translate("Ombrix", "Invalid content in \"%1\".")
                                .arg(QDir::toNativeSeparators(indexPath)));
    }
    return true;
}

} // namespace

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
        const bool unified = !root.firstChildElement(QStringLiteral("SHA1")).isNull()
            && !root.firstChildElement(QStringLiteral("MetadataName")).isNull();
        for (QDomElement entry = root.firstChildElement(); !entry.isNull();
             entry = entry.nextSiblingElement()) {
            if (entry.tagName() != QLatin1String("PackageUpdate"))
                continue;
            const QDomElement name = entry.firstChildElement(QStringLiteral("Name"));
            if (name.isNull() || isFiltered(name.text(), filter, filterType))
                continue;
            const QDomElement version = entry.firstChildElement(QStringLiteral("Version"));
            if (version.isNull())
                continue;

            PackageInfo info;
            info.name = name.text();
            info.version = version.text();
            ensurePlainSegment(info.name, QStringLiteral("component name"), indexPath);
            ensurePlainPrefix(info.version, QStringLiteral("version"), indexPath);
            info.directory = QStringLiteral("%1/%2").arg(repositoryPath, info.name);

            if (!unified && !entry.firstChildElement(QStringLiteral("SHA1")).isNull()) {
                info.metadataArchive = findMetadataArchive(info, repositoryPath);
                if (info.metadataArchive.isEmpty()) {
                    const QStringList files = QDir(info.directory).entryList(QDir::Files, QDir::Unsorted);
                    const bool onlyArchives = std::all_of(files.cbegin(), files.cend(), isArchiveOrChecksum);
                    if (onlyArchives && hasMetaElement(entry)) {
                        throw Ombrix::Error(
                            QStringLiteral(
                                "Could not find metadata archive for component %1 %2 in repository %3.")
                                .arg(info.name, info.version, repositoryPath));
                    }
                }
            }
            readEntryLists(entry, &info, indexPath);
            QTextStream stream(&info.updateElement);
            entry.save(stream, 0);
            mergePackage(&result, info);
        }
    }
    return result;
}

} // namespace OmbrixTools
