#include "../payload/archivetestutils.h"
#include "archivefactory.h"
#include "binaryformatenginehandler.h"
#include "extractarchiveoperation.h"
#include "installmark.h"
#include "operationdocument.h"
#include "packagemanagercore.h"
#include "packagemanagercore_p.h"
#include "savedoperationwriter.h"
#include "updateoperation.h"

#include <QDataStream>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <unistd.h>

using namespace Ombrix;
using ArchiveTest::writeFile;

namespace {

// The members of the small archives most cases extract: files at two depths and their directories.
const QStringList samplePaths {"a.txt", "dir", "dir/b.txt", "dir/sub", "dir/sub/c.txt"};

// The tree below root; directory times are left out, they change whenever an entry comes or goes.
QMap<QString, ArchiveTest::Node> snapshot(const QString &root)
{
    QMap<QString, ArchiveTest::Node> nodes = ArchiveTest::snapshot(root);
    for (ArchiveTest::Node &node : nodes) {
        if (node.type == 'd')
            node.mtime = 0;
    }
    return nodes;
}

// Runs python3 with a script that writes one archive.
bool python(const QString &script)
{
    return ArchiveTest::run("python3", {"-c", script});
}

QString component(const QString &resource)
{
    return resource.section('/', 2, 2);
}

// The record bytes as the data stream writes a string list, built by hand.
QByteArray recordBytes(const QStringList &entries)
{
    QByteArray bytes;
    const auto appendInt = [&bytes](quint32 value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(char((value >> shift) & 0xff));
    };
    appendInt(quint32(entries.size()));
    for (const QString &entry : entries) {
        appendInt(quint32(entry.size() * 2));
        for (const QChar c : entry) {
            bytes.append(char(c.unicode() >> 8));
            bytes.append(char(c.unicode() & 0xff));
        }
    }
    return bytes;
}

// An archive handler that extracts nothing and notes the thread each extraction runs in.
class ThreadProbeArchive : public AbstractArchive
{
public:
    ThreadProbeArchive(const QString &, QObject *parent)
        : AbstractArchive(parent)
    { }
    static QVector<pid_t> &extractingThreads()
    {
        static QVector<pid_t> threads;
        return threads;
    }
    bool open(QIODevice::OpenMode) override { return true; }
    void close() override { }
    void setFilename(const QString &) override { }
    bool extract(const QString &dirPath) override { return extract(dirPath, 1); }
    bool extract(const QString &, quint64) override
    {
        extractingThreads().append(::gettid());
        return true;
    }
    bool create(const QStringList &) override { return false; }
    QVector<ArchiveEntry> list() override { return {}; }
    bool isSupported() override { return true; }
    void cancel() override { }
};

} // namespace

class tst_ExtractArchiveOperation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void extractAndUndo_data();
    void extractAndUndo();
    void backupNames();
    void listingOnlyWhereFilesMayBeInTheWay_data();
    void listingOnlyWhereFilesMayBeInTheWay();
    void failedExtractionIsUndone_data();
    void failedExtractionIsUndone();
    void recordFile();
    void undoAfterMovingTheTree();
    void baseBinaryLeavesEmptyRecord();
    void hostileArchive_data();
    void hostileArchive();
    void undoStaysInsideTarget();
    void undoNamesWhatStays();
    void cancelRecordsPartialOutput();
    void unwritableRecordFails_data();
    void unwritableRecordFails();
    void journaledStateTakesBackExtraction_data();
    void journaledStateTakesBackExtraction();
    void journaledBackupsNotThroughLinks();
    void refusedArchives_data();
    void refusedArchives();
    void extractionThreads();

private:
    // An archive of the named paths below m_source (no recursion), registered as
    // "installer://comp/<name>".
    QString makeArchive(const QString &name, const QStringList &paths);
    QString resourceFor(const QString &name, const QString &path);
    // Backs up and performs the operation while a journal hears of it; the state journaled last, as
    // XML. With a damaged archive given, the first perform extracts that one and fails, and the
    // operation is performed again with its own.
    QString performJournaled(ExtractArchiveOperation *operation, const QString &journal,
                             const QString &damaged = QString());

    QTemporaryDir m_dir;
    QString m_source;
    int m_archiveCount = 0;
};

void tst_ExtractArchiveOperation::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_source = m_dir.filePath("source");
    QVERIFY(writeFile(m_source + "/a.txt", "new a\n"));
    QVERIFY(writeFile(m_source + "/dir/b.txt", "b\n"));
    QVERIFY(writeFile(m_source + "/dir/sub/c.txt", "c\n"));
    QVERIFY(writeFile(m_source + "/g.txt", "g\n"));
}

QString tst_ExtractArchiveOperation::resourceFor(const QString &name, const QString &path)
{
    // A name registered again would still find its first file: every archive gets its own component.
    const QString resource = QString("installer://comp%1/").arg(++m_archiveCount) + name;
    BinaryFormatEngineHandler::instance()->registerResource(resource, path);
    return resource;
}

QString tst_ExtractArchiveOperation::makeArchive(const QString &name, const QStringList &paths)
{
    const QString path = m_dir.filePath("archives/" + name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    const QString suffix = name.mid(name.indexOf('.') + 1);
    if (!ArchiveTest::run("bsdtar",
                          QStringList {"-c", "-n", "-f", path} + ArchiveTest::bsdtarCreateOptions(suffix)
                              + QStringList {"-C", m_source} + paths)) {
        return QString();
    }
    return resourceFor(name, path);
}

QString tst_ExtractArchiveOperation::performJournaled(ExtractArchiveOperation *operation,
                                                      const QString &journal, const QString &damaged)
{
    int noted = 0;
    operation->setStateObserver([&](Operation *changing, QString *errorText) {
        ZelUpdater::SavedOperationWriter writer;
        if (!InstallMark::append(journal, 1, changing->name(), writer.text(*changing), errorText))
            return false;
        ++noted;
        return true;
    });
    operation->backup();
    if (operation->error() != Operation::NoError) {
        qWarning("%s", qPrintable(operation->errorString()));
        return QString();
    }
    if (!damaged.isEmpty()) {
        const QString archive
            = m_dir.filePath("archives/" + QFileInfo(operation->arguments().at(0)).fileName());
        const QString good = archive + ".good";
        if (!QFile::rename(archive, good) || !QFile::copy(damaged, archive) || operation->performOperation()
            || !QFile::remove(archive) || !QFile::rename(good, archive)) {
            qWarning("The damaged archive did not fail the extraction.");
            return QString();
        }
    }
    if (!operation->performOperation() || noted < 1) {
        qWarning("%s", qPrintable(operation->errorString()));
        return QString();
    }
    const QList<QPair<QString, QString>> journaled = InstallMark::operations(journal);
    QFile::remove(journal);
    return journaled.size() == 1 ? journaled.first().second : QString();
}

void tst_ExtractArchiveOperation::extractAndUndo_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("emptyTarget");
    QTest::addColumn<QStringList>("paths");
    const QStringList &paths = samplePaths;
    const QStringList dotted {"./a.txt", "./dir", "./dir/b.txt", "./dir/sub", "./dir/sub/c.txt"};
    QTest::newRow("7z") << "7z" << false << paths;
    QTest::newRow("tar.gz") << "tar.gz" << false << paths;
    QTest::newRow("zip") << "zip" << false << paths;
    QTest::newRow("7z, new target") << "7z" << true << paths;
    QTest::newRow("tar.gz, new target") << "tar.gz" << true << paths;
    QTest::newRow("tar.gz, entries below ./") << "tar.gz" << false << dotted;
}

// Perform then undo leaves the target as it was, a file the archive replaced included.
void tst_ExtractArchiveOperation::extractAndUndo()
{
    QFETCH(QString, suffix);
    QFETCH(bool, emptyTarget);
    QFETCH(QStringList, paths);
    const QString archive = makeArchive("data." + suffix, paths);
    QVERIFY(!archive.isEmpty());

    QTemporaryDir dir;
    const QString target = dir.filePath(emptyTarget ? "new/target" : "target");
    if (!emptyTarget) {
        QVERIFY(writeFile(target + "/a.txt", "old a\n"));
        QVERIFY(writeFile(target + "/keep.txt", "keep\n"));
        ArchiveTest::setTimeAndMode(target + "/a.txt", 1400000000, 0600);
    }
    const auto before = snapshot(dir.path());

    PackageManagerCore core;
    core.setValue("TargetDir", target);
    ExtractArchiveOperation operation(&core);
    operation.setArguments({archive, target});
    QSignalSpy progress(&operation, &ExtractArchiveOperation::progressChanged);

    operation.backup();
    QVERIFY2(operation.error() == Operation::NoError, qPrintable(operation.errorString()));
    QCOMPARE(progress.last().first().toDouble(), 0.1);
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    QCOMPARE(readAll(target + "/a.txt"), QByteArray("new a\n"));
    QCOMPARE(readAll(target + "/dir/sub/c.txt"), QByteArray("c\n"));
    const QString record = target + "/installerResources/" + component(archive) + "/"
        + QString("data." + suffix).section('.', 0, -2) + ".txt";
    QCOMPARE(operation.value("files").toString(), record);
    QVERIFY(QFile::exists(record));
    QCOMPARE(operation.sizeHint(), quint64(QFileInfo(archive).size()));

    QVERIFY(operation.undoOperation());
    QCOMPARE(snapshot(dir.path()), before);
}

// An existing file moves aside to the first free backup name; the backup goes once the operation is
// kept after a successful perform.
void tst_ExtractArchiveOperation::backupNames()
{
    const QString archive = makeArchive("names.tar.gz", {"a.txt"});
    QTemporaryDir dir;
    const QString target = dir.filePath("target");
    QVERIFY(writeFile(target + "/a.txt", "old a\n"));
    QVERIFY(writeFile(target + "/a.txt.tmpUpdate", "x\n"));
    QVERIFY(writeFile(target + "/a.txt.tmpUpdate.0", "y\n"));
    QCOMPARE(ExtractArchiveOperation::generateBackupName(target + "/a.txt"), target + "/a.txt.tmpUpdate.1");

    PackageManagerCore core;
    core.setValue("TargetDir", target);
    {
        ExtractArchiveOperation operation(&core);
        operation.setArguments({archive, target});
        operation.backup();
        QCOMPARE(readAll(target + "/a.txt.tmpUpdate.1"), QByteArray("old a\n"));
        QVERIFY(!QFile::exists(target + "/a.txt"));
        QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
        QVERIFY(QFile::exists(target + "/a.txt.tmpUpdate.1"));
    }
    QVERIFY(!QFile::exists(target + "/a.txt.tmpUpdate.1"));
    QCOMPARE(readAll(target + "/a.txt"), QByteArray("new a\n"));
    QCOMPARE(readAll(target + "/a.txt.tmpUpdate"), QByteArray("x\n"));

    // An operation that never performed gives the moved file back when it goes.
    QVERIFY(writeFile(target + "/a.txt", "old again\n"));
    {
        ExtractArchiveOperation operation(&core);
        operation.setArguments({archive, target});
        operation.backup();
        QVERIFY(!QFile::exists(target + "/a.txt"));
    }
    QCOMPARE(readAll(target + "/a.txt"), QByteArray("old again\n"));
}

void tst_ExtractArchiveOperation::listingOnlyWhereFilesMayBeInTheWay_data()
{
    QTest::addColumn<QString>("existing"); // in the target before the backup; empty: nothing
    QTest::addColumn<bool>("linked"); // the existing name is a symbolic link to a file
    QTest::addColumn<bool>("listed");
    QTest::newRow("empty target") << QString() << false << false;
    QTest::newRow("a first installation's mark") << "Tool.installing" << false << false;
    QTest::newRow("another file") << "notes.txt" << false << true;
    QTest::newRow("a link named like the mark") << "Tool.installing" << true << true;
}

// The archive is listed (a full pass over it, which gives the progress its fractions) only where an
// existing file could be in the way: the mark a first installation keeps in its target is not.
void tst_ExtractArchiveOperation::listingOnlyWhereFilesMayBeInTheWay()
{
    QFETCH(QString, existing);
    QFETCH(bool, linked);
    QFETCH(bool, listed);
    const QString archive = makeArchive("listing.tar.gz", samplePaths);
    QTemporaryDir dir;
    const QString target = dir.filePath("target");
    QVERIFY(QDir().mkpath(target));
    if (linked) {
        QVERIFY(writeFile(dir.filePath("elsewhere.txt"), "x\n"));
        QVERIFY(QFile::link(dir.filePath("elsewhere.txt"), target + "/" + existing));
    } else if (!existing.isEmpty()) {
        QVERIFY(writeFile(target + "/" + existing, "mark\n"));
    }

    PackageManagerCore core;
    core.setValue("TargetDir", target);
    ExtractArchiveOperation operation(&core);
    operation.setArguments({archive, target});
    QSignalSpy progress(&operation, &ExtractArchiveOperation::progressChanged);
    operation.backup();
    QVERIFY2(operation.error() == Operation::NoError, qPrintable(operation.errorString()));
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    QCOMPARE(readAll(target + "/dir/sub/c.txt"), QByteArray("c\n"));
    const bool fractions = std::any_of(progress.cbegin(), progress.cend(), [](const QList<QVariant> &args) {
        const double value = args.first().toDouble();
        return value > 0.1 && value < 1.0;
    });
    QCOMPARE(fractions, listed);
    QVERIFY(operation.undoOperation());
    QVERIFY(!QFile::exists(target + "/a.txt"));
}

// A zip whose second member fails its checksum: listing works, extraction fails half-way, and undo
// (the rollback) restores both replaced files.
void tst_ExtractArchiveOperation::failedExtractionIsUndone_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("script"); // writes the archive %1
    QTest::addColumn<QStringList>("targetFiles"); // below the target before the extraction
    QTest::addColumn<QString>("cause"); // said after the archive's name; %1: the target

    QTest::newRow("damaged member") << "badcrc.zip"
                                    << "import zipfile\n"
                                       "z = zipfile.ZipFile('%1', 'w', zipfile.ZIP_STORED)\n"
                                       "z.writestr('a.txt', 'new a\\n')\n"
                                       "z.writestr('b.txt', 'BROKENDATA' * 100)\n"
                                       "z.close()\n"
                                       "d = bytearray(open('%1', 'rb').read())\n"
                                       "i = d.find(b'BROKENDATA')\n"
                                       "d[i + 500] ^= 0xff\n"
                                       "open('%1', 'wb').write(d)\n"
                                    << QStringList {"a.txt", "b.txt"} << QString();
    // A directory of the old version that the new one makes a file, the user's own file left in it.
    QTest::newRow("a directory with the user's file where a file goes")
        << "tree.tar"
        << "import tarfile, io\n"
           "t = tarfile.open('%1', 'w')\n"
           "for name in ['a.txt', 'share/tree']:\n"
           "    data = b'new\\n'\n"
           "    info = tarfile.TarInfo(name); info.size = len(data)\n"
           "    t.addfile(info, io.BytesIO(data))\n"
           "t.close()\n"
        << QStringList {"a.txt", "share/tree/mine.txt"}
        << "Cannot write entry \"%1/share/tree\" to disk: The directory \"%1/share/tree\" holds files that "
           "belong to no component, and the archive puts a file in its place. Move those files elsewhere "
           "and try again.";
}

void tst_ExtractArchiveOperation::failedExtractionIsUndone()
{
    QFETCH(QString, name);
    QFETCH(QString, script);
    QFETCH(QStringList, targetFiles);
    QFETCH(QString, cause);

    const QString path = m_dir.filePath("archives/" + name);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(python(script.arg(path)));
    const QString archive = resourceFor(name, path);

    QTemporaryDir dir;
    const QString target = dir.filePath("target");
    for (const QString &file : qAsConst(targetFiles))
        QVERIFY(writeFile(target + '/' + file, "old " + file.toUtf8() + '\n'));
    const auto before = snapshot(dir.path());

    PackageManagerCore core;
    core.setValue("TargetDir", target);
    ExtractArchiveOperation operation(&core);
    operation.setArguments({archive, target});
    operation.backup();
    QCOMPARE(operation.error(), int(Operation::NoError));
    QVERIFY(!operation.performOperation());
    QCOMPARE(operation.error(), int(Operation::OperationError));
    const QString said = QString("Error while extracting archive \"%1\": ").arg(archive);
    if (cause.isEmpty())
        QVERIFY2(operation.errorString().startsWith(said), qPrintable(operation.errorString()));
    else
        QCOMPARE(operation.errorString(), said + cause.arg(target));
    QVERIFY(operation.hasValue("files"));

    QVERIFY(operation.undoOperation());
    QCOMPARE(snapshot(dir.path()), before);
}

void tst_ExtractArchiveOperation::recordFile()
{
    const QString archive = makeArchive("record.tar", {"dir", "dir/b.txt", "g.txt"});
    QTemporaryDir dir;
    const QString target = dir.filePath("target");
    QVERIFY(QDir().mkpath(target));

    PackageManagerCore core;
    core.setValue("TargetDir", target);
    ExtractArchiveOperation operation(&core);
    operation.setArguments({archive, target});
    operation.backup();
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));

    const QString record = target + "/installerResources/" + component(archive) + "/record.txt";
    QCOMPARE(
        readAll(record),
        recordBytes({"@RELOCATABLE_PATH@/g.txt", "@RELOCATABLE_PATH@/dir/b.txt", "@RELOCATABLE_PATH@/dir"}));
    QCOMPARE(QFileInfo(record).permissions() & 0x7777, QFileDevice::Permissions(0x6644));
    QCOMPARE(QFileInfo(target + "/installerResources").permissions() & 0x7777,
             QFileDevice::Permissions(0x7755));

    // Extracted outside the target directory: recorded with absolute paths.
    QTemporaryDir elsewhere;
    ExtractArchiveOperation outside(&core);
    outside.setArguments({archive, elsewhere.path()});
    outside.backup();
    QVERIFY2(outside.performOperation(), qPrintable(outside.errorString()));
    QCOMPARE(
        QString::fromUtf16(reinterpret_cast<const char16_t *>(readAll(record).mid(4).constData())).size(), 0);
    QCOMPARE(readAll(record),
             recordBytes(
                 {elsewhere.filePath("g.txt"), elsewhere.filePath("dir/b.txt"), elsewhere.filePath("dir/")}));
    QVERIFY(outside.undoOperation());
    QVERIFY(QDir(elsewhere.path()).isEmpty());
}

// The saved operation follows the installation to a new place.
void tst_ExtractArchiveOperation::undoAfterMovingTheTree()
{
    const QString archive = makeArchive("moved.7z", {"a.txt", "dir", "dir/sub", "dir/sub/c.txt"});
    QTemporaryDir dir;
    const QString first = dir.filePath("first");
    const QString second = dir.filePath("second");
    QVERIFY(writeFile(first + "/keep.txt", "keep\n"));

    QString saved;
    {
        PackageManagerCore core;
        core.setValue("TargetDir", first);
        ExtractArchiveOperation operation(&core);
        operation.setArguments({archive, first});
        operation.backup();
        QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
        saved = documentText(operationDocument(operation));
    }
    QVERIFY(QDir().rename(first, second));

    PackageManagerCore core;
    core.setValue("TargetDir", second);
    // A maintenance tool in the moved directory restores both with its own location.
    const QString record = scRelocatable + "/installerResources/" + component(archive) + "/moved.txt";
    QVERIFY(saved.contains(record));
    ExtractArchiveOperation restored(&core);
    restored.setArguments({archive, second});
    restored.setValue("files", record);
    QVERIFY(restored.undoOperation());
    QCOMPARE(QDir(second).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList {"keep.txt"});
}

// An archive that brings the maintenance tool's new base binary records nothing for undo.
void tst_ExtractArchiveOperation::baseBinaryLeavesEmptyRecord()
{
    const QString archive = makeArchive("base.7z", {"g.txt"});
    QTemporaryDir dir;
    const QString target = dir.filePath("target");
    QVERIFY(QDir().mkpath(target));
    PackageManagerCore core;
    core.setValue("TargetDir", target);
    core.setOmbrixBaseBinary("@TargetDir@/g.txt");
    ExtractArchiveOperation operation(&core);
    operation.setArguments({archive, target});
    operation.backup();
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    const QString record = target + "/installerResources/" + component(archive) + "/base.txt";
    QCOMPARE(readAll(record), recordBytes({}));
    QVERIFY(operation.undoOperation());
    QVERIFY(QFile::exists(target + "/g.txt"));
    QVERIFY(!QFile::exists(record));
}

void tst_ExtractArchiveOperation::hostileArchive_data()
{
    QTest::addColumn<QString>("script"); // %1 archive, %2 the outside directory
    QTest::addColumn<bool>("emptyTarget");
    QTest::addColumn<bool>("linkInTarget");

    const QString dotdot = "import tarfile, io # %2\n"
                           "t = tarfile.open('%1', 'w')\n"
                           "for name in ['a.txt', '../outside/victim.txt']:\n"
                           "    data = b'evil\\n'\n"
                           "    info = tarfile.TarInfo(name); info.size = len(data)\n"
                           "    t.addfile(info, io.BytesIO(data))\n"
                           "t.close()\n";
    const QString absolute = "import tarfile, io\n"
                             "t = tarfile.open('%1', 'w')\n"
                             "data = b'evil\\n'\n"
                             "info = tarfile.TarInfo('%2/victim.txt'); info.size = len(data)\n"
                             "t.addfile(info, io.BytesIO(data))\n"
                             "t.close()\n";
    const QString linkThenFile
        = "import tarfile, io\n"
          "t = tarfile.open('%1', 'w')\n"
          "link = tarfile.TarInfo('lnk'); link.type = tarfile.SYMTYPE; link.linkname = '%2'\n"
          "t.addfile(link)\n"
          "data = b'evil\\n'\n"
          "info = tarfile.TarInfo('lnk/victim.txt'); info.size = len(data)\n"
          "t.addfile(info, io.BytesIO(data))\n"
          "t.close()\n";
    const QString throughLink = "import tarfile, io # %2\n"
                                "t = tarfile.open('%1', 'w')\n"
                                "data = b'evil\\n'\n"
                                "info = tarfile.TarInfo('lnk/victim.txt'); info.size = len(data)\n"
                                "t.addfile(info, io.BytesIO(data))\n"
                                "t.close()\n";
    QTest::newRow("dot-dot") << dotdot << false << false;
    QTest::newRow("dot-dot, new target") << dotdot << true << false;
    QTest::newRow("absolute") << absolute << false << false;
    QTest::newRow("link then file") << linkThenFile << false << false;
    QTest::newRow("link then file, new target") << linkThenFile << true << false;
    QTest::newRow("existing link in target") << throughLink << false << true;
}

// Nothing outside the target changes in any step, and the target is as before after undo.
void tst_ExtractArchiveOperation::hostileArchive()
{
    QFETCH(QString, script);
    QFETCH(bool, emptyTarget);
    QFETCH(bool, linkInTarget);

    QTemporaryDir dir;
    const QString outside = dir.filePath("outside");
    const QString target = dir.filePath("target");
    QVERIFY(writeFile(outside + "/victim.txt", "precious\n"));
    QVERIFY(QDir().mkpath(target));
    if (!emptyTarget)
        QVERIFY(writeFile(target + "/a.txt", "old a\n"));
    if (linkInTarget)
        QVERIFY(QFile::link(outside, target + "/lnk"));
    const QString path
        = m_dir.filePath(QString("archives/hostile-%1.tar").arg(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(python(script.arg(path, outside)));
    const QString archive = resourceFor(QFileInfo(path).fileName(), path);
    const auto outsideBefore = snapshot(outside);
    const auto targetBefore = snapshot(target);

    PackageManagerCore core;
    core.setValue("TargetDir", target);
    ExtractArchiveOperation operation(&core);
    operation.setArguments({archive, target});
    operation.backup();
    if (!emptyTarget) {
        QCOMPARE(operation.error(), int(Operation::OperationError));
        QVERIFY2(operation.errorString().contains("outside"), qPrintable(operation.errorString()));
    }
    QCOMPARE(snapshot(outside), outsideBefore);
    operation.performOperation();
    QCOMPARE(snapshot(outside), outsideBefore);
    QVERIFY(operation.undoOperation());
    QCOMPARE(snapshot(outside), outsideBefore);
    QCOMPARE(snapshot(target), targetBefore);
}

// A record that names paths outside the target or behind a link removes none of them.
void tst_ExtractArchiveOperation::undoStaysInsideTarget()
{
    QTemporaryDir dir;
    const QString outside = dir.filePath("outside");
    const QString target = dir.filePath("target");
    QVERIFY(writeFile(outside + "/victim.txt", "precious\n"));
    QVERIFY(writeFile(outside + "/sub/inner.txt", "precious\n"));
    QVERIFY(writeFile(dir.filePath("targetsibling/x.txt"), "precious\n"));
    QVERIFY(writeFile(target + "/mine.txt", "mine\n"));
    QVERIFY(QFile::link(outside, target + "/lnk"));
    const auto before = snapshot(dir.path());

    ExtractArchiveOperation operation;
    operation.setArguments({m_dir.filePath("archives/none.7z"), target});
    operation.setValue("files",
                       QStringList {outside + "/victim.txt", target + "/../outside/victim.txt",
                                    target + "/lnk/sub/inner.txt", target + "/lnk/sub",
                                    dir.filePath("targetsibling/x.txt"), target + "sibling/x.txt",
                                    target + "/mine.txt", target + "/lnk"});
    QVERIFY(operation.undoOperation());

    auto expected = before;
    expected.remove("target/mine.txt");
    expected.remove("target/lnk");
    QCOMPARE(snapshot(dir.path()), expected);
}

// A file that undo cannot remove stays, and the log names it: the undo does not pass it in silence.
void tst_ExtractArchiveOperation::undoNamesWhatStays()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("target");
    const QString stuck = target + "/stuck/file.txt";
    QVERIFY(writeFile(stuck, "stuck\n"));
    QVERIFY(writeFile(target + "/gone.txt", "gone\n"));
    if (QProcess::execute("chattr", {"+i", stuck}) != 0)
        QSKIP("chattr +i is not available here");
    // Even a failing check must not leave a file behind that nothing can remove.
    const auto mutableAgain = qScopeGuard([&stuck] { QProcess::execute("chattr", {"-i", stuck}); });

    ExtractArchiveOperation operation;
    operation.setArguments({m_dir.filePath("archives/none.7z"), target});
    operation.setValue("files", QStringList {target + "/gone.txt", stuck, target + "/stuck"});
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression("^Cannot remove \"" + QRegularExpression::escape(stuck) + "\": "));
    QVERIFY(operation.undoOperation());
    QVERIFY(!QFileInfo::exists(target + "/gone.txt"));
    QCOMPARE(readAll(stuck), QByteArray("stuck\n"));
}

void tst_ExtractArchiveOperation::cancelRecordsPartialOutput()
{
    QStringList names {"many"};
    for (int i = 0; i < 1000; ++i) {
        const QString name = QString("many/file%1.txt").arg(i, 4, 10, QLatin1Char('0'));
        QVERIFY(writeFile(m_source + '/' + name, QByteArray(512, 'm')));
        names.append(name);
    }
    const QString archive = makeArchive("many.tar.gz", names);
    QTemporaryDir dir;
    const QString target = dir.filePath("target");
    QVERIFY(writeFile(target + "/keep.txt", "keep\n"));
    const auto before = snapshot(dir.path());

    PackageManagerCore core;
    core.setValue("TargetDir", target);
    ExtractArchiveOperation operation(&core);
    operation.setArguments({archive, target});
    connect(&operation, &ExtractArchiveOperation::progressChanged, &core, [&core](double progress) {
        if (progress > 0.1 && core.status() != PackageManagerCore::Canceled)
            PackageManagerCorePrivate::get(&core)->setStatus(PackageManagerCore::Canceled);
    });
    operation.backup();
    QVERIFY(!operation.performOperation());
    QVERIFY2(
        operation.errorString().startsWith(QString("Error while extracting archive \"%1\": ").arg(archive)),
        qPrintable(operation.errorString()));

    QFile record(target + "/installerResources/" + component(archive) + "/many.tar.txt");
    QVERIFY(record.open(QIODevice::ReadOnly));
    QDataStream stream(&record);
    QStringList recorded;
    stream >> recorded;
    record.close();
    QVERIFY(recorded.size() > 0);
    QVERIFY2(recorded.size() < names.size() - 1, qPrintable(QString::number(recorded.size())));

    QVERIFY(operation.undoOperation());
    QCOMPARE(snapshot(dir.path()), before);
}

// Files that no record lists could never be removed again: the extraction fails, and its undo
// finds them in the list the operation kept.
void tst_ExtractArchiveOperation::unwritableRecordFails_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("a directory where the record goes") << "directory";
    // The cause of the directory that cannot be made is named, not the record it was to hold.
    QTest::newRow("record directory that cannot be made") << "immutable";
}

void tst_ExtractArchiveOperation::unwritableRecordFails()
{
    QFETCH(QString, obstacle);
    const QString archive = makeArchive("unrecorded.tar", {"a.txt", "dir", "dir/b.txt"});
    QTemporaryDir dir;
    const QString target = dir.filePath("target");
    QVERIFY(writeFile(target + "/a.txt", "old a\n"));
    const QString resources = target + "/installerResources";
    const QString record = resources + "/" + component(archive) + "/unrecorded.txt";
    QString expected
        = QString("Cannot write the list of files extracted from \"%1\" to \"%2\": ").arg(archive, record);
    bool immutable = false;
    const auto mutableAgain = qScopeGuard([&immutable, &resources] {
        if (immutable)
            QProcess::execute("chattr", {"-i", resources});
    });
    if (obstacle == "directory") {
        QVERIFY(QDir().mkpath(record)); // a directory where the record goes
    } else {
        QVERIFY(QDir().mkpath(resources));
        immutable = QProcess::execute("chattr", {"+i", resources}) == 0;
        if (!immutable)
            QSKIP("chattr +i is not available here");
        expected = QString("Cannot create directory \"%1\": %2")
                       .arg(QFileInfo(record).path(), QString::fromLocal8Bit(std::strerror(EPERM)));
    }
    const auto before = snapshot(dir.path());

    PackageManagerCore core;
    core.setValue("TargetDir", target);
    ExtractArchiveOperation operation(&core);
    operation.setArguments({archive, target});
    operation.backup();
    QVERIFY(!operation.performOperation());
    QCOMPARE(operation.error(), int(Operation::OperationError));
    QVERIFY2(operation.errorString().startsWith(expected), qPrintable(operation.errorString()));
    QCOMPARE(readAll(target + "/dir/b.txt"), QByteArray("b\n"));

    QVERIFY(operation.undoOperation());
    QCOMPARE(snapshot(dir.path()), before);
}

void tst_ExtractArchiveOperation::journaledStateTakesBackExtraction_data()
{
    QTest::addColumn<QString>("directory"); // extracted into, below the installation
    QTest::addColumn<bool>("installed"); // the installation holds files already
    QTest::addColumn<QStringList>("inTheWay"); // files of no component where the archive has entries
    QTest::addColumn<bool>("retried"); // the first perform fails on a damaged archive
    QTest::newRow("installation with files") << QString() << true << QStringList() << false;
    QTest::newRow("empty installation") << QString() << false << QStringList() << false;
    QTest::newRow("new directory of an installation") << "plugins" << true << QStringList() << false;
    QTest::newRow("files in the entries' way")
        << QString() << true << QStringList {"a.txt", "dir/sub/c.txt"} << false;
    // The retry finds the record and the directory that the failed try made.
    QTest::newRow("retried after a failure") << "plugins" << true << QStringList() << true;
}

// A run that journals its operations hears of an extraction before it writes anything: undone from
// that journal, as a start after a kill does it, the operation takes back everything it wrote, its
// record and the directories it made included, also when it went on to its end. The files it moved
// out of its way come back in place of the extracted ones.
void tst_ExtractArchiveOperation::journaledStateTakesBackExtraction()
{
    QFETCH(QString, directory);
    QFETCH(bool, installed);
    QFETCH(QStringList, inTheWay);
    QFETCH(bool, retried);
    const QString archive = makeArchive("journaled.tar.gz", samplePaths);
    QString damaged;
    if (retried) {
        damaged = m_dir.filePath("archives/damaged.tar.gz");
        QByteArray bytes = readAll(m_dir.filePath("archives/journaled.tar.gz"));
        bytes.truncate(bytes.size() / 2);
        QVERIFY(writeFile(damaged, bytes));
    }
    QTemporaryDir dir;
    const QString installation = dir.filePath("installation");
    QVERIFY(QDir().mkpath(installation));
    if (installed)
        QVERIFY(writeFile(installation + "/keep.txt", "keep\n"));
    const QString target = directory.isEmpty() ? installation : installation + '/' + directory;
    for (const QString &path : qAsConst(inTheWay))
        QVERIFY(writeFile(target + '/' + path, "user's own\n"));
    const auto before = snapshot(dir.path());

    PackageManagerCore core;
    core.setValue("TargetDir", installation);
    // Alive until the undo, as a kill leaves it: once destroyed after its perform it would have
    // removed what it moved aside.
    ExtractArchiveOperation operation(&core);
    operation.setArguments({archive, target});
    const QString journaled = performJournaled(&operation, dir.filePath("journal"), damaged);
    QVERIFY(!journaled.isEmpty());
    QCOMPARE(readAll(target + "/dir/sub/c.txt"), QByteArray("c\n"));
    // What the performed operation saves, into the record of the installation too, is its record.
    QStringList saved;
    for (const ZelUpdater::SavedFormValue &value : operation.savedForm().values)
        saved.append(value.name);
    QCOMPARE(saved, QStringList {"files"});

    // Read back and undone without a host, as InstallMark::undoOperations() does.
    ExtractArchiveOperation restored;
    QVERIFY(restored.fromXml(journaled, installation));
    QVERIFY(restored.undoOperation());
    QCOMPARE(snapshot(dir.path()), before);
}

// A directory that became a link since the kill is not gone through to put a moved-aside file back.
void tst_ExtractArchiveOperation::journaledBackupsNotThroughLinks()
{
    const QString archive = makeArchive("journaledlink.tar.gz", samplePaths);
    QTemporaryDir dir;
    const QString target = dir.filePath("target");
    QVERIFY(writeFile(target + "/dir/sub/c.txt", "user's own\n"));
    PackageManagerCore core;
    core.setValue("TargetDir", target);
    ExtractArchiveOperation operation(&core);
    operation.setArguments({archive, target});
    const QString journaled = performJournaled(&operation, dir.filePath("journal"));
    QVERIFY(!journaled.isEmpty());

    const QString elsewhere = dir.filePath("elsewhere");
    QVERIFY(QFile::remove(target + "/dir/sub/c.txt"));
    QVERIFY(QDir().rename(target + "/dir", elsewhere));
    QVERIFY(QFile::link(elsewhere, target + "/dir"));
    ExtractArchiveOperation restored;
    QVERIFY(restored.fromXml(journaled, target));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Not restoring .*/dir/sub/c\\.txt"));
    QVERIFY(restored.undoOperation());
    QVERIFY(!QFile::exists(elsewhere + "/sub/c.txt"));
    QCOMPARE(readAll(elsewhere + "/sub/c.txt.tmpUpdate"), QByteArray("user's own\n"));
}

void tst_ExtractArchiveOperation::refusedArchives_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // %1 the archive name
    QTest::newRow("unknown suffix")
        << "data.unknown"
        << "Unsupported archive \"%1\": no handler registered for file suffix \"unknown\".";
    QTest::newRow("missing archive") << "missing.7z"
                                     << "Cannot open archive \"%1\" for reading: ";
}

void tst_ExtractArchiveOperation::refusedArchives()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const QString archive = "installer://nothing/" + name;
    QTemporaryDir dir;
    ExtractArchiveOperation operation;
    operation.setArguments({archive, dir.path()});
    operation.backup();
    QCOMPARE(operation.error(), int(Operation::OperationError));
    QVERIFY2(operation.errorString().startsWith(expected.arg(archive)), qPrintable(operation.errorString()));

    ExtractArchiveOperation wrongCount;
    wrongCount.setArguments({archive});
    QCOMPARE(wrongCount.sizeHint(), quint64(1));
    QVERIFY(!wrongCount.performOperation());
    QCOMPARE(wrongCount.error(), int(Operation::InvalidArguments));
}

// On the application thread each extraction runs in a thread of its own, so that the caller's event
// loop goes on; one after the other, they run in the same thread instead of starting one each. On any
// other thread (the operation runner's pool) an extraction runs in the calling thread.
void tst_ExtractArchiveOperation::extractionThreads()
{
    ArchiveFactory::instance().registerArchive<ThreadProbeArchive>("ThreadProbe", {"threadprobe"});
    QVector<pid_t> &threads = ThreadProbeArchive::extractingThreads();
    threads.clear();
    QTemporaryDir dir;
    int archives = 0;
    const auto extract = [&dir, &archives] {
        ExtractArchiveOperation operation;
        operation.setArguments(
            {QString("installer://probe%1/a.threadprobe").arg(archives++), dir.filePath("target")});
        operation.backup();
        return operation.performOperation();
    };
    for (int i = 0; i < 3; ++i)
        QVERIFY(extract());
    QCOMPARE(threads.size(), 3);
    QVERIFY(threads.first() != ::gettid());
    QCOMPARE(threads.count(threads.first()), 3);

    bool extracted = false;
    pid_t caller = 0;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        caller = ::gettid();
        extracted = extract();
    }));
    thread->start();
    QVERIFY(thread->wait(60000));
    QVERIFY(extracted);
    QCOMPARE(threads.last(), caller);
}

QTEST_GUILESS_MAIN(tst_ExtractArchiveOperation)

#include "tst_extractarchiveoperation.moc"
