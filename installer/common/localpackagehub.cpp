#include "localpackagehub.h"

#include "fileutils.h"
#include "globals.h"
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

bool isTrue(const QDomElement &element)
{
    return element.text().toLower() == QLatin1String("true");
}

LocalPackage readPackage(const QDomElement &package)
{
    LocalPackage info;
    for (QDomElement child = package.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("Name"))
            info.name = child.text();
        else if (tag == QLatin1String("Title"))
            info.title = child.text();
        else if (tag == QLatin1String("Description"))
            info.description = child.text();
        else if (tag == QLatin1String("ContentSha1"))
            info.contentSha1 = child.text();
        else if (tag == QLatin1String("SortingPriority"))
            info.sortingPriority = child.text().toInt();
        else if (tag == QLatin1String("Size"))
            info.uncompressedSize = child.text().toULongLong();
        else if (tag == QLatin1String("TreeName"))
            info.treeName
                = qMakePair(child.text(), QVariant(child.attribute(QStringLiteral("moveChildren"))).toBool());
        else if (tag == QLatin1String("Version")) {
            info.version = child.text();
            info.inheritVersionFrom = child.attribute(QStringLiteral("inheritVersionFrom"));
        } else if (tag == QLatin1String("Dependencies"))
            info.dependencies = child.text().split(Ombrix::commaRegExp(), Qt::SkipEmptyParts);
        else if (tag == QLatin1String("AutoDependOn"))
            info.autoDependOn = child.text().split(Ombrix::commaRegExp(), Qt::SkipEmptyParts);
        else if (tag == QLatin1String("LastUpdateDate"))
            info.lastUpdateDate = QDate::fromString(child.text(), Qt::ISODate);
        else if (tag == QLatin1String("InstallDate"))
            info.installDate = QDate::fromString(child.text(), Qt::ISODate);
        else if (tag == QLatin1String("ForcedInstallation"))
            info.forcedInstallation = isTrue(child);
        else if (tag == QLatin1String("Virtual"))
            info.isVirtual = isTrue(child);
        else if (tag == QLatin1String("Checkable"))
            info.checkable = isTrue(child);
        else if (tag == QLatin1String("ExpandedByDefault"))
            info.expandedByDefault = isTrue(child);
    }
    return info;
}

// An element with a text child, written as <tag>text</tag> even when the text is empty.
QDomElement appendTextElement(QDomDocument &doc, QDomElement &parent, const char *tag, const QString &text)
{
    QDomElement element = doc.createElement(QLatin1String(tag));
    element.appendChild(doc.createTextNode(text));
    parent.appendChild(element);
    return element;
}

void appendPackage(QDomDocument &doc, QDomElement &root, const LocalPackage &info)
{
    QDomElement package = doc.createElement(QStringLiteral("Package"));
    appendTextElement(doc, package, "Name", info.name);
    appendTextElement(doc, package, "Title", info.title);
    appendTextElement(doc, package, "Description", info.description);
    appendTextElement(doc, package, "SortingPriority", QString::number(info.sortingPriority));
    appendTextElement(doc, package, "TreeName", info.treeName.first)
        .setAttribute(QStringLiteral("moveChildren"),
                      info.treeName.second ? QStringLiteral("true") : QStringLiteral("false"));
    QDomElement version = appendTextElement(doc, package, "Version", info.version);
    if (!info.inheritVersionFrom.isEmpty())
        version.setAttribute(QStringLiteral("inheritVersionFrom"), info.inheritVersionFrom);
    appendTextElement(doc, package, "LastUpdateDate", info.lastUpdateDate.toString(Qt::ISODate));
    appendTextElement(doc, package, "InstallDate", info.installDate.toString(Qt::ISODate));
    appendTextElement(doc, package, "Size", QString::number(info.uncompressedSize));
    if (!info.dependencies.isEmpty())
        appendTextElement(doc, package, "Dependencies", info.dependencies.join(QLatin1Char(',')));
    if (!info.autoDependOn.isEmpty())
        appendTextElement(doc, package, "AutoDependOn", info.autoDependOn.join(QLatin1Char(',')));
    const QString yes = QStringLiteral("true");
    if (info.forcedInstallation)
        appendTextElement(doc, package, "ForcedInstallation", yes);
    if (info.isVirtual)
        appendTextElement(doc, package, "Virtual", yes);
    if (info.checkable)
        appendTextElement(doc, package, "Checkable", yes);
    if (info.expandedByDefault)
        appendTextElement(doc, package, "ExpandedByDefault", yes);
    if (!info.contentSha1.isEmpty())
        appendTextElement(doc, package, "ContentSha1", info.contentSha1);
    root.appendChild(package);
}

} // namespace

LocalPackageHub::LocalPackageHub() = default;

LocalPackageHub::~LocalPackageHub()
{
    if (!writeToDisk())
        qCWarning(Ombrix::lcInstallerInstallLog).noquote() << m_errorString;
}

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
    m_applicationName.clear();
    m_applicationVersion.clear();
    m_packages.clear();
    m_modified = false;

    QFile file(m_fileName);
    if (!file.exists())
        return setReadError(NotRead, tr("The file %1 does not exist.").arg(m_fileName));
    if (!file.open(QIODevice::ReadOnly))
        return setReadError(CannotOpenError, tr("Cannot open %1.").arg(m_fileName));

    QDomDocument doc;
    QString parseMessage;
    int line = 0;
    int column = 0;
    const QByteArray content = file.readAll();
    if (!Ombrix::checkXmlNesting(content, &parseMessage, &line, &column)
        || !doc.setContent(content, false, &parseMessage, &line, &column)) {
        return setReadError(
            ParseError,
            tr("Parse error in %1 at %2, %3: %4")
                .arg(m_fileName, QString::number(line), QString::number(column), parseMessage));
    }

    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("Packages")) {
        const QString detail = tr("Root element %1 unexpected, should be 'Packages'.").arg(root.tagName());
        return setReadError(InvalidContentError,
                            tr("%1 contains invalid content: %2").arg(m_fileName, detail));
    }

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

void LocalPackageHub::addPackage(const QString &name, const QString &version, const QString &title,
                                 const QPair<QString, bool> &treeName, const QString &description,
                                 int sortingPriority, const QStringList &dependencies,
                                 const QStringList &autoDependOn, bool forcedInstallation, bool isVirtual,
                                 quint64 uncompressedSize, const QString &inheritVersionFrom, bool checkable,
                                 bool expandedByDefault, const QString &contentSha1)
{
    m_modified = true;
    const auto existing = m_packages.find(name);
    if (existing != m_packages.end()) {
        existing->version = version;
        existing->lastUpdateDate = QDate::currentDate();
        return;
    }

    LocalPackage info;
    info.name = name;
    info.version = version;
    info.title = title;
    info.treeName = treeName;
    info.description = description;
    info.sortingPriority = sortingPriority;
    info.dependencies = dependencies;
    info.autoDependOn = autoDependOn;
    info.forcedInstallation = forcedInstallation;
    info.isVirtual = isVirtual;
    info.uncompressedSize = uncompressedSize;
    info.inheritVersionFrom = inheritVersionFrom;
    info.checkable = checkable;
    info.expandedByDefault = expandedByDefault;
    info.contentSha1 = contentSha1;
    info.installDate = QDate::currentDate();
    m_packages.insert(name, info);
}

bool LocalPackageHub::removePackage(const QString &name)
{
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

QByteArray LocalPackageHub::serialize() const
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("Packages"));
    doc.appendChild(root);
    appendTextElement(doc, root, "ApplicationName", m_applicationName);
    appendTextElement(doc, root, "ApplicationVersion", m_applicationVersion);
    for (const LocalPackage &info : m_packages)
        appendPackage(doc, root, info);
    return doc.toByteArray(Indentation);
}

bool LocalPackageHub::writeToDisk()
{
    // An empty record never creates a file, but does empty an existing one.
    if (!m_modified || (m_packages.isEmpty() && !QFile::exists(m_fileName)))
        return true;
    if (!writeFile(serialize()))
        return false;
    m_modified = false;
    return true;
}

// Everything goes through QFile and the file engine it picks, so that the privileged helper sees each
// access when it serves the target directory.
bool LocalPackageHub::writeFile(const QByteArray &content)
{
    // Without a name the new file would be ".new" in the current directory, and clearing a leftover
    // of that name would delete someone else's file.
    if (m_fileName.isEmpty()) {
        m_errorString = tr("Cannot write %1: %2").arg(m_fileName, tr("No file name specified."));
        return false;
    }
    const QString newName = m_fileName + QLatin1String(".new");
    const auto fail = [this, &newName](const QString &reason) {
        QFile::remove(newName);
        m_errorString = tr("Cannot write %1: %2").arg(m_fileName, reason);
        return false;
    };

    QFile::remove(newName); // left over from an interrupted write
    QFile file(newName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(file.errorString());
    if (file.write(content) != content.size() || !file.flush())
        return fail(file.errorString());
    // Make the contents durable before the rename makes them the record.
    if (file.handle() >= 0 && ::fsync(file.handle()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    file.close();
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    Ombrix::setDefaultFilePermissions(newName, Ombrix::NonExecutable);

    const std::unique_ptr<QAbstractFileEngine> engine(QAbstractFileEngine::create(newName));
    if (!engine->renameOverwrite(m_fileName))
        return fail(engine->errorString());
    return true;
}

} // namespace ZelUpdater
