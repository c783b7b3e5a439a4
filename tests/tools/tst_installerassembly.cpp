/*
 * Checks how assemble() turns a base executable and resource collections into an installer or a
 * maintenance tool. Each case prepares a temporary directory, calls assemble(), then inspects the
 * bytes, the embedded collections or the error. input() names the same paths for every case but
 * the last, so the cases differ in which files they create first and in the arguments. The last
 * one assembles from a really built program and runs the result. Two cases check that a failed run
 * leaves an existing output untouched.
 */
#include "toolstestutils.h"

#include "binarycontent.h"
#include "errors.h"
#include "installerassembly.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>

using namespace OmbrixTools;

class tst_InstallerAssembly : public QObject
{
    Q_OBJECT

private slots:
    void installer();
    void maintenanceTool();
    void failureLeavesOldOutput();
    void missingBaseExecutable();
    void generatedProgramShowsCreationTime();

private:
    static QByteArray baseExecutable();
    static Input input(const QString &dir);
};

// Stands for an executable: the creation-time text twice, in its 32-byte field and as search text.
QByteArray tst_InstallerAssembly::baseExecutable()
{
    // The 21-byte text leaves 11 zero bytes, so the field stays 32 bytes long. The whole fixture
    // is 10 + 32 + 8 + 32 + 5 = 87 bytes, with the text at offsets 10 and 50.
    QByteArray field(32, '\0');
    field.replace(0, 21, creationTimeText());
    // The literal is split after \x7f because E is a hex digit and would otherwise be read as part
    // of the escape.
    return "\x7f"
           "ELF head "
        + field + " middle " + field + " tail";
}

// Only names paths and creates no file. A test picks its outcome by writing some of them
// beforehand: without the archives of A the payload fails, without "base" the copy does.
Input tst_InstallerAssembly::input(const QString &dir)
{
    Input result;
    result.baseExecutablePath = dir + QStringLiteral("/base");
    result.outputPath = dir + QStringLiteral("/out/installer");
    Ombrix::ResourceCollection meta(QByteArrayLiteral("QResources"));
    meta.appendResource(
        QSharedPointer<Ombrix::Resource>(new Ombrix::Resource(dir + QStringLiteral("/meta.rcc"))));
    result.collections.insertCollection(meta);
    PackageInfo a;
    a.name = QStringLiteral("A");
    a.archiveFiles << dir + QStringLiteral("/A/1.0content.7z")
                   << dir + QStringLiteral("/A/1.0content.7z.sha1");
    PackageInfo b;
    b.name = QStringLiteral("B"); // no archives: an empty collection
    result.packages << a << b;
    return result;
}

void tst_InstallerAssembly::installer()
{
    QTemporaryDir dir;
    QVERIFY(writeTree(dir.filePath(QStringLiteral("base")), baseExecutable()));
    QVERIFY(writeTree(dir.filePath(QStringLiteral("meta.rcc")), "metadata"));
    QVERIFY(writeTree(dir.filePath(QStringLiteral("A/1.0content.7z")), "archive bytes"));
    QVERIFY(writeTree(dir.filePath(QStringLiteral("A/1.0content.7z.sha1")), "0123"));
    QVERIFY(writeTree(dir.filePath(QStringLiteral("out/installer")), "old installer"));

    // The stamp holds whole seconds. A call at 12:00:00.700 may be stamped 12:00:00, which would
    // be earlier than an unadjusted start time.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QCOMPARE(assemble(input(dir.path()), BinaryCreatorArgs()), 0);

    const QString output = dir.filePath(QStringLiteral("out/installer"));
    // The mask keeps the owner, user, group and other bits. The expected value is 0x7755 in Qt's
    // flags, which is mode 0755.
    QCOMPARE(QFileInfo(output).permissions() & 0x7777,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser
                 | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    // Hidden files are listed too, so a temporary file left beside the output would fail the
    // comparison.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
             QStringList(QStringLiteral("installer")));

    // Both places hold the generation time, and nothing else of the executable changed.
    const QByteArray written = readAll(output);
    const QByteArray base = baseExecutable();
    const int first = base.indexOf(creationTimeText());
    // Searching from first + 1 skips the hit in the field and finds the one used as search text.
    const int second = base.indexOf(creationTimeText(), first + 1);
    const QByteArray time = written.mid(first, 21);
    QCOMPARE(written.mid(second, 21), time);
    const QDateTime stamped
        = QDateTime::fromString(QString::fromLatin1(time), QStringLiteral("yyyy-MM-dd - HH:mm:ss"));
    QVERIFY2(stamped.isValid() && stamped >= before, time.constData());
    // Cuts off the appended payload, then puts the original text back over both stamps, so that
    // one comparison covers all other bytes of the executable.
    QByteArray unpatched = written.left(base.size());
    unpatched.replace(first, 21, creationTimeText()).replace(second, 21, creationTimeText());
    QCOMPARE(unpatched, base);

    QFile file(output);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<Ombrix::OperationBlob> operations;
    Ombrix::ResourceCollectionManager manager;
    qint64 marker = 0;
    Ombrix::BinaryContent::readBinaryContent(&file, &operations, &manager, &marker, Ombrix::ExecutableCookie);
    QCOMPARE(marker, Ombrix::InstallerMarker);
    QVERIFY(operations.isEmpty());
    // The three are QResources, A and B. B counts although it has no archives.
    QCOMPARE(manager.collectionCount(), 3);
    const QList<QSharedPointer<Ombrix::Resource>> a = manager.collectionByName("A").resources();
    QCOMPARE(a.size(), 2);
    QCOMPARE(a.at(0)->name(), QByteArray("1.0content.7z"));
    QVERIFY(a.at(0)->open());
    QCOMPARE(a.at(0)->readAll(), QByteArray("archive bytes"));
    a.at(0)->close();
    QCOMPARE(manager.collectionByName("B").name(), QByteArray("B"));
    QVERIFY(manager.collectionByName("B").resources().isEmpty());
    const QList<QSharedPointer<Ombrix::Resource>> meta = manager.collectionByName("QResources").resources();
    QCOMPARE(meta.size(), 1);
    QVERIFY(meta.at(0)->open());
    QCOMPARE(meta.at(0)->readAll(), QByteArray("metadata"));
    meta.at(0)->close();
}

void tst_InstallerAssembly::maintenanceTool()
{
    QTemporaryDir dir;
    QVERIFY(writeTree(dir.filePath(QStringLiteral("base")), baseExecutable()));
    // No old installer is written here, so the output directory has to be made separately.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("out"))));
    BinaryCreatorArgs args;
    args.createMaintenanceTool = true;
    QCOMPARE(assemble(input(dir.path()), args), 0); // the packages' missing files are not touched

    const QByteArray written = readAll(dir.filePath(QStringLiteral("out/installer")));
    QCOMPARE(written.size(), baseExecutable().size() + 48);
    // Comparing hex, 16 digits for each eight bytes, pins the byte order of the trailing data as
    // well as its values.
    QCOMPARE(written.right(48).toHex(),
             QByteArray("0000000000000000"
                        "0000000000000000"
                        "0000000000000000"
                        "2000000000000000"
                        "3432021200000000"
                        "f868d6991c0a63c2"));
}

void tst_InstallerAssembly::failureLeavesOldOutput()
{
    QTemporaryDir dir;
    QVERIFY(writeTree(dir.filePath(QStringLiteral("base")), baseExecutable()));
    QVERIFY(writeTree(dir.filePath(QStringLiteral("meta.rcc")), "metadata"));
    QVERIFY(writeTree(dir.filePath(QStringLiteral("out/installer")), "old installer"));
    // The archive files of package A do not exist: writing the payload fails.
    QTest::ignoreMessage(
        QtCriticalMsg,
        QRegularExpression(QStringLiteral("^Error occurred while assembling the installer: ")));
    // A payload failure is reported by the return value and a critical message, unlike a missing
    // base executable, which throws. The message must be announced before the call, and the test
    // fails if it does not come.
    QCOMPARE(assemble(input(dir.path()), BinaryCreatorArgs()), 1);
    QCOMPARE(readAll(dir.filePath(QStringLiteral("out/installer"))), QByteArray("old installer"));
    QCOMPARE(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
             QStringList(QStringLiteral("installer")));
}

void tst_InstallerAssembly::missingBaseExecutable()
{
    QTemporaryDir dir;
    QVERIFY(writeTree(dir.filePath(QStringLiteral("out/installer")), "old installer"));
    // Stays false both when assemble() returns normally and when the error has another text, so
    // either fails the check below.
    bool thrown = false;
    try {
        assemble(input(dir.path()), BinaryCreatorArgs());
    } catch (const Ombrix::Error &error) {
        thrown = error.messageText().startsWith(QLatin1String("Cannot copy "));
    }
    QVERIFY(thrown);
    QCOMPARE(readAll(dir.filePath(QStringLiteral("out/installer"))), QByteArray("old installer"));
    QCOMPARE(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// The real program carries the text the assembly searches for, and reports the time it was generated.
void tst_InstallerAssembly::generatedProgramShowsCreationTime()
{
#ifndef OMBRIX_BASE_PROGRAM
    QSKIP("The program is not built.");
#else
    QTemporaryDir dir;
    BinaryCreatorArgs args;
    args.createMaintenanceTool = true;
    // No collections or packages are set: the maintenance tool is made from the base program
    // alone.
    Input maintenanceTool;
    maintenanceTool.baseExecutablePath = QStringLiteral(OMBRIX_BASE_PROGRAM);
    maintenanceTool.outputPath = dir.filePath(QStringLiteral("maintenancetool"));
    QCOMPARE(assemble(maintenanceTool, args), 0);

    QByteArray out;
    QCOMPARE(runProgram(maintenanceTool.outputPath, {QStringLiteral("--version")}, dir.path(), &out), 0);
    const QRegularExpression line(
        QStringLiteral("Installer creation time: (\\d{4}-\\d\\d-\\d\\d - \\d\\d:\\d\\d:\\d\\d)"));
    const QRegularExpressionMatch match = line.match(QString::fromLocal8Bit(out));
    QVERIFY2(match.hasMatch(), out.constData());
    // The program prints one stamp only. This search of the whole file shows that no copy of the
    // original text is left.
    QVERIFY(!readAll(maintenanceTool.outputPath).contains(creationTimeText()));
#endif
}

// Runs the slots without a GUI, so no display is needed. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_InstallerAssembly)

#include "tst_installerassembly.moc"
