/*
 * Runs runPackageUpdater() on operations stored by an earlier installation and on a newly selected
 * component. One test checks which stored steps are undone, the other how the progress is divided
 * between removal and installation. makeCore() supplies a core for a temporary directory; the test
 * then picks the mode, redirects the local package hub to a file there and fills
 * m_performedOperationsOld before the run. Files left by TraceOperation show what was undone,
 * while ProgressOperation samples the overall percentage as a step starts.
 */
#include "adminrightsprovider.h"
#include "component.h"
#include "packagemanagercore.h"
#include "packagemanagercore_p.h"
#include "progresscoordinator.h"
#include "roadtestoperation.h"
#include "updateoperationfactory.h"

#include <QtTest>

using namespace Ombrix;

namespace {

// A step that reports its whole progress, and notes the road's percentage when it starts.
class ProgressOperation
    : public QObject
    , public Operation
{
    Q_OBJECT

public:
    // Without a list the operation just reports progress, which is enough for stored steps that
    // are undone and not performed. A list that is passed in has to outlive the operation's run.
    explicit ProgressOperation(PackageManagerCore *core, QList<int> *seen = nullptr)
        : Operation(core)
        , m_seen(seen)
    {
        setName(QStringLiteral("Progress"));
    }

    void backup() override { }
    bool performOperation() override
    {
        // Asked on the road's thread, after the reports of the earlier steps queued there.
        if (m_seen) {
            ProgressCoordinator *coordinator = ProgressCoordinator::instance();
            // The lambda may write to this local because the blocking call waits for it. The start
            // value of -1 matches no expected percentage, so it would show if the lambda had not
            // run.
            int percentage = -1;
            QMetaObject::invokeMethod(
                coordinator, [coordinator, &percentage] { percentage = coordinator->progressInPercentage(); },
                Qt::BlockingQueuedConnection);
            m_seen->append(percentage);
        }
        // Reports the step as complete, so the next step finds its full share in the percentage.
        // undoOperation() does the same for the removal part.
        emit progressChanged(1.0);
        return true;
    }
    bool undoOperation() override
    {
        emit progressChanged(1.0);
        return true;
    }
    bool testOperation() override { return true; }

signals:
    void progressChanged(double progress);

private:
    // Not owned. It is filled while the road runs and read by the test after the run has returned.
    QList<int> *const m_seen;
};

// A core without administrator rights whose target is targetDir; the road tests switch its mode.
std::unique_ptr<PackageManagerCore> makeCore(const QString &targetDir)
{
    // The provider is shared by the whole process, so each new core starts from a replaced one
    // without rights.
    auto rights = std::make_unique<InProcessAdminRights>();
    rights->setHasAdminRights(false);
    AdminRightsProvider::setInstance(std::move(rights));
    auto core = std::make_unique<PackageManagerCore>(InstallerMarker, QList<OperationBlob>(), QString(),
                                                     "socket", "key", Protocol::Mode::Production,
                                                     QHash<QString, QString>(), true);
    core->setValue(QStringLiteral("TargetDir"), targetDir);
    // The road commits through the maintenance tool's writer, which needs a real executable.
    core->disableWriteMaintenanceTool(true);
    return core;
}

} // namespace

class tst_UpdateRoad : public QObject
{
    Q_OBJECT

private slots:
    void classifiesStoredOperations_data();
    void classifiesStoredOperations();
    void progressShares_data();
    void progressShares();
};

// The essential flag is combined with the updater alone. The files expected to stay or go are the
// same in all three rows; just the final status differs.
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
    QTemporaryDir dir;
    auto core = makeCore(dir.path());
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
    // Marks the component as staying, so its stored operation must not be undone.
    kept->setInstallAction(ComponentModelHelper::KeepInstalled);
    // Updates and root components are kept through separate calls, and the component has to be
    // added through the one for the mode chosen above.
    if (marker == UpdaterMarker)
        core->appendUpdaterComponent(kept);
    else
        core->appendRootComponent(kept);

    // Performs the operation before storing it, so its file exists at the start. Whether the file
    // is still there after the run tells whether the operation was undone.
    const auto stored = [&](const QString &component, const QString &file, bool uninstallOnly) {
        auto *operation = new TraceOperation(core.get());
        operation->setArguments({QStringLiteral("0"), dir.filePath(file)});
        operation->setValue(QStringLiteral("component"), component);
        if (uninstallOnly)
            operation->setValue(QStringLiteral("uninstall-only"), true);
        QVERIFY(operation->performOperation());
        d->m_performedOperationsOld.append(operation);
    };
    // Four cases, of which only the second is to be undone: a component that stays, one that is no
    // longer known, an operation without a component, and an uninstall-only operation of the
    // unknown component.
    stored(QStringLiteral("kept"), QStringLiteral("kept.bin"), false);
    stored(QStringLiteral("gone"), QStringLiteral("gone.bin"), false);
    stored(QString(), QStringLiteral("unnamed.bin"), false);
    stored(QStringLiteral("gone"), QStringLiteral("marker.bin"), true);
    core->setValue(QStringLiteral("installedOperationAreSorted"), QStringLiteral("true"));

    QSignalSpy finished(d, &PackageManagerCorePrivate::installationFinished);
    QVERIFY(d->runPackageUpdater());
    QCOMPARE(finished.count(), 1);
    // An essential update ends with a status of its own, although the run succeeded as in the
    // other rows.
    QCOMPARE(core->status(), essential ? PackageManagerCore::EssentialUpdated : PackageManagerCore::Success);

    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("kept.bin"))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("gone.bin"))));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("unnamed.bin"))));
    // Its component is gone as well, but an uninstall-only operation is left alone by this road.
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("marker.bin"))));
    // The undone operation is gone from the stored list; the others keep their order.
    QCOMPARE(d->m_performedOperationsOld.count(), 3);
    // The stored list has changed, so the need to write the tool stays flagged, even though
    // makeCore() has disabled the writing itself.
    QVERIFY(d->m_needToWriteMaintenanceTool);
}

void tst_UpdateRoad::progressShares_data()
{
    QTest::addColumn<int>("undone"); // stored steps of a component that goes
    QTest::addColumn<QList<int>>("seen"); // the percentage as each of the two new steps starts

    // The removal takes 0.2 of the progress and the installation 0.4; without removal it takes 0.6.
    QTest::newRow("with removal") << 4 << QList<int> {20, 40};
    // Two steps share 0.6, 0.3 each, so they start at 0 and 30.
    QTest::newRow("nothing to remove") << 0 << QList<int> {0, 30};
}

void tst_UpdateRoad::progressShares()
{
    QFETCH(int, undone);
    QFETCH(QList<int>, seen);

    QTemporaryDir dir;
    auto core = makeCore(dir.path());
    core->setPackageManager();
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(core.get());
    d->m_localPackageHub->setFileName(dir.filePath(QStringLiteral("components.xml")));
    // No component named "gone" is added to the core, so these steps are due for removal. With a
    // count of 0 the loop leaves the stored list empty.
    for (int i = 0; i < undone; ++i) {
        auto *operation = new ProgressOperation(core.get());
        operation->setValue(QStringLiteral("component"), QStringLiteral("gone"));
        d->m_performedOperationsOld.append(operation);
    }
    core->setValue(QStringLiteral("installedOperationAreSorted"), QStringLiteral("true"));

    QList<int> percentages;
    auto *added = new Component(core.get());
    added->setValue(QStringLiteral("Name"), QStringLiteral("added"));
    // Both steps write to the same list, so it holds the percentages in the order in which the
    // steps started.
    added->addOperation(new ProgressOperation(core.get(), &percentages));
    added->addOperation(new ProgressOperation(core.get(), &percentages));
    core->appendRootComponent(added);
    added->setCheckState(Qt::Checked);
    // Turns the check mark into the list of components to install, which has to happen before the
    // run.
    QVERIFY(core->calculateComponentsToInstall());
    // A further component would add steps of its own and shift the expected percentages.
    QCOMPARE(core->orderedComponentsToInstall(), QList<Component *> {added});

    QVERIFY(d->runPackageUpdater());
    // Shows that each new step ran once, and keeps the index below within the list.
    QCOMPARE(percentages.count(), seen.count());
    // The percentage is a whole number made from fractional shares, so a difference of one from
    // rounding is accepted.
    for (int i = 0; i < seen.count(); ++i)
        QVERIFY2(qAbs(percentages.at(i) - seen.at(i)) <= 1, qPrintable(QString::number(percentages.at(i))));
    // The steps account for 0.6 of the progress. The run itself has to bring the rest, so that it
    // ends at 100 with or without a removal.
    QCOMPARE(ProgressCoordinator::instance()->progressInPercentage(), 100);
}

QTEST_GUILESS_MAIN(tst_UpdateRoad)
#include "tst_updateroad.moc"
