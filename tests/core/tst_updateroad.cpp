#include "adminrightsprovider.h"
#include "component.h"
#include "packagemanagercore.h"
#include "packagemanagercore_p.h"
#include "roadtestoperation.h"
#include "updateoperationfactory.h"

#include <QtTest>

using namespace Ombrix;

class tst_UpdateRoad : public QObject
{
    Q_OBJECT

private slots:
    void classifiesStoredOperations_data();
    void classifiesStoredOperations();
};

void tst_UpdateRoad::classifiesStoredOperations_data()
{
    QTest::addColumn<qint64>("marker");
    QTest::addColumn<bool>("essential");
    QTest::newRow("package manager") << PackageManagerMarker << false;
    QTest::newRow("updater") << UpdaterMarker << false;
    QTest::newRow("updater, essential update") << UpdaterMarker << true;
}

void tst_UpdateRoad::classifiesStoredOperations()
{
    QFETCH(qint64, marker);
    QFETCH(bool, essential);

    ZelUpdater::UpdateOperationFactory::instance().registerProduct<TraceOperation>(QStringLiteral("Trace"));
    auto rights = std::make_unique<InProcessAdminRights>();
    rights->setHasAdminRights(false);
    AdminRightsProvider::setInstance(std::move(rights));
    QTemporaryDir dir;
    auto core = std::make_unique<PackageManagerCore>(InstallerMarker, QList<OperationBlob>(), QString(), "socket", "key",
                                                     Protocol::Mode::Production, QHash<QString, QString>(), true);
    core->setValue(QStringLiteral("TargetDir"), dir.path());
    if (marker == UpdaterMarker)
        core->setUpdater();
    else
        core->setPackageManager();
    core->setFoundEssentialUpdate(essential);
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(core.get());
    d->m_localPackageHub->setFileName(dir.filePath(QStringLiteral("components.xml")));

    // "kept" stays installed, "gone" is no longer known; the target's "Mkdir" is uninstall-only.
    auto *kept = new Component(core.get());
    kept->setValue(QStringLiteral("Name"), QStringLiteral("kept"));
    kept->setInstallAction(ComponentModelHelper::KeepInstalled);
    if (marker == UpdaterMarker)
        core->appendUpdaterComponent(kept);
    else
        core->appendRootComponent(kept);

    const auto stored = [&](const QString &component, const QString &file, bool uninstallOnly) {
        auto *operation = new TraceOperation(core.get());
        operation->setArguments({QStringLiteral("0"), dir.filePath(file)});
        operation->setValue(QStringLiteral("component"), component);
        if (uninstallOnly)
            operation->setValue(QStringLiteral("uninstall-only"), true);
        QVERIFY(operation->performOperation());
        d->m_performedOperationsOld.append(operation);
    };
    stored(QStringLiteral("kept"), QStringLiteral("kept.bin"), false);
    stored(QStringLiteral("gone"), QStringLiteral("gone.bin"), false);
    stored(QString(), QStringLiteral("unnamed.bin"), false);
    stored(QStringLiteral("gone"), QStringLiteral("marker.bin"), true);
    core->setValue(QStringLiteral("installedOperationAreSorted"), QStringLiteral("true"));

    QSignalSpy finished(d, &PackageManagerCorePrivate::installationFinished);
    QVERIFY(d->runPackageUpdater());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(core->status(), essential ? PackageManagerCore::EssentialUpdated : PackageManagerCore::Success);

    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("kept.bin"))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("gone.bin"))));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("unnamed.bin"))));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("marker.bin"))));
    // The undone operation is gone from the stored list; the others keep their order.
    QCOMPARE(d->m_performedOperationsOld.count(), 3);
    QVERIFY(d->m_needToWriteMaintenanceTool);
}

QTEST_GUILESS_MAIN(tst_UpdateRoad)
#include "tst_updateroad.moc"
