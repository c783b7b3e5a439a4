#ifndef OMBRIX_BUILDRECORDS_H
#define OMBRIX_BUILDRECORDS_H

#include "abstractarchive.h"
#include "binaryformat.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace OmbrixTools {

// How a package name list acts on the packages found: Include keeps only the listed ones (an empty
// list keeps none), Exclude drops the listed ones. Names compare case-sensitively.
enum FilterType { Include = 0, Exclude = 1 };

// The arguments of one installer generation (createBinary). A plain value.
struct BinaryCreatorArgs
{
    QString outputPath;
    QString configFile;
    QString baseExecutable;
    QStringList packageDirectories;
    QStringList repositoryDirectories;
    QString archiveSuffix = QStringLiteral("7z");
    Ombrix::AbstractArchive::CompressionLevel compressionLevel = Ombrix::AbstractArchive::Normal;
    bool onlineOnly = false;
    bool offlineOnly = false;
    QStringList resourceFiles;
    QStringList packageFilter;
    FilterType filterType = Exclude;
    bool compileResourceOnly = false;
    bool createMaintenanceTool = false;
};

// One collected package, from a package directory or from a local repository. A plain value.
// Repository packages carry their index entry as XML text in updateElement; package-directory packages
// leave it empty.
struct PackageInfo
{
    QString name;
    QString version;
    QString directory;
    QStringList dependencies;
    QStringList archiveFiles; // each data archive followed by its ".sha1" file
    QString metadataArchive;
    QString updateElement;
    QString contentChecksum;
    bool writeContentChecksum = false;
};
using PackageInfoVector = QVector<PackageInfo>;

// What the installer assembly needs. A plain value; copies share the collections' resources.
struct Input
{
    QString outputPath;
    QString baseExecutablePath;
    PackageInfoVector packages;
    Ombrix::ResourceCollectionManager collections;
};

// Makes a directory the process's working directory for the object's lifetime and restores the
// previous one when destroyed. Failures of either change are ignored. The working directory is
// process-wide: nothing else may rely on it meanwhile.
class WorkingDirectoryChange
{
public:
    explicit WorkingDirectoryChange(const QString &path);
    virtual ~WorkingDirectoryChange();

private:
    Q_DISABLE_COPY(WorkingDirectoryChange)
    const QString m_oldPath;
};

} // namespace OmbrixTools

#endif // OMBRIX_BUILDRECORDS_H
