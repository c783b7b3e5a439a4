/*
 * Checks that archive work gives the same results when it is done in this process and when it is
 * sent as commands to a helper. On the remote road, the client sends a command, then polls.
 * FakeHelper applies the commands to a real LibArchiveArchive and hands back the signals it
 * queued, and the client answers requests with data blocks or file positions. The tests compare
 * the extracted trees, the signals seen on the client and the recorded list of commands. The
 * archives they read are made once by initTestCase, which has to succeed first.
 */
#include "archivefactory.h"
#include "archivetestutils.h"
#include "errors.h"
#include "libarchivewrapper.h"
#include "libarchivewrapper_p.h"

#include <QtTest>

using namespace Ombrix;
using namespace ArchiveTest;

namespace {

const QString Poll = "GetAbstractArchiveSignals";

// Collects the warnings logged while it lives.
class WarningCollector
{
public:
    // Only one collector may live at a time: a second would save handle itself as s_previous, and
    // the first message that is not a warning would then recurse without end.
    WarningCollector() { s_previous = qInstallMessageHandler(&WarningCollector::handle); }
    ~WarningCollector() { qInstallMessageHandler(s_previous); }
    // Static because a message handler is a plain function without an object. The list outlives
    // the collector, so a test can read it afterwards but has to clear it beforehand.
    static QStringList warnings;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg)
            warnings << message;
        else
            s_previous(type, context, message);
    }
    static QtMessageHandler s_previous;
};
QStringList WarningCollector::warnings;
QtMessageHandler WarningCollector::s_previous = nullptr;

// Stands in for the privileged helper: serves the archive commands on a LibArchiveArchive of its own
// in this thread, as the helper's connection does, and queues that archive's signals for the polls.
class FakeHelper : public ArchiveHelperConnection
{
public:
    // Each signal goes into the flat queue as its name followed by its arguments, so
    // completedChanged(1, 2) takes three elements. The reader has to know how many arguments
    // belong to each name. The lambdas have no context object and thus run in the thread that
    // emits; queue has no lock, so that must be the polling thread.
    FakeHelper()
    {
        QObject::connect(&served, &AbstractArchive::currentEntryChanged, [this](const QString &path) {
            queue << "AbstractArchive::currentEntryChanged" << path;
        });
        QObject::connect(&served, &AbstractArchive::completedChanged,
                         [this](qulonglong done, qulonglong total) {
                             queue << "AbstractArchive::completedChanged" << done << total;
                         });
        QObject::connect(&served, &LibArchiveArchive::dataBlockRequested,
                         [this] { queue << "AbstractArchive::dataBlockRequested"; });
        QObject::connect(&served, &LibArchiveArchive::seekRequested, [this](qlonglong offset, int whence) {
            queue << "AbstractArchive::seekRequested" << offset << whence;
        });
        QObject::connect(&served, &LibArchiveArchive::workerFinished,
                         [this] { queue << "AbstractArchive::workerFinished"; });
    }

    bool connectToServer() override
    {
        // An inactive helper refuses the connection, which is how a test gets the local road.
        if (active)
            connected = true;
        return active;
    }
    bool isConnectedToServer() const override { return active && connected; }

    // Records the command, then decodes its arguments, calls the served archive and encodes the
    // reply. Recording comes first, so a poll that throws is listed too.
    QByteArray sendCommand(const QString &command, const QByteArray &arguments) override
    {
        if (command != Poll || commands.isEmpty() || commands.last() != Poll)
            commands << command; // one entry for a run of polls
        // The counter goes down on polls only, because && stops before the decrement for other
        // commands. With 3, three polls succeed and lower it to 0; the fourth throws and leaves
        // -1, so later polls work again. With -1 from the start nothing fails.
        if (failAfterPolls >= 0 && command == Poll && failAfterPolls-- == 0)
            throw Error("Cannot read all data after sending command: GetAbstractArchiveSignals.");

        // QDataStream stores no type information here, so each branch must read exactly the types
        // and order the client wrote. A count read as quint32 instead of quint64, for example,
        // would take only half of its bytes.
        QDataStream in(arguments);
        QByteArray reply;
        QDataStream out(&reply, QIODevice::WriteOnly);
        if (command == "AbstractArchive::setFilename") {
            QString name;
            in >> name;
            served.setFilename(name);
        } else if (command == "AbstractArchive::errorString") {
            // The text comes first and the kind of error second; the damaged row of remoteFailures
            // depends on that second value.
            out << served.errorString() << qint32(served.error());
            return reply;
        } else if (command == "AbstractArchive::extract") {
            QString dirPath;
            quint64 count;
            in >> dirPath >> count;
            served.workerExtract(dirPath, count);
        } else if (command == "AbstractArchive::create") {
            QStringList files;
            in >> files;
            // The result of create travels in its own reply, so the client needs no polls to learn
            // it.
            out << served.create(files);
            return reply;
        } else if (command == "AbstractArchive::setCompressionLevel") {
            qint32 level;
            in >> level;
            served.setCompressionLevel(AbstractArchive::CompressionLevel(level));
        } else if (command == "AbstractArchive::addDataBlock") {
            QByteArray block;
            in >> block;
            served.workerAddDataBlock(block);
        } else if (command == "AbstractArchive::setClientDataAtEnd") {
            served.workerSetDataAtEnd();
        } else if (command == "AbstractArchive::setFilePosition") {
            qint64 position;
            in >> position;
            served.workerSetFilePosition(position);
        } else if (command == "AbstractArchive::workerStatus") {
            out << qint32(served.workerStatus());
            return reply;
        } else if (command == "AbstractArchive::cancel") {
            served.workerCancel();
        } else if (command == Poll) {
            // Replying and clearing go together, so each queued signal is delivered once. A poll
            // with nothing queued gets an empty list.
            out << queue;
            queue.clear();
            return reply;
        }
        // Commands without a result end here, and so does a name that no branch knows. A misspelt
        // command therefore shows up only in the tests' checks of the recorded list.
        out << QString("DefaultReply");
        return reply;
    }

    bool active = true;
    bool connected = false;
    int failAfterPolls = -1;
    QStringList commands;
    QVariantList queue;
    // Declared after queue and so destroyed before it: a signal emitted during its destruction
    // still finds the queue its lambdas write to.
    LibArchiveArchive served;
};

} // namespace

class tst_LibArchiveWrapper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void localRoad_data();
    void localRoad();
    void remoteExtraction_data();
    void remoteExtraction();
    void remoteFailures_data();
    void remoteFailures();
    void remoteCreate();
    void pollSkipsUnknownNames();

private:
    QString reference(const QString &suffix) const { return referenceArchive(m_fixtures.path(), suffix); }

    QTemporaryDir m_fixtures;
    QString m_source;
};

void tst_LibArchiveWrapper::initTestCase()
{
    // A skip in initTestCase skips the whole test class, since nearly all tests need these
    // fixtures.
    if (QStandardPaths::findExecutable("bsdtar").isEmpty())
        QSKIP("bsdtar is needed to make the fixtures");
    m_source = m_fixtures.filePath("source");
    makeSourceTree(m_source);
    QVERIFY(makeReferenceArchives(m_fixtures.path(), m_source));
    QVERIFY(registerReferenceResources(m_fixtures.path()));
    // The list of names is read from /dev/null, which gives a valid archive with no members.
    QVERIFY(run("bsdtar", {"-c", "-f", reference("empty.tar"), "-T", "/dev/null"}));
    // Damaged in its members' data.
    QByteArray bytes = readAll(reference("7z"));
    flipPackedData(&bytes);
    QVERIFY(writeFile(reference("damaged.7z"), bytes));
}

void tst_LibArchiveWrapper::localRoad_data()
{
    QTest::addColumn<bool>("withInactiveHelper");
    QTest::newRow("from the factory") << false;
    QTest::newRow("helper mode off") << true;
}

void tst_LibArchiveWrapper::localRoad()
{
    QFETCH(bool, withInactiveHelper);

    FakeHelper *helper = nullptr;
    std::unique_ptr<AbstractArchive> wrapper;
    std::unique_ptr<LibArchiveWrapperPrivate> d;
    // The two objects have different types, so the test body reaches them through a QObject
    // pointer and two function objects. That is also why the spies below use SIGNAL(), which looks
    // the signal up by name at run time.
    QObject *signalling;
    std::function<bool(const QString &)> extract;
    std::function<QString()> errorString;
    if (withInactiveHelper) {
        helper = new FakeHelper;
        helper->active = false;
        d.reset(new LibArchiveWrapperPrivate(reference("tar.xz"), helper));
        QVERIFY(d->open(QIODevice::ReadOnly));
        QVERIFY(d->isSupported());
        QCOMPARE(d->list().size(), snapshot(m_source).size());
        QCOMPARE(d->workerStatus(), ExtractWorker::Unfinished);
        signalling = d.get();
        extract = [&d](const QString &dir) { return d->extract(dir, 0); };
        errorString = [&d] { return d->errorString(); };
    } else {
        wrapper.reset(ArchiveFactory::instance().create(reference("tar.xz")));
        QVERIFY(wrapper->open(QIODevice::ReadOnly));
        QVERIFY(wrapper->isSupported());
        QCOMPARE(wrapper->list().size(), snapshot(m_source).size());
        signalling = wrapper.get();
        extract = [&wrapper](const QString &dir) { return wrapper->extract(dir); };
        errorString = [&wrapper] { return wrapper->errorString(); };
    }

    QTemporaryDir dir;
    QSignalSpy entries(signalling, SIGNAL(currentEntryChanged(QString)));
    QSignalSpy completed(signalling, SIGNAL(completedChanged(qulonglong, qulonglong)));
    QVERIFY2(extract(dir.filePath("out")), qPrintable(errorString()));
    QCOMPARE(snapshot(dir.filePath("out")), snapshot(m_source));
    QCOMPARE(entries.size(), snapshot(m_source).size() + 1); // with the target directory
    QCOMPARE(completed.size(), snapshot(m_source).size());

    // /dev/null is not a directory, so nothing can be created below it, not even by root, whom
    // permissions would not stop.
    QVERIFY(!extract("/dev/null/x"));
    QVERIFY(errorString().startsWith("Cannot create directory"));
    if (helper)
        QVERIFY2(helper->commands.isEmpty(), qPrintable(helper->commands.join(", ")));
}

void tst_LibArchiveWrapper::remoteExtraction_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("fromResource"); // only this side can read it
    for (const QString &suffix : allSuffixes())
        QTest::newRow(qPrintable(suffix)) << suffix << false;
    // A tar.gz can be read from start to end, while a 7z keeps its index at the end and needs
    // seeks; the two rows cover both ways of feeding the helper from a resource.
    QTest::newRow("tar.gz, installer://") << "tar.gz" << true;
    QTest::newRow("7z, installer://") << "7z" << true;
}

void tst_LibArchiveWrapper::remoteExtraction()
{
    QFETCH(QString, suffix);
    QFETCH(bool, fromResource);

    auto *helper = new FakeHelper;
    LibArchiveWrapperPrivate d(fromResource ? referenceResource(suffix) : reference(suffix), helper);
    QVERIFY(d.open(QIODevice::ReadOnly));
    QCOMPARE(helper->served.errorString(), QString()); // nothing happened on the helper side yet

    QTemporaryDir dir;
    QSignalSpy entries(&d, &LibArchiveWrapperPrivate::currentEntryChanged);
    QSignalSpy completed(&d, &LibArchiveWrapperPrivate::completedChanged);
    const bool extracted = d.extract(dir.filePath("out"), 0);
    // Copied before d.errorString() is called below: QVERIFY2 evaluates its message even on
    // success, and that call may send a command of its own, which would then be the last one.
    const QStringList commands = helper->commands;
    QVERIFY2(extracted, qPrintable(d.errorString()));
    QCOMPARE(snapshot(dir.filePath("out")), snapshot(m_source));
    QCOMPARE(entries.size(), snapshot(m_source).size() + 1);
    // The last progress report must have done equal to total.
    QCOMPARE(completed.last().at(0), completed.last().at(1));

    // The order on the wire: the name, the extraction, polls answered with data (and seeks), the status.
    QCOMPARE(commands.mid(0, 3),
             QStringList({"AbstractArchive::setFilename", "AbstractArchive::extract", Poll}));
    QCOMPARE(commands.last(), QString("AbstractArchive::workerStatus"));
    QVERIFY(commands.contains("AbstractArchive::addDataBlock"));
    for (const QString &command : commands) {
        QVERIFY2(QStringList({"AbstractArchive::setFilename", "AbstractArchive::extract", Poll,
                              "AbstractArchive::addDataBlock", "AbstractArchive::setClientDataAtEnd",
                              "AbstractArchive::setFilePosition", "AbstractArchive::workerStatus"})
                     .contains(command),
                 qPrintable(command));
    }
    // Listing and testing stay local while the helper is active.
    helper->commands.clear();
    QVERIFY(d.isSupported());
    QVERIFY(!d.list().isEmpty());
    QVERIFY(helper->commands.isEmpty());
}

void tst_LibArchiveWrapper::remoteFailures_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<bool>("openLocally");
    QTest::addColumn<int>("failAfterPolls");
    QTest::addColumn<QString>("error"); // its beginning
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("damaged"); // the helper's kind of failure reaches this side

    QTest::newRow("no members") << "empty.tar" << true << -1 << "The file count for current archive is null!"
                                << QString() << false;
    QTest::newRow("local file never opened")
        << "tar.gz" << false << -1 << "Cannot open archive for reading: " << QString("\"Unknown error\"")
        << false;
    // The fourth poll throws, and the text of that exception must become the error of the
    // extraction.
    QTest::newRow("connection breaks")
        << "tar.gz" << true << 3 << "Cannot read all data after sending command" << QString() << false;
    // Members written before the damage keep the target.
    QTest::newRow("damaged archive") << "damaged.7z" << true << -1 << "Cannot read entry \""
                                     << QString("Cannot delete directory \"") << true;
}

void tst_LibArchiveWrapper::remoteFailures()
{
    QFETCH(QString, archive);
    QFETCH(bool, openLocally);
    QFETCH(int, failAfterPolls);
    QFETCH(QString, error);
    QFETCH(QString, warning);
    QFETCH(bool, damaged);

    auto *helper = new FakeHelper;
    helper->failAfterPolls = failAfterPolls;
    LibArchiveWrapperPrivate d(reference(archive), helper);
    if (openLocally)
        QVERIFY(d.open(QIODevice::ReadOnly));

    QTemporaryDir dir;
    // A count the client cannot know without its file, or not by reading a damaged one.
    const quint64 count = openLocally && !damaged ? 0 : 3;
    // Drops what an earlier row collected, as the list is static.
    WarningCollector::warnings.clear();
    {
        // The inner block puts the previous handler back before the checks below, also when
        // QVERIFY returns early.
        WarningCollector collector;
        QVERIFY(!d.extract(dir.filePath("out"), count));
    }
    // A row without a warning text demands that nothing was warned about; otherwise one warning
    // containing the text is enough, and others may stand beside it.
    if (warning.isEmpty())
        QVERIFY2(WarningCollector::warnings.isEmpty(), qPrintable(WarningCollector::warnings.join('|')));
    else
        QVERIFY2(!WarningCollector::warnings.filter(warning).isEmpty(),
                 qPrintable(WarningCollector::warnings.join('|')));
    QVERIFY2(d.errorString().startsWith(error), qPrintable(d.errorString()));
    QCOMPARE(d.error(), damaged ? AbstractArchive::DamagedArchive : AbstractArchive::OtherError);
    // The extract command must have gone out: the empty archive is not turned down before the
    // helper is asked.
    if (archive == "empty.tar")
        QVERIFY(helper->commands.contains("AbstractArchive::extract"));
    // A client that cannot read its file still has to tell the helper that no data will follow.
    if (!openLocally)
        QVERIFY(helper->commands.contains("AbstractArchive::setClientDataAtEnd"));
}

void tst_LibArchiveWrapper::remoteCreate()
{
    auto *helper = new FakeHelper;
    QTemporaryDir dir;
    const QString path = dir.filePath("made.tar.gz");
    LibArchiveWrapperPrivate d(path, helper);
    d.setCompressionLevel(AbstractArchive::Fastest);
    const bool created = d.create({m_source + "/top"});
    const QStringList commands = helper->commands;
    QVERIFY2(created, qPrintable(d.errorString()));
    // No poll may appear here, and the level has to arrive before create, which uses it.
    QCOMPARE(commands,
             QStringList({"AbstractArchive::setFilename", "AbstractArchive::setCompressionLevel",
                          "AbstractArchive::create"}));
    QCOMPARE(helper->served.compressionLevel(), AbstractArchive::Fastest);
    QVERIFY(run("bsdtar", {"-tf", path}));

    // The wildcard stands in the directory part of the path, which must be reported as an error.
    QVERIFY(!d.create({dir.filePath("*/x")}));
    QVERIFY(d.errorString().startsWith("Invalid argument"));
}

void tst_LibArchiveWrapper::pollSkipsUnknownNames()
{
    auto *helper = new FakeHelper;
    LibArchiveWrapperPrivate d(helper);
    d.setFilename("x.tar"); // connects
    // Assigned after setFilename, so it replaces anything queued by then. The unknown name has no
    // arguments: the reader must step over that single element to find completedChanged with 1 and
    // 2 behind it.
    helper->queue = {"AbstractArchive::currentEntryChanged", "/t/a",        "Bogus::signal",
                     "AbstractArchive::completedChanged",    qulonglong(1), qulonglong(2)};
    QSignalSpy entries(&d, &LibArchiveWrapperPrivate::currentEntryChanged);
    QSignalSpy completed(&d, &LibArchiveWrapperPrivate::completedChanged);
    // The slot is found by its name at run time, so renaming it makes this call return false. With
    // a direct connection the whole queue is handled before the call returns, and the spies can be
    // read at once.
    QVERIFY(QMetaObject::invokeMethod(&d, "processSignals", Qt::DirectConnection));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.at(0).at(0).toString(), QString("/t/a"));
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed.at(0), QVariantList({qulonglong(1), qulonglong(2)}));
}

QTEST_GUILESS_MAIN(tst_LibArchiveWrapper)
#include "tst_libarchivewrapper.moc"
