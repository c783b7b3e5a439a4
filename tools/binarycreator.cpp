/*
 * Builds an installer, a maintenance tool or just a compiled resource from a configuration,
 * package directories and repositories. createBinary() checks the arguments, makes private work
 * directories and lets generate() run the steps in order: collect packages, gather metadata and
 * configuration, compile resources and hand the lot to assemble(). The arguments and the work
 * directories are passed along and filled on the way, so later steps depend on what earlier ones
 * wrote. Exceptions from the steps end in createBinary(), which turns them into a message and a
 * return code and then cleans up.
 */
#include "binarycreator.h"

#include "buildcanceller.h"
#include "configcopy.h"
#include "errors.h"
#include "fileutils.h"
#include "installerassembly.h"
#include "offlinemetadata.h"
#include "packagedirectories.h"
#include "rccproject.h"
#include "repositorypackages.h"
#include "settings.h"
#include "utils.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace OmbrixTools {

namespace {

// Works together with Include: a name that no component is expected to bear selects nothing, so an
// online-only installer gets no packages.
const QString scOnlineOnlyPlaceholder = QStringLiteral("X_fake_filter_component_for_online_only_installer_X");

// The first failing check's text, or an empty text.
QString checkArguments(const BinaryCreatorArgs &args)
{
    for (const QString &directory : args.packageDirectories) {
        if (!QFileInfo::exists(directory))
            return QStringLiteral("Error: Package directory not found at the specified location.");
    }
    for (const QString &directory : args.repositoryDirectories) {
        if (!QFileInfo::exists(directory))
            return QStringLiteral("Error: Only local filesystem repositories now supported.");
    }
    // createBinary() sets a filter of its own for online-only, which would be mixed with the
    // caller's.
    if (args.onlineOnly && !args.packageFilter.isEmpty()) {
        return QStringLiteral(
            "Error: 'online-only' option cannot be used in conjunction with the 'include' or "
            "'exclude' option. An 'online-only' installer will never contain any components "
            "apart from the root component.");
    }
    if (!QFileInfo::exists(args.baseExecutable))
        return QStringLiteral("Error: Template not found at the specified location.");
    if (args.configFile.isEmpty())
        return QStringLiteral("Error: No configuration file selected.");
    const QFileInfo config(args.configFile);
    if (!config.exists())
        return QStringLiteral("Error: Config file %1 not found at the specified location.")
            .arg(config.absoluteFilePath());
    if (!config.isFile())
        return QStringLiteral("Error: Configuration %1 is not a file.").arg(config.absoluteFilePath());
    if (!config.isReadable())
        return QStringLiteral("Error: Config file %1 is not readable.").arg(config.absoluteFilePath());
    if (args.onlineOnly && args.offlineOnly)
        return QStringLiteral("You cannot use --online-only and --offline-only at the same time.");
    // These two runs need neither target nor packages: one writes update.rcc to the current
    // directory, the other takes its output name from the settings.
    const bool noInstaller = args.compileResourceOnly || args.createMaintenanceTool;
    if (args.outputPath.isEmpty() && !noInstaller)
        return QStringLiteral("Error: Target parameter missing.");
    if (args.packageDirectories.isEmpty() && args.repositoryDirectories.isEmpty() && !noInstaller)
        return QStringLiteral("Error: Both Package directory and Repository parameters missing.");
    return QString();
}

// The "*_meta.7z" files directly in the repositories, in listing order.
QStringList unifiedMetadataArchives(const QStringList &repositoryDirectories)
{
    QStringList archives;
    for (const QString &repository : repositoryDirectories) {
        const QFileInfoList files
            = QDir(repository)
                  .entryInfoList(QStringList(QStringLiteral("*_meta.7z")), QDir::Files, QDir::Unsorted);
        for (const QFileInfo &file : files)
            archives.append(file.absoluteFilePath());
    }
    return archives;
}

// The installer reads this file from its metadata resource, at ":/metadata/config/config-internal.ini".
void writeInternalSettings(const QString &metadataDirectory, bool offlineOnly)
{
    const QString path = metadataDirectory + QLatin1String("/config/config-internal.ini");
    Ombrix::mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QStringLiteral("offlineOnly"), offlineOnly);
    // Forces the write now, so that status() can report a failure. Left to the destructor, the
    // error would be lost and the build would go on without the file.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw Ombrix::Error(QStringLiteral("Cannot write the internal settings file \"%1\".").arg(path));
}

// Compiles the extra resource projects that exist into the private resource directory; projects that
// are missing or fail to compile are left out.
QList<QSharedPointer<Ombrix::Resource>> compileExtraResources(const QStringList &resourceFiles,
                                                              const QString &resourceDirectory)
{
    QList<QSharedPointer<Ombrix::Resource>> resources;
    for (const QString &resourceFile : resourceFiles) {
        const QFileInfo info(resourceFile);
        if (!info.isFile())
            continue;
        // The number counts the successes so far. If the second of three projects fails, its
        // extra1.rcc is removed and the third project uses that same name.
        const QString binary = QStringLiteral("%1/extra%2.rcc").arg(resourceDirectory).arg(resources.size());
        if (runRcc({QStringLiteral("rcc"), QStringLiteral("-binary"), QStringLiteral("-o"), binary,
                    info.absoluteFilePath()})
            == 0) {
            resources.append(QSharedPointer<Ombrix::Resource>(new Ombrix::Resource(binary, binary.toUtf8())));
        } else {
            QFile::remove(binary);
        }
    }
    return resources;
}

// Temporary directories of one generation, each created fresh and private; removed by the clean-up.
struct WorkDirectories
{
    // Filled by copyMetaData(), then with the configuration and the internal settings, and
    // compiled as a whole into one resource.
    QString metadata;
    QString data;
    // Holds the compiled .rcc files of an installer, which have to stay in place until assemble()
    // is done.
    QString resources;
};

// The packages of the repositories, then those of the package directories with their data archives
// written into the data directory; the repositories' unified metadata archives go to unifiedArchives.
PackageInfoVector collectInstallerPackages(BinaryCreatorArgs &args, const QString &dataDirectory,
                                           QStringList *unifiedArchives)
{
    PackageInfoVector packages;
    if (!args.repositoryDirectories.isEmpty()) {
        packages += createListOfRepositoryPackages(args.repositoryDirectories, &args.packageFilter,
                                                   args.filterType);
        *unifiedArchives = unifiedMetadataArchives(args.repositoryDirectories);
    }
    if (!args.packageDirectories.isEmpty()) {
        PackageInfoVector fromDirectories = createListOfPackages(args.packageDirectories, &args.packageFilter,
                                                                 args.filterType, QStringList());
        // Runs on the separate list before it is appended, so that packages from repositories,
        // which come with archives, are left out of it.
        copyComponentData(args.packageDirectories, dataDirectory, &fromDirectories, args.archiveSuffix,
                          args.compressionLevel);
        packages += fromDirectories;
    }
    return packages;
}

// The generation between the checks and the clean-up; throws what its steps throw.
int generate(BinaryCreatorArgs &args, const WorkDirectories &work, Input *input)
{
    const QString &metadataDirectory = work.metadata;
    const Ombrix::Settings settings = Ombrix::Settings::fromFileAndPrefix(
        args.configFile, QFileInfo(args.configFile).absolutePath(), Ombrix::Settings::Strict);

    QStringList unifiedArchives;
    const PackageInfoVector packages = collectInstallerPackages(args, work.data, &unifiedArchives);
    // A stop takes effect between steps. The exception goes to createBinary(), which still removes
    // the work directories.
    BuildCanceller::throwIfStopped();
    copyMetaData(metadataDirectory, work.data, packages, settings.applicationName(), settings.version(),
                 unifiedArchives);
    copyConfigData(args.configFile, metadataDirectory + QLatin1String("/installer-config"));

    // The order of these two decisions matters: without repositories in the configuration the
    // installer becomes offline-only, but an explicit online-only request overrides that. If both
    // apply, offlineOnly is set to true and then back to false.
    if (settings.repositories().isEmpty())
        args.offlineOnly = true;
    if (args.onlineOnly)
        args.offlineOnly = false;
    // Has to come after both decisions and before the metadata directory is compiled, or the
    // resource would lack the final value.
    writeInternalSettings(metadataDirectory, args.offlineOnly);

    // Ends here without filling input, as there is nothing to assemble.
    if (args.compileResourceOnly) {
        createDefaultResourceFile(metadataDirectory, QDir::currentPath() + QLatin1String("/update.rcc"));
        return 0;
    }

    Ombrix::ResourceCollection metaCollection(QByteArrayLiteral("QResources"));
    // The installer's own metadata goes in first and the extra resources follow it.
    metaCollection.appendResource(
        createDefaultResourceFile(metadataDirectory, work.resources + QLatin1String("/metadata.rcc")));
    metaCollection.appendResources(compileExtraResources(args.resourceFiles, work.resources));
    input->collections.insertCollection(metaCollection);

    input->packages = packages;
    input->outputPath = args.createMaintenanceTool ? settings.maintenanceToolName() : args.outputPath;
    input->baseExecutablePath = args.baseExecutable;
    BuildCanceller::throwIfStopped();
    qDebug() << "Creating the binary";
    return assemble(*input, args);
}

// Removes the work directories with the compiled resources; a directory that was never made has no
// path and is left alone.
void removeWorkDirectories(const WorkDirectories &work)
{
    qDebug() << "Cleaning up...";
    for (const QString &directory : {work.resources, work.metadata, work.data}) {
        if (!directory.isEmpty())
            Ombrix::removeDirectory(directory, true);
    }
}

// A fresh private directory in the system's temporary location, kept until the clean-up removes it.
QString makeWorkDirectory()
{
    QTemporaryDir directory;
    if (!directory.isValid())
        throw Ombrix::Error(
            QStringLiteral("Cannot create a temporary directory: %1").arg(directory.errorString()));
    // Auto-removal must be off before the return, or the destructor would delete the directory
    // whose path is handed out.
    directory.setAutoRemove(false);
    return directory.path();
}

} // namespace

// args is taken by value because the filter, its type and offlineOnly are changed on the way. A
// failed check or an exception gives 1 and fills errorMessage; otherwise the result of generate()
// is passed on as it is and errorMessage is not touched here.
int createBinary(BinaryCreatorArgs args, QString &errorMessage)
{
    const QString failedCheck = checkArguments(args);
    if (!failedCheck.isEmpty()) {
        errorMessage = failedCheck;
        return 1;
    }
    if (args.onlineOnly) {
        // The filter is still empty at this point, as checkArguments() refuses online-only
        // together with one.
        args.packageFilter.append(scOnlineOnlyPlaceholder);
        args.filterType = Include;
    }
    qDebug() << "Parsed arguments, ok.";

    Input input;
    WorkDirectories work;
    int result = 1;
    try {
        // Each path is stored as soon as its directory exists. If the second call throws, the
        // first directory is still known to the clean-up.
        work.metadata = makeWorkDirectory();
        work.data = makeWorkDirectory();
        work.resources = makeWorkDirectory();
        result = generate(args, work, &input);
    } catch (const Ombrix::Error &error) {
        // An existing output is left as it was: the assembly replaces it only when complete.
        errorMessage = error.messageText();
        result = 1;
    } catch (...) {
        errorMessage = QStringLiteral("Unknown exception caught");
        result = 1;
    }
    // Placed after the handlers so that it runs for success and failure alike; the catch-all above
    // keeps an exception from skipping it.
    removeWorkDirectories(work);
    return result;
}

} // namespace OmbrixTools
