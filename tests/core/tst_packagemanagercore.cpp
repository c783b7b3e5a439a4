#include "packagemanagercore.h"
#include "packagemanagercore_p.h"
#include "testhelpers.h"

#include <QtTest>

using namespace Ombrix;

class tst_PackageManagerCore : public QObject
{
    Q_OBJECT

private slots:
    void status();
    void values();
    void performOperation();
    void performOperationUndoesFailure();
};

void tst_PackageManagerCore::status()
{
    PackageManagerCore core;
    QCOMPARE(core.status(), PackageManagerCore::Unfinished);
    QCOMPARE(core.property("status").toInt(), int(PackageManagerCore::Unfinished));

    QSignalSpy changed(&core, &PackageManagerCore::statusChanged);
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(&core);
    QTest::ignoreMessage(QtWarningMsg, "Something failed");
    d->setStatus(PackageManagerCore::Failure, "Something failed");
    QCOMPARE(core.error(), QString("Something failed"));
    QVERIFY(d->statusCanceledOrFailed());
    d->setStatus(PackageManagerCore::Failure);
    QCOMPARE(core.error(), QString());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<PackageManagerCore::Status>(), PackageManagerCore::Failure);
}

void tst_PackageManagerCore::values()
{
    PackageManagerCore core;
    QSignalSpy changed(&core, &PackageManagerCore::valueChanged);
    core.setValue("Base", "/opt/app");
    core.setValue("Bin", "@Base@/bin");
    core.setValue("Bin", "/opt/app/bin");
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1), QVariantList({"Bin", "/opt/app/bin"}));

    QCOMPARE(core.value("Bin"), QString("/opt/app/bin"));
    QCOMPARE(core.value("Missing", "default"), QString("default"));
    QVERIFY(core.containsValue("Base"));
    QVERIFY(!core.containsValue("Missing"));
    QCOMPARE(core.key("/opt/app"), QString("Base"));
    QCOMPARE(core.replaceVariables(QStringList {"@Base@", "x@Bin@", "@Missing@"}),
             QStringList({"/opt/app", "x/opt/app/bin", ""}));
    QCOMPARE(core.replaceVariables(QByteArray("@Base@")), QByteArray("/opt/app"));

    core.addFilesForDelayedDeletion({"/a"});
    core.addFilesForDelayedDeletion({"/b"});
    QCOMPARE(core.filesForDelayedDeletion(), QStringList({"/a", "/b"}));
}

void tst_PackageManagerCore::performOperation()
{
    QTemporaryDir dir;
    PackageManagerCore core;
    core.setValue("Dir", dir.path());

    QVERIFY(core.operationExists("Mkdir"));
    QVERIFY(!core.operationExists("NoSuchOperation"));
    QVERIFY(!core.performOperation("NoSuchOperation", {"@Dir@/x"}));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    QVERIFY(core.performOperation("Mkdir", {"@Dir@/a/b"}));
    QVERIFY(QFileInfo(dir.filePath("a/b")).isDir());
    QVERIFY(core.filesForDelayedDeletion().isEmpty());
}

void tst_PackageManagerCore::performOperationUndoesFailure()
{
    QTemporaryDir dir;
    const QString destination = dir.filePath("dst.txt");
    QVERIFY(writeFixture(destination, "old"));

    // Backup moves the destination aside, perform fails, and undo puts it back.
    PackageManagerCore core;
    QVERIFY(!core.performOperation("Copy", {dir.filePath("missing"), destination}));
    QCOMPARE(readAll(destination), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList {"dst.txt"});
}

QTEST_GUILESS_MAIN(tst_PackageManagerCore)
#include "tst_packagemanagercore.moc"
