/*
 * Drives the process-wide ProgressCoordinator with small objects that emit progress signals, and
 * checks the resulting percentage, the label and detail texts, and the printed progress lines.
 * Each sender is registered with a weight, and its fraction between 0 and 1 is scaled by that
 * weight. As all tests share the one coordinator, init() resets it before each of them. Printed
 * text is read by swapping Qt's message handler for a while.
 */
#include "loggingutils.h"
#include "progresscoordinator.h"

#include <QtTest>

#include <memory>
#include <vector>

using namespace Ombrix;

namespace {

// A bare sender of progress. It needs Q_OBJECT because the coordinator is given the signal by name
// through SIGNAL().
class Part : public QObject
{
    Q_OBJECT
signals:
    void progressChanged(double fraction);
};

// Collects the messages of the process while it lives.
class MessageCapture
{
public:
    // Qt takes a plain function as handler, so the list and the previous handler are static. Two
    // captures must not overlap: the second would clear the messages and overwrite the handler to
    // be restored.
    MessageCapture()
    {
        s_messages.clear();
        s_previous = qInstallMessageHandler(&MessageCapture::handle);
    }
    ~MessageCapture() { qInstallMessageHandler(s_previous); }
    QStringList messages() const { return s_messages; }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        s_messages.append(message);
    }
    static QStringList s_messages;
    static QtMessageHandler s_previous;
};

QStringList MessageCapture::s_messages;
QtMessageHandler MessageCapture::s_previous = nullptr;

} // namespace

class tst_ProgressCoordinator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void parts_data();
    void parts();
    void undoMode();
    void badFractions();
    void manySenders();
    void labelAndDetailTexts();
    void spinner();
};

void tst_ProgressCoordinator::init()
{
    // Qt Test calls init() before every test function and every data row, so neither progress nor
    // the verbose flag carries over.
    ProgressCoordinator::instance()->reset();
    LoggingHandler::instance().setVerbose(false);
}

void tst_ProgressCoordinator::parts_data()
{
    QTest::addColumn<int>("manual");
    QTest::addColumn<int>("reserve");
    QTest::addColumn<QList<int>>("senders"); // which part reports, one entry per step
    QTest::addColumn<QList<double>>("fractions");
    QTest::addColumn<QList<int>>("percentages"); // after each step

    // Each part weighs 0.5, so a report of 0.5 adds 25 points and a finished part 50. Repeating
    // 1.0 after the end leaves 100.
    QTest::newRow("two halves") << 0 << 0 << QList<int> {0, 1, 0, 1, 0, 1}
                                << QList<double> {0.5, 0.5, 1.0, 1.0, 1.0, 1.0}
                                << QList<int> {25, 50, 75, 100, 100, 100};
    // The parts share 100 - 10 - 5 = 85 points. One finished half gives 42.5, and with the 10
    // manual points that is 52.5, shown as 53; the reserve is held back, not added.
    QTest::newRow("manual and reserve points, halves round up")
        << 10 << 5 << QList<int> {0} << QList<double> {1.0} << QList<int> {53};
    QTest::newRow("zero is ignored") << 0 << 0 << QList<int> {0, 0} << QList<double> {0.5, 0.0}
                                     << QList<int> {25, 25};
}

void tst_ProgressCoordinator::parts()
{
    QFETCH(int, manual);
    QFETCH(int, reserve);
    QFETCH(QList<int>, senders);
    QFETCH(QList<double>, fractions);
    QFETCH(QList<int>, percentages);

    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    coordinator->addManualPercentagePoints(manual);
    coordinator->addReservePercentagePoints(reserve);
    Part parts[2];
    for (Part &part : parts)
        coordinator->registerPartProgress(&part, SIGNAL(progressChanged(double)), 0.5);

    for (int i = 0; i < senders.size(); ++i) {
        emit parts[senders.at(i)].progressChanged(fractions.at(i));
        QCOMPARE(coordinator->progressInPercentage(), percentages.at(i));
    }
}

void tst_ProgressCoordinator::undoMode()
{
    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    coordinator->addManualPercentagePoints(80);
    QCOMPARE(coordinator->progressInPercentage(), 80);

    // Undoing counts down from the percentage reached so far: a quarter undone takes 80 * 0.25 =
    // 20 points off and leaves 60, and a full undo ends at 0.
    coordinator->setUndoMode();
    Part undo;
    coordinator->registerPartProgress(&undo, SIGNAL(progressChanged(double)), 1.0);
    emit undo.progressChanged(0.25);
    QCOMPARE(coordinator->progressInPercentage(), 60);
    emit undo.progressChanged(1.0);
    QCOMPARE(coordinator->progressInPercentage(), 0);
}

void tst_ProgressCoordinator::badFractions()
{
    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    Part part;
    coordinator->registerPartProgress(&part, SIGNAL(progressChanged(double)), 1.0);
    emit part.progressChanged(0.5);

    // ignoreMessage() has to come before the emit, and it fails the test if the warning never
    // arrives. The rejected fraction must leave the progress at 50.
    QTest::ignoreMessage(QtWarningMsg, "The fraction is outside from possible value: 1.5");
    emit part.progressChanged(1.5);
    QTest::ignoreMessage(QtWarningMsg, "The fraction is outside from possible value: -0.1");
    emit part.progressChanged(-0.1);
    QCOMPARE(coordinator->progressInPercentage(), 50);

    Part stranger;
    // Connecting directly skips registerPartProgress(), so the coordinator has no weight for this
    // sender and can only warn.
    connect(&stranger, &Part::progressChanged, coordinator, &ProgressCoordinator::partProgressChanged);
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression("^It seems that this sender was not registered in the right way:"));
    emit stranger.progressChanged(0.5);
    QCOMPARE(coordinator->progressInPercentage(), 50);
}

// A run of thousands of operations: a report sums only the senders under way, so the work per report
// does not grow with the senders that finished before it.
void tst_ProgressCoordinator::manySenders()
{
    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    const int count = 2000;
    // Held by pointer because a QObject cannot be moved; the registered addresses stay valid while
    // the vector grows.
    std::vector<std::unique_ptr<Part>> parts;
    for (int i = 0; i < count; ++i) {
        parts.push_back(std::make_unique<Part>());
        coordinator->registerPartProgress(parts.back().get(), SIGNAL(progressChanged(double)), 1.0 / count);
    }
    emit parts.at(0)->progressChanged(0.5);
    emit parts.at(1)->progressChanged(0.5);
    // Senders count as pending once they have reported and until they reach 1.0; the other 1998
    // have not reported yet.
    QCOMPARE(coordinator->pendingSenderCount(), 2);
    for (const auto &part : parts) {
        emit part->progressChanged(0.5);
        emit part->progressChanged(1.0);
        emit part->progressChanged(1.0); // a second end counts once
    }
    QCOMPARE(coordinator->pendingSenderCount(), 0);
    QCOMPARE(coordinator->progressInPercentage(), 100);
}

void tst_ProgressCoordinator::labelAndDetailTexts()
{
    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    QSignalSpy details(coordinator, &ProgressCoordinator::detailTextChanged);
    // The detail text keeps the line break, while the label drops it without putting a space in
    // its place.
    coordinator->emitLabelAndDetailTextChanged("Installing\nnow");
    QCOMPARE(details.count(), 1);
    QCOMPARE(details.at(0).at(0).toString(), QString("Installing\nnow"));
    QCOMPARE(coordinator->labelText(), QString("Installingnow"));

    MessageCapture capture;
    // Setting the label to its current text logs nothing; a changed text is logged once.
    coordinator->setLabelText("Installingnow");
    QVERIFY(capture.messages().isEmpty());
    coordinator->setLabelText("Done");
    QCOMPARE(capture.messages(), QStringList {"Done"});
}

void tst_ProgressCoordinator::spinner()
{
    // The inner block ends the first capture before the second one starts.
    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    {
        MessageCapture capture;
        coordinator->printProgressPercentage(1);
        QVERIFY(capture.messages().isEmpty()); // not verbose: nothing, and the spinner stays
    }
    LoggingHandler::instance().setVerbose(true);
    MessageCapture capture;
    // The sign cycles through four characters, so the fifth call shows / again. That 42 starts
    // with / also proves that the silent call above did not advance it.
    for (int progress : {42, 43, 44, 45, 46})
        coordinator->printProgressPercentage(progress);
    QCOMPARE(capture.messages(), QStringList({"[/ 42%]", "[- 43%]", "[\\ 44%]", "[| 45%]", "[/ 46%]"}));
}

QTEST_GUILESS_MAIN(tst_ProgressCoordinator)
#include "tst_progresscoordinator.moc"
