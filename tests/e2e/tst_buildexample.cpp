/*
 * Runs the example's build program as a child process and judges it by its exit status, its merged
 * output and the files it leaves. A test makes its own temporary directory, fills it through
 * addComponent and, where an installer is built, addInstallerInputs, then goes through run, or
 * through build when the command is "repository". The stopped-build test drives a QProcess itself,
 * because it has to act while the build is held at a FIFO. State on disk is compared through
 * entries, whose sorted relative paths make two listings comparable. OneProcessor is the one piece
 * that changes the test process itself, and it undoes that change when its scope ends.
 */
#include "interruptionfifo.h"
#include "testhelpers.h"

#include <QProcess>
#include <QtTest>

#include <csignal>
#include <sched.h>

// The example's build program as a product author runs it: small package directories made by the
// test, output paths relative to the working directory, rebuilds, broken inputs and stopped builds.
class tst_BuildExample : public QObject
{
    Q_OBJECT

private slots:
    void relativeOutputAndRebuild();
    void duplicateComponentLeavesNothing();
    void treeWarningAndComponentLines();
    void installerBuiltTwiceIsTheSame();
    // Qt Test calls the slot ending in _data first and then runs the test of the same name once
    // for every row it added, so the two names have to stay in step.
    void failurePrintsItsReasonOnce_data();
    void failurePrintsItsReasonOnce();
    void stoppedWhileCompressingLeavesNothing_data();
    void stoppedWhileCompressingLeavesNothing();

private:
    // What one run of the build program gave. An exit code from the program is never negative, so
    // -1 (waiting for it failed, which includes a program that could not be started) and -2 (it
    // ended by a crash or signal) cannot be mistaken for one.
    struct Result
    {
        int exitCode;
        QString output;
    };
    static Result build(const QString &workingDirectory, const QStringList &arguments,
                        const QByteArray &hashSeed = QByteArray());
    static Result run(const QString &workingDirectory, const QStringList &arguments,
                      const QByteArray &hashSeed = QByteArray());
    // The extra text goes into package.xml as it stands, ahead of the closing tag, so it has to be
    // well-formed XML such as a Dependencies element. The name is not escaped either.
    static void addComponent(const QString &packages, const QString &name, const QString &extra = QString());
    static void addInstallerInputs(const QString &work);
    static QStringList entries(const QString &directory);
    static bool isSignalPending(qint64 pid, int signalNumber);
};

namespace {

// The text a base executable carries where the assembly writes the installer's creation time, and that
// time's pattern ("yyyy-MM-dd - HH:mm:ss").
const QByteArray CreationTimeMarker("OBX-CREATION-TIME-MRK");
// A time of this form, such as "2026-01-01 - 12:34:56", has 10 + 3 + 8 = 21 characters, as many as
// the marker. The comparison of two installers relies on that: the marker can be put back over the
// time without moving a byte.
const QRegularExpression CreationTime(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d - \\d\\d:\\d\\d:\\d\\d$"));

// Children started while it lives run on one processor: the building library sizes its thread pools
// from the processors a process may use.
class OneProcessor
{
public:
    // Narrows the calling thread's processor mask to the first processor it already allows: a mask
    // of 2, 3 and 5 becomes 2 alone. Child processes inherit the mask, so the object has to exist
    // before the child is started.
    OneProcessor()
    {
        m_restore = ::sched_getaffinity(0, sizeof(m_saved), &m_saved) == 0;
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &m_saved)) {
                CPU_SET(cpu, &one);
                break;
            }
        }
        // The flag ends up true only if the old mask was read and the narrow one was set. When
        // reading failed, the short circuit leaves the mask untouched.
        m_restore = m_restore && ::sched_setaffinity(0, sizeof(one), &one) == 0;
    }
    ~OneProcessor()
    {
        // Without this the rest of the test program, and every child it starts later, would stay
        // on one processor. Nothing is written back when the constructor changed nothing.
        if (m_restore)
            ::sched_setaffinity(0, sizeof(m_saved), &m_saved);
    }
    // A test has to ask this before it relies on the object, since the constructor has no other
    // way to report that the mask could not be changed.
    bool isSet() const { return m_restore; }

private:
    Q_DISABLE_COPY(OneProcessor)
    cpu_set_t m_saved;
    bool m_restore = false;
};

} // namespace

tst_BuildExample::Result tst_BuildExample::build(const QString &workingDirectory,
                                                 const QStringList &arguments, const QByteArray &hashSeed)
{
    // The command word goes first, then the caller's arguments: the output directory followed by
    // one or more package directories.
    return run(workingDirectory, QStringList {QStringLiteral("repository")} + arguments, hashSeed);
}

// The build program with its command word and arguments.
tst_BuildExample::Result tst_BuildExample::run(const QString &workingDirectory, const QStringList &arguments,
                                               const QByteArray &hashSeed)
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    // With an empty seed the child inherits the test's environment unchanged. Setting a process
    // environment replaces the inherited one as a whole, so the seed is added to a copy of the
    // system's; on its own it would leave the child without PATH and the rest.
    if (!hashSeed.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_HASH_SEED"), QString::fromLatin1(hashSeed));
        process.setProcessEnvironment(environment);
    }
    // Errors and progress lines arrive in one stream, so the tests can search a single text and
    // count how often a message appears in all of it.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(OMBRIX_BUILD_EXAMPLE), arguments);
    // Five minutes at most. On the early return the QProcess is destroyed, which kills a child
    // that is still running.
    if (!process.waitForFinished(300000))
        return {-1, QStringLiteral("<timeout>")};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            QString::fromLocal8Bit(process.readAll())};
}

// Makes one package directory: version 1.0, a fixed release date, and a single data file that
// holds the component's name. The fixed values keep repeated builds comparable. A QVERIFY that
// fails here marks the test as failed but returns only from this helper, so the caller goes on
// with its next line.
void tst_BuildExample::addComponent(const QString &packages, const QString &name, const QString &extra)
{
    const QString component = packages + QLatin1Char('/') + name;
    QVERIFY(QDir().mkpath(component + QLatin1String("/meta")));
    QVERIFY(QDir().mkpath(component + QLatin1String("/data")));
    QVERIFY(writeFixture(component + QLatin1String("/meta/package.xml"),
                         "<Package><DisplayName>" + name.toUtf8()
                             + "</DisplayName><Description>d</Description>"
                               "<Version>1.0</Version><ReleaseDate>2026-01-01</ReleaseDate>"
                             + extra.toUtf8() + "</Package>\n"));
    QVERIFY(writeFixture(component + QLatin1String("/data/") + name + QLatin1String(".txt"), name.toUtf8()));
}

// An installer's configuration "config.xml" and a small stand-in for the base executable, "base",
// with two places for the creation time.
void tst_BuildExample::addInstallerInputs(const QString &work)
{
    QVERIFY(writeFixture(work + QLatin1String("/config.xml"),
                         "<?xml version=\"1.0\"?>\n<Installer>\n    <Name>Product</Name>\n"
                         "    <Version>1.2.3</Version>\n</Installer>\n"));
    // The first marker starts at byte 5 and is followed by eleven zero bytes, the second starts at
    // 5 + 21 + 11 + 11 = 48 and is followed directly by text. A time written longer than the
    // marker would therefore damage the text after the second place.
    QVERIFY(writeFixture(work + QLatin1String("/base"),
                         "base " + CreationTimeMarker + QByteArray(11, '\0') + " and again "
                             + CreationTimeMarker + " end"));
}

// True while the signal waits for the process to take it; false once its handler has it.
bool tst_BuildExample::isSignalPending(qint64 pid, int signalNumber)
{
    const QList<QByteArray> lines = readAll(QStringLiteral("/proc/%1/status").arg(pid)).split('\n');
    // In the masks of /proc signal n is bit n - 1: SIGHUP (1) is 0x1, SIGINT (2) is 0x2 and
    // SIGTERM (15) is 0x4000.
    const quint64 bit = quint64(1) << (signalNumber - 1);
    for (const QByteArray &line : lines) {
        // Linux lists signals pending for a single thread and those pending for the whole process
        // on separate lines; either one means that the signal is not taken yet. Both labels are
        // seven characters long, and what follows them is a hexadecimal mask.
        if (line.startsWith("SigPnd:") || line.startsWith("ShdPnd:")) {
            if (line.mid(7).trimmed().toULongLong(nullptr, 16) & bit)
                return true;
        }
    }
    return false;
}

// Every path below directory, relative and sorted.
QStringList tst_BuildExample::entries(const QString &directory)
{
    QStringList result;
    // Hidden entries are included so that a work file with a leading dot is seen, and directories
    // are listed as well as files. A directory that does not exist gives an empty list.
    QDirIterator it(directory, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        result.append(QDir(directory).relativeFilePath(it.next()));
    // The iterator promises no order, so without sorting two equal trees could give different
    // lists.
    result.sort();
    return result;
}

// Builds into a relative output path, then builds again over the result with a different hash
// seed. An order taken from a hash container would show up as changed bytes.
void tst_BuildExample::relativeOutputAndRebuild()
{
    QTemporaryDir work;
    addComponent(work.filePath(QStringLiteral("packages")), QStringLiteral("a"));
    addComponent(work.filePath(QStringLiteral("packages")), QStringLiteral("b"));

    // Every run of a program hashes with a seed of its own; two fixed ones stand for two runs.
    const Result first = build(work.path(), {QStringLiteral("r1"), QStringLiteral("packages")}, "1");
    QVERIFY2(first.exitCode == 0, qPrintable(first.output));
    const QStringList built = entries(work.filePath(QStringLiteral("r1")));
    QMap<QString, QByteArray> bytes;
    // The contents are kept for regular files alone; directories are compared by name through the
    // list of entries.
    for (const QString &entry : built) {
        if (QFileInfo(work.filePath(QStringLiteral("r1/") + entry)).isFile())
            bytes.insert(entry, readAll(work.filePath(QStringLiteral("r1/") + entry)));
    }
    QVERIFY2(built.contains(QStringLiteral("Updates.xml")), qPrintable(built.join(QLatin1Char(' '))));
    QVERIFY2(built.contains(QStringLiteral("a/1.0meta.7z")), qPrintable(built.join(QLatin1Char(' '))));
    // The output's own name must not appear below it. A relative path resolved against the wrong
    // directory would show as an entry like "r1/Updates.xml" inside r1.
    for (const QString &entry : built)
        QVERIFY2(!entry.contains(QLatin1String("r1")), qPrintable(entry));

    // Built again in place: the same repository to the byte, and nothing of the build left beside it.
    const Result second = build(work.path(), {QStringLiteral("r1"), QStringLiteral("packages")}, "2");
    QVERIFY2(second.exitCode == 0, qPrintable(second.output));
    const QStringList rebuilt = entries(work.filePath(QStringLiteral("r1")));
    // The names are compared first, so a file that is new or gone is reported as such; the loop
    // after it then needs to look only at the files of the first build.
    QCOMPARE(rebuilt, built);
    for (auto it = bytes.cbegin(); it != bytes.cend(); ++it)
        QVERIFY2(readAll(work.filePath(QStringLiteral("r1/") + it.key())) == it.value(),
                 qPrintable(it.key()));
    // QDir sorts by name by default, so the expected list is in alphabetical order. Hidden entries
    // count here too, which catches a temporary directory left next to the output.
    QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("packages"), QStringLiteral("r1")}));
}

// Component "a" exists in both package directories, which the build has to refuse. The refusal is
// tried twice: with no output there, and over a repository that an earlier build made.
void tst_BuildExample::duplicateComponentLeavesNothing()
{
    QTemporaryDir work;
    addComponent(work.filePath(QStringLiteral("one")), QStringLiteral("a"));
    addComponent(work.filePath(QStringLiteral("two")), QStringLiteral("a"));
    addComponent(work.filePath(QStringLiteral("two")), QStringLiteral("b"));

    const Result fresh
        = build(work.path(), {QStringLiteral("out"), QStringLiteral("one"), QStringLiteral("two")});
    QCOMPARE(fresh.exitCode, 1);
    QVERIFY2(fresh.output.contains(QLatin1String("component a is in both")), qPrintable(fresh.output));
    QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("out"))));

    // A repository that was there stays as it was.
    QVERIFY(build(work.path(), {QStringLiteral("out"), QStringLiteral("two")}).exitCode == 0);
    // The index is read after the good build and compared after the refused one. The refused build
    // also names "one", so a partial overwrite would have something different to write.
    const QByteArray index = readAll(work.filePath(QStringLiteral("out/Updates.xml")));
    QCOMPARE(
        build(work.path(), {QStringLiteral("out"), QStringLiteral("one"), QStringLiteral("two")}).exitCode,
        1);
    QCOMPARE(readAll(work.filePath(QStringLiteral("out/Updates.xml"))), index);
    QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("one"), QStringLiteral("out"), QStringLiteral("two")}));
}

// The dotted name makes "p.child" a child of "p", and "user" depends on "p". The build warns about
// that combination but still succeeds, so the exit code is checked together with the text.
void tst_BuildExample::treeWarningAndComponentLines()
{
    QTemporaryDir work;
    const QString packages = work.filePath(QStringLiteral("packages"));
    addComponent(packages, QStringLiteral("p"));
    addComponent(packages, QStringLiteral("p.child"));
    addComponent(packages, QStringLiteral("user"), QStringLiteral("<Dependencies>p->=1.0</Dependencies>"));

    const Result result = build(work.path(), {QStringLiteral("repo"), QStringLiteral("packages")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QVERIFY2(result.output.contains(QLatin1String("Other components depend on component p which has child "
                                                  "components. This will not work properly.")),
             qPrintable(result.output));
    // The space after the name and the line end keep the lines apart: "Packing p 1.0" is not part
    // of "Packing p.child 1.0", so each component needs a line of its own.
    for (const char *name : {"p", "p.child", "user"})
        QVERIFY2(result.output.contains(QStringLiteral("Packing %1 1.0\n").arg(QLatin1String(name))),
                 qPrintable(result.output));
}

// Two builds of one input differ in the creation time written into the base executable's copy
// alone, whatever the number of processors. (Each run hashes with a seed of its own; a seed fixed
// through the environment would also fix the resource compiler's, which otherwise takes seed 0.)
void tst_BuildExample::installerBuiltTwiceIsTheSame()
{
    QTemporaryDir work;
    const QString packages = work.filePath(QStringLiteral("packages"));
    addComponent(packages, QStringLiteral("a"));
    addComponent(packages, QStringLiteral("b"));
    addComponent(packages, QStringLiteral("c"));
    addInstallerInputs(work.path());
    // More than one 7z block (6 MiB) in one archive: the blocks are compressed on several threads.
    // A repeated page compresses fast.
    QByteArray page;
    for (int line = 0; page.size() < 4096; ++line)
        page += "line " + QByteArray::number(line) + '\n';
    // The division rounds down: 7340032 / 4102 gives 1789 copies, or 7338478 bytes. That is still
    // above the 6291456 bytes of one block, which is what the test needs.
    const QByteArray large = page.repeated(7 * 1024 * 1024 / page.size());
    QVERIFY(writeFixture(packages + QLatin1String("/b/data/large.txt"), large));

    const auto arguments = [](const QString &output) {
        return QStringList {QStringLiteral("installer"), QStringLiteral("config.xml"),
                            QStringLiteral("packages"), QStringLiteral("base"), output};
    };
    const Result first = run(work.path(), arguments(QStringLiteral("first")));
    QVERIFY2(first.exitCode == 0, qPrintable(first.output));
    // The starting code is one that run never returns, so a result that was not assigned cannot
    // pass for a successful build.
    Result second {-3, QString()};
    {
        // The inner scope limits the narrowed mask to the second build. The first one ran with all
        // the processors the test may use, so the pair covers both sizes of thread pool.
        const OneProcessor one;
        QVERIFY(one.isSet());
        second = run(work.path(), arguments(QStringLiteral("second")));
    }
    QVERIFY2(second.exitCode == 0, qPrintable(second.output));

    QByteArray firstBytes = readAll(work.filePath(QStringLiteral("first")));
    QByteArray secondBytes = readAll(work.filePath(QStringLiteral("second")));
    // The byte loop further down uses the first file's size as the limit for both, so this check
    // has to come before it.
    QCOMPARE(firstBytes.size(), secondBytes.size());
    // Where the base executable has the marker its copy has the time: put the marker back in both.
    const QByteArray base = readAll(work.filePath(QStringLiteral("base")));
    // Offsets found in the base executable, here 5 and 48, are used as they are in both
    // installers, because the copy of the base stands at their start.
    for (int at = base.indexOf(CreationTimeMarker); at >= 0; at = base.indexOf(CreationTimeMarker, at + 1)) {
        for (QByteArray *bytes : {&firstBytes, &secondBytes}) {
            const QString time = QString::fromLatin1(bytes->mid(at, CreationTimeMarker.size()));
            // The pattern is checked before the marker goes back. Otherwise a place where the
            // build had left the marker, or written something else, would be covered up.
            QVERIFY2(CreationTime.match(time).hasMatch(), qPrintable(time));
            bytes->replace(at, CreationTimeMarker.size(), CreationTimeMarker);
        }
    }
    // Looking for the position by hand gives a message with the offset and the next 24 bytes of
    // both files, which a plain comparison of several megabytes would not.
    int firstDifference = 0;
    while (firstDifference < firstBytes.size()
           && firstBytes.at(firstDifference) == secondBytes.at(firstDifference))
        ++firstDifference;
    QVERIFY2(firstDifference == firstBytes.size(),
             qPrintable(QStringLiteral("first difference at byte %1 of %2: \"%3\" and \"%4\"")
                            .arg(firstDifference)
                            .arg(firstBytes.size())
                            .arg(QString::fromLatin1(firstBytes.mid(firstDifference, 24).toHex()),
                                 QString::fromLatin1(secondBytes.mid(firstDifference, 24).toHex()))));
}

// The output of the first row lies in a directory that is never made, the second names a broken
// configuration, and the third gives two package directories that both hold component "a".
void tst_BuildExample::failurePrintsItsReasonOnce_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the work directory
    QTest::addColumn<QString>("reason");

    const QStringList installer {QStringLiteral("installer"), QStringLiteral("config.xml"),
                                 QStringLiteral("packages"), QStringLiteral("base")};
    QTest::newRow("installer, output directory missing")
        << (installer + QStringList {QStringLiteral("missing/installer")})
        << QStringLiteral("Cannot write the installer @/missing/installer: the directory @/missing does not "
                          "exist.");
    QTest::newRow("installer, configuration broken")
        << QStringList {QStringLiteral("installer"), QStringLiteral("broken.xml"), QStringLiteral("packages"),
                        QStringLiteral("base"), QStringLiteral("installer")}
        << QStringLiteral("Error in @/broken.xml, line 5, column 20: Unexpected element \"NoSuchSetting\".");
    QTest::newRow("repository, component twice")
        << QStringList {QStringLiteral("repository"), QStringLiteral("repository"),
                        QStringLiteral("packages"), QStringLiteral("again")}
        << QStringLiteral("component a is in both @/packages/a and @/again/a");
}

// A failing build says why in one line of its own, and only once.
void tst_BuildExample::failurePrintsItsReasonOnce()
{
    // The inputs for every row are made each time, and the arguments of the row alone decide which
    // fault the build meets.
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    QTemporaryDir work;
    addComponent(work.filePath(QStringLiteral("packages")), QStringLiteral("a"));
    addComponent(work.filePath(QStringLiteral("again")), QStringLiteral("a"));
    addInstallerInputs(work.path());
    QVERIFY(writeFixture(work.filePath(QStringLiteral("broken.xml")),
                         "<?xml version=\"1.0\"?>\n<Installer>\n    <Name>Product</Name>\n"
                         "    <Version>1.2.3</Version>\n    <NoSuchSetting/>\n</Installer>\n"));
    // The temporary directory has a new name in each run and does not exist yet when the rows are
    // made, so its path can be filled in only here.
    reason.replace(QLatin1Char('@'), work.path());

    const Result result = run(work.path(), arguments);
    QCOMPARE(result.exitCode, 1);
    // Three checks work together: one line with the program's prefix, that line being exactly the
    // reason, and the reason not repeated elsewhere without the prefix.
    QVERIFY2(result.output.count(QLatin1String("buildexample: ")) == 1, qPrintable(result.output));
    QVERIFY2(result.output.contains(QLatin1String("buildexample: ") + reason + QLatin1Char('\n')),
             qPrintable(result.output));
    QVERIFY2(result.output.count(reason) == 1, qPrintable(result.output));
    // These are the output names of the second and third rows; a refused build must not leave even
    // an empty file or directory there.
    QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("installer"))));
    QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("repository"))));
}

// The expected exit code is 128 plus the signal: 129 for SIGHUP, 130 for SIGINT and 143 for
// SIGTERM.
void tst_BuildExample::stoppedWhileCompressingLeavesNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("installer, Ctrl-C") << QStringLiteral("installer") << int(SIGINT);
    QTest::newRow("installer, SIGHUP") << QStringLiteral("installer") << int(SIGHUP);
    QTest::newRow("repository, Ctrl-C") << QStringLiteral("repository") << int(SIGINT);
    QTest::newRow("repository, SIGTERM") << QStringLiteral("repository") << int(SIGTERM);
}

// A build held while it compresses an archive and stopped there by a signal removes every work file,
// in the temporary location and beside its output, keeps the old output and ends with the signal's
// status.
void tst_BuildExample::stoppedWhileCompressingLeavesNothing()
{
    QFETCH(QString, command);
    QFETCH(int, signalNumber);
    QTemporaryDir work;
    const QString packages = work.filePath(QStringLiteral("packages"));
    addComponent(packages, QStringLiteral("a"));
    addComponent(packages, QStringLiteral("b"));
    addInstallerInputs(work.path());
    // A temporary location of its own for the build, passed on as TMPDIR. Whatever is found in it
    // afterwards can only come from this run.
    const QString temp = work.filePath(QStringLiteral("temp"));
    const QString outputs = work.filePath(QStringLiteral("outputs"));
    QVERIFY(QDir().mkpath(temp));
    QVERIFY(QDir().mkpath(outputs + QLatin1String("/product")));
    const bool installer = command == QLatin1String("installer");
    // The old output: an installer file or a repository directory.
    const QString oldFile
        = outputs + (installer ? QLatin1String("/product/installer") : QLatin1String("/product/Updates.xml"));
    QVERIFY(writeFixture(oldFile, "old"));
    const QString output = installer ? oldFile : QString(outputs + QLatin1String("/product"));
    // Taken after the old output is written, so that the comparison at the end covers both the old
    // file and anything added beside it.
    const QStringList outputsBefore = entries(outputs);
    const QString fifo = work.filePath(QStringLiteral("compressing.fifo"));
    QVERIFY(makeFifo(fifo));

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temp);
    environment.insert(QStringLiteral("OMBRIX_INTERRUPTION_POINT"), QStringLiteral("compressing"));
    environment.insert(QStringLiteral("OMBRIX_INTERRUPTION_FIFO"), fifo);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(work.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(OMBRIX_BUILD_EXAMPLE),
                  installer ? QStringList {command, QStringLiteral("config.xml"), packages,
                                           QStringLiteral("base"), output}
                            : QStringList {command, output, packages});
    // From here the build is held. The descriptor stays open until the signal has been taken,
    // since closing it is what lets the build go on.
    const int writer = waitForReader(fifo, &process);
    QVERIFY2(writer >= 0, process.readAll().constData());
    // Held in the middle of an archive: the build's work files are there to be removed.
    const QStringList held = installer ? entries(temp) : entries(outputs);
    // An installer's work files are expected in the temporary location, a repository's beside the
    // output. Unless some exist now, finding none at the end would prove nothing.
    QVERIFY2(held.size() > (installer ? 0 : outputsBefore.size()), qPrintable(held.join(QLatin1Char(' '))));

    ::kill(pid_t(process.processId()), signalNumber);
    // The build goes on once its handler has the signal.
    QTRY_VERIFY_WITH_TIMEOUT(!isSignalPending(process.processId(), signalNumber)
                                 || process.state() == QProcess::NotRunning,
                             60000);
    ::close(writer);
    // waitForFinished returns false for a process that has already ended, so the state is asked
    // first.
    QVERIFY(process.state() == QProcess::NotRunning || process.waitForFinished(300000));
    const QString said = QString::fromLocal8Bit(process.readAll());
    QVERIFY2(entries(temp).isEmpty(), qPrintable(entries(temp).join(QLatin1Char(' '))));
    QCOMPARE(entries(outputs), outputsBefore);
    QCOMPARE(readAll(oldFile), QByteArray("old"));
    // A normal exit with 128 plus the signal means that the program handled the signal and cleaned
    // up; a process killed by it would report a crash exit instead.
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 128 + signalNumber,
             qPrintable(QStringLiteral("status %1, exit code %2:\n%3")
                            .arg(int(process.exitStatus()))
                            .arg(process.exitCode())
                            .arg(said)));
    QVERIFY2(said.count(QLatin1String("buildexample: ")) == 1, qPrintable(said));
    QVERIFY2(
        said.contains(QStringLiteral("buildexample: the build was stopped by signal %1 (").arg(signalNumber)),
        qPrintable(said));
}

// Supplies a main with a QCoreApplication, so no display is needed. The generated file is included
// after it because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(tst_BuildExample)

#include "tst_buildexample.moc"
