#include "rccproject.h"

#include "buildrecords.h"
#include "errors.h"
#include "rccmain.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <vector>

namespace OmbrixTools {

namespace {

// The project's text: every file below the working directory. It is listed into a file outside that
// directory, so that the listing does not name itself.
QByteArray listProject()
{
    QTemporaryFile listing;
    if (!listing.open())
        throw Ombrix::Error(QStringLiteral("Cannot create temporary file for generated rcc project file"));
    listing.close();
    if (runRcc({QStringLiteral("rcc"), QStringLiteral("-project"), QStringLiteral("-o"), listing.fileName()})
        != 0)
        throw Ombrix::Error(QStringLiteral("Cannot create rcc project file."));
    if (!listing.open())
        throw Ombrix::Error(QStringLiteral("Cannot create rcc project file."));
    return listing.readAll();
}

} // namespace

QSharedPointer<Ombrix::Resource> createDefaultResourceFile(const QString &directory,
                                                           const QString &binaryName)
{
    const WorkingDirectoryChange workingDirectory(directory);
    const QByteArray project = listProject();

    // The compiler takes the project's paths as relative to the project file: it goes into the
    // directory, once the listing is complete.
    QTemporaryFile projectFile(directory + QLatin1String("/rccprojectXXXXXX.qrc"));
    if (!projectFile.open())
        throw Ombrix::Error(QStringLiteral("Cannot create temporary file for generated rcc project file"));
    if (projectFile.write(project) != project.size() || !projectFile.flush())
        throw Ombrix::Error(QStringLiteral("Cannot create rcc project file."));
    projectFile.close();
    const QString projectFileName = QFileInfo(projectFile.fileName()).absoluteFilePath();

    if (runRcc({QStringLiteral("rcc"), QStringLiteral("-binary"), QStringLiteral("-o"), binaryName,
                projectFileName})
        != 0) {
        throw Ombrix::Error(QStringLiteral("Cannot compile rcc project file."));
    }
    return QSharedPointer<Ombrix::Resource>(new Ombrix::Resource(binaryName, binaryName.toUtf8()));
}

int runRcc(const QStringList &args)
{
    std::vector<QByteArray> buffers;
    buffers.reserve(size_t(args.size()));
    std::vector<char *> argv;
    for (const QString &arg : args) {
        buffers.push_back(arg.toLocal8Bit());
        argv.push_back(buffers.back().data());
    }
    argv.push_back(nullptr);
    return ::runRcc(int(args.size()), argv.data());
}

} // namespace OmbrixTools
