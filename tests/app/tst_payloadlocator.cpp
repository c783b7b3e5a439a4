/*
 * Puts an executable named tool and payload files built by InstallerFixture into a fresh temporary
 * directory, runs it with "list" and checks the exit code and the text. initTestCase() compiles
 * the one meta resource that the payloads share, so it has to succeed first. discovery() varies
 * the names, owners and modes of the files beside the tool; damagedPayload() flips one bit and
 * expects the child to repeat the reason that reading the same file gives in this process.
 */
#include "installerfixture.h"

#include <QProcess>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// discovery() runs as root, so a file given to this id belongs to someone other than the user who
// starts the tool.
constexpr uid_t NobodyId = 65534;

// One file beside the started executable.
struct FixtureFile
{
    QString name;
    qint64 marker;
    quint64 cookie;
    bool ownedByNobody;
    mode_t mode;
};

FixtureFile dataFile(const QString &name, mode_t mode = 0644, bool ownedByNobody = false)
{
    return {name, Ombrix::UninstallerMarker, Ombrix::DataFileCookie, ownedByNobody, mode};
}

} // namespace

// Lets QList<FixtureFile> be a test data column. It has to stand outside the unnamed namespace and
// before the type's first use in addColumn.
Q_DECLARE_METATYPE(FixtureFile)

// Where a start finds its payload, and which data files a maintenance run as the administrator
// refuses: the built executable started as a child process beside fixture payload files.
class tst_PayloadLocator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void discovery_data();
    void discovery();
    void damagedPayload_data();
    void damagedPayload();

private:
    struct Run
    {
        QProcess::ExitStatus exitStatus;
        int exitCode;
        QString output;
    };
    Run list(const QString &executable) const;

    QByteArray m_meta;
    QTemporaryDir m_home;
};

void tst_PayloadLocator::initTestCase()
{
    m_meta = InstallerFixture::compileMetaResource(
        {{QStringLiteral("installer-config/config.xml"), InstallerFixture::config()}},
        QStringLiteral(OMBRIX_RCC));
    QVERIFY(!m_meta.isEmpty());
}

// Starts executable with "list" in a home of its own; a run that does not end in time is killed
// and told as a crash.
tst_PayloadLocator::Run tst_PayloadLocator::list(const QString &executable) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home.path());
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(executable, {QStringLiteral("list")});
    // Also false when the program cannot be started. The -1 returned then equals no expected exit
    // code.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return {QProcess::CrashExit, -1, QStringLiteral("%1 list did not finish").arg(executable)};
    }
    return {process.exitStatus(), process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

void tst_PayloadLocator::discovery_data()
{
    QTest::addColumn<qint64>("executableMarker"); // 0: the bare executable, no payload of its own
    QTest::addColumn<QList<FixtureFile>>("files");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("expected");

    const qint64 tool = Ombrix::UninstallerMarker;
    // %1 stands for the temporary directory, which exists only once discovery() runs and fills it
    // in.
    const QString missing = QStringLiteral("Cannot open file \"%1/tool.dat\" for reading");
    // Marker 0 leaves the tool without a payload; the refusal to list with an installer shows that
    // it took installer.dat as its own.
    QTest::newRow("installer.dat beside the executable")
        << qint64(0)
        << QList<FixtureFile> {{QStringLiteral("installer.dat"), Ombrix::InstallerMarker,
                                Ombrix::ExecutableCookie, false, 0644}}
        << 1 << QStringLiteral("Cannot list installed packages with installer.");
    QTest::newRow("tool and tool.dat") << tool << QList<FixtureFile> {dataFile(QStringLiteral("tool.dat"))}
                                       << 0 << QStringLiteral("<localpackages");
    // 0664 differs from the accepted 0644 by the group's write bit alone.
    QTest::newRow("tool.dat writable by its group")
        << tool << QList<FixtureFile> {dataFile(QStringLiteral("tool.dat"), 0664)} << 1
        << QStringLiteral("Refusing to use the data file \"%1/tool.dat\" with administrator rights: it is "
                          "writable by other users.");
    QTest::newRow("tool.dat of another user")
        << tool << QList<FixtureFile> {dataFile(QStringLiteral("tool.dat"), 0644, true)} << 1
        << QStringLiteral("Refusing to use the data file \"%1/tool.dat\" with administrator rights: it is "
                          "owned by another user.");
    // Without a tool.dat, another data file in the directory is taken and named in the output. In
    // the next two rows a foreign owner or a write bit for others leads to the message about the
    // missing tool.dat, not to a refusal.
    QTest::newRow("fallback data file") << tool << QList<FixtureFile> {dataFile(QStringLiteral("other.dat"))}
                                        << 0 << QStringLiteral("Using data file %1/other.dat");
    QTest::newRow("fallback of another user passed over")
        << tool << QList<FixtureFile> {dataFile(QStringLiteral("other.dat"), 0644, true)} << 1 << missing;
    QTest::newRow("fallback writable by everybody passed over")
        << tool << QList<FixtureFile> {dataFile(QStringLiteral("other.dat"), 0646)} << 1 << missing;
    // Its owner and mode would pass, so the name alone keeps it from being chosen.
    QTest::newRow("backup installer data never chosen")
        << tool << QList<FixtureFile> {dataFile(QStringLiteral("backupinstaller.dat"))} << 1 << missing;
    // A maintenance tool alone in its directory is what an interrupted removal leaves.
    QTest::newRow("no data file, alone")
        << tool << QList<FixtureFile>() << 1
        << QStringLiteral("was interrupted and left only its maintenance tool");
}

void tst_PayloadLocator::discovery()
{
    QFETCH(qint64, executableMarker);
    QFETCH(QList<FixtureFile>, files);
    QFETCH(int, exitCode);
    QFETCH(QString, expected);
    // Changing a file's owner further down needs root as well.
    if (::geteuid() != 0)
        QSKIP("The refusals are those of a run as the administrator.");

    QTemporaryDir dir;
    const QString executable = dir.filePath(QStringLiteral("tool"));
    if (executableMarker == 0)
        QVERIFY(QFile::copy(QStringLiteral(OMBRIX_BASE_BINARY), executable));
    else
        QVERIFY(
            InstallerFixture::make(executable, QStringLiteral(OMBRIX_BASE_BINARY), m_meta, executableMarker));
    for (const FixtureFile &file : qAsConst(files)) {
        const QString path = dir.filePath(file.name);
        QVERIFY(InstallerFixture::make(path, QString(), m_meta, file.marker, file.cookie));
        // make() ends by setting mode 0755, so the row's mode has to be applied after it.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), file.mode), 0);
        if (file.ownedByNobody)
            QCOMPARE(::chown(QFile::encodeName(path).constData(), NobodyId, NobodyId), 0);
    }

    const Run run = list(executable);
    QVERIFY2(run.exitStatus == QProcess::NormalExit, qPrintable(run.output));
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.output));
    // arg() on a text without %1 would print a warning and change nothing, so it is called only
    // where needed.
    const QString text = expected.contains(QLatin1String("%1")) ? expected.arg(dir.path()) : expected;
    QVERIFY2(run.output.contains(text), qPrintable(run.output));
}

void tst_PayloadLocator::damagedPayload_data()
{
    QTest::addColumn<bool>("inDataFile"); // the maintenance tool's data file, else an installer
    QTest::addColumn<bool>("inTrailer"); // the operations range at the end, else the collection count
    QTest::addColumn<QString>("expected");

    const QString installer = QStringLiteral(
        "\"%1/tool\" is damaged: the installer data at its end cannot be read (%2) Download or build the "
        "installer again.");
    QTest::newRow("installer, collection count") << false << false << installer;
    QTest::newRow("installer, operations range") << false << true << installer;
    QTest::newRow("data file, collection count")
        << true << false
        << QStringLiteral("\"%1/tool.dat\" is damaged: the maintenance tool's data in it "
                          "cannot be read: %2");
}

// A byte flipped near the end of a payload is named as damage of that file, with the reading's own
// reason, as a payload cut short is.
void tst_PayloadLocator::damagedPayload()
{
    QFETCH(bool, inDataFile);
    QFETCH(bool, inTrailer);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    const QString executable = dir.filePath(QStringLiteral("tool"));
    const QString damaged = inDataFile ? executable + QLatin1String(".dat") : executable;
    const qint64 marker = inDataFile ? Ombrix::UninstallerMarker : Ombrix::InstallerMarker;
    const quint64 cookie = inDataFile ? Ombrix::DataFileCookie : Ombrix::ExecutableCookie;
    QVERIFY(InstallerFixture::make(executable, QStringLiteral(OMBRIX_BASE_BINARY), m_meta, marker));
    if (inDataFile)
        QVERIFY(InstallerFixture::make(damaged, QString(), m_meta, marker, cookie));

    QFile file(damaged);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Taken while the file is still whole, since the damage may make the layout unreadable.
    const Ombrix::BinaryLayout layout = Ombrix::BinaryContent::binaryLayout(&file, cookie);
    // The operations range is the last range before the three counts and the cookie.
    const qint64 at = (inTrailer ? layout.payloadEnd - 48 : layout.collectionIndexRange.start()) + 6;
    QVERIFY(file.seek(at));
    char byte = 0;
    // getChar() moves on by one byte, so the second seek returns to it and putChar() overwrites it
    // in place. The XOR changes one bit whatever the byte was: 0x00 becomes 0x40.
    QVERIFY(file.getChar(&byte) && file.seek(at) && file.putChar(char(byte ^ 0x40)));
    QString reason;
    // Reads the damaged file here only to learn the reason, which the child must repeat word for
    // word.
    try {
        Ombrix::ResourceCollectionManager collections;
        Ombrix::BinaryContent::readBinaryContent(&file, nullptr, &collections, nullptr, cookie);
    } catch (const Ombrix::Error &error) {
        reason = error.messageText();
    }
    // Writes out what is still buffered before the child opens the file.
    file.close();
    // An empty reason means that the damage went unnoticed here; the search below would then prove
    // little.
    QVERIFY(!reason.isEmpty());

    const Run run = list(executable);
    QVERIFY2(run.exitStatus == QProcess::NormalExit && run.exitCode == 1, qPrintable(run.output));
    QVERIFY2(run.output.contains(expected.arg(dir.path(), reason)), qPrintable(run.output));
}

QTEST_GUILESS_MAIN(tst_PayloadLocator)

#include "tst_payloadlocator.moc"
