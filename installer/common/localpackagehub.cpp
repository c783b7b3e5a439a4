/*
 * Keeps the list of installed packages in memory and mirrors it in an XML file. Reading tries a
 * one-pass scanner first and hands whatever that declines to QDomDocument; both routes fill
 * entries through setField(), so they agree on each field. Changes to the packages stay in memory
 * and mark the record as modified. Saving writes the complete record to a sibling file ending in
 * .new, which is then renamed over the old one, either here or by the caller. A failed read sets
 * the error code and the text, a failed write only the text.
 */
#include "localpackagehub.h"

#include "domlayoutwriter.h"
#include "fileutils.h"
#include "globals.h"
#include "plainxmlscanner.h"
#include "systemcalls.h"
#include "xmlnesting.h"

#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QVariant>
#include <private/qabstractfileengine_p.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace ZelUpdater {

namespace {

const int Indentation = 4;

// Only the word itself counts, in whatever case: "TRUE" is true, while "1", "yes", an empty text
// or one with spaces around it is false.
bool isTrue(const QString &text)
{
    return text.toLower() == QLatin1String("true");
}

// QDate::fromString(text, Qt::ISODate) without its general parser for the "yyyy-MM-dd" the record
// is written with; anything else goes to that parser.
QDate isoDate(const QString &text)
{
    // Ten characters with dashes at indexes 4 and 7 are the shape read here; a date with a time
    // behind it, for example, is longer and goes to the general parser.
    if (text.size() != 10 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-'))
        return QDate::fromString(text, Qt::ISODate);
    int numbers[3] = {0, 0, 0};
    // Each end is the index just past a part. For "2024-03-07" the inner loop reads indexes 0 to
    // 3, 5 to 6 and 8 to 9; the outer loop's ++position steps over the dashes at 4 and 7, which
    // gives 2024, 3 and 7.
    const int ends[3] = {4, 7, 10};
    int position = 0;
    for (int part = 0; part < 3; ++part, ++position) {
        for (; position < ends[part]; ++position) {
            const ushort c = text.at(position).unicode();
            if (c < '0' || c > '9')
                return QDate::fromString(text, Qt::ISODate);
            numbers[part] = numbers[part] * 10 + (c - '0');
        }
    }
    if (numbers[0] == 0)
        return QDate::fromString(text, Qt::ISODate);
    // An impossible day such as 2023-02-30 passes the digit checks but makes a null QDate, the
    // same as an absent date.
    return QDate(numbers[0], numbers[1], numbers[2]);
}

// The one attribute a field of an entry may carry, or an empty name.
QString fieldAttribute(QStringView tag)
{
    if (tag == QLatin1String("TreeName"))
        return QStringLiteral("moveChildren");
    if (tag == QLatin1String("Version"))
        return QStringLiteral("inheritVersionFrom");
    return QString();
}

// Compares exactly, case included. The list must stay in step with the chain in setField(): both
// readers ask here first, so a tag added only there would never be read.
bool isField(QStringView tag)
{
    static const char *const fields[] = {"Name",
                                         "Title",
                                         "Description",
                                         "ContentSha1",
                                         "SortingPriority",
                                         "Size",
                                         "TreeName",
                                         "Version",
                                         "Dependencies",
                                         "AutoDependOn",
                                         "LastUpdateDate",
                                         "InstallDate",
                                         "ForcedInstallation",
                                         "Virtual",
                                         "Checkable",
                                         "ExpandedByDefault"};
    for (const char *field : fields) {
        if (tag == QLatin1String(field))
            return true;
    }
    return false;
}

// Sets the field of an entry that the element named tag holds; attribute is the value of the
// element's fieldAttribute(). Unknown tags are ignored.
void setField(LocalPackage *info, QStringView tag, const QString &text, const QString &attribute)
{
    // Numbers that do not parse become 0, as toInt() and toULongLong() return on failure. The
    // moveChildren attribute follows QVariant's rule and not isTrue(): an empty text, "0" and
    // "false" are false, and other text, "1" or "yes" included, is true.
    if (tag == QLatin1String("Name"))
        info->name = text;
    else if (tag == QLatin1String("Title"))
        info->title = text;
    else if (tag == QLatin1String("Description"))
        info->description = text;
    else if (tag == QLatin1String("ContentSha1"))
        info->contentSha1 = text;
    else if (tag == QLatin1String("SortingPriority"))
        info->sortingPriority = text.toInt();
    else if (tag == QLatin1String("Size"))
        info->uncompressedSize = text.toULongLong();
    else if (tag == QLatin1String("TreeName"))
        info->treeName = qMakePair(text, QVariant(attribute).toBool());
    else if (tag == QLatin1String("Version")) {
        info->version = text;
        info->inheritVersionFrom = attribute;
    } else if (tag == QLatin1String("Dependencies"))
        info->dependencies = Ombrix::splitCommaList(text);
    else if (tag == QLatin1String("AutoDependOn"))
        info->autoDependOn = Ombrix::splitCommaList(text);
    else if (tag == QLatin1String("LastUpdateDate"))
        info->lastUpdateDate = isoDate(text);
    else if (tag == QLatin1String("InstallDate"))
        info->installDate = isoDate(text);
    else if (tag == QLatin1String("ForcedInstallation"))
        info->forcedInstallation = isTrue(text);
    else if (tag == QLatin1String("Virtual"))
        info->isVirtual = isTrue(text);
    else if (tag == QLatin1String("Checkable"))
        info->checkable = isTrue(text);
    else if (tag == QLatin1String("ExpandedByDefault"))
        info->expandedByDefault = isTrue(text);
}

// The DOM counterpart of RecordReader::readPackage(). Only direct children are looked at, a
// repeated field overwrites the earlier one, and a field that is absent keeps the default from
// LocalPackage.
LocalPackage readPackage(const QDomElement &package)
{
    LocalPackage info;
    for (QDomElement child = package.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (isField(tag))
            setField(&info, tag, child.text(), child.attribute(fieldAttribute(tag)));
    }
    return info;
}

enum class RecordResult { Read, WrongRoot, NeedsDom };

// Gathered apart from the hub's members, because a scan that stops halfway leaves it partly
// filled.
struct RecordContent
{
    QString rootTag;
    QString applicationName;
    QString applicationVersion;
    QMap<QString, LocalPackage> packages;
};

// Reads the plain form of the record this program writes in one pass of the scanner and gives the
// very results the DOM reading gives, entries without any child node skipped included. Documents
// the scanner does not read (malformed ones above all) it leaves to the DOM (NeedsDom).
class RecordReader
{
public:
    explicit RecordReader(Ombrix::PlainXmlScanner *xml)
        : m_xml(*xml)
    { }

    RecordResult read(RecordContent *record);

private:
    // A loop over next() ends both at the end of the document and where the scanner gives up; this
    // tells the second case.
    bool stopped() const { return m_xml.stopped() != Ombrix::PlainXmlScanner::AtEnd; }
    void readPackage(RecordContent *record);
    void readRoot(RecordContent *record);

    Ombrix::PlainXmlScanner &m_xml;
};

// Reads the current Package element; an element with no child node at all is no entry.
void RecordReader::readPackage(RecordContent *record)
{
    // Package is read at depth 2, so its fields are at depth 3 and an end tag reported below depth
    // 2 closes it. Fields nested deeper, inside an unknown element say, are not taken.
    const int depth = m_xml.depth();
    LocalPackage info;
    bool hasChildNodes = false;
    while (m_xml.next()) {
        if (m_xml.isEndElement() && m_xml.depth() < depth)
            break;
        if (m_xml.isDomText()) {
            hasChildNodes = true;
        } else if (m_xml.isStartElement()) {
            hasChildNodes = true;
            const QStringView tag = m_xml.qualifiedName();
            if (m_xml.depth() == depth + 1 && isField(tag)) {
                // The name is copied and the attribute read before elementText() moves the scanner
                // past the start tag.
                const QString name = tag.toString();
                const QString attribute = m_xml.attributeValue(fieldAttribute(name));
                const QString text = m_xml.elementText();
                setField(&info, name, text, attribute);
            }
        }
    }
    // An entry cut short by a stop is dropped. A second entry of the same name replaces the first,
    // and one without a Name is kept under the empty name, as in readWithDom().
    if (!stopped() && hasChildNodes)
        record->packages.insert(info.name, info);
}

void RecordReader::readRoot(RecordContent *record)
{
    // The root is at depth 1 and its children at depth 2. The depth test also passes over elements
    // inside unknown children, whatever their names.
    while (m_xml.next()) {
        if (!m_xml.isStartElement() || m_xml.depth() != 2)
            continue;
        const QStringView tag = m_xml.qualifiedName();
        if (tag == QLatin1String("ApplicationName"))
            record->applicationName = m_xml.elementText();
        else if (tag == QLatin1String("ApplicationVersion"))
            record->applicationVersion = m_xml.elementText();
        else if (tag == QLatin1String("Package"))
            readPackage(record);
    }
}

RecordResult RecordReader::read(RecordContent *record)
{
    while (m_xml.next() && !m_xml.isStartElement()) { }
    if (stopped() || !m_xml.isStartElement())
        return RecordResult::NeedsDom;
    record->rootTag = m_xml.qualifiedName().toString();
    // Whatever follows may still make the document malformed; that is reported first.
    if (record->rootTag == QLatin1String("Packages"))
        readRoot(record);
    // Finds nothing more after readRoot(), which has already read to the end; with another root it
    // scans the rest, so that a document the scanner gives up on is not reported as WrongRoot.
    while (m_xml.next()) { }
    if (stopped())
        return RecordResult::NeedsDom;
    return record->rootTag == QLatin1String("Packages") ? RecordResult::Read : RecordResult::WrongRoot;
}

// Writes the elements in a fixed order. An optional one is left out when its value equals the
// default that reading gives for a missing element, so leaving it out loses nothing.
void writePackage(Ombrix::DomLayoutWriter *writer, const LocalPackage &info)
{
    writer->startElement(QLatin1String("Package"));
    writer->textElement(QLatin1String("Name"), info.name);
    writer->textElement(QLatin1String("Title"), info.title);
    writer->textElement(QLatin1String("Description"), info.description);
    writer->textElement(QLatin1String("SortingPriority"), QString::number(info.sortingPriority));
    writer->textElement(QLatin1String("TreeName"), info.treeName.first,
                        {{QLatin1String("moveChildren"),
                          info.treeName.second ? QStringLiteral("true") : QStringLiteral("false")}});
    if (info.inheritVersionFrom.isEmpty())
        writer->textElement(QLatin1String("Version"), info.version);
    else
        writer->textElement(QLatin1String("Version"), info.version,
                            {{QLatin1String("inheritVersionFrom"), info.inheritVersionFrom}});
    // A null date becomes an empty element, which isoDate() turns into a null date again.
    writer->textElement(QLatin1String("LastUpdateDate"), info.lastUpdateDate.toString(Qt::ISODate));
    writer->textElement(QLatin1String("InstallDate"), info.installDate.toString(Qt::ISODate));
    writer->textElement(QLatin1String("Size"), QString::number(info.uncompressedSize));
    if (!info.dependencies.isEmpty())
        writer->textElement(QLatin1String("Dependencies"), info.dependencies.join(QLatin1Char(',')));
    if (!info.autoDependOn.isEmpty())
        writer->textElement(QLatin1String("AutoDependOn"), info.autoDependOn.join(QLatin1Char(',')));
    const QString yes = QStringLiteral("true");
    if (info.forcedInstallation)
        writer->textElement(QLatin1String("ForcedInstallation"), yes);
    if (info.isVirtual)
        writer->textElement(QLatin1String("Virtual"), yes);
    if (info.checkable)
        writer->textElement(QLatin1String("Checkable"), yes);
    if (info.expandedByDefault)
        writer->textElement(QLatin1String("ExpandedByDefault"), yes);
    if (!info.contentSha1.isEmpty())
        writer->textElement(QLatin1String("ContentSha1"), info.contentSha1);
    writer->endElement();
}

} // namespace

LocalPackageHub::LocalPackageHub() = default;

// writeToDisk() returns true without writing when nothing changed. A failure can only be logged
// here, as no caller is left to ask for errorString().
LocalPackageHub::~LocalPackageHub()
{
    if (!writeToDisk())
        qCWarning(Ombrix::lcInstallerInstallLog).noquote() << m_errorString;
}

// NotRead is also the state before any file name is set, so a new hub is valid.
bool LocalPackageHub::isValid() const
{
    return m_error == NoError || m_error == NotRead;
}

void LocalPackageHub::setFileName(const QString &fileName)
{
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    refresh();
}

void LocalPackageHub::setReadError(Error error, const QString &text)
{
    m_error = error;
    m_errorString = text;
}

void LocalPackageHub::refresh()
{
    // Emptied before anything can fail: after a failed read the record is empty and unmodified, so
    // unless it is changed later the destructor does not write over a file that could not be read.
    m_applicationName.clear();
    m_applicationVersion.clear();
    m_packages.clear();
    m_modified = false;

    QFile file(m_fileName);
    if (!file.exists())
        return setReadError(NotRead, tr("The file %1 does not exist.").arg(m_fileName));
    if (!file.open(QIODevice::ReadOnly))
        return setReadError(CannotOpenError, tr("Cannot open %1.").arg(m_fileName));

    const QByteArray content = file.readAll();
    RecordContent record;
    RecordResult result = RecordResult::NeedsDom;
    const QString text = QString::fromUtf8(content);
    // Bytes that are no UTF-8 come out as replacement characters: the DOM parser reports them.
    if (!text.contains(QChar::ReplacementCharacter)) {
        Ombrix::PlainXmlScanner scanner(text);
        result = RecordReader(&scanner).read(&record);
    }
    switch (result) {
    case RecordResult::Read:
        m_applicationName = record.applicationName;
        m_applicationVersion = record.applicationVersion;
        m_packages = record.packages;
        return setReadError(NoError, QString());
    case RecordResult::WrongRoot:
        return setInvalidRootError(record.rootTag);
    case RecordResult::NeedsDom:
        break;
    }
    readWithDom(content);
}

void LocalPackageHub::setInvalidRootError(const QString &rootTag)
{
    const QString detail = tr("Root element %1 unexpected, should be 'Packages'.").arg(rootTag);
    setReadError(InvalidContentError, tr("%1 contains invalid content: %2").arg(m_fileName, detail));
}

// The documents the scanner leaves: malformed ones, whose faults the DOM parser words and places as
// this record has always reported them, and those this program does not write (comments, a document
// type, carriage returns and the like).
void LocalPackageHub::readWithDom(const QByteArray &content)
{
    QDomDocument doc;
    QString parseMessage;
    int line = 0;
    int column = 0;
    // The nesting check comes first, and the || keeps setContent() from running on content it
    // refuses. Both report through the same three variables, so one message serves either failure.
    if (!Ombrix::checkXmlNesting(content, &parseMessage, &line, &column)
        || !doc.setContent(content, false, &parseMessage, &line, &column)) {
        return setReadError(
            ParseError,
            tr("Parse error in %1 at %2, %3: %4")
                .arg(m_fileName, QString::number(line), QString::number(column), parseMessage));
    }

    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("Packages"))
        return setInvalidRootError(root.tagName());

    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("ApplicationName")) {
            m_applicationName = child.text();
        } else if (tag == QLatin1String("ApplicationVersion")) {
            m_applicationVersion = child.text();
        } else if (tag == QLatin1String("Package") && child.hasChildNodes()) {
            const LocalPackage info = readPackage(child);
            m_packages.insert(info.name, info);
        }
    }
    setReadError(NoError, QString());
}

void LocalPackageHub::addPackage(const LocalPackage &package)
{
    m_modified = true;
    const auto existing = m_packages.find(package.name);
    if (existing != m_packages.end()) {
        existing->version = package.version;
        existing->lastUpdateDate = QDate::currentDate();
        return;
    }

    LocalPackage info = package;
    info.installDate = QDate::currentDate();
    info.lastUpdateDate = QDate();
    m_packages.insert(info.name, info);
}

bool LocalPackageHub::removePackage(const QString &name)
{
    // remove() returns how many entries went; with 0 the record is not marked as modified, so no
    // needless write follows.
    if (m_packages.remove(name) == 0)
        return false;
    m_modified = true;
    return true;
}

void LocalPackageHub::clearPackageInfos()
{
    m_packages.clear();
    m_modified = true;
}

// Laid out as QDomDocument::toByteArray(4) lays out the same document.
QByteArray LocalPackageHub::serialize() const
{
    QString text;
    Ombrix::DomLayoutWriter writer(&text, Indentation);
    writer.startElement(QLatin1String("Packages"));
    writer.textElement(QLatin1String("ApplicationName"), m_applicationName);
    writer.textElement(QLatin1String("ApplicationVersion"), m_applicationVersion);
    // QMap iterates by key, so entries are written sorted by name whatever order they were added
    // in.
    for (const LocalPackage &info : m_packages)
        writePackage(&writer, info);
    writer.endElement();
    return text.toUtf8();
}

bool LocalPackageHub::writeToDisk()
{
    // An empty record never creates a file, but does empty an existing one.
    if (!m_modified || (m_packages.isEmpty() && !QFile::exists(m_fileName)))
        return true;
    // The flag falls only after the rename succeeded, so a failed save is tried again by the next
    // call or the destructor.
    if (!writeFile(serialize()))
        return false;
    m_modified = false;
    return true;
}

bool LocalPackageHub::stageToDisk()
{
    if (!m_modified || (m_packages.isEmpty() && !QFile::exists(m_fileName)))
        return true;
    // The record stays modified, so without setStagedCommitted() after the rename the destructor
    // would write it a second time.
    return writeNewFile(serialize());
}

bool LocalPackageHub::writeFile(const QByteArray &content)
{
    if (!writeNewFile(content))
        return false;
    const QString newName = m_fileName + QLatin1String(".new");
    // The engine's renameOverwrite() is used because QFile::rename() refuses a target that exists.
    // On failure the finished new file is removed and the old record stays.
    const std::unique_ptr<QAbstractFileEngine> engine(QAbstractFileEngine::create(newName));
    if (!engine->renameOverwrite(m_fileName)) {
        QFile::remove(newName);
        m_errorString = tr("Cannot write %1: %2").arg(m_fileName, engine->errorString());
        return false;
    }
    return true;
}

// Everything goes through QFile and the file engine it picks, so that the privileged helper sees each
// access when it serves the target directory.
bool LocalPackageHub::writeNewFile(const QByteArray &content)
{
    // Without a name the new file would be ".new" in the current directory, and clearing a leftover
    // of that name would delete someone else's file.
    if (m_fileName.isEmpty()) {
        m_errorString = tr("Cannot write %1: %2").arg(m_fileName, tr("No file name specified."));
        return false;
    }
    const QString newName = m_fileName + QLatin1String(".new");
    // The reason is turned into a QString before the call, so remove() cannot spoil the errno or
    // file error it was made from.
    const auto fail = [this, &newName](const QString &reason) {
        QFile::remove(newName);
        m_errorString = tr("Cannot write %1: %2").arg(m_fileName, reason);
        return false;
    };

    QFile::remove(newName); // left over from an interrupted write
    QFile file(newName);
    // NewOnly makes the open fail if the name exists again after the removal, so nothing already
    // there is written into.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(file.errorString());
    // write() may return -1 or a short count, and flush() hands QFile's buffer to the system;
    // without it the fsync() below would miss buffered bytes.
    if (file.write(content) != content.size() || !file.flush())
        return fail(file.errorString());
    // Make the contents durable before the rename makes them the record.
    if (Ombrix::SystemCalls::fsync(&file) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    file.close();
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    // Set while the file still has its temporary name, so that it already has these permissions
    // when it takes the record's name.
    Ombrix::setDefaultFilePermissions(newName, Ombrix::NonExecutable);
    return true;
}

} // namespace ZelUpdater
