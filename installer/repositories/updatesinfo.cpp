/*
 * Reads an Updates.xml index with a stream reader into a list of package entries, each a hash
 * keyed mostly by element name. UpdatesInfo is the outer handle and passes its calls on to the
 * UpdatesInfoData behind d, which does the parsing and holds the results. The file name and the
 * completeness flag have to be set before parseFile(). A successful parse ends in the state Valid;
 * a failed one sets an error state and a text that errorString() returns. A package with an
 * unacceptable file name is left out without making the index invalid.
 */
#include "updatesinfo.h"
#include "updatesinfo_p.h"

#include "fileutils.h"
#include "globals.h"
#include "xmlnesting.h"

#include <QFile>
#include <QLocale>
#include <QPair>
#include <QXmlStreamReader>

namespace ZelUpdater {

namespace {

using Operation = QPair<QString, QVariant>;

// Lists such as DownloadableArchives are comma-separated; empty pieces carry no name.
QStringList listPieces(const QVariant &value)
{
    return Ombrix::splitCommaList(value.toString());
}

// Ends the loops that step token by token with readNext(). Names are compared whole, so the end of
// Operation is not taken for the end of Operations.
bool isEndOf(const QXmlStreamReader &reader, QLatin1String name)
{
    return reader.isEndElement() && reader.name() == name;
}

} // namespace

// -- UpdatesInfoData

void UpdatesInfoData::setInvalidContentError(const QString &detail)
{
    state = InvalidContentError;
    errorString = tr("Updates.xml contains invalid content: %1").arg(detail);
}

// Fills the fields from the file, and sets the state to Valid only after the last check has
// passed.
void UpdatesInfoData::parseFile(const QString &updateFile)
{
    QFile file(updateFile);
    if (!file.open(QIODevice::ReadOnly)) {
        // Kept apart from InvalidContentError, so a file that cannot be opened can be told from
        // one with bad content.
        state = CouldNotReadUpdateInfoFileError;
        errorString = tr("Cannot read \"%1\"").arg(updateFile);
        return;
    }

    QString nestingError;
    // Runs before any element is read, so a file rejected here adds no packages.
    if (!Ombrix::checkXmlNesting(&file, &nestingError)) {
        setInvalidContentError(nestingError);
        return;
    }
    // Reading starts at the device's current position, so the nesting check has to leave the file
    // at its beginning.
    QXmlStreamReader reader(&file);
    // An empty file has no start element; it falls through to the hasError() check below and is
    // reported there.
    if (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("Updates")) {
            setInvalidContentError(
                tr("Root element %1 unexpected, should be \"Updates\".").arg(reader.name().toString()));
            return;
        }
        // readNextStartElement() returns false at the first end tag it meets, which should be that
        // of Updates. Each branch must therefore consume its element up to its own end tag, or the
        // loop would stop early or step into the children.
        while (reader.readNextStartElement()) {
            const QStringRef name = reader.name();
            if (name == QLatin1String("ApplicationName")) {
                applicationName = reader.readElementText();
            } else if (name == QLatin1String("ApplicationVersion")) {
                applicationVersion = reader.readElementText();
            } else if (name == QLatin1String("Checksum")) {
                checksum = reader.readElementText();
                hasChecksum = true;
            } else if (name == QLatin1String("SHA1")) {
                metadataSha1 = reader.readElementText();
            } else if (name == QLatin1String("MetadataName")) {
                parseMetadataName(reader);
            } else if (name == QLatin1String("RepositoryUpdate") && !hasRepositoryUpdate) {
                parseRepositoryUpdate(reader);
            } else if (name == QLatin1String("PackageUpdate")) {
                // The checksum text is passed as read so far, so a package gets the value of a
                // Checksum element that stands before it. A false return means that the error
                // state is already set.
                if (!parsePackageUpdateElement(reader, checksum))
                    return;
            } else {
                // Takes unknown elements with all their children, and also a second
                // RepositoryUpdate.
                reader.skipCurrentElement();
            }
        }
    }
    // A truncated or malformed index (an interrupted download) must not pass for a shorter one.
    if (reader.hasError()) {
        updateInfoList.clear();
        setInvalidContentError(reader.errorString());
        return;
    }

    // Name and version of the application are demanded only when completeness is required. An
    // empty element counts as missing.
    if (applicationName.isEmpty() && completenessRequired) {
        setInvalidContentError(tr("ApplicationName element is missing."));
        return;
    }
    if (applicationVersion.isEmpty() && completenessRequired) {
        setInvalidContentError(tr("ApplicationVersion element is missing."));
        return;
    }
    errorString.clear();
    state = Valid;
}

// Reads one package up to its end tag and appends it to updateInfoList. Returns false only when a
// mandatory element is missing, which makes the whole index invalid; a package dropped by
// hasOnlyPlainNames() still returns true, so reading goes on with the next one.
bool UpdatesInfoData::parsePackageUpdateElement(QXmlStreamReader &reader, const QString &checksumText)
{
    UpdateInfo info;
    QVariantHash scripts;
    while (!reader.atEnd()) {
        reader.readNext();
        if (isEndOf(reader, QLatin1String("PackageUpdate")))
            break;
        if (!reader.isStartElement())
            continue;

        // Copied, because name() refers to the reader's own buffer and readElementText() moves on
        // before the name is used as a key.
        const QString name = reader.name().toString();
        if (name == QLatin1String("Licenses")) {
            parseLicenses(reader, info);
        } else if (name == QLatin1String("TreeName")) {
            // Attributes belong to the start tag, so they are fetched before readElementText()
            // advances to the end tag.
            const bool moveChildren
                = reader.attributes().value(QLatin1String("moveChildren")).toString().toLower()
                == QLatin1String("true");
            info.data.insert(name, QVariant::fromValue(qMakePair(reader.readElementText(), moveChildren)));
        } else if (name == QLatin1String("Version")) {
            // Stored even if the attribute is absent, then as an empty string.
            info.data.insert(QLatin1String("inheritVersionFrom"),
                             reader.attributes().value(QLatin1String("inheritVersionFrom")).toString());
            info.data.insert(name, reader.readElementText());
        } else if (name == QLatin1String("DisplayName") || name == QLatin1String("Description")) {
            processLocalizedTag(reader, info);
        } else if (name == QLatin1String("UpdateFile")) {
            // Only the attributes matter, and they are stored under their own names as text. The
            // loop passes over whatever the element contains.
            const QXmlStreamAttributes attributes = reader.attributes();
            info.data.insert(QLatin1String("CompressedSize"),
                             attributes.value(QLatin1String("CompressedSize")).toString());
            info.data.insert(QLatin1String("UncompressedSize"),
                             attributes.value(QLatin1String("UncompressedSize")).toString());
        } else if (name == QLatin1String("Operations")) {
            parseOperations(reader, info);
        } else if (name == QLatin1String("Script")) {
            // Both kinds of script share the one key Script, as a hash with up to two entries. A
            // second script of the same kind replaces the first.
            const bool postLoad = reader.attributes().value(QLatin1String("postLoad")).toString().toLower()
                == QLatin1String("true");
            scripts.insert(postLoad ? QLatin1String("postLoadScript") : QLatin1String("installScript"),
                           reader.readElementText());
        } else {
            // Everything else is stored as plain text, and a repeated element overwrites the
            // earlier one. A child element makes readElementText() raise a reader error, which
            // ends the loop and leaves the index invalid.
            info.data.insert(name, reader.readElementText());
        }
    }

    // The key is set only if there is a script, because hasMetaFiles() looks at its presence
    // alone.
    if (!scripts.isEmpty())
        info.data.insert(QLatin1String("Script"), scripts);

    // Name is needed even without completeness, unlike Version and ReleaseDate: the update finder
    // keys its packages by it.
    if (!info.data.contains(QLatin1String("Name"))) {
        setInvalidContentError(tr("PackageUpdate element without Name"));
        return false;
    }
    if (!info.data.contains(QLatin1String("Version")) && completenessRequired) {
        setInvalidContentError(tr("PackageUpdate element without Version"));
        return false;
    }
    if (!info.data.contains(QLatin1String("ReleaseDate")) && completenessRequired) {
        setInvalidContentError(tr("PackageUpdate element without ReleaseDate"));
        return false;
    }
    info.data.insert(QLatin1String("CheckSha1CheckSum"), checksumText);

    if (hasOnlyPlainNames(info))
        updateInfoList.append(info);
    return true;
}

// Collects the name, the version and the files listed for archives, user interfaces, translations,
// scripts and licenses, and accepts the package only if each one is a plain path segment.
bool UpdatesInfoData::hasOnlyPlainNames(const UpdateInfo &info) const
{
    const QString name = info.data.value(QLatin1String("Name")).toString();
    const QString version = info.data.value(QLatin1String("Version")).toString();
    QStringList fileNames = listPieces(info.data.value(QLatin1String("DownloadableArchives")));
    fileNames += listPieces(info.data.value(QLatin1String("UserInterfaces")));
    fileNames += listPieces(info.data.value(QLatin1String("Translations")));
    const QVariantHash scripts = info.data.value(QLatin1String("Script")).toHash();
    for (const QVariant &script : scripts)
        fileNames.append(script.toString());
    const QVariantHash licenses = info.data.value(QLatin1String("Licenses")).toHash();
    for (const QVariant &license : licenses) {
        const QString file = license.toMap().value(QLatin1String("file")).toString();
        if (!file.isEmpty())
            fileNames.append(file);
    }

    // Null means that nothing was found yet. Only the first offending name is kept, for the log
    // message.
    QString offending;
    if (!Ombrix::isPlainPathSegment(name))
        offending = name;
    else if (!version.isEmpty() && !Ombrix::isPlainPathSegment(version))
        offending = version;
    // An empty version was let through above, since an entry may lack one when completeness is not
    // required.
    for (const QString &piece : qAsConst(fileNames)) {
        if (offending.isNull() && !Ombrix::isPlainPathSegment(piece))
            offending = piece;
    }
    if (offending.isNull())
        return true;

    qCWarning(Ombrix::lcInstallerInstallLog).noquote()
        << "Ignoring package" << name << "in" << fileName << "because" << offending
        << "is not a plain file name.";
    return false;
}

// Stores the licenses under their name attribute, so of two with the same name the later one
// stays. An element with name "L", file "l.txt" and no priority gives "L" with file "l.txt" and
// priority "0".
void UpdatesInfoData::parseLicenses(QXmlStreamReader &reader, UpdateInfo &info)
{
    QVariantHash licenses;
    while (!reader.atEnd()) {
        reader.readNext();
        if (isEndOf(reader, QLatin1String("Licenses")))
            break;
        if (!reader.isStartElement() || reader.name() != QLatin1String("License"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        QVariantMap license;
        license.insert(QLatin1String("file"), attributes.value(QLatin1String("file")).toString());
        const QString priority = attributes.hasAttribute(QLatin1String("priority"))
            ? attributes.value(QLatin1String("priority")).toString()
            : QString(QLatin1Char('0'));
        license.insert(QLatin1String("priority"), priority);
        licenses.insert(attributes.value(QLatin1String("name")).toString(), license);
    }
    // As with scripts, the key exists only if at least one license was read.
    if (!licenses.isEmpty())
        info.data.insert(QLatin1String("Licenses"), licenses);
}

// Gathers the operations in document order. An Operation named "Copy" with the arguments "a" and
// "b" becomes the pair of "Copy" and the list "a", "b".
void UpdatesInfoData::parseOperations(QXmlStreamReader &reader, UpdateInfo &info)
{
    QList<Operation> operations;
    QString operationName;
    QStringList arguments;
    while (!reader.atEnd()) {
        reader.readNext();
        if (isEndOf(reader, QLatin1String("Operations")))
            break;
        if (reader.isStartElement() && reader.name() == QLatin1String("Operation")) {
            operationName = reader.attributes().value(QLatin1String("name")).toString();
            // Cleared at each start tag, so that arguments do not carry over from the operation
            // before.
            arguments.clear();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("Argument")) {
            arguments.append(reader.readElementText());
        } else if (isEndOf(reader, QLatin1String("Operation"))) {
            // The pair is added at the end tag, once all arguments are in. An empty element also
            // yields an end tag and gives an operation without arguments.
            operations.append(Operation(operationName, arguments));
        }
    }
    // Set even when the list is empty, unlike Script and Licenses.
    info.data.insert(QLatin1String("Operations"), QVariant::fromValue(operations));
}

// A name that is not a plain path segment is logged and cleared, after which the index reads as if
// it named no metadata archive. The index itself stays valid.
void UpdatesInfoData::parseMetadataName(QXmlStreamReader &reader)
{
    metadataName = reader.readElementText();
    if (metadataName.isEmpty() || Ombrix::isPlainPathSegment(metadataName))
        return;
    qCWarning(Ombrix::lcInstallerInstallLog).noquote() << "Ignoring metadata archive" << metadataName << "in"
                                                       << fileName << "because it is not a plain file name.";
    metadataName.clear();
}

// Only the first RepositoryUpdate element counts; its Repository children carry the actions.
void UpdatesInfoData::parseRepositoryUpdate(QXmlStreamReader &reader)
{
    // Set before the children are read, so that even an empty element counts as the first one and
    // later ones are skipped.
    hasRepositoryUpdate = true;
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("Repository")) {
            reader.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes attributes = reader.attributes();
        RepositoryAction action;
        action.action = attributes.value(QLatin1String("action")).toString();
        action.url = attributes.value(QLatin1String("url")).toString();
        action.oldUrl = attributes.value(QLatin1String("oldUrl")).toString();
        action.newUrl = attributes.value(QLatin1String("newUrl")).toString();
        action.username = attributes.value(QLatin1String("username")).toString();
        action.password = attributes.value(QLatin1String("password")).toString();
        action.displayName = attributes.value(QLatin1String("displayname")).toString();
        // Taken while the reader is still at the start tag; after the skip below it would be the
        // line of the end tag.
        action.lineNumber = reader.lineNumber();
        repositoryActions.append(action);
        // Moves to the end tag of this Repository, so that the next readNextStartElement() finds
        // its sibling instead of stopping here.
        reader.skipCurrentElement();
    }
}

// Picks one text per tag for the current locale. Text without a language is taken only if nothing
// is stored yet, while a matching language overwrites, so the localized text wins in either order.
// With the locale de_DE, "de" matches and "fr" does not.
void UpdatesInfoData::processLocalizedTag(QXmlStreamReader &reader, UpdateInfo &info) const
{
    const QString tag = reader.name().toString();
    const QString lang = reader.attributes().value(QLatin1String("xml:lang")).toString().toLower();
    if (!info.data.contains(tag) && lang.isEmpty()) {
        info.data.insert(tag, reader.readElementText());
        return;
    }
    // A text that does not match is left unread; the caller's loop steps over its characters and
    // end tag.
    if (!lang.isEmpty() && QLocale().name().startsWith(lang, Qt::CaseInsensitive))
        info.data.insert(tag, reader.readElementText());
}

// -- UpdatesInfo

UpdatesInfo::UpdatesInfo()
    : d(new UpdatesInfoData)
{ }

UpdatesInfo::UpdatesInfo(const UpdatesInfo &other) = default;
UpdatesInfo &UpdatesInfo::operator=(const UpdatesInfo &other) = default;
UpdatesInfo::~UpdatesInfo() = default;

bool UpdatesInfo::isValid() const
{
    return d->state == UpdatesInfoData::Valid;
}

QString UpdatesInfo::errorString() const
{
    return d->errorString;
}

// Setting the same name again keeps what was parsed. A different name drops the packages and
// repository actions of the old file, because parsing appends to these lists.
void UpdatesInfo::setFileName(const QString &fileName)
{
    if (d->fileName == fileName)
        return;
    d->applicationName.clear();
    d->applicationVersion.clear();
    d->updateInfoList.clear();
    d->metadataName.clear();
    d->metadataSha1.clear();
    // Has to be false again, or parseFile() would skip the RepositoryUpdate element of the new
    // file.
    d->hasRepositoryUpdate = false;
    d->repositoryActions.clear();
    d->fileName = fileName;
}

QString UpdatesInfo::fileName() const
{
    return d->fileName;
}

void UpdatesInfo::parseFile()
{
    d->parseFile(d->fileName);
}

// Affects only a later parseFile(); entries already read are not checked again.
void UpdatesInfo::setCompletenessRequired(bool required)
{
    d->completenessRequired = required;
}

QString UpdatesInfo::applicationName() const
{
    return d->applicationName;
}

QString UpdatesInfo::applicationVersion() const
{
    return d->applicationVersion;
}

QString UpdatesInfo::checkSha1CheckSum() const
{
    return d->checksum;
}

// An index without a Checksum element counts as tested. With one, only the text "true" in any
// letter case does, so "false" or an empty element gives false.
bool UpdatesInfo::isChecksumTested() const
{
    return !d->hasChecksum || d->checksum.toLower() == QLatin1String("true");
}

QString UpdatesInfo::metadataArchiveName() const
{
    return d->metadataName;
}

QString UpdatesInfo::metadataArchiveSha1() const
{
    return d->metadataSha1;
}

bool UpdatesInfo::hasRepositoryUpdate() const
{
    return d->hasRepositoryUpdate;
}

QList<RepositoryAction> UpdatesInfo::repositoryActions() const
{
    return d->repositoryActions;
}

// Tests whether the keys are present, not what they hold: an empty Translations element is enough.
bool UpdatesInfo::hasMetaFiles(const UpdateInfo &info)
{
    return info.data.contains(QLatin1String("Script")) || info.data.contains(QLatin1String("Licenses"))
        || info.data.contains(QLatin1String("UserInterfaces"))
        || info.data.contains(QLatin1String("Translations"));
}

// Lists the script and license files only; user interfaces and translations are not included. The
// install script comes before the post-load script, while the licenses follow in the arbitrary
// order of their hash.
QStringList UpdatesInfo::verifiedMetaFiles(const UpdateInfo &info)
{
    QStringList files;
    const QVariantHash scripts = info.data.value(QLatin1String("Script")).toHash();
    for (const char *kind : {"installScript", "postLoadScript"}) {
        const QString script = scripts.value(QLatin1String(kind)).toString();
        if (!script.isEmpty())
            files.append(script);
    }
    const QVariantHash licenses = info.data.value(QLatin1String("Licenses")).toHash();
    for (const QVariant &license : licenses) {
        const QString file = license.toMap().value(QLatin1String("file")).toString();
        if (!file.isEmpty())
            files.append(file);
    }
    return files;
}

int UpdatesInfo::updateInfoCount() const
{
    return d->updateInfoList.count();
}

// An index out of range gives a default-constructed entry instead of failing the list access.
UpdateInfo UpdatesInfo::updateInfo(int index) const
{
    if (index < 0 || index >= d->updateInfoList.count())
        return UpdateInfo();
    return d->updateInfoList.at(index);
}

QList<UpdateInfo> UpdatesInfo::updatesInfo() const
{
    return d->updateInfoList;
}

} // namespace ZelUpdater
