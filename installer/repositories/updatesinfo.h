#ifndef OMBRIX_UPDATESINFO_H
#define OMBRIX_UPDATESINFO_H

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QSharedDataPointer>
#include <QString>
#include <QVariant>

namespace ZelUpdater {

// One PackageUpdate entry of a repository index: element name to value. Most values are texts; the
// structured ones ("Licenses", "TreeName", "Operations", "Script") are described with the reader.
struct UpdateInfo
{
    QHash<QString, QVariant> data;
};

// One Repository element of the index's RepositoryUpdate element: a change of the configured
// repositories the index asks for. Attributes that are absent are empty texts.
struct RepositoryAction
{
    QString action;
    QString url;
    QString oldUrl;
    QString newUrl;
    QString username;
    QString password;
    QString displayName;
    qint64 lineNumber = 0;
};

class UpdatesInfoData;

// The reader of one repository index (Updates.xml): the application name and version, the checksum
// setting and the package entries in document order. An implicitly shared value; copies may live in
// different threads, one thread at a time per copy. Never throws: a failed read leaves isValid() false
// with the reason in errorString().
//
// Names, versions and archive names of entries, and the name of a whole-repository metadata archive,
// are refused unless they are one plain path segment, because consumers build paths from them. This is
// the one reader of the format: the metadata job, the metadata cache, the core and the tools all read
// indexes through it.
class UpdatesInfo
{
public:
    UpdatesInfo();
    UpdatesInfo(const UpdatesInfo &other);
    UpdatesInfo &operator=(const UpdatesInfo &other);
    ~UpdatesInfo();

    bool isValid() const;
    QString errorString() const;

    // A new name drops the entries and application texts read before; the file is not read yet.
    void setFileName(const QString &fileName);
    QString fileName() const;
    // Reads fileName(); meant to be called once after setFileName().
    void parseFile();
    // Off, an index needs neither application texts nor versions and release dates in its entries,
    // only names: for the tools that edit or copy an installer's own index. On by default.
    void setCompletenessRequired(bool required);

    QString applicationName() const;
    QString applicationVersion() const;
    // The text of the last Checksum element, not a flag.
    QString checkSha1CheckSum() const;
    // Whether meta files must match their ".sha1" files: true without a Checksum element, else only
    // when its text is "true" in any letter case.
    bool isChecksumTested() const;

    // The archive that holds the meta files of every package ("MetadataName" and "SHA1" at file level);
    // the name is empty when there is none or it is not a plain file name.
    QString metadataArchiveName() const;
    QString metadataArchiveSha1() const;
    // The repository actions of the RepositoryUpdate element, in document order.
    bool hasRepositoryUpdate() const;
    QList<RepositoryAction> repositoryActions() const;

    int updateInfoCount() const;
    // An empty entry for an index out of range.
    UpdateInfo updateInfo(int index) const;
    QList<UpdateInfo> updatesInfo() const;

    // Whether an entry names meta files (scripts, licenses, user interfaces or translations), and the
    // script and license files among them, which the metadata cache verifies.
    static bool hasMetaFiles(const UpdateInfo &info);
    static QStringList verifiedMetaFiles(const UpdateInfo &info);

private:
    QSharedDataPointer<UpdatesInfoData> d;
};

} // namespace ZelUpdater

Q_DECLARE_METATYPE(ZelUpdater::UpdateInfo)

#endif // OMBRIX_UPDATESINFO_H
