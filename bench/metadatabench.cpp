// The metadata fetch of bench/metadata.sh.
//   metadatabench generate DIR COUNT   writes a repository of COUNT packages to DIR: Updates.xml and one
//                                      meta archive per package (DIR/<name>/1.0meta.7z, a script and
//                                      a license), with their SHA-1 in the index
//   metadatabench fetch URL CACHE      fetches the repository's metadata into the cache directory and
//                                      prints the seconds the metadata job took

#include "metadatajob.h"
#include "packagemanagercore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>

#include <archive.h>
#include <archive_entry.h>

#include <cstdio>

using namespace Ombrix;

namespace {

// Exit code 2 marks a wrong call, as opposed to 1 for a run that failed.
int usage()
{
    std::fprintf(stderr, "usage: metadatabench generate DIR COUNT | fetch URL CACHE\n");
    return 2;
}

// Adds one regular file to an open archive. libarchive wants the header before the data, and the
// size in the header must equal the bytes that follow, so both come from the same content. The
// entry belongs to this function and is freed here; the archive stays with the caller.
void addFile(archive *a, const QByteArray &path, const QByteArray &content)
{
    archive_entry *entry = archive_entry_new();
    archive_entry_set_pathname(entry, path.constData());
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0644);
    archive_entry_set_size(entry, content.size());
    archive_write_header(a, entry);
    archive_write_data(a, content.constData(), size_t(content.size()));
    archive_entry_free(entry);
}

// Writes one package's archive and returns the SHA-1 of the finished file in hex, ready for the
// index. A file that cannot be opened for writing ends the whole program, so generate() needs no
// error check for that case.
QByteArray writeMetaArchive(const QString &file, const QByteArray &name)
{
    // Creates the package directory and its missing parents, DIR included, which generate() relies
    // on when it opens Updates.xml afterwards.
    QDir().mkpath(QFileInfo(file).absolutePath());
    archive *a = archive_write_new();
    archive_write_set_format_7zip(a);
    if (archive_write_open_filename(a, QFile::encodeName(file).constData()) != ARCHIVE_OK) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        std::exit(1);
    }
    addFile(a, name + "/installscript.qs",
            "function Component() {}\nComponent.prototype.createOperations = function() {\n"
            "    component.createOperations(); // "
                + name + "\n};\n");
    addFile(a, name + "/license.txt", QByteArray("License of ").append(name).repeated(20));
    // The 7-Zip writer completes the file on close, so the file may be read back for its hash only
    // after this.
    archive_write_close(a);
    archive_write_free(a);
    QFile written(file);
    written.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(written.readAll(), QCryptographicHash::Sha1).toHex();
}

// Builds the index in memory while writing the archives, as each package element needs its
// archive's hash. For i = 0 the archive is DIR/org.example.c0/1.0meta.7z; the name and the version
// 1.0 in the index have to match that path.
int generate(const QString &dir, int count)
{
    QByteArray xml = "<Updates>\n <ApplicationName>{AnyApplication}</ApplicationName>\n"
                     " <ApplicationVersion>1.0.0</ApplicationVersion>\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray name = "org.example.c" + QByteArray::number(i);
        const QByteArray sha1 = writeMetaArchive(
            dir + QLatin1Char('/') + QString::fromLatin1(name) + QLatin1String("/1.0meta.7z"), name);
        xml += " <PackageUpdate>\n  <Name>" + name + "</Name>\n  <DisplayName>Component "
            + QByteArray::number(i)
            + "</DisplayName>\n  <Version>1.0</Version>\n  <ReleaseDate>2026-12-01</ReleaseDate>\n"
              "  <Script>installscript.qs</Script>\n"
              "  <Licenses><License name=\"License\" file=\"license.txt\"/></Licenses>\n  <SHA1>"
            + sha1 + "</SHA1>\n </PackageUpdate>\n";
    }
    xml += "</Updates>\n";
    QFile file(dir + QLatin1String("/Updates.xml"));
    // A short write counts as a failure too, so a truncated index does not pass as generated.
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
        return 1;
    return 0;
}

// Times one metadata job against a single repository. The core and its settings are set up before
// the timer starts, so their cost is left out of the result.
int fetch(const QUrl &url, const QString &cache)
{
    PackageManagerCore core;
    core.settings().setDefaultRepositories({Repository(url, true)});
    core.settings().setLocalCachePath(cache);
    core.settings().setPersistentLocalCache(true);
    MetadataJob job;
    job.setPackageManagerCore(&core);
    QEventLoop loop;
    // Connected before the job starts; the finished signal is what makes loop.exec() return and so
    // ends the measured span.
    QObject::connect(&job, &Job::finished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    job.start();
    loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    // One default repository was configured, so exactly one metadata entry is expected; any other
    // count fails the run even without a job error.
    if (job.error() != 0 || job.metadata().count() != 1) {
        std::fprintf(stderr, "fetch failed: %s\n", qPrintable(job.errorString()));
        return 1;
    }
    std::printf("%.4f\n", seconds);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Keeps debug and info messages from being written during the fetch, where their output would
    // add to the measured time.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    const QStringList arguments = app.arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("generate"))
        return generate(arguments.at(2), arguments.at(3).toInt());
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("fetch"))
        return fetch(QUrl(arguments.at(2)), arguments.at(3));
    return usage();
}
