/*
 * Runs DownloadFileTask against local fixture servers and checks the files, digests and failure
 * texts that come back. A test builds its orders with item(), hands the task to run(), and judges
 * the Outcome, in which an exception from the worker thread has become a failure text.
 * initTestCase() starts one plain and one TLS server, which the tests share together with a
 * temporary directory, so addresses are built only after it has run.
 */
#include "downloadfiletask.h"
#include "taskexception.h"

#include "testservers.h"

#include <QCryptographicHash>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtConcurrent>
#include <QtTest>

using namespace Ombrix;

namespace {

// A failed run leaves results empty, since reading them from the future throws before the
// assignment. serverAuthentication and failedItem are filled only from an
// AuthenticationRequiredException; after another failure they keep their defaults.
struct Outcome
{
    QList<FileTaskResult> results;
    QString failure; // null: none
    bool serverAuthentication = false;
    FileTaskItem failedItem;
};

// The task is passed by pointer and has to outlive its run. Reading future.results() blocks until
// the run is over, which lets callers keep the task on the stack. afterStart gets the future while
// the transfer may still be going on, which is how pauseAndCancel() steps in.
Outcome run(DownloadFileTask &task, const std::function<void(QFuture<FileTaskResult> &)> &afterStart = {})
{
    Outcome outcome;
    // Waits for the finished signal, as requesters do.
    QFutureWatcher<FileTaskResult> watcher;
    // The spy is connected before setFuture(), so that a task ending at once cannot signal
    // unheard.
    QSignalSpy finished(&watcher, &QFutureWatcherBase::finished);
    QFuture<FileTaskResult> future = QtConcurrent::run(&DownloadFileTask::doTask, &task);
    watcher.setFuture(future);
    if (afterStart)
        afterStart(future);
    // The watcher learns of the end through the event loop, which wait() spins for up to 120000
    // ms. Without the check, a signal that was already delivered would be waited for in vain.
    if (!watcher.isFinished())
        finished.wait(120000);
    // results() rethrows what the worker reported. AuthenticationRequiredException derives from
    // TaskException and has to be caught first, or its type and order would be lost.
    try {
        outcome.results = future.results();
    } catch (const AuthenticationRequiredException &exception) {
        outcome.failure = exception.message();
        outcome.serverAuthentication = exception.type() == AuthenticationRequiredException::Type::Server;
        outcome.failedItem = exception.taskItem();
    } catch (const TaskException &exception) {
        outcome.failure = exception.message();
    }
    return outcome;
}

// Gives the 20 raw bytes, the form in which the task reports a checksum. An expected checksum goes
// into an order as hex text instead.
QByteArray sha1(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1);
}

// A null target leaves TargetFile out of the order, and the task then picks a temporary file. An
// empty but non-null target would still be passed on.
FileTaskItem item(const QUrl &url, const QString &target = QString())
{
    return target.isNull() ? FileTaskItem(url.toString()) : FileTaskItem(url.toString(), target);
}

} // namespace

class tst_DownloadFileTask : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyBatch();
    void batch();
    void checksumComparison_data();
    void checksumComparison();
    void redirectChain();
    void redirectFailures_data();
    void redirectFailures();
    void httpsToHttpRefused();
    void notFound_data();
    void notFound();
    void invalidUrlStopsLaterOrders();
    void pauseAndCancel_data();
    void pauseAndCancel();
    void credentials_data();
    void credentials();
    void targetLinkRefused();

private:
    QJsonArray requestLog();

    // Members are destroyed in reverse order, so both servers go before the directory that was
    // given for the certificate.
    QTemporaryDir m_dir;
    FixtureServer m_server;
    FixtureServer m_tlsServer;
    QString m_certificate;
};

// QtTest runs this first and skips the test functions if it fails. The certificate has to be made
// before the TLS server starts, because its path and key are start arguments.
void tst_DownloadFileTask::initTestCase()
{
    QVERIFY(m_server.start());
    QString key;
    QVERIFY(makeSelfSignedCertificate(m_dir.path(), &m_certificate, &key));
    QVERIFY(m_tlsServer.start({QStringLiteral("--cert"), m_certificate, QStringLiteral("--key"), key}, true));
}

// Fetches the server's request list with the class under test, into a temporary file. A download
// without a result becomes an empty array.
QJsonArray tst_DownloadFileTask::requestLog()
{
    DownloadFileTask task(item(m_server.url(QStringLiteral("/log"))));
    const Outcome outcome = run(task);
    return outcome.results.isEmpty()
        ? QJsonArray()
        : QJsonDocument::fromJson(readAll(outcome.results.first().target())).array();
}

// An empty list counts as success: the future ends without an exception and without a result.
void tst_DownloadFileTask::emptyBatch()
{
    DownloadFileTask task(QList<FileTaskItem> {});
    const Outcome outcome = run(task);
    QVERIFY(outcome.failure.isNull());
    QVERIFY(outcome.results.isEmpty());
}

// Sends files of different sizes, one of them empty, through a single task, so that state left
// over from one order would show in the digest or content of the next.
void tst_DownloadFileTask::batch()
{
    const QList<int> sizes {1000, 300000, 0, 70000};
    QList<FileTaskItem> items;
    for (int size : sizes) {
        // the second file goes to a temporary file
        const QString target
            = size == 300000 ? QString() : m_dir.filePath(QStringLiteral("batch-%1").arg(size));
        items.append(item(m_server.url(QStringLiteral("/data/%1").arg(size)), target));
    }
    // An extra role must come back inside the result's TaskItem. Only the 1000 byte order carries
    // it.
    items[0].insert(MetadataRole, QStringLiteral("tag"));
    DownloadFileTask task(items);
    const Outcome outcome = run(task);
    QVERIFY2(outcome.failure.isNull(), qPrintable(outcome.failure));
    QCOMPARE(outcome.results.size(), sizes.size());

    for (const FileTaskResult &result : outcome.results) {
        const FileTaskItem order = result.value(TaskItem).value<FileTaskItem>();
        // The size is read back from the order in the result, so a result is judged by that order
        // and not by its position: an address ending in "/data/70000" gives "70000" and then
        // 70000.
        const int size = order.value(SourceFile).toString().section(QLatin1Char('/'), -1).toInt();
        const QByteArray expected = patternBytes(size);
        // Checked ahead of the branch for size 0: even without a file there is a checksum, that of
        // no bytes at all.
        QCOMPARE(result.value(Checksum).toByteArray(), sha1(expected));
        QVERIFY(!result.value(ChecksumMismatch).toBool());
        if (size == 0) {
            QVERIFY(result.target().isEmpty()); // no byte, no file
            continue;
        }
        // file and digest agree: no byte stayed behind in a reply
        QCOMPARE(readAll(result.target()), expected);
        if (size == 1000)
            QCOMPARE(order.value(MetadataRole).toString(), QStringLiteral("tag"));
        if (size == 300000) {
            QVERIFY(result.target().startsWith(QDir::tempPath()));
            // The task chose this place itself, so the removal is not left to m_dir.
            QFile::remove(result.target());
        }
    }
}

// The expectation is hex text whose case must not matter. The third row is a well-formed SHA-1 of
// other content, so only the comparison can tell it apart.
void tst_DownloadFileTask::checksumComparison_data()
{
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("mismatch");
    const QByteArray hex = sha1(patternBytes(100)).toHex();
    QTest::newRow("lower case") << hex << false;
    QTest::newRow("upper case") << hex.toUpper() << false;
    QTest::newRow("other file") << sha1("other").toHex() << true;
}

// A mismatch does not fail the task. There is one result in each row, and the caller has to look
// at ChecksumMismatch to notice the difference.
void tst_DownloadFileTask::checksumComparison()
{
    QFETCH(QByteArray, expected);
    QFETCH(bool, mismatch);
    FileTaskItem order
        = item(m_server.url(QStringLiteral("/data/100")), m_dir.filePath(QStringLiteral("sum")));
    order.insert(Checksum, expected);
    DownloadFileTask task(order);
    const Outcome outcome = run(task);
    QCOMPARE(outcome.results.size(), 1);
    QCOMPARE(outcome.results.first().value(ChecksumMismatch).toBool(), mismatch);
}

// The order handed back no longer names /chain/a: its SourceFile is the last address of the chain,
// /data/1000. The content shows that the file holds the final answer and not the body of a
// redirect.
void tst_DownloadFileTask::redirectChain()
{
    const QString target = m_dir.filePath(QStringLiteral("chain"));
    DownloadFileTask task(item(m_server.url(QStringLiteral("/chain/a")), target));
    const Outcome outcome = run(task);
    QVERIFY2(outcome.failure.isNull(), qPrintable(outcome.failure));
    QCOMPARE(outcome.results.size(), 1);
    const FileTaskItem order = outcome.results.first().value(TaskItem).value<FileTaskItem>();
    QCOMPARE(order.value(SourceFile).toString(), m_server.url(QStringLiteral("/data/1000")).toString());
    QCOMPARE(readAll(target), patternBytes(1000));
}

// QtTest calls this after initTestCase(), so the server is already running when the addresses are
// built. The first two messages name the address where the chain was given up, not the one
// ordered: /chain/lb after a start at /chain/la, and /hop/20 after /hop/0.
void tst_DownloadFileTask::redirectFailures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("failure");
    QTest::newRow("loop") << QStringLiteral("/chain/la")
                          << QStringLiteral("Redirect loop detected for \"%1\".")
                                 .arg(m_server.url(QStringLiteral("/chain/lb")).toString());
    QTest::newRow("endless") << QStringLiteral("/hop/0")
                             << QStringLiteral("Too many redirects while downloading \"%1\".")
                                    .arg(m_server.url(QStringLiteral("/hop/20")).toString());
    // Here the ordered address itself redirects, so it appears as the origin. Following it would
    // turn a download into a read of a local file.
    QTest::newRow("to a local file") << QStringLiteral("/chain/file")
                                     << QStringLiteral(
                                            "Redirect from \"%1\" to \"file:///etc/hostname\" refused.")
                                            .arg(m_server.url(QStringLiteral("/chain/file")).toString());
}

void tst_DownloadFileTask::redirectFailures()
{
    QFETCH(QString, path);
    QFETCH(QString, failure);
    DownloadFileTask task(item(m_server.url(path)));
    const Outcome outcome = run(task);
    QCOMPARE(outcome.failure, failure);
    QVERIFY(outcome.results.isEmpty());
}

// The fixture certificate is trusted for the length of this download, so the handshake succeeds
// and the failure comes from the redirect rule alone.
void tst_DownloadFileTask::httpsToHttpRefused()
{
    const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = original;
    trusting.addCaCertificates(m_certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);

    const QUrl plain = m_server.url(QStringLiteral("/data/10"));
    const QUrl source = m_tlsServer.url(QStringLiteral("/r?to=")
                                        + QString::fromLatin1(QUrl::toPercentEncoding(plain.toString())));
    DownloadFileTask task(item(source));
    const Outcome outcome = run(task);
    // The default configuration is shared by the whole process. It is restored before QCOMPARE,
    // which returns from the function when the values differ.
    QSslConfiguration::setDefaultConfiguration(original);
    QCOMPARE(
        outcome.failure,
        QStringLiteral("Redirect from \"%1\" to \"%2\" refused.").arg(source.toString(), plain.toString()));
}

// The index row carries a query, so the task has to recognise Updates.xml with "?1234" behind it.
void tst_DownloadFileTask::notFound_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("isIndex");
    QTest::newRow("Updates.xml") << QStringLiteral("/repo/Updates.xml?1234") << true;
    QTest::newRow("archive") << QStringLiteral("/repo/1.0meta.7z") << false;
}

void tst_DownloadFileTask::notFound()
{
    QFETCH(QString, path);
    QFETCH(bool, isIndex);
    const QUrl source = m_server.url(path);
    DownloadFileTask task(item(source));
    // The message has to be announced before the run. QtTest fails the test if it never arrives,
    // so this also checks that it is written.
    if (isIndex) {
        // Told to developers only: the failed index is reported with the server's status.
        QTest::ignoreMessage(
            QtDebugMsg,
            qPrintable(QStringLiteral("Network error while downloading '%1': %2.")
                           .arg(source.toString(),
                                QStringLiteral("Error transferring %1 - server replied: Not Found")
                                    .arg(source.toString()))));
    }
    const Outcome outcome = run(task);
    if (isIndex) {
        QVERIFY2(outcome.failure.isNull(), qPrintable(outcome.failure));
        // The error page is no index: no file, and the answer says why.
        QCOMPARE(outcome.results.size(), 1);
        QCOMPARE(outcome.results.first().target(), QString());
        QCOMPARE(outcome.results.first().value(TransferError).toString(),
                 QStringLiteral("the server answered 404 Not Found for \"%1\"").arg(source.toString()));
    } else {
        // For a file that is no index, the same 404 ends the run with an exception. The words
        // between the address and the closing "Not Found." are left open.
        QVERIFY(outcome.results.isEmpty());
        QVERIFY2(outcome.failure.startsWith(
                     QStringLiteral("Network error while downloading '%1': ").arg(source.toString())),
                 qPrintable(outcome.failure));
        QVERIFY(outcome.failure.endsWith(QLatin1String("Not Found.")));
    }
}

// The bracket in the host is never closed, which makes the address invalid. The order before it
// may run, but the one after it must not reach the server.
void tst_DownloadFileTask::invalidUrlStopsLaterOrders()
{
    const QString invalid = QStringLiteral("http://[::1/broken");
    // The invalid text bypasses item(), which would send it through QUrl first. The order=first
    // and order=third queries keep two requests for the same path apart in the log.
    DownloadFileTask task({item(m_server.url(QStringLiteral("/data/10?order=first"))), FileTaskItem(invalid),
                           item(m_server.url(QStringLiteral("/data/10?order=third")))});
    const Outcome outcome = run(task);
    QVERIFY2(outcome.failure.startsWith(QLatin1String("Invalid source URL \"")), qPrintable(outcome.failure));
    for (const QJsonValue &entry : requestLog())
        QVERIFY(!entry[QLatin1String("path")].toString().contains(QLatin1String("order=third")));
}

void tst_DownloadFileTask::pauseAndCancel_data()
{
    QTest::addColumn<bool>("pause");
    QTest::newRow("pause") << true;
    QTest::newRow("cancel") << false;
}

// Both requests end the transfer with an exception, so a paused task does not hang and the text
// tells which request it was. The flag is written into the address as a number, case=1 for pause
// and case=0 for cancel.
void tst_DownloadFileTask::pauseAndCancel()
{
    QFETCH(bool, pause);
    // the transfer stalls, so only the request ends it
    DownloadFileTask task(item(m_server.url(QStringLiteral("/data/5000?stall=10&case=%1").arg(pause))));
    // The lambda runs right after the start, perhaps before the worker has sent anything, so the
    // task has to notice the request whatever stage it has reached.
    const Outcome outcome = run(task, [pause](QFuture<FileTaskResult> &future) {
        if (pause)
            future.pause();
        else
            future.cancel();
    });
    QCOMPARE(outcome.failure,
             pause ? QStringLiteral("Pause and resume not supported by network transfers.")
                   : QStringLiteral("Network transfers canceled."));
}

void tst_DownloadFileTask::credentials_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("completes");
    QTest::newRow("right") << QStringLiteral("user") << true;
    QTest::newRow("wrong") << QStringLiteral("intruder") << false;
    QTest::newRow("none") << QString() << false;
}

// Missing and wrong credentials end alike: an exception of type Server whose text joins the realm
// "Fixture" and the host. The failed order comes back with an authenticator that knows the realm,
// so a requester has what it needs to ask the user. Rows with a user share one password, so the
// name alone decides.
void tst_DownloadFileTask::credentials()
{
    QFETCH(QString, user);
    QFETCH(bool, completes);
    DownloadFileTask task(item(m_server.url(QStringLiteral("/data/10?auth=1"))));
    if (!user.isEmpty()) {
        QAuthenticator authenticator;
        authenticator.setUser(user);
        authenticator.setPassword(QStringLiteral("secret"));
        task.setAuthenticator(authenticator);
    }
    const Outcome outcome = run(task);
    if (completes) {
        QVERIFY2(outcome.failure.isNull(), qPrintable(outcome.failure));
        const FileTaskItem order = outcome.results.first().value(TaskItem).value<FileTaskItem>();
        QVERIFY(order.value(Authenticator).isNull()); // used credentials are not handed back
        return;
    }
    QCOMPARE(outcome.failure, QStringLiteral("Fixture at 127.0.0.1"));
    QVERIFY(outcome.serverAuthentication);
    QCOMPARE(outcome.failedItem.value(Authenticator).value<QAuthenticator>().realm(),
             QStringLiteral("Fixture"));
}

// The target is a link to an existing file. The task must refuse it instead of writing through it,
// and the message names the link itself. The last comparison shows that the file behind the link
// kept its content.
void tst_DownloadFileTask::targetLinkRefused()
{
    const QString victim = m_dir.filePath(QStringLiteral("victim"));
    const QString link = m_dir.filePath(QStringLiteral("planted"));
    QVERIFY(writeFixture(victim, "keep"));
    QVERIFY(QFile::link(victim, link));
    DownloadFileTask task(item(m_server.url(QStringLiteral("/data/10")), link));
    const Outcome outcome = run(task);
    QCOMPARE(outcome.failure,
             QStringLiteral("Target file \"%1\" already exists but is not a file.").arg(link));
    QCOMPARE(readAll(victim), QByteArray("keep"));
}

// The tests need an event loop but no windows. The class with Q_OBJECT is defined in this source
// file, so the generated moc code has to be included after it.
QTEST_GUILESS_MAIN(tst_DownloadFileTask)
#include "tst_downloadfiletask.moc"
