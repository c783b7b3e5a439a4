#include "metadata.h"

#include "fileutils.h"
#include "globals.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTextStream>

namespace Ombrix {

namespace {

const QString scUpdatesXml = QStringLiteral("Updates.xml");
const QString scRepositoryTxt = QStringLiteral("repository.txt");

QByteArray sha1Hex(QFile *file)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(file);
    return hash.result().toHex();
}

bool verifyFileIntegrityFromElement(const QDomElement &element, const QString &childName,
                                    const QString &attribute, const QString &baseDir, bool testChecksum)
{
    const QString base = QDir::cleanPath(QDir(baseDir).absolutePath());
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.nodeName() != childName)
            continue;
        const QDomElement child = node.toElement();
        const QString fileName = attribute.isEmpty() ? child.text() : child.attribute(attribute);
        if (fileName.isEmpty())
            continue;
        // The name comes from the index: nothing outside the package's directory is opened.
        if (!isPlainPathSegment(fileName)) {
            qCWarning(lcInstallerInstallLog)
                << "Ignoring" << fileName << "because it is not a plain file name.";
            continue;
        }
        QFile file(base + QDir::separator() + fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcInstallerInstallLog)
                << "Cannot open" << file.fileName() << "for reading:" << file.errorString();
            return false;
        }
        if (!testChecksum)
            continue;
        QFile hashFile(file.fileName() + QLatin1String(".sha1"));
        if (!hashFile.open(QIODevice::ReadOnly)) {
            qCWarning(lcInstallerInstallLog)
                << "Cannot open" << hashFile.fileName() << "for reading:" << hashFile.errorString();
            return false;
        }
        if (sha1Hex(&file) != hashFile.readAll()) {
            qCWarning(lcInstallerInstallLog) << "Unexpected checksum for file" << file.fileName();
            return false;
        }
    }
    return true;
}

} // namespace

Metadata::Metadata(const QString &path)
    : CacheableItem(path)
{ }

const QStringList &Metadata::metaElements()
{
    static const QStringList elements = {QStringLiteral("Script"), QStringLiteral("Licenses"),
                                         QStringLiteral("UserInterfaces"), QStringLiteral("Translations")};
    return elements;
}

QByteArray Metadata::checksum() const
{
    if (!m_checksum.isEmpty())
        return m_checksum;
    QFile file(path() + QLatin1Char('/') + scUpdatesXml);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    m_checksum = sha1Hex(&file);
    return m_checksum;
}

void Metadata::setChecksum(const QByteArray &checksum)
{
    m_checksum = checksum;
}

bool Metadata::isValid() const
{
    QFile file(path() + QLatin1Char('/') + scUpdatesXml);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcInstallerInstallLog)
            << "Cannot open" << file.fileName() << "for reading:" << file.errorString();
        return false;
    }
    return verifyMetaFiles(file);
}

bool Metadata::verifyMetaFiles(QFile &updateFile) const
{
    QDomDocument document;
    QString error;
    if (!document.setContent(&updateFile, &error)) {
        qCWarning(lcInstallerInstallLog) << "Cannot set document content:" << error;
        return false;
    }
    const QDomElement root = document.documentElement();
    const QDomElement checksumElement = root.firstChildElement(QLatin1String("Checksum"));
    const bool testChecksum
        = checksumElement.isNull() || checksumElement.text().toLower() == QLatin1String("true");

    for (QDomElement package = root.firstChildElement(QLatin1String("PackageUpdate")); !package.isNull();
         package = package.nextSiblingElement(QLatin1String("PackageUpdate"))) {
        QString name;
        QString version;
        bool hasMeta = false;
        for (QDomElement child = package.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            if (child.tagName() == QLatin1String("Name"))
                name = child.text();
            else if (child.tagName() == QLatin1String("Version"))
                version = child.text();
            else if (metaElements().contains(child.tagName()))
                hasMeta = true;
        }
        if (!hasMeta)
            continue;
        // The index reader and the metadata job pass such a package over; its files were never fetched.
        const QString unsafe = !isPlainPathSegment(name) ? name : version;
        if (!isPlainPathSegment(name) || (!version.isEmpty() && !isPlainPathSegment(version))) {
            qCWarning(lcInstallerInstallLog)
                << "Ignoring package" << name << "because" << unsafe << "is not a plain file name.";
            continue;
        }
        const QString baseDir = QStringLiteral("%1/%2/").arg(path(), name);
        const QDomElement script = package.firstChildElement(QLatin1String("Script"));
        if (!script.isNull()
            && !verifyFileIntegrityFromElement(package, QStringLiteral("Script"), QString(), baseDir,
                                               testChecksum)) {
            return false;
        }
        const struct
        {
            const char *element;
            const char *child;
            const char *attribute;
        } lists[] = {{"Licenses", "License", "file"},
                     {"UserInterfaces", "UserInterface", ""},
                     {"Translations", "Translation", ""}};
        for (const auto &list : lists) {
            const QDomElement element = package.firstChildElement(QLatin1String(list.element));
            if (!element.isNull()
                && !verifyFileIntegrityFromElement(element, QLatin1String(list.child),
                                                   QLatin1String(list.attribute), baseDir, testChecksum)) {
                return false;
            }
        }
    }
    return true;
}

bool Metadata::isActive() const
{
    return m_repository.isValid();
}

bool Metadata::obsoletes(CacheableItem *other)
{
    auto *metadata = dynamic_cast<Metadata *>(other);
    if (!metadata || !isActive() || metadata->isActive())
        return false;
    const QString otherPath = metadata->persistentRepositoryPath();
    return otherPath == persistentRepositoryPath()
        || otherPath == m_repository.url().path(QUrl::FullyEncoded);
}

Repository Metadata::repository() const
{
    return m_repository;
}

void Metadata::setRepository(const Repository &repository)
{
    m_repository = repository;
}

bool Metadata::isAvailableFromDefaultRepository() const
{
    return m_fromDefaultRepository;
}

void Metadata::setAvailableFromDefaultRepository(bool available)
{
    m_fromDefaultRepository = available;
}

QString Metadata::persistentRepositoryPath()
{
    if (!m_persistentRepositoryPath.isEmpty())
        return m_persistentRepositoryPath;
    QFile file(path() + QLatin1Char('/') + scRepositoryTxt);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(lcInstallerInstallLog)
            << "Cannot open" << file.fileName() << "for reading:" << file.errorString();
        return QString();
    }
    m_persistentRepositoryPath = QString::fromLatin1(file.readAll()).trimmed();
    return m_persistentRepositoryPath;
}

void Metadata::setPersistentRepositoryPath(const QUrl &url)
{
    const QString value = url.path(QUrl::FullyEncoded).trimmed();
    QFile file(path() + QLatin1Char('/') + scRepositoryTxt);
    // A repository at a server's root has an empty path, the same as "not loaded yet": the file is
    // still written once, so that reading it later finds it.
    if (value == m_persistentRepositoryPath && (!value.isEmpty() || file.exists()))
        return;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qCWarning(lcInstallerInstallLog)
            << "Cannot open" << file.fileName() << "for writing:" << file.errorString();
        return;
    }
    QTextStream(&file) << value;
    m_persistentRepositoryPath = value;
}

bool Metadata::containsRepositoryUpdates() const
{
    QFile file(path() + QLatin1Char('/') + scUpdatesXml);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcInstallerInstallLog)
            << "Cannot open" << file.fileName() << "for reading:" << file.errorString();
        return false;
    }
    while (!file.atEnd()) {
        if (QString::fromUtf8(file.readLine()).simplified().contains(QLatin1String("<RepositoryUpdate>")))
            return true;
    }
    return false;
}

QDomDocument Metadata::updatesDocument() const
{
    QFile file(path() + QLatin1Char('/') + scUpdatesXml);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcInstallerInstallLog)
            << "Cannot open" << file.fileName() << "for reading:" << file.errorString();
        return QDomDocument();
    }
    QDomDocument document;
    QString error;
    if (!document.setContent(&file, &error)) {
        qCWarning(lcInstallerInstallLog) << "Cannot set document content:" << error;
        return QDomDocument();
    }
    return document;
}

} // namespace Ombrix
