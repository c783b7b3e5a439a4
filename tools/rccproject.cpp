#include "rccproject.h"

#include "buildrecords.h"
#include "errors.h"
#include "rccmain.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <vector>

namespace OmbrixTools {

QSharedPointer<Ombrix::Resource> createDefaultResourceFile(const QString &directory,
                                                           const QString &binaryName)
{
    QTemporaryFile projectFile(directory + QLatin1String("/rccprojectXXXXXX.qrc"));
    if (!projectFile.open())
        throw Ombrix::Error(QStringLiteral("Cannot create temporary file for generated rcc project file"));
    projectFile.close();

    const WorkingDirectoryChange workingDirectory(directory);
    const QString projectFileName = QFileInfo(projectFile.fileName()).absoluteFilePath();

    if (runRcc({QStringLiteral("rcc"), QStringLiteral("-project"), QStringLiteral("-o"), projectFileName})
        != 0)
        throw Ombrix::Error(QStringLiteral("Cannot create rcc project file."));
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
