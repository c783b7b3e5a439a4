#ifndef OMBRIX_UPDATESINFO_P_H
#define OMBRIX_UPDATESINFO_P_H

#include "updatesinfo.h"

#include <QCoreApplication>
#include <QSharedData>

class QXmlStreamReader;

namespace ZelUpdater {

// The shared record of UpdatesInfo and the steps of reading one index file.
class UpdatesInfoData : public QSharedData
{
    Q_DECLARE_TR_FUNCTIONS(ZelUpdater::UpdatesInfoData)

public:
    enum State {
        Valid = 0,
        NotYetReadError = 1,
        CouldNotReadUpdateInfoFileError = 2,
        InvalidContentError = 4
    };

    void parseFile(const QString &fileName);
    // False when the entry is invalid; the read then stops with the error set.
    bool parsePackageUpdateElement(QXmlStreamReader &reader, const QString &checksum);
    void parseLicenses(QXmlStreamReader &reader, UpdateInfo &info);
    void parseOperations(QXmlStreamReader &reader, UpdateInfo &info);
    void processLocalizedTag(QXmlStreamReader &reader, UpdateInfo &info) const;
    void parseRepositoryUpdate(QXmlStreamReader &reader);
    void parseMetadataName(QXmlStreamReader &reader);
    void setInvalidContentError(const QString &detail);

    int state = NotYetReadError;
    QString errorString;
    QString fileName;
    QString applicationName;
    QString applicationVersion;
    QString checksum;
    bool hasChecksum = false;
    bool completenessRequired = true;
    QString metadataName;
    QString metadataSha1;
    bool hasRepositoryUpdate = false;
    QList<RepositoryAction> repositoryActions;
    QList<UpdateInfo> updateInfoList;

private:
    // Names that later become parts of paths must be single plain segments.
    bool hasOnlyPlainNames(const UpdateInfo &info) const;
};

} // namespace ZelUpdater

#endif // OMBRIX_UPDATESINFO_P_H
