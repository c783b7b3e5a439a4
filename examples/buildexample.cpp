// Builds the example product's offline installer and online repositories with the toolkit's
// building library. Part of the example, not of the toolkit:
//   buildexample installer <config.xml> <package directory> <base executable> <output file>
//   buildexample online-installer <config.xml> <package directory> <base executable> <output file>
//   buildexample repository <output directory> <package directory>...
#include "binarycreator.h"
#include "errors.h"
#include "repositorygen.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "buildexample: %s\n", qPrintable(message));
    return 1;
}

int buildInstaller(const QStringList &args)
{
    if (args.size() != 4)
        return fail(
            QStringLiteral("installer needs <config.xml> <package directory> <base executable> <output>"));
    OmbrixTools::BinaryCreatorArgs creatorArgs;
    creatorArgs.configFile = args.at(0);
    creatorArgs.packageDirectories = QStringList {args.at(1)};
    creatorArgs.baseExecutable = args.at(2);
    creatorArgs.outputPath = args.at(3);
    creatorArgs.offlineOnly = true;
    QString error;
    if (OmbrixTools::createBinary(creatorArgs, error) != 0)
        return fail(error.isEmpty() ? QStringLiteral("could not create the installer") : error);
    return 0;
}

// An installer without packages: everything comes from its repositories.
int buildOnlineInstaller(const QStringList &args)
{
    if (args.size() != 4)
        return fail(QStringLiteral(
            "online-installer needs <config.xml> <package directory> <base executable> <output>"));
    OmbrixTools::BinaryCreatorArgs creatorArgs;
    creatorArgs.configFile = args.at(0);
    creatorArgs.packageDirectories = QStringList {args.at(1)};
    creatorArgs.baseExecutable = args.at(2);
    creatorArgs.outputPath = args.at(3);
    creatorArgs.onlineOnly = true;
    QString error;
    if (OmbrixTools::createBinary(creatorArgs, error) != 0)
        return fail(error.isEmpty() ? QStringLiteral("could not create the installer") : error);
    return 0;
}

int buildRepository(const QStringList &args)
{
    if (args.size() < 2)
        return fail(QStringLiteral("repository needs <output directory> <package directory>..."));
    OmbrixTools::RepositoryInfo info;
    info.repositoryDirectory = args.at(0);
    info.packageDirectories = args.mid(1);
    QTemporaryDir meta;
    if (!meta.isValid())
        return fail(QStringLiteral("cannot create a temporary directory: %1").arg(meta.errorString()));
    try {
        QStringList filter;
        OmbrixTools::PackageInfoVector packages
            = OmbrixTools::collectPackages(info, &filter, OmbrixTools::Exclude, false, {});
        OmbrixTools::createRepository(info, &packages, meta.filePath(QStringLiteral("meta")), true, false,
                                      QStringLiteral("7z"), Ombrix::AbstractArchive::Normal);
    } catch (const Ombrix::Error &error) {
        return fail(error.messageText());
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("installer"))
        return buildInstaller(args.mid(1));
    if (args.value(0) == QLatin1String("online-installer"))
        return buildOnlineInstaller(args.mid(1));
    if (args.value(0) == QLatin1String("repository"))
        return buildRepository(args.mid(1));
    return fail(QStringLiteral("usage: buildexample installer|online-installer|repository ..."));
}
