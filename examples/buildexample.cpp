// Builds the example product's offline installer and online repositories with the toolkit's
// building library. Part of the example, not of the toolkit:
//   buildexample installer <config.xml> <package directory> <base executable> <output file>
//   buildexample online-installer <config.xml> <package directory> <base executable> <output file>
//   buildexample repository <output directory> <package directory>...
// With -v before the command it also shows every step of the building library.
// It prints one line per component it packs, the progress of each archive it compresses and the
// warnings an installer would give about the component tree, and it never leaves a half-built repository: a
// repository is built beside its output directory and swapped in by rename once complete. SIGINT,
// SIGTERM and SIGHUP stop a build: what it made so far is removed, an output is kept whole or as it
// was, and it exits with 128 plus the signal's number.
#include "archivereporter.h"
#include "binarycreator.h"
#include "buildcanceller.h"
#include "errors.h"
#include "repositorygen.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace {

// One component of a package directory, as its meta/package.xml describes it.
struct ComponentInfo
{
    QString name;
    QString version;
    QString directory;
    QStringList dependencies; // names only, without version requirements
};

int fail(const QString &message)
{
    std::fprintf(stderr, "buildexample: %s\n", qPrintable(message));
    return 1;
}

// A build stopped by a signal has removed its work files on the way out; it ends as the signal
// would have ended it.
int stopped()
{
    const int signalNumber = OmbrixTools::BuildCanceller::receivedSignal();
    std::fprintf(stderr,
                 "buildexample: the build was stopped by signal %d (%s); its work files are removed.\n",
                 signalNumber, ::strsignal(signalNumber));
    return OmbrixTools::BuildCanceller::exitStatus();
}

void warn(const QString &message)
{
    std::fprintf(stderr, "buildexample: warning: %s\n", qPrintable(message));
}

QString absolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QStringList absolute(const QStringList &paths)
{
    QStringList result;
    for (const QString &path : paths)
        result.append(absolute(path));
    return result;
}

// "a.b->=1.0", "a.b:" and "a.b" all name the component "a.b".
QStringList dependencyNames(const QString &text)
{
    static const QRegularExpression versionPart(QStringLiteral("(->|[<>=:]).*$"));
    QStringList names;
    const QStringList entries = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString entry : entries) {
        entry = entry.trimmed().remove(versionPart);
        if (!entry.isEmpty())
            names.append(entry);
    }
    return names;
}

// The components of the package directories; a name found twice is an error, before anything is built.
bool readComponents(const QStringList &packageDirectories, QVector<ComponentInfo> *components, QString *error)
{
    for (const QString &packageDirectory : packageDirectories) {
        const QStringList names
            = QDir(packageDirectory).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &name : names) {
            const QString directory = packageDirectory + QLatin1Char('/') + name;
            QFile description(directory + QLatin1String("/meta/package.xml"));
            QDomDocument document;
            if (!description.open(QIODevice::ReadOnly) || !document.setContent(&description))
                continue; // the library reports what is wrong with it
            for (const ComponentInfo &known : qAsConst(*components)) {
                if (known.name == name) {
                    *error = QStringLiteral("component %1 is in both %2 and %3")
                                 .arg(name, known.directory, directory);
                    return false;
                }
            }
            const QDomElement root = document.documentElement();
            components->append(
                {name, root.firstChildElement(QStringLiteral("Version")).text(), directory,
                 dependencyNames(root.firstChildElement(QStringLiteral("Dependencies")).text())});
        }
    }
    return true;
}

// A parent's state follows its children, so dependencies on a parent or of a parent do not work.
void warnAboutTree(const QVector<ComponentInfo> &components)
{
    for (const ComponentInfo &component : components) {
        const QString childPrefix = component.name + QLatin1Char('.');
        bool hasChildren = false;
        bool hasDependants = false;
        for (const ComponentInfo &other : components) {
            hasChildren = hasChildren || other.name.startsWith(childPrefix);
            hasDependants = hasDependants || other.dependencies.contains(component.name);
        }
        if (hasChildren && hasDependants) {
            warn(QStringLiteral("Other components depend on component %1 which has child components. This "
                                "will not work properly.")
                     .arg(component.name));
        }
        if (hasChildren && !component.dependencies.isEmpty()) {
            warn(QStringLiteral("Component %1 depends on other components while having child components. "
                                "This will not work properly.")
                     .arg(component.name));
        }
    }
}

// Reads, checks and announces the components to pack.
bool prepareComponents(const QStringList &packageDirectories)
{
    QVector<ComponentInfo> components;
    QString error;
    if (!readComponents(packageDirectories, &components, &error)) {
        fail(error);
        return false;
    }
    warnAboutTree(components);
    for (const ComponentInfo &component : qAsConst(components))
        std::printf("Packing %s %s\n", qPrintable(component.name), qPrintable(component.version));
    std::fflush(stdout);
    return true;
}

int buildInstaller(const QStringList &args, bool onlineOnly)
{
    if (args.size() != 4) {
        return fail(QStringLiteral("%1 needs <config.xml> <package directory> <base executable> <output>")
                        .arg(onlineOnly ? QStringLiteral("online-installer") : QStringLiteral("installer")));
    }
    OmbrixTools::BinaryCreatorArgs creatorArgs;
    creatorArgs.configFile = absolute(args.at(0));
    creatorArgs.packageDirectories = QStringList {absolute(args.at(1))};
    creatorArgs.baseExecutable = absolute(args.at(2));
    creatorArgs.outputPath = absolute(args.at(3));
    // An online installer carries no packages: everything comes from its repositories.
    creatorArgs.offlineOnly = !onlineOnly;
    creatorArgs.onlineOnly = onlineOnly;
    if (!onlineOnly && !prepareComponents(creatorArgs.packageDirectories))
        return 1;
    QString error;
    if (OmbrixTools::createBinary(creatorArgs, error) == 0)
        return 0;
    if (OmbrixTools::BuildCanceller::isStopped())
        return stopped();
    // Without a text the library has printed the reason itself.
    return error.isEmpty() ? 1 : fail(error);
}

// Puts the complete new repository at output: exchanged with an old one in one step (which then lies
// at built and goes with it), or renamed there when there is none.
bool swapIn(const QString &built, const QString &output, QString *error)
{
    const QByteArray from = QFile::encodeName(built);
    const QByteArray to = QFile::encodeName(output);
    const bool exists = QFileInfo::exists(output) || QFileInfo(output).isSymLink();
    const int result = exists
        ? ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE)
        : ::rename(from.constData(), to.constData());
    if (result != 0)
        *error = QStringLiteral("cannot move the new repository to %1: %2")
                     .arg(output, QString::fromLocal8Bit(std::strerror(errno)));
    return result == 0;
}

int buildRepository(const QStringList &args)
{
    if (args.size() < 2)
        return fail(QStringLiteral("repository needs <output directory> <package directory>..."));
    const QString output = absolute(args.at(0));
    const QStringList packageDirectories = absolute(args.mid(1));
    if (!prepareComponents(packageDirectories))
        return 1;

    const QString parent = QFileInfo(output).absolutePath();
    if (!QDir().mkpath(parent))
        return fail(QStringLiteral("cannot create the directory %1").arg(parent));
    // Beside the output, on its file system; removed with whatever it holds at the end, so a failed
    // build leaves nothing and a successful one takes the old repository away.
    QTemporaryDir built(parent + QLatin1String("/.") + QFileInfo(output).fileName()
                        + QLatin1String("-XXXXXX"));
    QTemporaryDir meta;
    if (!built.isValid() || !meta.isValid()) {
        return fail(QStringLiteral("cannot create a temporary directory: %1")
                        .arg(built.isValid() ? meta.errorString() : built.errorString()));
    }
    OmbrixTools::RepositoryInfo info;
    info.repositoryDirectory = built.path();
    info.packageDirectories = packageDirectories;
    try {
        QStringList filter;
        OmbrixTools::PackageInfoVector packages
            = OmbrixTools::collectPackages(info, &filter, OmbrixTools::Exclude, false, {});
        OmbrixTools::createRepository(info, &packages, meta.filePath(QStringLiteral("meta")), true, false,
                                      QStringLiteral("7z"), Ombrix::AbstractArchive::Normal);
    } catch (const Ombrix::Error &error) {
        return OmbrixTools::BuildCanceller::isStopped() ? stopped() : fail(error.messageText());
    }
    if (OmbrixTools::BuildCanceller::isStopped())
        return stopped();
    // A repository is served to others: readable by all, as the directory it replaces was.
    QFile::setPermissions(built.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                              | QFileDevice::ExeOther);
    QString error;
    if (!swapIn(built.path(), output, &error))
        return fail(error);
    std::printf("Repository written to %s\n", qPrintable(output));
    return 0;
}

} // namespace

// One line when an archive starts, at every tenth of it and when it is complete: a large component
// takes minutes, which the author sees going on.
void printArchiveProgress(const OmbrixTools::ArchiveProgress &progress)
{
    std::printf("%s\n", qPrintable(OmbrixTools::archiveProgressText(progress)));
    std::fflush(stdout);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    OmbrixTools::BuildCanceller::install();
    OmbrixTools::setArchiveReporter(printArchiveProgress);
    QStringList args = app.arguments().mid(1);
    // The library tells every step on the debug level: shown with -v only.
    if (args.value(0) == QLatin1String("-v"))
        args.removeFirst();
    else
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    if (args.value(0) == QLatin1String("installer"))
        return buildInstaller(args.mid(1), false);
    if (args.value(0) == QLatin1String("online-installer"))
        return buildInstaller(args.mid(1), true);
    if (args.value(0) == QLatin1String("repository"))
        return buildRepository(args.mid(1));
    return fail(QStringLiteral("usage: buildexample [-v] installer|online-installer|repository ..."));
}
