/*
 * Builds a repository directory from the metadata in the program's resources and the data archives
 * inside an offline installer. Perform replaces the target directory, copies the metadata, reads
 * component versions from the copied index, and then fills one directory per component before
 * dropping the parts a repository does not need. The list of written files passes by pointer
 * through these steps and ends up in the value "files", which undo walks to delete them. Some
 * steps report by exception and others by returning false with the error set; perform turns the
 * exceptions into error fields.
 */
#include "createlocalrepositoryoperation.h"

#include "adminrightsprovider.h"
#include "archivefactory.h"
#include "binarycontent.h"
#include "binaryformat.h"
#include "copydirectoryoperation.h"
#include "errors.h"
#include "fileio.h"
#include "fileutils.h"
#include "globals.h"
#include "updateoperations.h"
#include "updatesinfo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

namespace Ombrix {

namespace {

// Also the name under which CopyDirectoryOperation stores its list, which copyMetadata() reads
// through this constant, so the two must stay equal.
const QString Files = QStringLiteral("files");
// Used both to read the value from MkdirOperation and to store it in this operation for undo.
const QString CreatedDir = QStringLiteral("createddir");
// The closing slash makes the directory its own base for CopyDirectoryOperation, so
// ":/metadata/Updates.xml" lands as "Updates.xml" directly in the repository.
const QString MetadataSource = QStringLiteral(":/metadata/");

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The context the texts of this file are translated in.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Ombrix::CreateLocalRepositoryOperation)
};

// Both cleaned and absolute; a directory lies inside itself here.
bool isInsideOrSame(const QString &path, const QString &directory)
{
    return path == directory || isInsideDirectory(path, directory);
}

// Gives every file below the directory the default permissions; throws for the first that fails.
void setDefaultPermissionsBelow(const QString &directory)
{
    // Links are left out because setting permissions through one would change the file it points
    // to.
    QDirIterator it(directory, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!setDefaultFilePermissions(path, NonExecutable))
            throw Ombrix::Error(Texts::tr("Cannot set permissions for file \"%1\".").arg(native(path)));
    }
}

// Reads the index's component names and versions; a later entry of the same name wins. The index
// reader drops every entry whose name or version is not one plain path segment.
QMap<QString, QString> readComponentVersions(const QString &indexPath)
{
    if (!QFile::exists(indexPath))
        throw Ombrix::Error(Texts::tr("Cannot open file \"%1\" for reading.").arg(native(indexPath)));
    ZelUpdater::UpdatesInfo index;
    index.setFileName(indexPath);
    index.setCompletenessRequired(false);
    index.parseFile();
    if (!index.isValid())
        throw Ombrix::Error(
            Texts::tr("Cannot read file \"%1\": %2").arg(native(indexPath), index.errorString()));

    QMap<QString, QString> versions;
    for (const ZelUpdater::UpdateInfo &package : index.updatesInfo()) {
        versions.insert(package.data.value(QStringLiteral("Name")).toString(),
                        package.data.value(QStringLiteral("Version")).toString());
    }
    return versions;
}

// Stores the written files as "files" and reports full progress, however perform or undo ends.
class AutoHelper
{
public:
    AutoHelper(CreateLocalRepositoryOperation *operation, const QStringList &files)
        : m_files(files)
        , m_operation(operation)
    { }
    ~AutoHelper()
    {
        m_operation->emitFullProgress();
        m_operation->setValue(Files, m_files);
    }
    QStringList m_files;

private:
    Q_DISABLE_COPY(AutoHelper)
    CreateLocalRepositoryOperation *const m_operation;
};

} // namespace

CreateLocalRepositoryOperation::CreateLocalRepositoryOperation(OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("CreateLocalRepository"));
}

void CreateLocalRepositoryOperation::backup() { }

void CreateLocalRepositoryOperation::emitFullProgress()
{
    emit progressChanged(1.0);
}

bool CreateLocalRepositoryOperation::performOperation()
{
    // Declared outside the try block, so it outlives the handlers and stores the list after they
    // have set the error. A run that fails early stores an empty list.
    AutoHelper helper(this, QStringList());
    emit progressChanged(0.0);
    if (!checkArgumentCount(2))
        return false;

    try {
        const QStringList args = arguments();
        const QString installer = QFileInfo(args.at(0)).absoluteFilePath();
        const QString repository = QFileInfo(args.at(1)).absoluteFilePath() + QLatin1Char('/');
        OperationHost *const core = packageManager();
        // Without a core there is nothing to ask, and the offline check is skipped.
        if (core && !core->isOfflineOnly())
            throw Ombrix::Error(
                Texts::tr("Installer at \"%1\" needs to be an offline one.").arg(native(installer)));

        // An existing repository is replaced as a whole, so no old file mixes with the new ones.
        // Undo removes the new files but does not bring the old ones back.
        if (QFileInfo(repository).exists()) {
            setDefaultPermissionsBelow(repository);
            removeDirectory(repository);
        }
        if (!createRepositoryDirectory(repository))
            return false;
        if (!copyMetadata(repository, &helper.m_files))
            return false;

        emit progressChanged(0.25);
        // Files copied out of Qt resources come out read-only. They get ordinary permissions here,
        // before packMetadataArchive() and removeInstallerParts() delete some of them.
        setDefaultPermissionsBelow(repository);
        const QMap<QString, QString> versions
            = readComponentVersions(repository + QLatin1String("Updates.xml"));
        emit progressChanged(0.5);

        QFile file(installer);
        if (!file.open(QIODevice::ReadOnly)) {
            throw Ombrix::Error(Texts::tr("Cannot open file \"%1\" for reading: %2")
                                    .arg(native(installer), file.errorString()));
        }
        ResourceCollectionManager manager;
        BinaryContent::readBinaryContent(&file, nullptr, &manager, nullptr, ExecutableCookie);
        emit progressChanged(0.65);

        int i = 0;
        for (auto it = versions.cbegin(); it != versions.cend(); ++it, ++i) {
            const QString directory = repository + it.key();
            // mkpath() also succeeds for an existing directory, so this covers components with and
            // without copied metadata.
            if (!QDir().mkpath(directory))
                throw Ombrix::Error(
                    Texts::tr("Cannot create target directory: \"%1\".").arg(native(directory)));
            // Packing has to come before the data archives are copied: it archives the component's
            // directory and then deletes the files lying directly in it, which would include those
            // archives.
            const QString archive = packMetadataArchive(repository, it.key(), it.value(), &helper.m_files);
            helper.m_files.prepend(archive);
            emit outputTextChanged(archive);
            copyDataArchives(manager.collectionByName(it.key().toUtf8()), directory, &helper.m_files);
            // With four components this reports 0.65, 0.7125, 0.775 and 0.8375, as i starts at 0.
            // Without components the loop body is never entered, so there is no division by zero.
            emit progressChanged(double(i) / double(versions.count()) * 0.25 + 0.65);
        }

        emit progressChanged(0.95);
        removeInstallerParts(repository, &helper.m_files);
        // Reached only when each step before it has succeeded.
        setValue(QStringLiteral("local-repo"), repository);
    } catch (const Ombrix::Error &error) {
        setError(OperationError, error.messageText());
        return false;
    } catch (...) {
        setError(OperationError, Texts::tr("Unknown exception caught: %1.").arg(QLatin1String(Q_FUNC_INFO)));
        return false;
    }
    return true;
}

bool CreateLocalRepositoryOperation::createRepositoryDirectory(const QString &repository)
{
    ZelUpdater::MkdirOperation mkdir;
    mkdir.setArguments(QStringList(repository));
    mkdir.backup();
    if (!mkdir.performOperation()) {
        setError(mkdir.error(), mkdir.errorString());
        return false;
    }
    // The local MkdirOperation ends with this function, so its record of the created directory is
    // taken over for undo.
    setValue(CreatedDir, mkdir.value(CreatedDir));
    return true;
}

// The privileged helper cannot read this process's resources: while it is active the metadata is
// first copied without administrator rights into a private temporary directory.
bool CreateLocalRepositoryOperation::copyMetadata(const QString &repository, QStringList *files)
{
    QString source = MetadataSource;
    std::unique_ptr<QTemporaryDir> temporary;
    OperationHost *const core = packageManager();
    if (core && AdminRightsProvider::instance()->isActive()) {
        // Rights dropped here have to be regained on every way out, which is why both the failure
        // branch and the normal path call gainAdminRights().
        core->dropAdminRights();
        temporary.reset(new QTemporaryDir);
        if (!temporary->isValid()) {
            setError(OperationError, Texts::tr("Cannot create path \"%1\".").arg(native(temporary->path())));
            core->gainAdminRights();
            return false;
        }
        source = temporary->path() + QLatin1Char('/');
        // This copy's own file list is not kept: its files lie in the temporary directory, which
        // is removed as a whole, at the latest when the QTemporaryDir is destroyed.
        CopyDirectoryOperation copy;
        copy.setArguments({MetadataSource, source});
        const bool copied = copy.performOperation();
        core->gainAdminRights();
        if (!copied) {
            setError(copy.error(), copy.errorString());
            return false;
        }
    }

    CopyDirectoryOperation copy(core);
    connect(&copy, &CopyDirectoryOperation::outputTextChanged, this,
            &CreateLocalRepositoryOperation::outputTextChanged);
    copy.setArguments({source, repository});
    // The result is only judged further down, so that after a partial copy the caller still
    // receives the list of files made and the temporary directory is still removed.
    const bool copied = copy.performOperation();
    *files = copy.value(Files).toStringList();

    if (temporary && !temporary->remove()) {
        setError(OperationError,
                 Texts::tr("Cannot remove directory \"%1\".")
                     .arg(native(QFileInfo(temporary->path()).absoluteFilePath())));
        return false;
    }
    if (!copied) {
        setError(copy.error(), copy.errorString());
        return false;
    }
    return true;
}

QString CreateLocalRepositoryOperation::packMetadataArchive(const QString &repository, const QString &name,
                                                            const QString &version, QStringList *files)
{
    const QString directory = repository + name;
    // The archive is first written beside the component's directory, so that it does not become
    // part of what it packs. For component "app" with version "1.0.2" it starts as "1.0.2meta.7z"
    // in the repository and is then moved to "app/1.0.2meta.7z". The move also frees the name for
    // another component of the same version.
    const QString archivePath = repository + version + QLatin1String("meta.7z");
    const std::unique_ptr<AbstractArchive> archive(ArchiveFactory::instance().create(archivePath));
    if (!archive) {
        throw Ombrix::Error(
            Texts::tr("Unsupported archive \"%1\": no handler registered for file suffix \"%2\".")
                .arg(archivePath, QFileInfo(archivePath).suffix()));
    }
    if (!archive->open(QIODevice::WriteOnly) || !archive->create(QStringList(directory)))
        throw Ombrix::Error(
            Texts::tr("Cannot create archive \"%1\": %2").arg(native(archivePath), archive->errorString()));
    archive->close();

    // Only files directly in the directory are deleted; subdirectories stay. Each deleted file
    // also leaves the list, so undo is not told to remove what is already gone.
    const QFileInfoList entries = QDir(directory).entryInfoList(QDir::Files | QDir::System | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        QFile file(entry.absoluteFilePath());
        if (!file.remove())
            throw Ombrix::Error(
                Texts::tr("Cannot remove file \"%1\": %2").arg(native(file.fileName()), file.errorString()));
        files->removeAll(entry.absoluteFilePath());
    }

    const QString destination = directory + QLatin1Char('/') + version + QLatin1String("meta.7z");
    QFile file(archivePath);
    if (!file.rename(destination)) {
        throw Ombrix::Error(Texts::tr("Cannot move file \"%1\" to \"%2\": %3")
                                .arg(native(archivePath), native(destination), file.errorString()));
    }
    return destination;
}

void CreateLocalRepositoryOperation::copyDataArchives(const ResourceCollection &collection,
                                                      const QString &directory, QStringList *files)
{
    const QList<QSharedPointer<Resource>> resources = collection.resources();
    for (const QSharedPointer<Resource> &resource : resources) {
        const QByteArray rawName = resource->name();
        // The stored name ends at its first zero byte, if it has one: "data.7z" followed by two
        // zero bytes becomes "data.7z".
        const QString name = QString::fromUtf8(
            rawName.left(rawName.indexOf('\0') < 0 ? rawName.size() : rawName.indexOf('\0')));
        // The name is appended to the component's directory, so it must not lead anywhere else, as
        // "../data.7z" would. Such an entry is skipped and the others are still copied.
        if (!isPlainPathSegment(name)) {
            qCWarning(lcInstallerInstallLog()) << "Skipping the data archive" << name << "of"
                                               << collection.name() << ": not a plain file name.";
            continue;
        }
        // A resource that was already open is left open, and only one opened here is closed again.
        const bool wasOpen = resource->isOpen();
        if (!wasOpen && !resource->open())
            continue;
        const QString path = directory + QDir::separator() + name;
        QFile target(path);
        openForWrite(&target);
        // An already open resource may stand at any position, and the copy has to begin with its
        // first byte.
        resource->seek(0);
        Resource::copyData(resource.data(), &target);
        files->prepend(path);
        emit outputTextChanged(path);
        if (!wasOpen)
            resource->close();
    }
}

void CreateLocalRepositoryOperation::removeInstallerParts(const QString &repository, QStringList *files)
{
    const QStringList installerDirectories = {QStringLiteral("installer-config"), QStringLiteral("config")};
    for (const QString &name : installerDirectories) {
        const QString directory = QDir::cleanPath(repository + name);
        removeDirectory(directory);
        // Goes backwards because removeAt() shifts the later entries down, which would make a
        // forward loop skip one.
        for (int i = files->count() - 1; i >= 0; --i) {
            if (files->at(i).contains(directory))
                files->removeAt(i);
        }
    }
    // entryList() does not descend, so only resource files at the top of the repository are found.
    const QStringList resourceFiles
        = QDir(repository).entryList({QStringLiteral("*.qrc")}, QDir::Files | QDir::Hidden);
    for (const QString &name : resourceFiles) {
        const QString path = QDir::cleanPath(repository + name);
        // A file that could not be removed stays in the list, which leaves it for undo.
        if (QFile::remove(path))
            files->removeAll(path);
    }
}

bool CreateLocalRepositoryOperation::undoOperation()
{
    // Given undo arguments of its own, the operation removes nothing and reports success.
    if (!parseUndoOperationArguments().isEmpty())
        return true;
    if (!checkArgumentCount(2))
        return false;

    const QString repository = QDir::cleanPath(QFileInfo(arguments().at(1)).absoluteFilePath());
    // Shrinks from the front as files are dealt with, newest first for those perform prepended.
    // The helper holds a separate copy, so it has to be updated before each return that follows
    // the loop's start.
    QStringList remaining = value(Files).toStringList();
    AutoHelper helper(this, remaining);
    emit progressChanged(0.0);

    while (!remaining.isEmpty()) {
        const QString file = QDir::cleanPath(remaining.first());
        emit outputTextChanged(Texts::tr("Removing file \"%1\".").arg(native(file)));
        // Only what lies inside the repository directory is this operation's to delete.
        if (isInsideOrSame(file, repository) && file != repository) {
            // A file that no longer exists counts as removed, so an undo that stopped halfway can
            // be run again.
            if (pathExists(file) && !QFile::remove(file)) {
                setError(InvalidArguments, Texts::tr("Cannot remove file \"%1\".").arg(native(file)));
                helper.m_files = remaining; // kept for the next try
                return false;
            }
            // Climbs from the file's directory and removes each one that has become empty; rmdir()
            // refuses a directory with contents, which ends the climb. After the last file
            // "/srv/repo/app/data.7z" this removes "/srv/repo/app", then "/srv/repo" if nothing
            // else is in it, and stops at "/srv", which is outside the repository.
            QDir directory = QFileInfo(file).dir();
            while (isInsideOrSame(directory.absolutePath(), repository)
                   && directory.rmdir(directory.absolutePath()))
                directory.cdUp();
        }
        remaining.removeFirst();
    }
    // Cleared before the directory step, so if that fails the stored list is empty and a repeated
    // undo has only the directory left to remove.
    helper.m_files.clear();

    const QString created = QDir::cleanPath(value(CreatedDir).toString());
    // The climb above may already have removed the created directory, in which case undo is
    // complete.
    if (created.isEmpty() || created == QDir::rootPath() || !QFileInfo(created).isDir())
        return true;
    // The recorded directory may be the repository or one of its parents, such as "/srv/new" for
    // "/srv/new/repo". One that does not contain the repository is left alone.
    if (!isInsideOrSame(repository, created))
        return true;
    // rmdir() only takes an empty directory, so files the system put there have to go first.
    // Anything else left inside makes undo fail with the directory kept.
    removeSystemGeneratedFiles(created);
    if (!QDir().rmdir(created)) {
        setError(OperationError,
                 Texts::tr("Cannot remove directory \"%1\": %2")
                     .arg(native(created), QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    return true;
}

bool CreateLocalRepositoryOperation::testOperation()
{
    return true;
}

} // namespace Ombrix
