/*
 * Runs a whole uninstallation in a temporary directory and checks what is left on disk, next to a
 * table of directories that count as protected. makeMaintenanceTool() supplies a core in
 * uninstaller mode; the test then fills the target with maintenance files, a user file and stored
 * operations before it calls runUninstaller(). The run removes the test's own executable, and one
 * row changes HOME, so both are put back before the outcome is checked.
 */
#include "adminrightsprovider.h"
#include "packagemanagercore.h"
#include "packagemanagercore_p.h"
#include "progresscoordinator.h"
#include "roadtestoperation.h"
#include "updateoperationfactory.h"

#include <QtTest>

using namespace Ombrix;

namespace {

// The caller owns the core, while the rights provider is process-wide and replaced by each call.
// The rights are set to not held, so the removal has to work as an ordinary user.
std::unique_ptr<PackageManagerCore> makeMaintenanceTool(const QString &target)
{
    auto rights = std::make_unique<InProcessAdminRights>();
    rights->setHasAdminRights(false);
    AdminRightsProvider::setInstance(std::move(rights));
    auto core = std::make_unique<PackageManagerCore>(InstallerMarker, QList<OperationBlob>(), QString(),
                                                     "socket", "key", Protocol::Mode::Production,
                                                     QHash<QString, QString>(), true);
    core->setValue(QStringLiteral("TargetDir"), target);
    core->setUninstaller();
    return core;
}

// Creates an empty file, or empties an existing one. A failing QVERIFY is recorded as a test
// failure but leaves just this helper, not the test that called it.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class tst_UninstallRoad : public QObject
{
    Q_OBJECT

private slots:
    void protectedDirectories_data();
    void protectedDirectories();
    void removesInstallation_data();
    void removesInstallation();
};

void tst_UninstallRoad::protectedDirectories_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("isProtected");
    QTest::newRow("root") << "/" << true;
    QTest::newRow("usr with slash") << "/usr/" << true;
    // Resolves to /etc, so the check has to clean the path before it compares. The same goes for
    // the trailing slash in the row above.
    QTest::newRow("dotted") << "/opt/../etc" << true;
    QTest::newRow("usr bin") << "/usr/bin" << true;
    QTest::newRow("home") << QDir::homePath() << true;
    // Directories below /opt may be removed, in contrast to /usr/bin below /usr.
    QTest::newRow("product below opt") << "/opt/ExampleNotes" << false;
    // False here does not mean that the path names a usable directory.
    QTest::newRow("empty") << "" << false;
}

void tst_UninstallRoad::protectedDirectories()
{
    QFETCH(QString, path);
    QFETCH(bool, isProtected);
    QCOMPARE(PackageManagerCorePrivate::isProtectedDirectory(path), isProtected);
}

void tst_UninstallRoad::removesInstallation_data()
{
    QTest::addColumn<bool>("targetIsHome");
    QTest::addColumn<QString>("removeTargetDir");
    QTest::newRow("RemoveTargetDir true") << false << "true";
    QTest::newRow("RemoveTargetDir false keeps user files") << false << "false";
    // RemoveTargetDir asks for the whole directory, but the home directory takes precedence and
    // keeps what was not recorded.
    QTest::newRow("target is home: only recorded paths") << true << "true";
}

void tst_UninstallRoad::removesInstallation()
{
    QFETCH(bool, targetIsHome);
    QFETCH(QString, removeTargetDir);

    ZelUpdater::UpdateOperationFactory::instance().registerProduct<TraceOperation>(QStringLiteral("Trace"));
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target"));
    QVERIFY(QDir().mkpath(target));
    const QByteArray oldHome = qgetenv("HOME");
    // On Unix QDir::homePath() follows HOME, so the target counts as the home directory during
    // this run.
    if (targetIsHome)
        qputenv("HOME", target.toLocal8Bit());

    // The running executable is removed by the road: keep a copy to put back.
    const QString binary = QCoreApplication::applicationFilePath();
    // Lies beside the target and not in it, so it survives when the target is wiped.
    const QString backup = dir.filePath(QStringLiteral("binary.bak"));
    QVERIFY(QFile::copy(binary, backup));

    auto core = makeMaintenanceTool(target);
    core->setValue(QStringLiteral("RemoveTargetDir"), removeTargetDir);
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(core.get());
    const QDir t(target);
    // The names of the tool and its ini file come from the core's settings, so the core has to
    // exist before the list of files can be built.
    const QString tool = d->m_data.settings().maintenanceToolName();
    const QStringList maintenanceFiles = {
        t.filePath(QStringLiteral("installer.dat")), t.filePath(tool + QLatin1String(".dat")),
        t.filePath(QStringLiteral("network.xml")), t.filePath(d->m_data.settings().maintenanceToolIniFile()),
        t.filePath(QStringLiteral("InstallationLog.txt"))};
    for (const QString &file : maintenanceFiles)
        touch(file);
    // Belongs to no stored operation and is no maintenance file, so it disappears only if the
    // target directory is removed as a whole.
    const QString userFile = t.filePath(QStringLiteral("notes.txt"));
    touch(userFile);

    if (removeTargetDir == QLatin1String("true")) {
        // Recorded by the installation only when the target directory goes with the product.
        auto *mkdir = d->createOwnedOperation(QStringLiteral("Mkdir"));
        mkdir->setArguments({target});
        mkdir->setValue(QStringLiteral("forceremoval"), true);
        mkdir->setValue(QStringLiteral("uninstall-only"), true);
        // The directory's entry is stored ahead of that of the file inside it, the order in which
        // they would be created.
        d->m_performedOperationsOld.append(d->takeOwnedOperation(mkdir));
    }
    auto *installed = new TraceOperation(core.get());
    installed->setArguments({QStringLiteral("0"), t.filePath(QStringLiteral("installed.bin"))});
    installed->setValue(QStringLiteral("component"), QStringLiteral("demo"));
    // Performed for real, so that installed.bin exists and its absence later proves the undo.
    QVERIFY(installed->performOperation());
    d->m_performedOperationsOld.append(installed);

    QStringList labels;
    connect(ProgressCoordinator::instance(), &ProgressCoordinator::detailTextChanged, this,
            [&labels](const QString &text) { labels.append(text); });
    // The spies have to be in place before the run, as they miss signals sent earlier.
    QSignalSpy started(d, &PackageManagerCorePrivate::uninstallationStarted);
    QSignalSpy finished(d, &PackageManagerCorePrivate::uninstallationFinished);
    const bool ok = d->runUninstaller();

    // Noted before the copy is put back, because afterwards the file exists in either case. The
    // copy is made only when the executable is gone, since QFile::copy() does not overwrite.
    const bool binaryRemoved = !QFileInfo::exists(binary);
    if (binaryRemoved) {
        QVERIFY(QFile::copy(backup, binary));
        QFile::setPermissions(binary, QFile::permissions(backup));
    }
    // Restored ahead of the checks on the outcome: a failing check leaves the function at once and
    // would pass the changed HOME on to later rows.
    if (targetIsHome)
        qputenv("HOME", oldHome);

    QVERIFY(ok);
    QVERIFY(binaryRemoved);
    QCOMPARE(started.count(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(core->status(), PackageManagerCore::Success);
    QVERIFY(labels.contains(QStringLiteral("\nRemoval completed successfully.")));
    // The maintenance files go in all three rows, also when the target directory itself stays.
    for (const QString &file : maintenanceFiles)
        QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
    QVERIFY(!QFileInfo::exists(t.filePath(QStringLiteral("installed.bin"))));
    // True for the first row alone: the second has RemoveTargetDir "false", and in the third the
    // target is the home directory. In those two the user file and the directory remain.
    const bool wiped = removeTargetDir == QLatin1String("true") && !targetIsHome;
    QCOMPARE(QFileInfo::exists(userFile), !wiped);
    QCOMPARE(QFileInfo::exists(target), !wiped);
}

QTEST_GUILESS_MAIN(tst_UninstallRoad)
#include "tst_uninstallroad.moc"
