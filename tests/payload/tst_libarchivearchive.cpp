#include "archivetestutils.h"
#include "diskwriter.h"
#include "diskwriterthread.h"
#include "libarchivearchive.h"
#include "testhelpers.h"

#include <QtTest>

#include <sched.h>
#include <sys/stat.h>

using namespace Ombrix;
using namespace ArchiveTest;

namespace {

// Two small members in plain ustar; the first ends at byte 1024.
const char TwoMemberTarScript[] = R"(
import io, sys, tarfile
with tarfile.open(sys.argv[1], 'w', format=tarfile.USTAR_FORMAT) as t:
    for name in ('one.txt', 'two.txt'):
        data = (name + '\n').encode()
        info = tarfile.TarInfo(name)
        info.size = len(data)
        t.addfile(info, io.BytesIO(data))
)";

// Many members, more than the disk writer takes in one go, with a large one among them; with
// "fail", a symbolic link out of the target and a member through it follow, then more members.
// argv: output file, absolute path of the outside directory, "fail" or "".
const char ManyMembersScript[] = R"(
import io, os, random, sys, tarfile
out, outside, fail = sys.argv[1], sys.argv[2], sys.argv[3] == 'fail'
rng = random.Random(7)

def add(t, path, data=None, kind=None, link=''):
    info = tarfile.TarInfo(path)
    info.mtime = 1500000000
    if kind:
        info.type, info.linkname = kind, link
        t.addfile(info)
    else:
        info.size = len(data)
        t.addfile(info, io.BytesIO(data))

with tarfile.open(out, 'w:gz', format=tarfile.PAX_FORMAT) as t:
    add(t, 'f', kind=tarfile.DIRTYPE)
    for i in range(600):
        if i == 300:
            add(t, 'f/large.bin', rng.randbytes(3 * 1024 * 1024 + 17))
        if fail and i == 590:
            add(t, 'lnk', kind=tarfile.SYMTYPE, link=outside)
            add(t, 'lnk/evil.txt', b'evil')
        add(t, 'f/%04d.txt' % i, (b'member %d ' % i) * (i % 50 + 1))
)";

// Pins the calling thread to the core it runs on while the object lives, so that an extraction in
// this thread writes its members in this thread as well.
class OneCore
{
public:
    explicit OneCore(bool active)
        : m_active(active && ::sched_getaffinity(0, sizeof(m_saved), &m_saved) == 0)
    {
        if (!m_active)
            return;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(::sched_getcpu(), &one);
        ::sched_setaffinity(0, sizeof(one), &one);
    }
    ~OneCore()
    {
        if (m_active)
            ::sched_setaffinity(0, sizeof(m_saved), &m_saved);
    }

private:
    cpu_set_t m_saved;
    const bool m_active;
};

// The guard could not take away a target that already holds members.
void expectTargetKept()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot delete directory "));
}

// Everything below root except the target subtree.
QMap<QString, Node> outsideOf(const QString &root)
{
    QMap<QString, Node> nodes = snapshot(root);
    for (auto it = nodes.begin(); it != nodes.end();) {
        if (it.key() == "target" || it.key().startsWith("target/"))
            it = nodes.erase(it);
        else
            ++it;
    }
    return nodes;
}

} // namespace

class tst_LibArchiveArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // First, while no thread of an earlier case may still be ending.
    void workerThreadOnlyForTheWorkerRoad();

    void extractReference_data();
    void extractReference();
    void listEntries();
    void hostileArchive_data();
    void hostileArchive();
    void damagedInput_data();
    void damagedInput();
    void truncatedArchive_data();
    void truncatedArchive();
    void targetDirectory_data();
    void targetDirectory();
    void cancel_data();
    void cancel();
    void manyMembers_data();
    void manyMembers();
    void writerChoice();
    void workerThreadDirectory();

    void create_data();
    void create();
    void createNames();
    void createInNameOrder_data();
    void createInNameOrder();
    void dataProgress_data();
    void dataProgress();
    void createOnFullDisk_data();
    void createOnFullDisk();

    void workerEndOfData_data();
    void workerEndOfData();

private:
    QString reference(const QString &suffix) const { return referenceArchive(m_fixtures.path(), suffix); }

    QTemporaryDir m_fixtures;
    QString m_source;
    QString m_smallSource; // for the many archives made by create
};

void tst_LibArchiveArchive::initTestCase()
{
    if (QStandardPaths::findExecutable("bsdtar").isEmpty()
        || QStandardPaths::findExecutable("python3").isEmpty())
        QSKIP("bsdtar and python3 are needed to make the fixtures");

    m_source = m_fixtures.filePath("source");
    makeSourceTree(m_source);
    m_smallSource = m_fixtures.filePath("small");
    makeSourceTree(m_smallSource, 64 * 1024 + 1);
    QVERIFY(makeReferenceArchives(m_fixtures.path(), m_source));

    QVERIFY(registerReferenceResources(m_fixtures.path()));
}

void tst_LibArchiveArchive::extractReference_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("fromResource");
    for (const QString &suffix : allSuffixes()) {
        QTest::newRow(qPrintable(suffix + ", file")) << suffix << false;
        QTest::newRow(qPrintable(suffix + ", installer://")) << suffix << true;
    }
}

void tst_LibArchiveArchive::extractReference()
{
    QFETCH(QString, suffix);
    QFETCH(bool, fromResource);

    LibArchiveArchive archive(fromResource ? referenceResource(suffix) : reference(suffix));
    QVERIFY2(archive.open(QIODevice::ReadOnly), qPrintable(archive.errorString()));
    QVERIFY2(archive.isSupported(), qPrintable(archive.errorString()));
    // Listing first: the extraction must start again at the beginning of the same open file.
    const int members = archive.list().size();
    QVERIFY2(members > 0, qPrintable(archive.errorString()));

    QTemporaryDir dir;
    const QString target = dir.filePath("out/a");
    QSignalSpy entries(&archive, &AbstractArchive::currentEntryChanged);
    QSignalSpy completed(&archive, &AbstractArchive::completedChanged);
    QVERIFY2(archive.extract(target), qPrintable(archive.errorString()));
    QVERIFY(archive.errorString().isEmpty());

    QCOMPARE(snapshot(target), snapshot(m_source));

    // The created directories come first, outermost first, then one report per member.
    QCOMPARE(entries.size(), members + 2);
    QCOMPARE(entries.at(0).at(0).toString(), dir.filePath("out"));
    QCOMPARE(entries.at(1).at(0).toString(), target);
    QVERIFY(entries.at(2).at(0).toString().startsWith(target + "/top"));
    QCOMPARE(completed.size(), members);
    QCOMPARE(completed.last(), QVariantList({qulonglong(members), qulonglong(members)}));
}

void tst_LibArchiveArchive::listEntries()
{
    LibArchiveArchive archive(reference("tar.gz"));
    QVERIFY(archive.open(QIODevice::ReadOnly));
    QMap<QString, ArchiveEntry> byPath;
    for (const ArchiveEntry &entry : archive.list())
        byPath.insert(entry.path, entry);

    QCOMPARE(byPath.size(), snapshot(m_source + "/top").size() + 1);
    const ArchiveEntry tool = byPath.value("top/bin/tool");
    QCOMPARE(tool.uncompressedSize, quint64(LargeToolSize));
    QCOMPARE(tool.permissions, quint32(0755));
    QCOMPARE(tool.modificationTime, QDateTime::fromSecsSinceEpoch(1500000002));
    QVERIFY(!tool.isDirectory && !tool.isSymbolicLink);
    QVERIFY(byPath.value("top/emptydir").isDirectory || byPath.value("top/emptydir/").isDirectory);
    QVERIFY(byPath.value("top/link").isSymbolicLink);
    QCOMPARE(byPath.value("top/link").compressedSize, quint64(0));
}

void tst_LibArchiveArchive::hostileArchive_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<bool>("targetRemains"); // something was written before the failure
    QTest::addColumn<QString>("written"); // a path below the target that must exist afterwards
    QTest::addColumn<QString>("cause"); // the end of the error message; empty: not checked
    QTest::addColumn<bool>("oneCore"); // the calling thread may use one core only
    auto row = [](const QString &name, const QString &archive, bool succeeds, bool targetRemains,
                  const QString &written, const QString &cause, bool oneCore = false) {
        QTest::newRow(qPrintable(oneCore ? name + ", one core" : name))
            << archive << succeeds << targetRemains << written << cause << oneCore;
    };

    const QString dotDot = "Paths with a \"..\" component are not extracted.";
    const QString namesTarget = "Entries that name the target directory itself are not extracted.";

    row("../outside.txt", "dotdot.tar", false, false, "", dotDot);
    row("a/../../x", "nested-dotdot.tar", false, false, "", dotDot);
    row("file, then ..", "file-then-dotdot.tar", false, true, "ok.txt", dotDot);
    row("absolute path", "absolute.tar", true, true, "abs/x.txt", "");
    const QString throughLink
        = ": a directory on the member's path is a symbolic link, which could lead outside the target.";
    row("symlink out, file through it", "symlink-escape.tar", false, true, "lnk", throughLink);
    row("symlink out, replaced by a file", "symlink-replaced.tar", true, true, "x", "");
    // Below a directory that earlier members were written into.
    row("nested symlink out, file through it", "nested-symlink-escape.tar", false, true, "d/ok.txt",
        throughLink);
    row("nested symlink out, replaced by a file", "nested-symlink-replaced.tar", true, true, "d/x", "");
    row("hard link to an absolute path", "hardlink-absolute.tar", false, false, "", "");
    row("hard link to ..", "hardlink-dotdot.tar", false, false, "", dotDot);
    row("hard link through a symlink", "hardlink-through-symlink.tar", false, true, "lnk", "");
    row("zip ../", "dotdot.zip", false, false, "", dotDot);
    row("zip absolute path", "absolute.zip", true, true, "zipabs.txt", "");
    // Members that would replace the target itself, so that the next extraction follows them.
    row("symlink named .", "dot-symlink.tar", false, false, "", namesTarget);
    row("file named .", "dot-file.tar", false, false, "", namesTarget);
    row("directory named ./", "dot-directory.tar", true, true, "in.txt", "");
    row("names beyond ASCII", "non-ascii.tar", true, true, "d\u00e4/\u00f6 \u20ac.txt", "");
    row("symlink named ./", "slash-symlink.tar", false, false, "", namesTarget);
    row("symlink named /", "root-symlink.tar", false, false, "", namesTarget);
    row("file named //.", "root-dot-file.tar", false, false, "", namesTarget);
    row("file, then symlink named .", "file-then-dot.tar", false, true, "ok.txt", namesTarget);
    row("zip empty name", "empty-name.zip", false, false, "", namesTarget);
    // The writer in the extracting thread, where the disk writer's own checks hold.
    row("symlink out, file through it", "symlink-escape.tar", false, true, "lnk", throughLink, true);
    row("nested symlink out, file through it", "nested-symlink-escape.tar", false, true, "d/ok.txt",
        throughLink, true);
    row("nested symlink out, replaced by a file", "nested-symlink-replaced.tar", true, true, "d/x", "", true);
    row("hard link through a symlink", "hardlink-through-symlink.tar", false, true, "lnk", "", true);
    row("names beyond ASCII", "non-ascii.tar", true, true, "d\u00e4/\u00f6 \u20ac.txt", "", true);
    row("file, then symlink named .", "file-then-dot.tar", false, true, "ok.txt", namesTarget, true);
}

void tst_LibArchiveArchive::hostileArchive()
{
    QFETCH(QString, archive);
    QFETCH(bool, succeeds);
    QFETCH(bool, targetRemains);
    QFETCH(QString, written);
    QFETCH(QString, cause);
    QFETCH(bool, oneCore);
    const OneCore pinned(oneCore);

    // The archives name the directory outside the target by its path: they and that directory are
    // made once, by the first row, and every row extracts into a fresh target below the same root.
    const QDir root(m_fixtures.filePath("hostile"));
    const QDir archives(m_fixtures.filePath("hostile-archives"));
    const QString outside = root.filePath("outside");
    if (!archives.exists()) {
        QVERIFY(writeFile(outside + "/keep.txt", "keep"));
        QVERIFY(QDir().mkpath(archives.path()));
        if (!run("python3", {"-c", HostileArchivesScript, archives.path(), outside})) {
            QDir(archives).removeRecursively();
            QFAIL("cannot make the hostile archives");
        }
    }
    QVERIFY(QDir(root.filePath("target")).removeRecursively());
    const QMap<QString, Node> before = outsideOf(root.path());

    // Missing parents, so that the guard has directories to take away again.
    const QString target = root.filePath("target/sub");
    LibArchiveArchive handler(archives.filePath(archive));
    QVERIFY(handler.open(QIODevice::ReadOnly));
    QSignalSpy entries(&handler, &AbstractArchive::currentEntryChanged);
    if (!succeeds && targetRemains)
        expectTargetKept();
    QCOMPARE(handler.extract(target), succeeds);

    QCOMPARE(outsideOf(root.path()), before);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(outside + "/keep.txt").constData(), &st), 0);
    QCOMPARE(st.st_nlink, nlink_t(1)); // no hard link to it anywhere

    QCOMPARE(QFileInfo::exists(root.filePath("target")), targetRemains);
    if (!written.isEmpty()) {
        QVERIFY2(QFileInfo(target + "/" + written).exists() || QFileInfo(target + "/" + written).isSymLink(),
                 qPrintable(written));
    }
    if (!succeeds)
        QVERIFY2(handler.errorString().startsWith("Cannot write entry \"" + target + "/"),
                 qPrintable(handler.errorString()));
    QVERIFY2(cause.isEmpty() || handler.errorString().endsWith(cause), qPrintable(handler.errorString()));
    QVERIFY(!QFileInfo(target).isSymLink());

    // Whatever the hostile archive left, an ordinary one still lands below the target.
    LibArchiveArchive ordinary(reference("tar"));
    QVERIFY(ordinary.open(QIODevice::ReadOnly));
    QVERIFY2(ordinary.extract(target), qPrintable(ordinary.errorString()));
    QCOMPARE(outsideOf(root.path()), before);
    QVERIFY(QFileInfo(target).isDir());
    if (archive == "absolute.tar")
        QVERIFY(entries.last().at(0).toString() == target + "//abs/x.txt");
    if (archive == "symlink-replaced.tar")
        QCOMPARE(readAll(target + "/x"), QByteArray("new"));
    if (archive == "nested-symlink-replaced.tar")
        QCOMPARE(readAll(target + "/d/x"), QByteArray("new"));
}

void tst_LibArchiveArchive::damagedInput_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<int>("totalFiles"); // 0: counted by the extraction itself
    QTest::addColumn<QString>("extractError"); // its beginning
    QTest::addColumn<int>("archiveError"); // AbstractArchive::ArchiveError

    const QString nullCount = "The file count for current archive is null!";
    const int other = AbstractArchive::OtherError;
    // Bytes that cannot be read or decompressed are the archive's damage, not a failure to write.
    const int damaged = AbstractArchive::DamagedArchive;
    QTest::newRow("truncated tar.gz, counted") << "truncated" << true << 0 << nullCount << other;
    QTest::newRow("truncated tar.gz, count given")
        << "truncated" << true << 12 << "Cannot read entry \"" << damaged;
    // Counting the members decompresses the data they skip in the solid block: the count is given.
    QTest::newRow("flipped bytes in 7z data") << "flipped" << true << 20 << "Cannot read entry \"" << damaged;
    QTest::newRow("garbage") << "garbage" << false << 0 << nullCount << other;
    QTest::newRow("garbage, count given")
        << "garbage" << false << 1 << "Cannot open archive for reading: " << other;
    QTest::newRow("empty archive") << "empty" << true << 0 << nullCount << other;
    QTest::newRow("missing file") << "missing" << false << 0 << nullCount << other;
}

void tst_LibArchiveArchive::damagedInput()
{
    QFETCH(QString, kind);
    QFETCH(bool, supported);
    QFETCH(int, totalFiles);
    QFETCH(QString, extractError);
    QFETCH(int, archiveError);

    QTemporaryDir dir;
    const QString suffix = kind == "empty" ? "tar" : kind == "flipped" ? "7z" : "tar.gz";
    const QString path = dir.filePath("input." + suffix);
    if (kind == "truncated") {
        const QByteArray whole = readAll(reference("tar.gz"));
        QVERIFY(writeFile(path, whole.left(whole.size() / 2)));
    } else if (kind == "flipped") {
        QByteArray bytes = readAll(reference("7z"));
        flipPackedData(&bytes);
        QVERIFY(writeFile(path, bytes));
    } else if (kind == "garbage") {
        QVERIFY(writeFile(path, "This is plain text, not an archive.\n"));
    } else if (kind == "empty") {
        QVERIFY(run("bsdtar", {"-c", "-f", path, "-T", "/dev/null"}));
    }

    LibArchiveArchive archive(path);
    QCOMPARE(archive.open(QIODevice::ReadOnly), kind != "missing");
    QCOMPARE(archive.isSupported(), supported);
    if (!supported)
        QVERIFY2(archive.errorString().startsWith("Cannot open archive for reading: "),
                 qPrintable(archive.errorString()));
    if (kind == "empty") {
        QVERIFY(archive.list().isEmpty());
        QVERIFY(archive.errorString().isEmpty());
        QCOMPARE(archive.error(), AbstractArchive::NoError);
    }

    const QString target = dir.filePath("target/sub");
    const bool written = (kind == "truncated" && totalFiles > 0) || kind == "flipped";
    if (written)
        expectTargetKept();
    QVERIFY(!(totalFiles ? archive.extract(target, quint64(totalFiles)) : archive.extract(target)));
    QVERIFY2(archive.errorString().startsWith(extractError), qPrintable(archive.errorString()));
    QCOMPARE(int(archive.error()), archiveError);
    // Only members written before the damage keep the target directory.
    QCOMPARE(QFileInfo::exists(dir.filePath("target")), written);
}

void tst_LibArchiveArchive::truncatedArchive_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("written"); // members come out before the cut shows
    for (const QString &suffix : allSuffixes()) // 7z keeps its index at the end
        QTest::newRow(qPrintable(suffix)) << suffix << (suffix != "7z");
}

// Cut short, an archive of any format says so when extracted (and when listing notices), whatever
// the library calls the failure. A tenth is cut off: the end of a tar or zip file alone holds nothing
// that reading needs, and a bzip2 stream cut in its first block is refused as unreadable when opened.
void tst_LibArchiveArchive::truncatedArchive()
{
    QFETCH(QString, suffix);
    QFETCH(bool, written);

    QTemporaryDir dir;
    const QString path = dir.filePath("cut." + suffix);
    const QByteArray whole = readAll(reference(suffix));
    QVERIFY(writeFile(path, whole.left(whole.size() - whole.size() / 10)));

    LibArchiveArchive archive(path);
    QVERIFY(archive.open(QIODevice::ReadOnly));
    QVERIFY2(archive.isSupported(), qPrintable(archive.errorString()));
    // A plain tar is listed by skipping over the member data, and the cut lies in there.
    if (archive.list().isEmpty())
        QVERIFY2(archive.errorString().contains("the archive ends early"), qPrintable(archive.errorString()));
    if (written)
        expectTargetKept();
    QVERIFY(!archive.extract(dir.filePath("target"), 100));
    QVERIFY2(archive.errorString().contains("the archive ends early"), qPrintable(archive.errorString()));
}

void tst_LibArchiveArchive::targetDirectory_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("error"); // empty: succeeds
    QTest::addColumn<bool>("oneCore");
    for (const bool oneCore : {false, true}) {
        const QString cores = oneCore ? ", one core" : "";

        QTest::newRow(qPrintable(QString("reached through a symlinked parent") + cores)) << "linked parent"
                                                                                         << "" << oneCore;
        QTest::newRow(qPrintable(QString("target is a symlink") + cores))
            << "linked target"
            << "Path \"%1\" is a symbolic link." << oneCore;
        QTest::newRow(qPrintable(QString("target is a dangling symlink") + cores))
            << "dangling link"
            << "Path \"%1\" is a symbolic link." << oneCore;
        QTest::newRow(qPrintable(QString("relative path") + cores)) << "relative"
                                                                    << "" << oneCore;
        QTest::newRow(qPrintable(QString("target is a file") + cores))
            << "file"
            << "Path \"%1\" exists but is not a directory." << oneCore;
    }
}

void tst_LibArchiveArchive::targetDirectory()
{
    QFETCH(QString, layout);
    QFETCH(QString, error);
    QFETCH(bool, oneCore);
    const OneCore pinned(oneCore);

    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("real"));
    QString target;
    QString written;
    if (layout == "linked parent") {
        QVERIFY(QFile::link(dir.filePath("real"), dir.filePath("link")));
        target = dir.filePath("link/target");
        written = dir.filePath("real/target");
    } else if (layout == "linked target") {
        QVERIFY(QFile::link(dir.filePath("real"), dir.filePath("link")));
        target = dir.filePath("link");
        written = dir.filePath("real");
    } else if (layout == "dangling link") {
        QVERIFY(QFile::link(dir.filePath("missing"), dir.filePath("link")));
        target = dir.filePath("link");
    } else if (layout == "relative") {
        target = "real/rel";
        written = dir.filePath("real/rel");
    } else {
        QVERIFY(writeFile(dir.filePath("file"), "x"));
        target = dir.filePath("file");
    }

    LibArchiveArchive archive(reference("tar"));
    QVERIFY(archive.open(QIODevice::ReadOnly));
    QSignalSpy entries(&archive, &AbstractArchive::currentEntryChanged);
    const QString workingDirectory = QDir::currentPath();
    if (layout == "relative")
        QVERIFY(QDir::setCurrent(dir.path()));
    // Slots of the extracting thread run in the caller's working directory, which the extraction
    // leaves as it was.
    const QString callerDirectory = QDir::currentPath();
    QStringList seenDirectories;
    connect(&archive, &AbstractArchive::currentEntryChanged, this,
            [&seenDirectories] { seenDirectories.append(QDir::currentPath()); });
    connect(&archive, &AbstractArchive::completedChanged, this,
            [&seenDirectories] { seenDirectories.append(QDir::currentPath()); });
    const bool extracted = archive.extract(target);
    QCOMPARE(QDir::currentPath(), callerDirectory);
    QDir::setCurrent(workingDirectory);
    seenDirectories.removeDuplicates();
    QVERIFY(seenDirectories.isEmpty() || seenDirectories == QStringList {callerDirectory});
    if (!error.isEmpty()) {
        QVERIFY(!extracted);
        QCOMPARE(archive.errorString(), error.arg(target));
        QVERIFY(!QFileInfo::exists(dir.filePath("missing")));
        QCOMPARE(QDir(dir.filePath("real")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
        return;
    }
    QVERIFY2(extracted, qPrintable(archive.errorString()));
    QCOMPARE(snapshot(written), snapshot(m_source));
    // Reported below the path as given.
    QCOMPARE(entries.last().at(0).toString().left(target.size() + 1), target + "/");
}

void tst_LibArchiveArchive::cancel_data()
{
    QTest::addColumn<bool>("queued");
    QTest::newRow("direct call") << false;
    QTest::newRow("queued call") << true;
}

void tst_LibArchiveArchive::cancel()
{
    QFETCH(bool, queued);

    LibArchiveArchive archive(reference("tar"));
    QVERIFY(archive.open(QIODevice::ReadOnly));
    QTemporaryDir dir;

    // A request before the extraction starts is forgotten.
    archive.cancel();
    QVERIFY2(archive.extract(dir.filePath("first")), qPrintable(archive.errorString()));

    // During it, the extraction stops before the next member.
    QSignalSpy completed(&archive, &AbstractArchive::completedChanged);
    connect(&archive, &AbstractArchive::completedChanged, &archive, &LibArchiveArchive::cancel,
            queued ? Qt::QueuedConnection : Qt::DirectConnection);
    expectTargetKept();
    QVERIFY(!archive.extract(dir.filePath("second")));
    QCOMPARE(archive.errorString(), QString("Extract canceled."));
    QCOMPARE(completed.size(), 1);
}

void tst_LibArchiveArchive::manyMembers_data()
{
    QTest::addColumn<bool>("fail");
    QTest::addColumn<bool>("oneCore");
    QTest::newRow("all written") << false << false;
    QTest::newRow("a late member fails") << true << false;
    QTest::newRow("all written, one core") << false << true;
    QTest::newRow("a late member fails, one core") << true << true;
}

void tst_LibArchiveArchive::manyMembers()
{
    QFETCH(bool, fail);
    QFETCH(bool, oneCore);
    const OneCore pinned(oneCore);

    QTemporaryDir root;
    const QString outside = root.filePath("outside");
    QVERIFY(writeFile(outside + "/keep.txt", "keep"));
    const QString path = root.filePath("many.tar.gz");
    QVERIFY(run("python3", {"-c", ManyMembersScript, path, outside, fail ? "fail" : ""}));
    const QMap<QString, Node> before = outsideOf(root.path());

    const QString target = root.filePath("target");
    LibArchiveArchive archive(path);
    QVERIFY(archive.open(QIODevice::ReadOnly));
    if (fail)
        expectTargetKept();
    QCOMPARE(archive.extract(target), !fail);
    if (fail) {
        QVERIFY2(archive.errorString().startsWith("Cannot write entry \"" + target + "/lnk/evil.txt\""),
                 qPrintable(archive.errorString()));
    }
    QCOMPARE(outsideOf(root.path()), before);

    // Every member before the failing one is written whole, none after it.
    const int written = fail ? 590 : 600;
    for (int i = 0; i < 600; ++i) {
        const QString member = target + QString::asprintf("/f/%04d.txt", i);
        QCOMPARE(readAll(member),
                 i < written ? QByteArray("member " + QByteArray::number(i) + ' ').repeated(i % 50 + 1)
                             : QByteArray());
    }
    QCOMPARE(QFileInfo(target + "/f/large.bin").size(), qint64(3 * 1024 * 1024 + 17));
    // The directory's time is set once the writer is done with it, failure or not.
    QCOMPARE(QFileInfo(target + "/f").lastModified().toSecsSinceEpoch(), qint64(1500000000));
}

// A writing thread only where a second core can run it and the archive is not known to be small;
// else the caller's thread writes.
void tst_LibArchiveArchive::writerChoice()
{
    QTemporaryDir dir;
    {
        const OneCore pinned(true);
        const std::unique_ptr<MemberWriter> writer = MemberWriter::create(dir.path(), "QObject");
        QVERIFY(dynamic_cast<DiskWriter *>(writer.get()));
        QVERIFY(writer->finish());
    }
    cpu_set_t cores;
    QCOMPARE(::sched_getaffinity(0, sizeof(cores), &cores), 0);
    if (CPU_COUNT(&cores) < 2)
        QSKIP("This process may use one core only.");
    const std::unique_ptr<MemberWriter> writer = MemberWriter::create(dir.path(), "QObject");
    QVERIFY(dynamic_cast<DiskWriterThread *>(writer.get()));
    QVERIFY(writer->finish());
    // A small archive is written without a thread of its own; a large one, or one of unknown size, with.
    const std::unique_ptr<MemberWriter> small
        = MemberWriter::create(dir.path(), "QObject", MemberWriter::SmallArchiveBytes - 1);
    QVERIFY(dynamic_cast<DiskWriter *>(small.get()));
    QVERIFY(small->finish());
    const std::unique_ptr<MemberWriter> large
        = MemberWriter::create(dir.path(), "QObject", MemberWriter::SmallArchiveBytes);
    QVERIFY(dynamic_cast<DiskWriterThread *>(large.get()));
    QVERIFY(large->finish());
}

// The threads of this process, as the kernel lists them.
static int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// The worker road's thread serves the privileged helper alone: archives that are listed or extracted
// in the caller's thread start none, and the first worker request starts it.
void tst_LibArchiveArchive::workerThreadOnlyForTheWorkerRoad()
{
    QTemporaryDir dir;
    const int before = threadCount();
    std::vector<std::unique_ptr<LibArchiveArchive>> archives;
    for (int i = 0; i < 4; ++i) {
        archives.push_back(std::make_unique<LibArchiveArchive>(reference("tar")));
        QVERIFY(archives.back()->open(QIODevice::ReadOnly));
        QVERIFY(!archives.back()->list().isEmpty());
    }
    const OneCore pinned(true); // the extraction writes in this thread
    QVERIFY2(archives.front()->extract(dir.filePath("target")), qPrintable(archives.front()->errorString()));
    QCOMPARE(threadCount(), before);

    archives.front()->workerCancel();
    QCOMPARE(threadCount(), before + 1);
}

// In a thread other than the main one the writer stays in the target, or a directory below it, from
// the first member to the last, in that thread only, and gives the thread its working directory back
// when it finishes.
void tst_LibArchiveArchive::workerThreadDirectory()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("target");
    QVERIFY(QDir().mkpath(target));
    const QString mainDirectory = QDir::currentPath();
    QStringList seenDirectories;
    QString before;
    QString after;
    bool extracted = false;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        const OneCore pinned(true);
        LibArchiveArchive archive(reference("tar"));
        QObject::connect(
            &archive, &AbstractArchive::currentEntryChanged, &archive,
            [&] { seenDirectories.append(QDir::currentPath()); }, Qt::DirectConnection);
        before = QDir::currentPath();
        extracted = archive.open(QIODevice::ReadOnly) && archive.extract(target);
        after = QDir::currentPath();
    }));
    thread->start();
    QVERIFY(thread->wait(60000));
    QVERIFY(extracted);
    QCOMPARE(after, before);
    QCOMPARE(QDir::currentPath(), mainDirectory);
    // The target, or a directory below it that a member was written into.
    const QString canonicalTarget = QFileInfo(target).canonicalFilePath();
    QVERIFY(!seenDirectories.isEmpty());
    for (const QString &seen : qAsConst(seenDirectories))
        QVERIFY2(seen == canonicalTarget || seen.startsWith(canonicalTarget + '/'), qPrintable(seen));
    QVERIFY(QFileInfo(target + "/top").isDir());
}

void tst_LibArchiveArchive::create_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("magic");
    QTest::addColumn<int>("magicOffset");

    const QMap<QString, QPair<QByteArray, int>> magics {{"tar", {"ustar", 257}},
                                                        {"tar.gz", {"\x1f\x8b", 0}},
                                                        {"tar.bz2", {"BZh", 0}},
                                                        {"tar.xz",
                                                         {"\xfd"
                                                          "7zXZ",
                                                          0}},
                                                        {"zip", {"PK\x03\x04", 0}},
                                                        {"7z", {"7z\xbc\xaf\x27\x1c", 0}}};
    const QMetaEnum levels = QMetaEnum::fromType<AbstractArchive::CompressionLevel>();
    for (const QString &suffix : allSuffixes()) {
        for (int i = 0; i < levels.keyCount(); ++i) {
            QTest::newRow(qPrintable(suffix + ", " + levels.key(i)))
                << suffix << levels.value(i) << magics.value(suffix).first << magics.value(suffix).second;
        }
    }
}

void tst_LibArchiveArchive::create()
{
    QFETCH(QString, suffix);
    QFETCH(int, level);
    QFETCH(QByteArray, magic);
    QFETCH(int, magicOffset);

    QTemporaryDir dir;
    const QString path = dir.filePath("out." + suffix);
    LibArchiveArchive archive(path);
    archive.setCompressionLevel(AbstractArchive::CompressionLevel(level));
    if (suffix == "tar" && level != AbstractArchive::Normal)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Could not set option"));
    QVERIFY(archive.open(QIODevice::WriteOnly));
    QVERIFY2(archive.create({m_smallSource + "/top", m_smallSource + "/top/readme.txt"}),
             qPrintable(archive.errorString()));
    archive.close();

    QCOMPARE(readAll(path).mid(magicOffset, magic.size()), magic);

    QByteArray listing;
    QVERIFY(run("bsdtar", {"-tvf", path}, &listing));
    const QList<QByteArray> lines = listing.split('\n');
    const auto listed = [&lines](const QByteArray &mode, const QByteArray &name) {
        for (const QByteArray &line : lines) {
            if (line.startsWith(mode) && (line.endsWith(" " + name) || line.endsWith(" " + name + "/")))
                return true;
        }
        return false;
    };
    QVERIFY(listed("drwxr-xr-x", "top"));
    QVERIFY(listed("drwx------", "top/private"));
    QVERIFY(listed("-rwxr-xr-x", "top/bin/tool"));
    QVERIFY(listed("-rw-------", "top/private/secret"));
    QVERIFY(listed("-r--r--r--", "top/empty"));
    QVERIFY(listed("-rw-r-----", "top/.hidden"));
    QVERIFY(listed("lrwxrwxrwx", "top/link -> readme.txt"));
    QVERIFY(listed("lrwxrwxrwx", "top/dangling -> nowhere"));
    QVERIFY(listed("-rw-r--r--", "readme.txt")); // a file is stored under its own name

    // And the content survives the round trip.
    LibArchiveArchive reader(path);
    QVERIFY(reader.open(QIODevice::ReadOnly));
    QVERIFY2(reader.extract(dir.filePath("check")), qPrintable(reader.errorString()));
    QCOMPARE(snapshot(dir.filePath("check/top")), snapshot(m_smallSource + "/top"));
}

void tst_LibArchiveArchive::dataProgress_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("7z") << "7z";
    QTest::newRow("tar.gz") << "tar.gz";
}

// One large member: creating and extracting it report the bytes as they go, not one step at its end.
void tst_LibArchiveArchive::dataProgress()
{
    QFETCH(QString, suffix);
    QTemporaryDir dir;
    const QString source = dir.filePath("source");
    QVERIFY(QDir().mkpath(source));
    QByteArray data(6 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(data.data()), data.size() / 4);
    QVERIFY(writeFixture(source + "/large.bin", data));

    const auto check = [](const QList<QList<QVariant>> &reports, qulonglong total) {
        QVERIFY2(reports.size() >= 4, qPrintable(QString::number(reports.size())));
        qulonglong previous = 0;
        for (const QList<QVariant> &report : reports) {
            QCOMPARE(report.at(1).toULongLong(), total);
            QVERIFY(report.at(0).toULongLong() > previous);
            previous = report.at(0).toULongLong();
        }
        QCOMPARE(previous, total);
    };

    const QString path = dir.filePath("large." + suffix);
    {
        LibArchiveArchive archive(path);
        QVERIFY(archive.open(QIODevice::WriteOnly));
        QSignalSpy created(&archive, &AbstractArchive::dataProgressChanged);
        QVERIFY2(archive.create({source}), qPrintable(archive.errorString()));
        check(created, qulonglong(data.size()));
    }
    LibArchiveArchive archive(path);
    QVERIFY(archive.open(QIODevice::ReadOnly));
    QSignalSpy extracted(&archive, &AbstractArchive::dataProgressChanged);
    QVERIFY2(archive.extract(dir.filePath("out")), qPrintable(archive.errorString()));
    check(extracted, qulonglong(QFileInfo(path).size()));
    QCOMPARE(readAll(dir.filePath("out/source/large.bin")), data);
}

void tst_LibArchiveArchive::createNames()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("src/a.txt"), "a"));
    QVERIFY(writeFile(dir.filePath("src/b.txt"), "b"));
    QVERIFY(writeFile(dir.filePath("src/c.dat"), "c"));

    // A suffix the factory adds stands for 7-Zip.
    LibArchiveArchive vaxo(dir.filePath("bsp.VAXO"));
    QVERIFY2(vaxo.create({dir.filePath("src/*.txt")}), qPrintable(vaxo.errorString()));
    QCOMPARE(readAll(dir.filePath("bsp.VAXO")).left(6), QByteArray("7z\xbc\xaf\x27\x1c"));
    QByteArray listing;
    QVERIFY(run("bsdtar", {"-tf", dir.filePath("bsp.VAXO")}, &listing));
    QList<QByteArray> names = listing.trimmed().split('\n');
    std::sort(names.begin(), names.end());
    QCOMPARE(names, QList<QByteArray>({"a.txt", "b.txt"}));

    const QString globbed = dir.filePath("globbed.tar");
    LibArchiveArchive archive(globbed);
    QVERIFY(!archive.create({dir.filePath("*/a.txt")}));
    QCOMPARE(archive.errorString(),
             QString("Invalid argument \"%1\": glob patterns are not supported between directory paths.")
                 .arg(dir.filePath("*/a.txt")));
    QVERIFY(!QFileInfo::exists(globbed));
}

void tst_LibArchiveArchive::createInNameOrder_data()
{
    QTest::addColumn<QString>("suffix");
    for (const QString &suffix : allSuffixes())
        QTest::newRow(qPrintable(suffix)) << suffix;
}

// The same tree made in two orders on a tmpfs, which lists entries in the order they were made: the
// members come in name order from both, and a 7z archive, whose writer keeps no time but the
// modification time, is the same to the byte.
void tst_LibArchiveArchive::createInNameOrder()
{
    QFETCH(QString, suffix);

    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("disk")));
    const TmpfsMount disk(dir.filePath("disk"));
    if (!disk.isMounted())
        QSKIP("Cannot mount a tmpfs here");

    const QStringList made {"b.txt", "a", "C", ".hidden", "d/y", "d/x", "d-e", "d.f", "link"};
    QStringList archives;
    for (const bool reversed : {false, true}) {
        const QString top = dir.filePath(reversed ? "disk/reversed/top" : "disk/forward/top");
        QVERIFY(QDir().mkpath(top));
        for (int i = 0; i < made.size(); ++i) {
            const QString name = made.at(reversed ? made.size() - 1 - i : i);
            const QString path = top + '/' + name;
            QVERIFY(name == "link" ? QFile::link("b.txt", path) : writeFile(path, name.toUtf8()));
            setTimeAndMode(path, 1500000000, 0);
        }
        setTimeAndMode(top + "/d", 1500000001, 0);
        setTimeAndMode(top, 1500000002, 0);

        archives << dir.filePath((reversed ? "reversed." : "forward.") + suffix);
        LibArchiveArchive archive(archives.last());
        QVERIFY(archive.open(QIODevice::WriteOnly));
        QVERIFY2(archive.create({top}), qPrintable(archive.errorString()));
        archive.close();

        QByteArray listing;
        QVERIFY(run("bsdtar", {"-tf", archives.last()}, &listing));
        QStringList members = QString::fromUtf8(listing).split('\n', Qt::SkipEmptyParts);
        for (QString &member : members) {
            if (member.endsWith('/'))
                member.chop(1);
        }
        QCOMPARE(members,
                 QStringList({"top", "top/.hidden", "top/C", "top/a", "top/b.txt", "top/d", "top/d/x",
                              "top/d/y", "top/d-e", "top/d.f", "top/link"}));
    }
    if (suffix == "7z")
        QCOMPARE(readAll(archives.at(1)), readAll(archives.at(0)));
}

void tst_LibArchiveArchive::createOnFullDisk_data()
{
    QTest::addColumn<QString>("suffix");
    for (const QString &suffix : allSuffixes())
        QTest::newRow(qPrintable(suffix)) << suffix;
}

void tst_LibArchiveArchive::createOnFullDisk()
{
    QFETCH(QString, suffix);

    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("src/random.bin"), randomBytes(2 * 1024 * 1024, 7)));
    QVERIFY(QDir().mkpath(dir.filePath("disk")));
    const TmpfsMount disk(dir.filePath("disk"));
    if (!disk.isMounted())
        QSKIP("Cannot mount a tmpfs here");

    LibArchiveArchive archive(dir.filePath("disk/out." + suffix));
    QVERIFY(!archive.create({dir.filePath("src")}));
    QVERIFY2(archive.errorString().contains("No space left on device"), qPrintable(archive.errorString()));
}

void tst_LibArchiveArchive::workerEndOfData_data()
{
    QTest::addColumn<int>("totalFiles");
    QTest::addColumn<int>("firstBytes"); // of the two-member tar, in the answer to the first request
    QTest::addColumn<bool>("answerEnd"); // answer the second request with the end of the data
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error"); // its beginning

    QTest::newRow("explicit end after the first member")
        << 2 << 1024 << true << int(ExtractWorker::Success) << "";
    QTest::newRow("explicit end inside the second header")
        << 2 << 1200 << true << int(ExtractWorker::Failure)
        << "Cannot read entry header: the archive ends early (";
    QTest::newRow("silence after the first member")
        << 2 << 1024 << false << int(ExtractWorker::Failure) << "Cannot read entry header: No archive data";
    QTest::newRow("no member count") << 0 << 1024 << true << int(ExtractWorker::Failure)
                                     << "The file count for current archive is null!";
}

void tst_LibArchiveArchive::workerEndOfData()
{
    QFETCH(int, totalFiles);
    QFETCH(int, firstBytes);
    QFETCH(bool, answerEnd);
    QFETCH(int, status);
    QFETCH(QString, error);

    QTemporaryDir dir;
    QVERIFY(run("python3", {"-c", TwoMemberTarScript, dir.filePath("two.tar")}));
    const QByteArray firstAnswer = readAll(dir.filePath("two.tar")).left(firstBytes);

    LibArchiveArchive archive;
    archive.setWorkerTimeout(300);
    int requests = 0;
    connect(&archive, &LibArchiveArchive::dataBlockRequested, &archive, [&] {
        if (requests++ == 0)
            archive.workerAddDataBlock(firstAnswer);
        else if (answerEnd)
            archive.workerSetDataAtEnd();
    });
    QSignalSpy finished(&archive, &LibArchiveArchive::workerFinished);
    if (status == ExtractWorker::Failure && totalFiles > 0)
        expectTargetKept();
    archive.workerExtract(dir.filePath("target"), quint64(totalFiles));
    QVERIFY(finished.wait(30000));

    QCOMPARE(int(archive.workerStatus()), status);
    if (error.isEmpty())
        QVERIFY2(archive.errorString().isEmpty(), qPrintable(archive.errorString()));
    else
        QVERIFY2(archive.errorString().startsWith(error), qPrintable(archive.errorString()));
    if (totalFiles > 0)
        QCOMPARE(readAll(dir.filePath("target/one.txt")), QByteArray("one.txt\n"));
}

QTEST_GUILESS_MAIN(tst_LibArchiveArchive)
#include "tst_libarchivearchive.moc"
