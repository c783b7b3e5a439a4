/*
 * Builds a metadata directory: one subdirectory per component and the Updates.xml index that
 * describes them. copyMetaData drives it. It picks the index to extend, takes each package by one
 * of three routes (extract its metadata archive, copy its cached files, or process its
 * package.xml), and then unpacks the united archives. The helpers share one QDomDocument and its
 * root element, which collect the PackageUpdate entries. The index is checked and written last, so
 * an error thrown earlier leaves no new index, though files already copied or extracted stay in
 * the target.
 */
#include "offlinemetadata.h"

#include "archivefactory.h"
#include "buildutils.h"
#include "errors.h"
#include "fileutils.h"
#include "repositorypackages.h"
#include "scriptcheck.h"
#include "updatesinfo.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

namespace OmbrixTools {

namespace {

// Wraps a script in a function that is called at once, so the check runs it with its declarations
// kept local. The prefix has no line break, so line numbers in the wrapped text equal those in the
// script file.
const QString scScriptPrefix = QStringLiteral("(function() {");
// The leading semicolon ends a last statement written without one. The test then throws when the
// script defines no Component.
const QString scScriptSuffix
    = QStringLiteral(";    if (typeof Component == \"undefined\")        throw \"Missing Component "
                     "constructor. Please check your script.\";})();");

// The modification time of the path itself, not of a link's target. Throws Ombrix::Error.
timespec modificationTime(const QString &path)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        throw Ombrix::Error(
            QStringLiteral("Cannot read the modification time of \"%1\": %2")
                .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(strerror(errno))));
    }
    return status.st_mtim;
}

// Throws Ombrix::Error.
void setModificationTime(const QString &path, const timespec &time)
{
    // The first element is the access time, which UTIME_OMIT leaves alone; the second is the
    // modification time.
    const timespec times[2] = {{0, UTIME_OMIT}, time};
    // AT_SYMLINK_NOFOLLOW matches the lstat in modificationTime: for a link, both read and write
    // the link's own time.
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) != 0) {
        throw Ombrix::Error(
            QStringLiteral("Cannot set the modification time of \"%1\": %2")
                .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(strerror(errno))));
    }
}

// Copies source to target, and the copy is no newer than its source: metadata archives made of
// copies are then the same on every build. False, with the reason in *error, where the copy fails;
// throws Ombrix::Error where the time cannot be carried over.
bool copyKeepingTime(const QString &source, const QString &target, QString *error = nullptr)
{
    QFile file(source);
    // QFile::copy does not overwrite, so an existing target also ends here with false.
    if (!file.copy(target)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    // Has to follow the copy, because writing the target gives it the current time.
    setModificationTime(target, modificationTime(source));
    return true;
}

// A component directory made here would carry the moment of the build into its metadata archive, and
// every rebuild would give another archive and checksum. It gets the newest time of the input it was
// made from and of what it holds instead. Throws Ombrix::Error.
void settleDirectoryTime(const QString &directory, const QString &input)
{
    // Starting from the input gives a directory without entries a time that does not depend on the
    // build.
    timespec newest = modificationTime(input);
    // Looks at direct entries only. System brings in dangling links too, which modificationTime
    // can read because it does not follow them.
    const QStringList names = QDir(directory).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &name : names) {
        const timespec time = modificationTime(directory + QLatin1Char('/') + name);
        // Nanoseconds decide only between equal seconds: 10 s 5 ns is newer than 10 s 3 ns, but
        // older than 11 s 0 ns.
        if (time.tv_sec > newest.tv_sec || (time.tv_sec == newest.tv_sec && time.tv_nsec > newest.tv_nsec))
            newest = time;
    }
    // Adding or removing an entry changes the directory's own time, so call this only after the
    // last file is in place.
    setModificationTime(directory, newest);
}

// Picks the handler by the path and hands its ownership to the caller. The result is never null,
// and the function text serves the error message only.
std::unique_ptr<Ombrix::AbstractArchive> archiveFor(const QString &path, const QString &function)
{
    std::unique_ptr<Ombrix::AbstractArchive> archive(Ombrix::ArchiveFactory::instance().create(path));
    if (!archive) {
        throw Ombrix::Error(QStringLiteral("Could not create handler object for archive \"%1\": \"%2\".")
                                .arg(path, function));
    }
    return archive;
}

// Why the archive's members cannot become metadata; empty when every member lies strictly below
// "{name}/" (the directory itself only as a directory), or, for an empty name (an archive of several
// components), below some directory named by a plain segment, and no member's name holds a control
// character (a resource project cannot list such a file).
QString refusedMembers(const QVector<Ombrix::ArchiveEntry> &entries, const QString &name)
{
    for (const Ombrix::ArchiveEntry &entry : entries) {
        if (Ombrix::hasControlCharacter(entry.path)) {
            return QStringLiteral("Entry \"%1\" has a control character in its name.")
                .arg(Ombrix::shownControlCharacters(entry.path));
        }
        // Dot segments are resolved before the comparison: for the name "a", the member "a/../b/x"
        // becomes "b/x" and is refused because its first segment is "b".
        const QString path = QDir::cleanPath(entry.path);
        const QString first = path.section(QLatin1Char('/'), 0, 0);
        // A link does not count as a directory, so an archive cannot supply a link in place of the
        // component directory.
        const bool isDirectory = entry.isDirectory && !entry.isSymbolicLink;
        // With the name "a", "a/x" passes and so does a directory "a". A file "a" is refused: it
        // has no slash, so first equals path, and it is no directory.
        if (QDir::isAbsolutePath(path) || !Ombrix::isPlainPathSegment(first)
            || (!name.isEmpty() && first != name) || (first == path && !isDirectory)) {
            return name.isEmpty()
                ? QStringLiteral("The archive holds entries outside its component directories.")
                : QStringLiteral("The archive holds entries outside the directory \"%1/\".").arg(name);
        }
    }
    return QString();
}

// Whether the path is a directory, no link.
bool isPlainDirectory(const QString &path)
{
    const QFileInfo info(path);
    // isDir follows links, so a link to a directory is recognised only by the second test.
    return info.isDir() && !info.isSymLink();
}

// Extracts a metadata archive into target, refusing one that holds anything outside its directories.
void extractMetadataArchive(const QString &archivePath, const QString &name, const QString &target)
{
    const std::unique_ptr<Ombrix::AbstractArchive> archive = archiveFor(
        archivePath,
        QStringLiteral(
            "void OmbrixTools::copyMetaData(const QString&, const QString&, const PackageInfoVector&, "
            "const QString&, const QString&, const QStringList&)"));
    // Builds the error without throwing it; each caller writes the throw itself.
    const auto fail = [&archivePath](const QString &reason) {
        return Ombrix::Error(QStringLiteral("Could not extract archive \"%1\": %2")
                                 .arg(QDir::toNativeSeparators(archivePath), reason));
    };
    if (!archive->open(QIODevice::ReadOnly))
        throw fail(archive->errorString());
    // The member list is judged before extract runs, so a refused archive writes nothing into the
    // target.
    const QString refused = refusedMembers(archive->list(), name);
    if (!refused.isEmpty())
        throw fail(refused);
    if (!archive->extract(target))
        throw fail(archive->errorString());
    // An archive without members passes refusedMembers, so a component directory that did not come
    // into being is noticed here.
    if (!name.isEmpty() && !isPlainDirectory(target + QLatin1Char('/') + name))
        throw fail(QStringLiteral("The component's directory \"%1\" is not a directory.").arg(name));
}

// Copies the files directly in the cached directory, leaving out archives and checksums. The
// component's target directory is created by copyWithException with the first file, so it may not
// exist afterwards if there was nothing to copy.
void copyCachedFiles(const PackageInfo &info, const QString &target)
{
    const QStringList files = QDir(info.directory).entryList(QDir::Files, QDir::Unsorted);
    for (const QString &file : files) {
        if (!isArchiveOrChecksum(file)) {
            copyWithException(info.directory + QLatin1Char('/') + file,
                              QStringLiteral("%1/%2/%3").arg(target, info.name, file),
                              QStringLiteral("cached metadata"));
        }
    }
}

void restoreUpdateElement(QDomDocument &document, QDomElement &root, const PackageInfo &info)
{
    QDomDocument entry;
    // The stored element is text, so it is parsed in a document of its own first.
    if (!parseXml(info.updateElement.toUtf8(), &entry)) {
        throw Ombrix::Error(
            QStringLiteral("Cannot restore \"PackageUpdate\" description for node %1").arg(info.name));
    }
    // A node belongs to the document that created it; importNode makes a deep copy that the index
    // can own.
    root.appendChild(document.importNode(entry.documentElement(), true));
}

// Uses a text node, so characters such as "<" and "&" are escaped when the document is written.
QDomElement textElement(QDomDocument &document, const QString &tag, const QString &text)
{
    QDomElement element = document.createElement(tag);
    element.appendChild(document.createTextNode(text));
    return element;
}

// A copy of the element with its attributes and its whole text as one text child.
QDomElement flatCopy(QDomDocument &document, const QDomElement &source)
{
    // text() joins the text of nested elements and drops their tags: an element holding
    // "b<c>d</c>" becomes one holding "bd".
    QDomElement element = textElement(document, source.tagName(), source.text());
    const QDomNamedNodeMap attributes = source.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        element.setAttribute(attribute.name(), attribute.value());
    }
    return element;
}

// Treats the text of each childNode element, or its attribute if one is named, as a wildcard
// pattern over the package's meta directory. Copies the matches and returns their names in the
// order copied. A file matched by two elements stops the build, since copyWithException refuses an
// existing target.
QStringList copyFilesFromNode(const QString &parentNode, const QString &childNode, const QString &attribute,
                              const QString &kind, const QDomNode &package, const PackageInfo &info,
                              const QString &targetDir)
{
    QStringList copied;
    // If the parent element is absent, the null element has no child nodes, so the loop is skipped
    // and the result is empty.
    const QDomNodeList nodes = package.firstChildElement(parentNode).childNodes();
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomNode node = nodes.at(i);
        // This also passes over the white space and comments between the elements.
        if (node.nodeName() != childNode)
            continue;
        const QString pattern
            = attribute.isEmpty() ? node.toElement().text() : node.toElement().attribute(attribute);
        const QString metaDir = info.directory + QLatin1String("/meta");
        const QStringList matches
            = QDir(metaDir).entryList(QStringList(pattern), QDir::Files, QDir::Unsorted);
        // A pattern without a match is an error, so the index does not name files that were not
        // copied.
        if (matches.isEmpty()) {
            throw Ombrix::Error(
                QStringLiteral("Cannot find any %1 matching \"%2\" while copying %1 of \"%3\".")
                    .arg(kind, pattern, info.name));
        }
        for (const QString &file : matches) {
            copyWithException(QStringLiteral("%1/meta/%2").arg(info.directory, file),
                              QStringLiteral("%1/%2/%3").arg(targetDir, info.name, file), kind);
            copied.append(file);
        }
    }
    return copied;
}

// Adds the size of a file or directory tree (links counted as themselves) to both sums; an archive
// counts with its own size as compressed and its members' sizes as uncompressed.
void addSizes(const QFileInfo &entry, quint64 *compressed, quint64 *uncompressed)
{
    if (entry.isDir()) {
        // Archives inside a directory are not opened: they add their own size to both sums, like
        // other files.
        for (QDirIterator it(entry.filePath(), QDirIterator::Subdirectories); it.hasNext();) {
            it.next();
            const quint64 size = quint64(Ombrix::fileSize(it.fileInfo()));
            *compressed += size;
            *uncompressed += size;
        }
        return;
    }
    // For an archive of 10 bytes with members of 15 and 20, compressed grows by 10 and
    // uncompressed by 35. Without a handler, or if the file cannot be opened or is not supported,
    // it counts as a plain file and adds 10 to both.
    std::unique_ptr<Ombrix::AbstractArchive> archive(
        Ombrix::ArchiveFactory::instance().create(entry.filePath()));
    if (archive && archive->open(QIODevice::ReadOnly) && archive->isSupported()) {
        *compressed += quint64(entry.size());
        const QVector<Ombrix::ArchiveEntry> members = archive->list();
        for (const Ombrix::ArchiveEntry &member : members)
            *uncompressed += member.uncompressedSize;
        return;
    }
    const quint64 size = quint64(Ombrix::fileSize(entry));
    *compressed += size;
    *uncompressed += size;
}

QDomElement updateFileElement(QDomDocument &document, const QString &dataDir, const QString &name)
{
    const QDir packageData(QStringLiteral("%1/%2/data").arg(dataDir, name));
    QFileInfoList entries;
    // A component with a data subdirectory is measured by what that holds. Otherwise only the
    // files directly in the component's directory count, and if that is missing too, both sizes
    // are 0.
    if (packageData.exists()) {
        entries = packageData.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
    } else {
        entries = QDir(QStringLiteral("%1/%2").arg(dataDir, name)).entryInfoList(QDir::Files, QDir::Unsorted);
    }
    qDebug() << "calculate size of directory" << packageData.absolutePath();
    quint64 compressed = 0;
    quint64 uncompressed = 0;
    for (const QFileInfo &entry : qAsConst(entries))
        addSizes(entry, &compressed, &uncompressed);

    QDomElement updateFile = document.createElement(QStringLiteral("UpdateFile"));
    updateFile.setAttribute(QStringLiteral("UncompressedSize"), QString::number(uncompressed));
    updateFile.setAttribute(QStringLiteral("CompressedSize"), QString::number(compressed));
    updateFile.setAttribute(QStringLiteral("OS"), QStringLiteral("Any"));
    return updateFile;
}

// Opening and parsing fail with separate messages; the parse error also gives the position and the
// component's name.
QDomDocument readDescription(const QString &path, const QString &name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Ombrix::Error(QStringLiteral("Cannot open file \"%1\" for reading: %2")
                                .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    QDomDocument description;
    QString error;
    int line = 0;
    int column = 0;
    if (!parseXml(file.readAll(), &description, &error, &line, &column)) {
        throw Ombrix::Error(QStringLiteral("Cannot parse \"%1\": line: %2, column: %3: %4 (%5)")
                                .arg(QDir::toNativeSeparators(path))
                                .arg(line)
                                .arg(column)
                                .arg(error, name));
    }
    return description;
}

// Copies the description's elements into the new entry and returns the names of those that occurred.
QSet<QString> copyDescriptionElements(QDomDocument &document, QDomElement &update, const QDomElement &package)
{
    // Presence of these names steers the caller: it rejects excluded pairs and supplies a
    // DisplayName or DownloadableArchives that is missing. They are copied like other elements as
    // well.
    static const QStringList noticed {QStringLiteral("Default"), QStringLiteral("Virtual"),
                                      QStringLiteral("DisplayName"), QStringLiteral("DownloadableArchives"),
                                      QStringLiteral("Checkable")};
    // The caller adds these itself, so copying them here would give the entry duplicates. Licenses
    // and Operations also need their child elements, which flatCopy would drop.
    static const QStringList notCopied {QStringLiteral("UserInterfaces"), QStringLiteral("Translations"),
                                        QStringLiteral("Licenses"), QStringLiteral("Name"),
                                        QStringLiteral("Operations")};
    QSet<QString> found;
    const QDomNodeList nodes = package.childNodes();
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomNode node = nodes.at(i);
        if (noticed.contains(node.nodeName()))
            found.insert(node.nodeName());
        if (node.isComment() || notCopied.contains(node.nodeName()))
            continue;
        // Nodes other than elements, such as the white space between them, are imported without
        // children.
        if (node.isElement())
            update.appendChild(flatCopy(document, node.toElement()));
        else
            update.appendChild(document.importNode(node, false));
    }
    return found;
}

void appendDownloadableArchives(QDomDocument &document, QDomElement &update, const PackageInfo &info)
{
    QStringList names;
    // Stored file names begin with the version, which is cut off by length: with version "1.0",
    // "1.0data.7z" is listed as "data.7z". Checksum files are left out.
    for (const QString &file : info.archiveFiles) {
        if (!file.endsWith(QLatin1String(".sha1"), Qt::CaseInsensitive))
            names.append(QFileInfo(file).fileName().mid(info.version.size()));
    }
    update.appendChild(
        textElement(document, QStringLiteral("DownloadableArchives"), names.join(QLatin1Char(','))));
}

void copyTranslatedLicenses(const PackageInfo &info, const QStringList &translations,
                            const QStringList &licenses, const QString &targetDir)
{
    for (const QString &translation : translations) {
        for (const QString &license : licenses) {
            const QFileInfo licenseInfo(license);
            // The license "license.txt" and the translation "de.qm" give "license_de.txt".
            // QString::arg fills the lowest marker first, so numbering from 2 works.
            const QString file = QStringLiteral("%2_%3.%4")
                                     .arg(licenseInfo.baseName(), QFileInfo(translation).baseName(),
                                          licenseInfo.completeSuffix());
            const QString source = QStringLiteral("%1/meta/%2").arg(info.directory, file);
            const QString target = QStringLiteral("%1/%2/%3").arg(targetDir, info.name, file);
            // The result is ignored because not every license has a text for every language; a
            // time that cannot be carried over still throws.
            copyKeepingTime(source, target); // optional
        }
    }
}

void writePackageDirectoryEntry(QDomDocument &document, QDomElement &root, const PackageInfo &info,
                                const QString &dataDir, const QString &targetDir)
{
    // Created even if no file will be copied, because copyMetaData reads and sets this directory's
    // time afterwards.
    if (!QDir(targetDir).mkpath(info.name))
        throw Ombrix::Error(QStringLiteral("Cannot create directory \"%1\".").arg(info.name));

    const QString descriptionPath = QStringLiteral("%1/meta/package.xml").arg(info.directory);
    qDebug() << "Copy meta data for package" << info.name << "using" << descriptionPath;
    const QDomDocument description = readDescription(descriptionPath, info.name);
    QDomElement package = description.documentElement();
    // With another root element, package becomes null and yields no children, so the entry is made
    // only from what info and the data directory supply.
    if (package.tagName() != QLatin1String("Package"))
        package = QDomElement();

    QDomElement update = document.createElement(QStringLiteral("PackageUpdate"));
    update.appendChild(textElement(document, QStringLiteral("Name"), info.name));
    const QSet<QString> found = copyDescriptionElements(document, update, package);
    const QString nativePath = QDir::toNativeSeparators(descriptionPath);
    // Only the presence of the elements counts, not their values: a Default of "false" beside a
    // Virtual is refused too.
    if (found.contains(QStringLiteral("Default")) && found.contains(QStringLiteral("Virtual"))) {
        throw Ombrix::Error(
            QStringLiteral("Error: <Default> and <Virtual> elements are mutually exclusive in file \"%1\".")
                .arg(nativePath));
    }
    if (found.contains(QStringLiteral("Default")) && found.contains(QStringLiteral("Checkable"))) {
        throw Ombrix::Error(
            QStringLiteral("Error: <Default> and <Checkable>elements are mutually exclusive in file \"%1\".")
                .arg(nativePath));
    }
    if (!found.contains(QStringLiteral("DisplayName"))) {
        qWarning() << "No DisplayName tag found at" << info.name << ", using component Name instead.";
        update.appendChild(textElement(document, QStringLiteral("DisplayName"), info.name));
    }
    update.appendChild(updateFileElement(document, dataDir, info.name));
    if (info.writeContentChecksum)
        update.appendChild(textElement(document, QStringLiteral("ContentSha1"), info.contentChecksum));
    // QDom elements are handles to shared nodes, so what is appended to update below still ends up
    // in the index.
    root.appendChild(update);

    bool scriptsChangeArchives = false;
    // Has to run before the next test, which needs to know whether a script changes the archive
    // list.
    copyScriptFiles(package.childNodes(), info, &scriptsChangeArchives, targetDir);
    // The list is generated only when neither the description nor a script takes charge of it.
    if (!found.contains(QStringLiteral("DownloadableArchives")) && !scriptsChangeArchives
        && !info.archiveFiles.isEmpty())
        appendDownloadableArchives(document, update, info);

    const QStringList userInterfaces
        = copyFilesFromNode(QStringLiteral("UserInterfaces"), QStringLiteral("UserInterface"), QString(),
                            QStringLiteral("user interface"), package, info, targetDir);
    // The index gets the names of the files found, joined by commas, instead of the patterns from
    // the description.
    if (!userInterfaces.isEmpty())
        update.appendChild(
            textElement(document, QStringLiteral("UserInterfaces"), userInterfaces.join(QLatin1Char(','))));

    QStringList translations;
    // With this option the list stays empty, so copyTranslatedLicenses copies nothing either.
    if (!processArgumentsContain(QStringLiteral("--ignore-translations"))) {
        translations = copyFilesFromNode(QStringLiteral("Translations"), QStringLiteral("Translation"),
                                         QString(), QStringLiteral("translation"), package, info, targetDir);
        if (!translations.isEmpty())
            update.appendChild(
                textElement(document, QStringLiteral("Translations"), translations.join(QLatin1Char(','))));
    }

    const QStringList licenses
        = copyFilesFromNode(QStringLiteral("Licenses"), QStringLiteral("License"), QStringLiteral("file"),
                            QStringLiteral("license"), package, info, targetDir);
    if (!licenses.isEmpty()) {
        copyTranslatedLicenses(info, translations, licenses, targetDir);
        // Imported with its children, whose file attributes ensureDistinctLicenseFiles reads
        // later.
        update.appendChild(document.importNode(package.firstChildElement(QStringLiteral("Licenses")), true));
    }
    const QDomElement operations = package.firstChildElement(QStringLiteral("Operations"));
    if (!operations.isNull())
        update.appendChild(document.importNode(operations, true));
}

// The names of the entries the index reader accepts in the index at path; empty when it is not valid.
QSet<QString> acceptedEntries(const QString &path, bool *valid)
{
    ZelUpdater::UpdatesInfo index;
    index.setFileName(path);
    index.setCompletenessRequired(false);
    index.parseFile();
    QSet<QString> names;
    for (const ZelUpdater::UpdateInfo &entry : index.updatesInfo())
        names.insert(entry.data.value(QStringLiteral("Name")).toString());
    *valid = index.isValid();
    return names;
}

// The index to extend: the data directory's own when the index reader accepts it (without the entries
// of the components written now, nor those the reader refuses), else a new one.
QDomElement startIndex(QDomDocument &document, const QString &dataDir, const PackageInfoVector &packages,
                       const QString &appName, const QString &appVersion)
{
    const QString path = QDir(dataDir).absoluteFilePath(QStringLiteral("Updates.xml"));
    bool valid = false;
    QSet<QString> kept = acceptedEntries(path, &valid);
    // An old entry of a component written now would stand beside the new one. If the index accepts
    // A, B and C and B is written now, A and C are kept.
    for (const PackageInfo &info : packages)
        kept.remove(info.name);
    if (valid && parseXmlFile(path, &document)) {
        QDomElement root = document.documentElement();
        for (QDomNode node = root.lastChild(); !node.isNull();) {
            // Fetched before the removal, because a removed node no longer has siblings.
            const QDomNode previous = node.previousSibling();
            // Elements other than PackageUpdate stay, so an extended index keeps its application
            // name and version, and appName and appVersion serve a new index only.
            if (node.nodeName() == QLatin1String("PackageUpdate")
                && !kept.contains(indexEntryName(node.toElement()))) {
                root.removeChild(node);
            }
            node = previous;
        }
        return root;
    }
    // Starts afresh, whatever a refused index may have left in the document. The new root is not
    // attached here; copyMetaData does that before writing.
    document = QDomDocument();
    QDomElement root = document.createElement(QStringLiteral("Updates"));
    root.appendChild(textElement(document, QStringLiteral("ApplicationName"), appName));
    root.appendChild(textElement(document, QStringLiteral("ApplicationVersion"), appVersion));
    root.appendChild(textElement(document, QStringLiteral("Checksum"), QStringLiteral("true")));
    return root;
}

// The installer writes every component's license files into one directory of the target, named as
// the index names them, so one name in two components would leave one text for both.
void ensureDistinctLicenseFiles(const QDomElement &root)
{
    QHash<QString, QString> owners; // license file name to the component that names it first
    for (QDomElement entry = root.firstChildElement(QStringLiteral("PackageUpdate")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("PackageUpdate"))) {
        const QString component = indexEntryName(entry);
        for (QDomElement licenses = entry.firstChildElement(QStringLiteral("Licenses")); !licenses.isNull();
             licenses = licenses.nextSiblingElement(QStringLiteral("Licenses"))) {
            for (QDomElement license = licenses.firstChildElement(QStringLiteral("License"));
                 !license.isNull(); license = license.nextSiblingElement(QStringLiteral("License"))) {
                const QString file = license.attribute(QStringLiteral("file"));
                if (file.isEmpty())
                    continue; // names no file, so it writes none
                // A name not seen before falls back to the current component, so it passes; a
                // component may also repeat its own file name.
                const QString owner = owners.value(file, component);
                if (owner != component) {
                    throw Ombrix::Error(
                        QStringLiteral("The components \"%1\" and \"%2\" both have the license file "
                                       "\"%3\"; license files of different components need distinct names.")
                            .arg(owner, component, file));
                }
                owners.insert(file, component);
            }
        }
    }
}

} // namespace

// Puts the current directory in front without cleaning the result: "out" in "/build" gives
// "/build/out", and ".." segments stay.
QString makePathAbsolute(const QString &path)
{
    if (QFileInfo(path).isRelative())
        return QDir::currentPath() + QLatin1Char('/') + path;
    return path;
}

// Creates the target's directory if needed and turns a failed copy into an error. A failure to
// carry over the time throws its own message from copyKeepingTime.
void copyWithException(const QString &source, const QString &target, const QString &kind)
{
    qDebug() << "Copying associated" << kind << "file" << source;
    const QFileInfo targetInfo(target);
    if (!targetInfo.dir().exists())
        Ombrix::mkpath(targetInfo.absolutePath());
    QString error;
    if (!copyKeepingTime(source, target, &error)) {
        qDebug() << "failed!";
        throw Ombrix::Error(
            QStringLiteral("Cannot copy the %1 file from \"%2\" to \"%3\": %4")
                .arg(kind, QDir::toNativeSeparators(source), QDir::toNativeSeparators(target),
                     QFileInfo::exists(target) ? QStringLiteral("Target already exist.") : error));
    }
    qDebug() << "done.";
}

// Checks each Script file and then copies it. The flag is only ever set to true, so the caller has
// to initialise it to false.
void copyScriptFiles(const QDomNodeList &childNodes, const PackageInfo &info, bool *scriptsChangeArchives,
                     const QString &targetDir)
{
    for (int i = 0; i < childNodes.count(); ++i) {
        const QDomNode node = childNodes.at(i);
        if (node.nodeName() != QLatin1String("Script"))
            continue;
        const QString script = node.toElement().text();
        if (script.isEmpty())
            continue;
        const QString path = QStringLiteral("%1/meta/%2").arg(info.directory, script);
        // The name becomes part of both the source and the target path, so it is checked before
        // either is used.
        ensurePlainSegment(script, QStringLiteral("script"), path);

        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            throw Ombrix::Error(QStringLiteral("Cannot open component script at \"%1\".")
                                    .arg(QDir::toNativeSeparators(path)));
        const QString wrapped = scScriptPrefix + QString::fromUtf8(file.readAll()) + scScriptSuffix;
        file.close();
        // A plain text search, so a mention in a comment or a string counts as well.
        if (wrapped.contains(QLatin1String("addDownloadableArchive"))
            || wrapped.contains(QLatin1String("removeDownloadableArchive"))) {
            *scriptsChangeArchives = true;
        }
        // An empty result means the script passed. The wrapping serves this check only; the file
        // is copied as it is.
        const QString error = checkComponentScript(wrapped, path);
        if (!error.isEmpty()) {
            throw Ombrix::Error(QStringLiteral("Exception while loading component script at \"%1\": %2")
                                    .arg(QDir::toNativeSeparators(path), error));
        }
        copyWithException(path, QStringLiteral("%1/%2/%3").arg(targetDir, info.name, script),
                          QStringLiteral("script"));
    }
}

// Relative target paths are taken from the current directory. Each package contributes exactly one
// entry to the index, while the united archives contribute files only.
void copyMetaData(const QString &targetDir, const QString &dataDir, const PackageInfoVector &packages,
                  const QString &appName, const QString &appVersion, const QStringList &uniteMetadatas)
{
    const QString target = makePathAbsolute(targetDir);
    if (!QFileInfo::exists(target))
        Ombrix::mkpath(target);

    QDomDocument document;
    QDomElement root = startIndex(document, dataDir, packages, appName, appVersion);

    for (const PackageInfo &info : packages) {
        // Comes first in the loop because the name is joined to the target path on every route.
        ensurePlainSegment(info.name, QStringLiteral("component name"), info.directory);
        const QString directory = target + QLatin1Char('/') + info.name;
        if (!info.metadataArchive.isEmpty()) {
            extractMetadataArchive(info.metadataArchive, info.name, target);
        } else if (info.updateElement.isEmpty()) {
            writePackageDirectoryEntry(document, root, info, QFileInfo(dataDir).absoluteFilePath(), target);
            // Runs after the entry is written, when scripts, forms, translations and licenses have
            // all been copied.
            settleDirectoryTime(directory, info.directory + QLatin1String("/meta/package.xml"));
            // writePackageDirectoryEntry has appended the entry itself; going on would add a
            // second one from updateElement, which is empty here.
            continue;
        } else {
            copyCachedFiles(info, target);
            // copyCachedFiles may have found nothing to copy, and reading the time of a missing
            // directory would throw.
            if (QFileInfo::exists(directory))
                settleDirectoryTime(directory, info.directory);
        }
        restoreUpdateElement(document, root, info);
    }

    // The empty name lets an archive hold several component directories. A relative path is taken
    // from dataDir.
    for (const QString &unite : uniteMetadatas)
        extractMetadataArchive(QDir(dataDir).absoluteFilePath(unite), QString(), target);

    // Only a new index still lacks its root; an extended one was parsed together with it.
    if (document.documentElement().isNull())
        document.appendChild(root);
    // Runs over the whole index, so a clash between a new component and a kept one is found too,
    // before anything replaces Updates.xml.
    ensureDistinctLicenseFiles(root);
    writeFileAtomically(target + QLatin1String("/Updates.xml"), documentBytes(document));
}

} // namespace OmbrixTools
