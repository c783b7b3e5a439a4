/*
 * Drives PackageManagerCorePrivate::runUndoOperations() and checks which undos ran, how often, on
 * which thread and with which rights. Before a test, init() makes a fresh core and rights
 * provider; operations() then turns short specs into RecordingOperation objects, which append to
 * m_undos whenever their undo is called. The undos run on other threads than the test, and m_undos
 * has no lock, so a test reads it after the runner has returned or thrown.
 */
#include "adminrightsprovider.h"
#include "errors.h"
#include "packagemanagercore.h"
#include "packagemanagercore_p.h"
#include "progresscoordinator.h"

#include <QMessageBox>
#include <QtTest>

#include <memory>
#include <vector>

using namespace Ombrix;

namespace {

// What one undo saw: the operation, whether the rights were held, the thread it ran on.
struct UndoSeen
{
    // Taken from the first argument, since the operations here share the name "Recording".
    QString name;
    bool withRights = false;
    // Compared as an address and not dereferenced, because the thread may have ended by the time a
    // test looks at it.
    QThread *thread = nullptr;
};

// Records each undo into the shared list and reports it as its output; the first `failures` undos
// fail. The undo of the one named "cancel" cancels the road from the application thread.
class RecordingOperation
    : public QObject
    , public Operation
{
    Q_OBJECT

public:
    RecordingOperation(PackageManagerCore *core, std::vector<UndoSeen> *undos, int failures)
        : Operation(core)
        , m_core(core)
        , m_undos(undos)
        , m_failures(failures)
    {
        setName(QStringLiteral("Recording"));
    }

    void backup() override { }
    bool performOperation() override { return true; }
    bool testOperation() override { return true; }
    // The call is recorded and reported before its result is decided, so a failed attempt leaves
    // an entry too. This is how a retry becomes visible, as in "a b b c".
    bool undoOperation() override
    {
        m_undos->push_back(
            {arguments().value(0), AdminRightsProvider::instance()->isActive(), QThread::currentThread()});
        emit outputTextChanged(arguments().value(0));
        // The blocking call returns once interrupt() has run on the core's thread, so the
        // cancellation is in place before this undo ends. It needs the undo on another thread and
        // an event loop running on the core's thread; on the same thread it would deadlock.
        if (arguments().value(0) == QLatin1String("cancel"))
            QMetaObject::invokeMethod(m_core, &PackageManagerCore::interrupt, Qt::BlockingQueuedConnection);
        // The counter is compared before it is lowered. With 1 failure, the first call sees 1 and
        // fails, the second sees 0 and succeeds; with 0, the first call already succeeds.
        if (m_failures-- <= 0)
            return true;
        setError(OperationError, QStringLiteral("cannot undo ") + arguments().value(0));
        return false;
    }

signals:
    void outputTextChanged(const QString &text);

private:
    PackageManagerCore *m_core;
    std::vector<UndoSeen> *m_undos;
    int m_failures;
};

QString names(const std::vector<UndoSeen> &undos)
{
    QStringList list;
    for (const UndoSeen &undo : undos)
        list.append(undo.name);
    return list.join(QLatin1Char(' '));
}

} // namespace

class tst_UndoPass : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void failedStepIsAnsweredFirst_data();
    void failedStepIsAnsweredFirst();
    void rightsSplitTheRuns();
    void cancelStopsAfterTheRunningStep();

private:
    // Operations from "name[:failures][:admin][:free]" specs; ":free" belongs to no component.
    QList<Operation *> operations(const QStringList &specs);

    std::unique_ptr<PackageManagerCore> m_core;
    // Borrowed from m_core: it dangles once cleanup() has reset the core, until the next init()
    // sets it again.
    PackageManagerCorePrivate *m_d = nullptr;
    // Owns the operations, while the lists passed to the runner hold plain pointers. Those stay
    // valid when the vector grows, as just the smart pointers move.
    std::vector<std::unique_ptr<RecordingOperation>> m_operations;
    std::vector<UndoSeen> m_undos;
};

// Qt Test calls this before each test function and each data row, so no undo or rights state
// carries over from one row to the next.
void tst_UndoPass::init()
{
    auto rights = std::make_unique<InProcessAdminRights>();
    // Rights are not held at the start but can be gained, which rightsSplitTheRuns() needs in
    // order to see steps with and without them.
    rights->setHasAdminRights(false);
    rights->setCanElevate(true);
    AdminRightsProvider::setInstance(std::move(rights));
    m_core = std::make_unique<PackageManagerCore>(InstallerMarker, QList<OperationBlob>());
    m_d = PackageManagerCorePrivate::get(m_core.get());
    m_undos.clear();
}

void tst_UndoPass::cleanup()
{
    // The operations hold a pointer to the core and therefore go first.
    m_operations.clear();
    m_core.reset();
    AdminRightsProvider::setInstance(nullptr);
}

// "b:1:free" gives argument "b", one failure and no component. The failure count has to be the
// second part: a missing one reads as an empty string and so as 0. The words "admin" and "free"
// are found in any position.
QList<Operation *> tst_UndoPass::operations(const QStringList &specs)
{
    QList<Operation *> list;
    for (const QString &spec : specs) {
        const QStringList parts = spec.split(QLatin1Char(':'));
        m_operations.emplace_back(new RecordingOperation(m_core.get(), &m_undos, parts.value(1).toInt()));
        RecordingOperation *operation = m_operations.back().get();
        operation->setArguments({parts.first()});
        operation->setValue(QStringLiteral("admin"), parts.contains(QLatin1String("admin")));
        if (!parts.contains(QLatin1String("free")))
            operation->setValue(QStringLiteral("component"), QString(QStringLiteral("c.") + parts.first()));
        list.append(operation);
    }
    return list;
}

void tst_UndoPass::failedStepIsAnsweredFirst_data()
{
    QTest::addColumn<QStringList>("specs");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("undone");

    // The step b fails once and is undone again before c gets its turn.
    QTest::newRow("retry before the next")
        << QStringList {"a", "b:1", "c"} << int(QMessageBox::Retry) << "a b b c";
    QTest::newRow("retried until undone")
        << QStringList {"a:2", "b", "c:1"} << int(QMessageBox::Retry) << "a a a b c c";
    // Five failures are prepared, but b is tried once: Ignore moves on without another attempt.
    QTest::newRow("ignored goes on") << QStringList {"a", "b:5", "c"} << int(QMessageBox::Ignore) << "a b c";
    // A failing step without a component raises no question. Had the Retry answer been used, the
    // result would be "a b b c".
    QTest::newRow("no question outside a component")
        << QStringList {"a", "b:1:free", "c"} << int(QMessageBox::Retry) << "a b c";
}

void tst_UndoPass::failedStepIsAnsweredFirst()
{
    QFETCH(QStringList, specs);
    QFETCH(int, answer);
    QFETCH(QString, undone);

    m_core->setMessageBoxAutomaticAnswer(QStringLiteral("installationErrorWithIgnore"), answer);
    const QList<Operation *> list = operations(specs);
    QStringList reported;
    // Declared after `reported`, so it is destroyed first. That ends the connection to the shared
    // coordinator before the list goes away.
    QObject receiver;
    connect(ProgressCoordinator::instance(), &ProgressCoordinator::detailTextChanged, &receiver,
            [&reported](const QString &text) { reported.append(text); });
    try {
        // Each step gets an equal share of the progress, a third for three operations.
        m_d->runUndoOperations(list, 1.0 / list.count(), false);
    } catch (const Error &error) {
        QFAIL(qPrintable(error.messageText()));
    }
    QCOMPARE(names(m_undos), undone);
    // Counts steps, not attempts: "a:2", "b", "c:1" takes six undo calls but counts 3. An ignored
    // failure counts as well.
    QCOMPARE(m_d->m_undoneOperationCount, list.count());
    // Each undo reported once: every operation is connected to the progress once.
    QCOMPARE(reported.join(QLatin1Char(' ')), undone);
}

void tst_UndoPass::rightsSplitTheRuns()
{
    // Expected to split into three runs: a without rights, b and c with them, d and e without.
    const QList<Operation *> list = operations({"a", "b:0:admin", "c:0:admin", "d", "e"});
    m_d->runUndoOperations(list, 1.0 / list.count(), false);

    QCOMPARE(names(m_undos), QString("a b c d e"));
    const std::vector<bool> expectedRights = {false, true, true, false, false};
    for (size_t i = 0; i < m_undos.size(); ++i) {
        QCOMPARE(m_undos.at(i).withRights, expectedRights.at(i));
        QVERIFY(m_undos.at(i).thread != QThread::currentThread());
    }
    // One run per stretch of equal rights, each on one thread.
    QCOMPARE(m_undos.at(1).thread, m_undos.at(2).thread);
    QCOMPARE(m_undos.at(3).thread, m_undos.at(4).thread);
    // The rights gained for b and c must not outlast the run.
    QVERIFY(!AdminRightsProvider::instance()->isActive());
}

void tst_UndoPass::cancelStopsAfterTheRunningStep()
{
    const QList<Operation *> list = operations({"a", "cancel", "c", "d"});
    // The step that is running when the cancellation arrives still completes and is counted, hence
    // 2 below. The steps c and d are not started, and the runner reports the cancellation by
    // throwing.
    QVERIFY_EXCEPTION_THROWN(m_d->runUndoOperations(list, 1.0 / list.count(), false), Error);
    QCOMPARE(names(m_undos), QString("a cancel"));
    QCOMPARE(m_d->m_undoneOperationCount, 2);
}

QTEST_GUILESS_MAIN(tst_UndoPass)
#include "tst_undopass.moc"
