#ifndef OMBRIX_UPDATESINFO_H
#define OMBRIX_UPDATESINFO_H

#include <QHash>
#include <QList>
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

class UpdatesInfoData;

// The reader of one repository index (Updates.xml): the application name and version, the checksum
// setting and the package entries in document order. An implicitly shared value; copies may live in
// different threads, one thread at a time per copy. Never throws: a failed read leaves isValid() false
// with the reason in errorString().
//
// Names, versions and archive names of entries are refused unless they are one plain path segment,
// because consumers build paths from them.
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

    QString applicationName() const;
    QString applicationVersion() const;
    // The text of the last Checksum element, not a flag.
    QString checkSha1CheckSum() const;

    int updateInfoCount() const;
    // An empty entry for an index out of range.
    UpdateInfo updateInfo(int index) const;
    QList<UpdateInfo> updatesInfo() const;

private:
    QSharedDataPointer<UpdatesInfoData> d;
};

} // namespace ZelUpdater

Q_DECLARE_METATYPE(ZelUpdater::UpdateInfo)

#endif // OMBRIX_UPDATESINFO_H
