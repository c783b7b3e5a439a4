/*
 * Turns a command line into one run of the resource compiler. runRcc scans the arguments, keeping
 * run choices in an Options value and passing compile settings straight to an RCCResourceLibrary.
 * It then takes one of three paths: write a project listing of the current directory, print the
 * usage text, or have the library read the inputs and write the result. Inputs are read before the
 * output is opened. Diagnostics go to standard error, since standard output may carry the
 * generated data.
 */
#include "rccmain.h"

#include "fileutils.h"
#include "rcc.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

void showHelp(const QString &programName, const QString &error)
{
    fprintf(stderr, "Qt resource compiler\n");
    if (!error.isEmpty())
        fprintf(stderr, "%s: %s\n", qPrintable(programName), qPrintable(error));
    fprintf(stderr,
            "Usage: %s  [options] <inputs>\n\n"
            "Options:\n"
            "  -o file              write output to file rather than stdout\n"
            "  -name name           create an external initialization function with name\n"
            "  -threshold level     threshold to consider compressing files\n"
            "  -compress level      compress input files by level\n"
            "  -root path           prefix resource access path with root path\n"
            "  -no-compress         disable all compression\n"
            "  -binary              output a binary file for use as a dynamic resource\n"
            "  -namespace           turn off namespace macros\n"
            "  -project             Output a resource file containing all\n"
            "                       files from the current directory\n"
            "  -version             display version\n"
            "  -help                display this information\n",
            qPrintable(programName));
}

// Project files are XML: a file name holding markup characters must not break the project.
static QString escapedFileName(QString name)
{
    // The ampersand has to go first. "a<b" becomes "a&lt;b"; escaping '&' afterwards would turn
    // that into "a&amp;lt;b".
    name.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    name.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    name.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return name;
}

bool dumpRecursive(const QDir &dir, QTextStream &out)
{
    // Leaving out "." and ".." and symbolic links keeps the recursion from revisiting a directory
    // through them.
    const QFileInfoList entries
        = dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // The project is read back as XML, which has no way to write a control character in a name.
        if (Ombrix::hasControlCharacter(entry.fileName())) {
            fprintf(stderr, "Cannot list \"%s\" in a resource project: its name has a control character.\n",
                    qPrintable(Ombrix::shownControlCharacters(entry.filePath())));
            return false;
        }
        if (entry.isDir()) {
            // A refusal deep in the tree passes up through each level, so the walk stops at the
            // first bad name. Directories get no line of their own, so an empty one leaves no
            // trace in the project.
            if (!dumpRecursive(QDir(entry.filePath()), out))
                return false;
        } else {
            out << QLatin1String("<file>") << escapedFileName(entry.filePath()) << QLatin1String("</file>\n");
        }
    }
    return true;
}

int createProject(const QString &outFileName)
{
    QFile file;
    const bool isStdOut = outFileName.isEmpty();
    // The comma expression sets the name before opening. For standard output the file has no name,
    // which is why the message below supplies one.
    const bool opened = isStdOut ? file.open(stdout, QFile::WriteOnly | QFile::Text)
                                 : (file.setFileName(outFileName), file.open(QFile::WriteOnly | QFile::Text));
    if (!opened) {
        fprintf(stderr, "Unable to open %s: %s\n", isStdOut ? "standard output" : qPrintable(outFileName),
                qPrintable(file.errorString()));
        return 1;
    }
    QTextStream out(&file);
    out << QLatin1String("<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource>\n");
    const bool listed = dumpRecursive(QDir(QStringLiteral(".")), out);
    // The closing tags are written even when the listing stopped early; only the return value
    // tells the caller that the project is incomplete.
    out << QLatin1String("</qresource>\n</RCC>\n");
    // The stream buffers its text, so it must be flushed while the file is still open.
    out.flush();
    file.close();
    return listed ? 0 : 1;
}

namespace {

// The option scan's outcome; an error message ends it.
struct Options
{
    QString outFilename;
    // Doubles as the error flag: empty means the scan is still good.
    QString errorMsg;
    bool helpRequested = false;
    // Print the data files' names instead of compiling; also passed to readFiles as its
    // ignoreErrors argument.
    bool list = false;
    bool projectRequested = false;
    QStringList files;
};

// The value of the option at i, or a null text (with the message set) when it is the last argument.
QString takeValue(const QStringList &args, int *i, Options *options, const char *missing)
{
    // Advancing the caller's index keeps the scan loop from seeing the value as an argument of its
    // own. The value is taken whatever it looks like, so in "-o -binary" the output name is
    // "-binary".
    if (*i + 1 < args.size())
        return args.at(++*i);
    options->errorMsg = QLatin1String(missing);
    return QString();
}

// Handles one option; returns false when the run must end at once with result 1 (the version).
bool scanOption(const QStringList &args, int *i, Options *options, RCCResourceLibrary *library)
{
    const QString &opt = args.at(*i);
    if (opt == QLatin1String("-o")) {
        options->outFilename = takeValue(args, i, options, "Missing output name");
    } else if (opt == QLatin1String("-name")) {
        const QString name = takeValue(args, i, options, "Missing target name");
        if (options->errorMsg.isEmpty())
            library->setInitName(name);
    } else if (opt == QLatin1String("-root")) {
        const QString root = takeValue(args, i, options, "Missing root path");
        if (options->errorMsg.isEmpty()) {
            // Cleaning comes before the check, so "/app//img/" is stored as "/app/img", while
            // "app" is stored and then rejected. The error ends the run before the library reads
            // anything.
            library->setResourceRoot(QDir::cleanPath(root));
            if (library->resourceRoot().isEmpty() || !library->resourceRoot().startsWith(QLatin1Char('/')))
                options->errorMsg = QStringLiteral("Root must start with a /");
        }
    } else if (opt == QLatin1String("-compress")) {
        const QString level = takeValue(args, i, options, "Missing compression level");
        if (options->errorMsg.isEmpty())
            library->setCompressLevel(level.toInt());
    } else if (opt == QLatin1String("-threshold")) {
        const QString level = takeValue(args, i, options, "Missing compression threshold");
        if (options->errorMsg.isEmpty())
            library->setCompressThreshold(level.toInt());
    } else if (opt == QLatin1String("-binary")) {
        library->setFormat(RCCResourceLibrary::Binary);
    } else if (opt == QLatin1String("-namespace")) {
        // Each use flips the setting, which starts as true: one "-namespace" gives false, a second
        // gives true again.
        library->setUseNameSpace(!library->useNameSpace());
    } else if (opt == QLatin1String("-verbose")) {
        library->setVerbose(true);
    } else if (opt == QLatin1String("-list")) {
        options->list = true;
    } else if (opt == QLatin1String("-version") || opt == QLatin1String("-v")) {
        fprintf(stderr, "Qt Resource Compiler version %s\n", QT_VERSION_STR);
        return false;
    } else if (opt == QLatin1String("-help") || opt == QLatin1String("-h")) {
        options->helpRequested = true;
    } else if (opt == QLatin1String("-no-compress")) {
        // Shares one field with "-compress", so the later option wins: "-no-compress -compress 9"
        // leaves 9.
        library->setCompressLevel(-2);
    } else if (opt == QLatin1String("-project")) {
        options->projectRequested = true;
    } else {
        options->errorMsg = QStringLiteral("Unknown option: '%1'").arg(opt);
    }
    return true;
}

} // namespace

// Needs argc of at least 1, because the usage text reads the program name from the first argument.
int runRcc(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));

    RCCResourceLibrary library;
    Options options;
    // Starts after the program name. scanOption may move i past an option's value, and the first
    // error message stops the loop.
    for (int i = 1; i < args.size() && options.errorMsg.isEmpty(); ++i) {
        const QString &arg = args.at(i);
        if (arg.isEmpty())
            continue;
        if (arg.at(0) == QLatin1Char('-')) {
            if (!scanOption(args, &i, &options, &library))
                return 1;
        } else if (!QFile::exists(arg)) {
            qWarning("%s: File does not exist '%s'", argv[0], qPrintable(arg));
            return 1;
        } else {
            options.files.append(arg);
        }
    }

    // Comes before the check for missing inputs because a project listing needs none; a help
    // request still takes precedence.
    if (options.projectRequested && !options.helpRequested)
        return createProject(options.outFilename);

    if (options.files.isEmpty() || !options.errorMsg.isEmpty() || options.helpRequested) {
        showHelp(args.at(0), options.errorMsg);
        return 1;
    }

    QFile errorDevice;
    errorDevice.open(stderr, QIODevice::WriteOnly | QIODevice::Text);
    if (library.verbose())
        errorDevice.write("Qt resource compiler\n");

    library.setInputFiles(options.files);
    // Reading first means that inputs that fail to load leave an existing output file untouched.
    if (!library.readFiles(options.list, errorDevice))
        return 1;

    QFile out;
    QIODevice::OpenMode mode = QIODevice::WriteOnly;
    // Text mode may translate line ends, which suits C++ source but would corrupt a binary
    // resource.
    if (library.format() == RCCResourceLibrary::C_Code)
        mode |= QIODevice::Text;
    if (options.outFilename.isEmpty() || options.outFilename == QLatin1String("-")) {
        out.open(stdout, mode);
    } else {
        out.setFileName(options.outFilename);
        if (!out.open(mode)) {
            errorDevice.write(QStringLiteral("Unable to open %1 for writing: %2\n")
                                  .arg(options.outFilename, out.errorString())
                                  .toUtf8());
            return 1;
        }
    }

    // The output is already open here, so "-o" applies to the list too. Returning early keeps
    // compiled data out of it.
    if (options.list) {
        const QStringList data = library.dataFiles();
        for (const QString &file : data) {
            out.write(QDir::cleanPath(file).toLocal8Bit());
            out.write("\n");
        }
        return 0;
    }
    return library.output(out, errorDevice) ? 0 : 1;
}
