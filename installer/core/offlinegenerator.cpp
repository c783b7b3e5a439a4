/*
 * Prepares the inputs of an offline installer in a temporary work directory and describes them in
 * a request record. The base executable comes either from the running installer, cut off where its
 * payload starts, or from a replacement file. Components that live in the installer's own payload
 * are first unpacked into a local repository, so that the assembly can read them like downloaded
 * ones. The request points into the work directory, so the installer has to be assembled before
 * remove() is called or the object is destroyed.
 */
#include "offlinegenerator.h"

#include "binarycontent.h"
#include "binaryformat.h"
#include "component.h"
#include "errors.h"
#include "fileio.h"
#include "fileutils.h"
#include "globals.h"
#include "progresscoordinator.h"
#include "trimmedcopyconfigdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Ombrix {

namespace {

// The first three are relative to the work directory. The last one is a path in the Qt resource
// system, which the leading colon marks, and it is only read from.
const QString scBaseBinaryName = QStringLiteral("base-executable");
const QString scConfigurationFile = QStringLiteral("config/config.xml");
const QString scPayloadRepositoryName = QStringLiteral("payload-repository");
const QString scPayloadMetadata = QStringLiteral(":/metadata");

// Components of the running installer's own payload have a resource path (":/...") as their local
// path: the assembly cannot read their data archives there.
bool isPayloadPath(const QString &path)
{
    return path.startsWith(QLatin1Char(':'));
}

// Copies every resource of a component's collection (its data archives and their checksums) into
// the directory, under the resource's name.
void writeDataArchives(const ResourceCollection &collection, const QString &directory)
{
    const QList<QSharedPointer<Resource>> resources = collection.resources();
    for (const QSharedPointer<Resource> &resource : resources) {
        const QString name = utf8UpToNul(resource->name());
        // The name is appended to the directory path below, so it has to be a single path segment
        // for the file to land directly in that directory.
        if (!isPlainPathSegment(name)) {
            throw Error(OfflineGenerator::tr("Invalid archive name \"%1\" of component %2.")
                            .arg(name, QString::fromUtf8(collection.name())));
        }
        // A resource that was open on entry is left open for its other users; only one opened here
        // is closed again.
        const bool wasOpen = resource->isOpen();
        if (!wasOpen && !resource->open()) {
            throw Error(OfflineGenerator::tr("Cannot open the archive \"%1\" of component %2.")
                            .arg(name, QString::fromUtf8(collection.name())));
        }
        QFile target(directory + QLatin1Char('/') + name);
        openForWrite(&target);
        // A resource that was already open may stand anywhere, and the copy must begin at its
        // first byte.
        resource->seek(0);
        Resource::copyData(resource.data(), &target);
        if (!wasOpen)
            resource->close();
    }
}

} // namespace

OfflineGenerator::OfflineGenerator(const QString &outputPath)
    : m_outputPath(outputPath)
{ }

QString OfflineGenerator::baseBinaryPath() const
{
    return m_workDirectory.filePath(scBaseBinaryName);
}

QString OfflineGenerator::configurationPath() const
{
    return m_workDirectory.filePath(scConfigurationFile);
}

void OfflineGenerator::checkPaths() const
{
    // Comes first because the other functions build their paths in this directory.
    if (!m_workDirectory.isValid())
        throw Error(tr("Cannot create temporary directory: %1").arg(m_workDirectory.errorString()));
    const QFileInfo output(m_outputPath);
    // A path such as "out/" has an empty file name, while "out" naming an existing directory is
    // caught by isDir().
    if (output.fileName().isEmpty() || output.isDir()) {
        throw Error(tr("Cannot create the offline installer \"%1\": the name is not a file name.")
                        .arg(QDir::toNativeSeparators(m_outputPath)));
    }
}

void OfflineGenerator::writeBaseBinary(const QString &installerBinary) const
{
    QFile input(installerBinary);
    openForRead(&input);
    const BinaryLayout layout = BinaryContent::binaryLayout(&input, ExecutableCookie);

    const QString target = baseBinaryPath();
    qCDebug(lcInstallerInstallLog()) << "Writing offline base binary:" << target;
    ProgressCoordinator::instance()->emitLabelAndDetailTextChanged(tr("Writing offline base binary."));
    // Finding the layout has moved the read position. The copy takes the bytes from 0 up to
    // payloadStart: with a payload starting at 5000, bytes 0 to 4999 are written.
    if (!input.seek(0))
        throw Error(tr("Failed to seek in file %1: %2").arg(input.fileName(), input.errorString()));

    QFile output(target);
    try {
        openForWrite(&output);
        appendData(&output, &input, layout.payloadStart);
        // Buffered data may fail to reach the disk only here. Without the explicit flush, the
        // error would be lost when the file is closed by its destructor.
        if (!output.flush())
            throw Error(output.errorString());
    } catch (const Error &error) {
        throw Error(tr("Cannot write offline binary to \"%1\": %2").arg(target, error.messageText()));
    }
}

bool OfflineGenerator::copyBaseBinary(const QString &source) const
{
    qCDebug(lcInstallerInstallLog()) << "Got a replacement installer base binary:" << baseBinaryPath();
    // QFile::copy() does not overwrite an existing file, so this is an alternative to
    // writeBaseBinary(), which writes to the same path, and not a step to run after it.
    if (QFile::copy(source, baseBinaryPath()))
        return true;
    qCWarning(lcInstallerInstallLog()).noquote()
        << tr("Cannot copy replacemement binary to temporary location \"%1\" from \"%2\".")
               .arg(baseBinaryPath(), source);
    return false;
}

void OfflineGenerator::writeConfiguration(const QString &configurationFile) const
{
    trimmedCopyConfigData(configurationFile, configurationPath(),
                          {QStringLiteral("RemoteRepositories"), QStringLiteral("RepositoryCategories")});
}

// Local paths "/tmp/a", ":/metadata/x", "/tmp/a" and ":/metadata/y" give two entries: "/tmp/a" and
// the payload repository. The installer binary is read only if at least one component has a
// payload path.
QStringList OfflineGenerator::repositoryDirectories(const QList<Component *> &components,
                                                    const QString &installerBinary)
{
    QStringList directories;
    for (const Component *component : components) {
        QString directory = component->localTempPath();
        if (isPayloadPath(directory))
            directory = payloadRepository(installerBinary);
        if (!directories.contains(directory))
            directories.append(directory);
    }
    return directories;
}

// The payload's metadata tree (index and unpacked component metadata) and its data archives as a
// repository in the work directory, made once.
QString OfflineGenerator::payloadRepository(const QString &installerBinary)
{
    if (!m_payloadRepository.isEmpty())
        return m_payloadRepository;
    const QString repository = m_workDirectory.filePath(scPayloadRepositoryName);
    // The metadata must be copied before the archives, because the component directories it
    // creates decide below which collections are written.
    copyDirectoryContents(scPayloadMetadata, repository);

    QFile installer(installerBinary);
    openForRead(&installer);
    ResourceCollectionManager manager;
    BinaryContent::readBinaryContent(&installer, nullptr, &manager, nullptr, ExecutableCookie);
    for (const ResourceCollection &collection : manager.collections()) {
        const QString component = QString::fromUtf8(collection.name());
        const QString directory = repository + QLatin1Char('/') + component;
        // The collection of meta resources, and any other without a component, has no directory.
        if (isPlainPathSegment(component) && QFileInfo(directory).isDir())
            writeDataArchives(collection, directory);
    }
    // Remembered only when the repository is complete. If a step above throws, the member stays
    // empty and the next call does not take a partial tree for a finished one.
    m_payloadRepository = repository;
    return m_payloadRepository;
}

OfflineInstallerRequest OfflineGenerator::installerRequest(const QStringList &repositories,
                                                           const QList<Component *> &components,
                                                           const QStringList &resourceFiles) const
{
    OfflineInstallerRequest request;
    request.outputPath = m_outputPath;
    request.configFile = configurationPath();
    request.baseExecutable = baseBinaryPath();
    request.repositoryDirectories = repositories;
    request.resourceFiles = resourceFiles;
    // Names keep the order of the list passed in, so the caller must pass the components in
    // installation order.
    for (const Component *component : components)
        request.componentNames.append(component->name());
    return request;
}

bool OfflineGenerator::remove()
{
    // A work directory that was never created leaves nothing to remove, which counts as success.
    if (!m_workDirectory.isValid() || m_workDirectory.remove())
        return true;
    qCWarning(lcInstallerInstallLog()).noquote()
        << tr("Cannot remove temporary directory \"%1\".").arg(m_workDirectory.path());
    return false;
}

} // namespace Ombrix
