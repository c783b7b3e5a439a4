// The listings of the headless commands over components and index entries: members of LoggingHandler
// that need the types of the layers above the logging code.

#include "component.h"
#include "componentkeys.h"
#include "localpackagehub.h"
#include "loggingutils.h"
#include "loggingutils_p.h"
#include "update.h"

#include <QXmlStreamWriter>

namespace Ombrix {

namespace {

// The text form of a package value; values without one (tables) give an empty text.
QString packageText(const ZelUpdater::Update *package, const QString &key)
{
    // canConvert looks at the type, not the content: the number 5 gives "5" and a bool gives
    // "true" or "false". A QStringList passes the check too, but toString gives text for it only
    // when it holds exactly one entry.
    const QVariant value = package->data(key);
    return value.canConvert<QString>() ? value.toString() : QString();
}

// Adds attributes to an element that is already open, so it must run after writeStartElement and
// before child content or the end tag: QXmlStreamWriter can attach attributes only while the start
// tag is open.
void writeDetailedPackage(QXmlStreamWriter &writer, const ZelUpdater::Update *package)
{
    writer.writeAttribute(QStringLiteral("description"), packageText(package, ComponentKey::Description));
    Listing::writeTreeName(writer, package->data(ComponentKey::TreeName));
    // Each pair is the attribute name in the listing and the key looked up in the package. The two
    // can differ, as in autoDependencies, which is read from AutoDependOn. A value without text
    // still writes its attribute, left empty.
    static const QList<QPair<const char *, const char *>> attributes
        = {{"dependencies", "Dependencies"},
           {"autoDependencies", "AutoDependOn"},
           {"virtual", "Virtual"},
           {"forcedInstallation", "ForcedInstallation"},
           {"checkable", "Checkable"},
           {"default", "Default"},
           {"essential", "Essential"},
           {"forcedUpdate", "ForcedUpdate"},
           {"compressedsize", "CompressedSize"},
           {"uncompressedsize", "UncompressedSize"},
           {"releaseDate", "ReleaseDate"},
           {"downloadableArchives", "DownloadableArchives"},
           {"licenses", "Licenses"},
           {"script", "script"},
           {"sortingPriority", "SortingPriority"},
           {"replaces", "Replaces"},
           {"requiresAdminRights", "RequiresAdminRights"}};
    for (const auto &attribute : attributes) {
        writer.writeAttribute(QLatin1String(attribute.first),
                              packageText(package, QLatin1String(attribute.second)));
    }
}

} // namespace

void LoggingHandler::printUpdateInformation(const QList<Component *> &components) const
{
    // The writer keeps a pointer to this string, so the string is declared first and is destroyed
    // last.
    QString text;
    QXmlStreamWriter writer(&text);
    Listing::startListing(writer, QStringLiteral("updates"));
    for (const Component *component : components) {
        writer.writeStartElement(QStringLiteral("update"));
        writer.writeAttribute(QStringLiteral("name"), component->value(ComponentKey::DisplayName));
        writer.writeAttribute(QStringLiteral("version"), component->value(ComponentKey::Version));
        writer.writeAttribute(QStringLiteral("size"), component->value(ComponentKey::UncompressedSize));
        // Here id carries the internal name and name the display name. The package listing puts
        // the internal name in name, so matching the two listings means comparing this id with
        // that name.
        writer.writeAttribute(QStringLiteral("id"), component->value(ComponentKey::Name));
        writer.writeEndElement();
    }
    Listing::printListing(writer, text);
}

void LoggingHandler::printPackageInformation(const QList<ZelUpdater::Update *> &packages,
                                             const QMap<QString, ZelUpdater::LocalPackage> &installed) const
{
    QString text;
    QXmlStreamWriter writer(&text);
    Listing::startListing(writer, QStringLiteral("availablepackages"));
    for (const ZelUpdater::Update *package : packages) {
        const QString name = packageText(package, ComponentKey::Name);
        writer.writeStartElement(QStringLiteral("package"));
        writer.writeAttribute(QStringLiteral("name"), name);
        writer.writeAttribute(QStringLiteral("displayname"), packageText(package, ComponentKey::DisplayName));
        writer.writeAttribute(QStringLiteral("version"), packageText(package, ComponentKey::Version));
        // The map is keyed by internal package name. For a package that is not installed the
        // attribute is left out altogether, not written empty.
        if (installed.contains(name))
            writer.writeAttribute(QStringLiteral("installedVersion"), installed.value(name).version);
        // Only the exact level Detailed adds the long attributes, and they have to be written
        // before the element is closed below.
        if (verboseLevel() == Detailed)
            writeDetailedPackage(writer, package);
        writer.writeEndElement();
    }
    Listing::printListing(writer, text);
}

} // namespace Ombrix
