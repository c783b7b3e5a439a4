#ifndef OMBRIX_CREATELOCALREPOSITORYOPERATION_H
#define OMBRIX_CREATELOCALREPOSITORYOPERATION_H

#include "updateoperation.h"

#include <QObject>

namespace Ombrix {

class ResourceCollection;

// "CreateLocalRepository" installer, directory: turns the metadata and the component archives of an
// offline installer into a package repository in the directory (index, one metadata archive and the
// data archives per component) that the maintenance tool can install from later. Records every file
// it wrote, and the topmost directory it created, for undo. Returns false with an error; never throws.
class CreateLocalRepositoryOperation
    : public QObject
    , public Operation
{
    Q_OBJECT

public:
    explicit CreateLocalRepositoryOperation(OperationHost *core = nullptr);

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;

    void emitFullProgress();

signals:
    void progressChanged(double progress);
    void outputTextChanged(const QString &message);

private:
    bool createRepositoryDirectory(const QString &repository);
    bool copyMetadata(const QString &repository, QStringList *files);
    QString packMetadataArchive(const QString &repository, const QString &name, const QString &version,
                                QStringList *files);
    void copyDataArchives(const ResourceCollection &collection, const QString &directory, QStringList *files);
    void removeInstallerParts(const QString &repository, QStringList *files);
};

} // namespace Ombrix

#endif // OMBRIX_CREATELOCALREPOSITORYOPERATION_H
