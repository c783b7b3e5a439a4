#ifndef OMBRIX_COMPONENTKEYS_H
#define OMBRIX_COMPONENTKEYS_H

#include <QString>
#include <QStringList>

// The keys of a component's values, as the repository index, the record of installed components and
// the scripts name them. A component keeps its values as texts under these keys (Component::value);
// a repository's package data uses the same keys (Update::data). Constants only; nothing here fails or
// throws.
namespace Ombrix {
namespace ComponentKey {

// Identity and display.
inline const QString Name = QStringLiteral("Name");
inline const QString DisplayName = QStringLiteral("DisplayName");
inline const QString Description = QStringLiteral("Description");
inline const QString SortingPriority = QStringLiteral("SortingPriority");
inline const QString TreeName = QStringLiteral("TreeName");
inline const QString AutoTreeName = QStringLiteral("AutoTreeName");
inline const QString UpdateText = QStringLiteral("UpdateText");

// Versions and dates.
inline const QString Version = QStringLiteral("Version");
inline const QString InstalledVersion = QStringLiteral("InstalledVersion");
inline const QString DisplayVersion = QStringLiteral("DisplayVersion");
inline const QString RemoteDisplayVersion = QStringLiteral("RemoteDisplayVersion");
inline const QString InheritVersionFrom = QStringLiteral("inheritVersionFrom");
inline const QString ReleaseDate = QStringLiteral("ReleaseDate");
inline const QString LastUpdateDate = QStringLiteral("LastUpdateDate");
inline const QString InstallDate = QStringLiteral("InstallDate");

// Dependencies.
inline const QString Dependencies = QStringLiteral("Dependencies");
inline const QString LocalDependencies = QStringLiteral("LocalDependencies");
inline const QString AutoDependOn = QStringLiteral("AutoDependOn");
inline const QString Replaces = QStringLiteral("Replaces");

// Flags, each "true" or "false".
inline const QString Default = QStringLiteral("Default"); // also "script"
inline const QString Virtual = QStringLiteral("Virtual");
inline const QString Essential = QStringLiteral("Essential");
inline const QString ForcedInstallation = QStringLiteral("ForcedInstallation");
inline const QString ForcedUpdate = QStringLiteral("ForcedUpdate");
inline const QString Checkable = QStringLiteral("Checkable");
inline const QString ExpandedByDefault = QStringLiteral("ExpandedByDefault");
inline const QString NewComponent = QStringLiteral("NewComponent");
inline const QString RequiresAdminRights = QStringLiteral("RequiresAdminRights");
inline const QString CheckSha1CheckSum = QStringLiteral("CheckSha1CheckSum");
inline const QString Unstable = QStringLiteral("Unstable");

// Data and metadata.
inline const QString DownloadableArchives = QStringLiteral("DownloadableArchives");
inline const QString CompressedSize = QStringLiteral("CompressedSize");
inline const QString UncompressedSize = QStringLiteral("UncompressedSize");
inline const QString UncompressedSizeSum = QStringLiteral("UncompressedSizeSum");
inline const QString ContentSha1 = QStringLiteral("ContentSha1");
inline const QString Script = QStringLiteral("Script");
inline const QString UserInterfaces = QStringLiteral("UserInterfaces");
inline const QString Translations = QStringLiteral("Translations");
inline const QString Licenses = QStringLiteral("Licenses");
inline const QString Operations = QStringLiteral("Operations");

// State.
inline const QString CurrentState = QStringLiteral("CurrentState");

// The index values a component takes over as texts, in the order it takes them.
inline const QStringList &textValueKeys()
{
    static const QStringList keys = {Name,
                                     DisplayName,
                                     Description,
                                     Default,
                                     AutoDependOn,
                                     CompressedSize,
                                     UncompressedSize,
                                     Version,
                                     InheritVersionFrom,
                                     Dependencies,
                                     DownloadableArchives,
                                     Virtual,
                                     SortingPriority,
                                     Essential,
                                     ForcedUpdate,
                                     UpdateText,
                                     NewComponent,
                                     RequiresAdminRights,
                                     Replaces,
                                     ReleaseDate,
                                     Checkable,
                                     ExpandedByDefault};
    return keys;
}

// Every index value a component takes over, without its metadata files (scripts, user interfaces,
// translations, licenses) and its operations: the text values, then the values it reads otherwise.
inline const QStringList &indexValueKeys()
{
    static const QStringList keys
        = textValueKeys() + QStringList {ForcedInstallation, ContentSha1, CheckSha1CheckSum, TreeName};
    return keys;
}

} // namespace ComponentKey
} // namespace Ombrix

#endif // OMBRIX_COMPONENTKEYS_H
