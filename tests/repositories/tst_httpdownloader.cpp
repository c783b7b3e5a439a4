/*
 * Runs HttpDownloader against local servers: plain HTTP, a second plain one that acts as another
 * origin, HTTPS with a self-signed certificate, and nginx. A test sets the URL and options, lets
 * runDownload wait for the end, then checks the outcome, the file and often the requests the
 * server logged. The servers start once in initTestCase and are shared, so log checks pick out
 * their own requests by path. The stall deadline and the default SSL configuration are
 * process-wide settings that the tests change.
 */
#include "filedownloaderfactory.h"
#include "httpdownloader.h"

#include "downloadwaiter.h"
#include "testservers.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

using namespace ZelUpdater;

namespace {

// The requests the fixture server saw, oldest first.
QJsonArray requestLog(const FixtureServer &server)
{
    // The log is fetched with the class under test, so a broken plain download also shows up here,
    // as an empty log.
    HttpDownloader downloader;
    downloader.setUrl(server.url(QStringLiteral("/log")));
    if (!runDownload(&downloader).completed)
        return QJsonArray();
    return QJsonDocument::fromJson(readAll(downloader.downloadedFileName())).array();
}

QStringList loggedRanges(const FixtureServer &server, const QString &pathPrefix)
{
    // Gives one entry per matching request, in log order, and an empty string for a request
    // without a Range header. The match is by prefix, so a path that begins another test's path
    // would pick up that test's requests as well.
    QStringList ranges;
    for (const QJsonValue &entry : requestLog(server)) {
        if (entry[QLatin1String("path")].toString().startsWith(pathPrefix))
            ranges.append(entry[QLatin1String("range")].toString());
    }
    return ranges;
}

QAuthenticator credentials(const QString &user, const QString &password)
{
    QAuthenticator authenticator;
    authenticator.setUser(user);
    authenticator.setPassword(password);
    return authenticator;
}

} // namespace

class tst_HttpDownloader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void plainDownload_data();
    void plainDownload();
    void nginxDownload_data();
    void nginxDownload();
    void missingDirectoryCreated();
    void resumeAfterStall_data();
    void resumeAfterStall();
    void resumeRetryCap();
    void resumeClientErrorIsFinal();
    void cancelWhileWaitingForResume();
    void redirects_data();
    void redirects();
    void credentialsStayWithTheirOrigin();
    void headlessAuthentication_data();
    void headlessAuthentication();
    void writeFailure();
    void notFound();
    void certificateErrorWithoutWidgets();
    void httpsToHttpRefused();

private:
    FixtureServer m_server;
    FixtureServer m_tlsServer;
    // Path of the self-signed certificate, kept so that httpsToHttpRefused can add it to the
    // accepted authorities.
    QString m_certificate;
    // Serves only credentialsStayWithTheirOrigin, so its log holds nothing from other tests.
    FixtureServer m_otherServer;
    NginxServer m_nginx;
    QTemporaryDir m_dir;
};

void tst_HttpDownloader::initTestCase()
{
    // A stall is detected quickly here; the resume logic is the same as with the default 30 s.
    FileDownloader::setDownloadDeadline(1000);
    // A QVERIFY that fails in initTestCase keeps the test functions from running, so they can rely
    // on the servers being up.
    QVERIFY(m_server.start());
    QVERIFY(m_otherServer.start());
    QVERIFY(m_nginx.start());
    QString key;
    // The certificate and key files must exist before the TLS server starts, because their paths
    // are on its command line.
    QVERIFY(makeSelfSignedCertificate(m_dir.path(), &m_certificate, &key));
    QVERIFY(m_tlsServer.start({QStringLiteral("--cert"), m_certificate, QStringLiteral("--key"), key}, true));
}

void tst_HttpDownloader::plainDownload_data()
{
    QTest::addColumn<QString>("destination"); // empty: temporary file
    QTest::addColumn<int>("size");
    QTest::newRow("named") << QStringLiteral("named.bin") << 300000;
    QTest::newRow("temporary") << QString() << 70000;
    QTest::newRow("empty body") << QStringLiteral("empty.bin") << 0;
}

void tst_HttpDownloader::plainDownload()
{
    QFETCH(QString, destination);
    QFETCH(int, size);
    const QByteArray expected = patternBytes(size);

    // Held by pointer so that the test can destroy the downloader midway and then look for the
    // file.
    auto downloader = std::make_unique<HttpDownloader>();
    downloader->setUrl(m_server.url(QStringLiteral("/data/%1").arg(size)));
    // Without a name the downloader picks a temporary file, whose path is known only after the
    // download.
    if (!destination.isEmpty())
        downloader->setDownloadedFileName(m_dir.filePath(destination));
    downloader->setAssumedSha1Sum(QCryptographicHash::hash(expected, QCryptographicHash::Sha1));
    // The spy has to be connected before the download starts, or it would miss the signals.
    QSignalSpy fractions(downloader.get(), QOverload<double>::of(&FileDownloader::downloadProgress));

    const DownloadOutcome outcome = runDownload(downloader.get());
    QVERIFY2(outcome.completed, qPrintable(outcome.abortMessage));
    QVERIFY(downloader->isDownloaded());
    // The name is copied here because it is still needed after the downloader is gone.
    const QString result = downloader->downloadedFileName();
    if (!destination.isEmpty())
        QCOMPARE(result, m_dir.filePath(destination));
    QCOMPARE(readAll(result), expected);
    QCOMPARE(downloader->sha1Sum(), QCryptographicHash::hash(expected, QCryptographicHash::Sha1));
    // An empty body has no fraction to reach, so the final 1.0 is expected only when there are
    // bytes.
    if (size > 0)
        QCOMPARE(fractions.last().at(0).toDouble(), 1.0);

    downloader.reset(); // auto-remove is on
    QVERIFY(!QFile::exists(result));
}

void tst_HttpDownloader::nginxDownload_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("abortMessagePart"); // empty: completes
    QTest::newRow("public") << QStringLiteral("/file.bin") << QString() << QString();
    QTest::newRow("basic auth") << QStringLiteral("/private/file.bin") << QStringLiteral("user") << QString();
    QTest::newRow("wrong credentials") << QStringLiteral("/private/file.bin") << QStringLiteral("intruder")
                                       << QStringLiteral("requires authentication");
}

void tst_HttpDownloader::nginxDownload()
{
    QFETCH(QString, path);
    QFETCH(QString, user);
    QFETCH(QString, abortMessagePart);
    const QByteArray content = patternBytes(123457);
    // Written before the request, below the server's root, so that the URL path and the file path
    // match.
    QVERIFY(writeFixture(m_nginx.root() + path, content));

    HttpDownloader downloader;
    downloader.setUrl(m_nginx.url(path));
    // The public row sets an authenticator with an empty user; the file must arrive regardless.
    downloader.setAuthenticator(credentials(user, QStringLiteral("secret")));
    const DownloadOutcome outcome = runDownload(&downloader);
    if (abortMessagePart.isEmpty()) {
        QVERIFY2(outcome.completed, qPrintable(outcome.abortMessage));
        QCOMPARE(readAll(downloader.downloadedFileName()), content);
    } else {
        QVERIFY(!outcome.completed);
        QVERIFY2(outcome.abortMessage.contains(abortMessagePart), qPrintable(outcome.abortMessage));
        // After a failure the downloader names no file, so a caller cannot pick up a partial one.
        QVERIFY(downloader.downloadedFileName().isEmpty());
    }
}

void tst_HttpDownloader::missingDirectoryCreated()
{
    const QString target = m_dir.filePath(QStringLiteral("deep/er/file.bin"));
    HttpDownloader downloader;
    downloader.setUrl(m_server.url(QStringLiteral("/data/10")));
    downloader.setDownloadedFileName(target);
    downloader.setAutoRemoveDownloadedFile(false);
    // The first attempt to open the file fails because "deep/er" does not exist; the directory is
    // then created and the open repeated. QtTest fails the test if an announced message never
    // comes, so this line also proves that the retry took place.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Failed to open file .*Trying again.$")));
    QVERIFY(runDownload(&downloader).completed);
    QCOMPARE(readAll(target), patternBytes(10));
}

void tst_HttpDownloader::resumeAfterStall_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("status");
    // This row has to stay first: its path is a prefix of the next row's path, so if it ran
    // second, loggedRanges would count the requests of both rows.
    QTest::newRow("partial answer") << QStringLiteral("?stall=70000") << QStringLiteral("206");
    // Here the resume request is answered with the whole body again. The 70000 bytes already
    // stored must not be kept in front of it, or the file would have 270000 bytes.
    QTest::newRow("server ignores range")
        << QStringLiteral("?stall=70000&norange=1") << QStringLiteral("200");
}

void tst_HttpDownloader::resumeAfterStall()
{
    QFETCH(QString, query);
    const int size = 200000;
    const QString path = QStringLiteral("/data/%1").arg(size);
    const QByteArray expected = patternBytes(size);

    HttpDownloader downloader;
    downloader.setUrl(m_server.url(path + query));
    downloader.setAssumedSha1Sum(QCryptographicHash::hash(expected, QCryptographicHash::Sha1));
    const DownloadOutcome outcome = runDownload(&downloader);
    QVERIFY2(outcome.completed, qPrintable(outcome.abortMessage));
    QCOMPARE(readAll(downloader.downloadedFileName()), expected);
    // The count covers both connections: 70000 bytes before the stall and 130000 after it, or
    // 200000 in one go when the range was ignored.
    QCOMPARE(downloader.getBytesReceived(), qint64(size));
    // Two requests are expected: the first without a range, the second starting at offset 70000.
    // Offsets count from 0, so that is the first byte still to come.
    QCOMPARE(loggedRanges(m_server, path + query), QStringList({QString(), QStringLiteral("bytes=70000-")}));
}

void tst_HttpDownloader::resumeRetryCap()
{
    const QString path = QStringLiteral("/data/5000?stall=100&stallall=1");
    HttpDownloader downloader;
    downloader.setUrl(m_server.url(path));
    const DownloadOutcome outcome = runDownload(&downloader);
    QVERIFY(!outcome.completed);
    QVERIFY2(outcome.abortMessage.contains(QLatin1String("Resuming the transfer failed")),
             qPrintable(outcome.abortMessage));
    QVERIFY(downloader.downloadedFileName().isEmpty());
    const QStringList ranges = loggedRanges(m_server, path);
    // The first request is not a resume attempt, hence the extra one.
    QCOMPARE(ranges.size(), 1 + HttpDownloader::maximumResumeAttempts());
    // The last attempt still asks from byte 100, so the attempts in between brought no new data
    // and the offset did not drift.
    QCOMPARE(ranges.last(), QStringLiteral("bytes=100-"));
}

void tst_HttpDownloader::resumeClientErrorIsFinal()
{
    const QString path = QStringLiteral("/data/5000?stall=100&rangestatus=403");
    HttpDownloader downloader;
    downloader.setUrl(m_server.url(path));
    const DownloadOutcome outcome = runDownload(&downloader);
    QVERIFY(!outcome.completed);
    QVERIFY2(outcome.abortMessage.contains(QLatin1String("Forbidden")), qPrintable(outcome.abortMessage));
    // A 403 to the resume request ends the download at once: one original request, one resume and
    // no further attempt. The 500 in cancelWhileWaitingForResume leaves the download waiting
    // instead.
    QCOMPARE(loggedRanges(m_server, path).size(), 2);
}

void tst_HttpDownloader::cancelWhileWaitingForResume()
{
    const QString path = QStringLiteral("/data/5000?stall=100&rangestatus=500");
    HttpDownloader downloader;
    downloader.setUrl(m_server.url(path));
    // Connected before the start, so that an abort during the wait is counted as well.
    QSignalSpy aborted(&downloader, &FileDownloader::downloadAborted);
    // After the first failed resume the downloader waits for the next deadline; cancel then.
    QEventLoop waitForResume;
    QTimer poll;
    // Two logged requests mean that the original has stalled and the first resume has been sent.
    // Each poll is itself a small download of the log. The loop has no time limit of its own and
    // ends only through this condition.
    connect(&poll, &QTimer::timeout, &waitForResume, [&] {
        if (loggedRanges(m_server, path).size() >= 2)
            waitForResume.quit();
    });
    poll.start(50);
    downloader.download();
    waitForResume.exec();
    poll.stop();

    QSignalSpy canceled(&downloader, &FileDownloader::downloadCanceled);
    downloader.cancelDownload();
    // Checked without going back to the event loop, so the signal must be sent from within
    // cancelDownload itself.
    QCOMPARE(canceled.count(), 1);
    QCOMPARE(aborted.count(), 0);
    downloader.cancelDownload(); // after the end: nothing
    QCOMPARE(canceled.count(), 1);
}

void tst_HttpDownloader::redirects_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("follow");
    QTest::addColumn<QByteArray>("expected"); // null: aborted
    QTest::addColumn<QString>("abortMessagePart");
    QTest::newRow("chain") << QStringLiteral("/chain/a") << true << patternBytes(1000) << QString();
    // When redirects are not followed, the body of the redirect answer counts as the content and
    // the download completes.
    QTest::newRow("not followed") << QStringLiteral("/chain/a") << false << QByteArray("moved") << QString();
    QTest::newRow("loop") << QStringLiteral("/chain/la") << true << QByteArray()
                          << QStringLiteral("Too many redirects");
    QTest::newRow("endless") << QStringLiteral("/hop/0") << true << QByteArray()
                             << QStringLiteral("Too many redirects");
    // A server must not be able to point the downloader at a local file, so a redirect to the file
    // scheme ends the download.
    QTest::newRow("to file") << QStringLiteral("/chain/file") << true << QByteArray()
                             << QStringLiteral("Redirect to \"file:///etc/hostname\" refused.");
}

void tst_HttpDownloader::redirects()
{
    QFETCH(QString, path);
    QFETCH(bool, follow);
    QFETCH(QByteArray, expected);
    QFETCH(QString, abortMessagePart);

    HttpDownloader downloader;
    downloader.setUrl(m_server.url(path));
    downloader.setFollowRedirects(follow);
    const DownloadOutcome outcome = runDownload(&downloader);
    // A null array, not merely an empty one, marks the rows that must abort.
    if (!expected.isNull()) {
        QVERIFY2(outcome.completed, qPrintable(outcome.abortMessage));
        QCOMPARE(readAll(downloader.downloadedFileName()), expected);
        QCOMPARE(downloader.url(), m_server.url(path)); // keeps the first URL
    } else {
        QVERIFY(!outcome.completed);
        QVERIFY2(outcome.abortMessage.contains(abortMessagePart), qPrintable(outcome.abortMessage));
    }
    if (path == QLatin1String("/hop/0")) {
        QSet<QString> hops; // a connection closed by the server may carry a request twice
        for (const QJsonValue &entry : requestLog(m_server)) {
            if (entry[QLatin1String("path")].toString().startsWith(QLatin1String("/hop/")))
                hops.insert(entry[QLatin1String("path")].toString());
        }
        // Each hop has its own path, so the set counts the first request plus each redirect that
        // was followed. The redirect beyond the limit must not be requested.
        QCOMPARE(hops.size(), 1 + HttpDownloader::maximumRedirects());
    }
}

void tst_HttpDownloader::credentialsStayWithTheirOrigin()
{
    // The inner "?" and "=" are encoded so that they stay inside the "to" value; decoded, the
    // target is "/data/64?auth=1" on the same server.
    const QString sameOrigin = QStringLiteral("/r?to=/data/64%3Fauth%3D1");
    const QString target = m_otherServer.url(QStringLiteral("/data/64?auth=1")).toString();
    const QString otherOrigin
        = QStringLiteral("/r?to=") + QString::fromLatin1(QUrl::toPercentEncoding(target));

    HttpDownloader same;
    same.setUrl(m_server.url(sameOrigin));
    same.setFollowRedirects(true);
    same.setAuthenticator(credentials(QStringLiteral("user"), QStringLiteral("secret")));
    DownloadOutcome outcome = runDownload(&same);
    QVERIFY2(outcome.completed, qPrintable(outcome.abortMessage));
    // The target demands a login, so the 64 bytes arrive only if the credentials are used again
    // after the redirect.
    QCOMPARE(readAll(same.downloadedFileName()), patternBytes(64));

    HttpDownloader other;
    other.setUrl(m_server.url(otherOrigin));
    other.setFollowRedirects(true);
    other.setAuthenticator(credentials(QStringLiteral("user"), QStringLiteral("secret")));
    outcome = runDownload(&other);
    // The other server asks for a login too, but the credentials belong to the first origin, so
    // the download has to fail.
    QVERIFY(!outcome.completed);
    // This is the header value that HTTP basic authentication would send for these credentials; it
    // must not appear in the other server's log.
    const QString secret
        = QStringLiteral("Basic ") + QString::fromLatin1(QByteArray("user:secret").toBase64());
    for (const QJsonValue &entry : requestLog(m_otherServer))
        QVERIFY(entry[QLatin1String("authorization")].toString() != secret);
}

void tst_HttpDownloader::headlessAuthentication_data()
{
    QTest::addColumn<QString>("user");
    QTest::newRow("no credentials") << QString();
    QTest::newRow("wrong credentials") << QStringLiteral("intruder");
}

void tst_HttpDownloader::headlessAuthentication()
{
    QFETCH(QString, user);
    // Without widgets the second challenge builds no dialog: the download fails with the network error.
    HttpDownloader downloader;
    // The "case" value only makes the path differ from row to row.
    downloader.setUrl(m_server.url(QStringLiteral("/data/10?auth=1&case=") + user));
    if (!user.isEmpty())
        downloader.setAuthenticator(credentials(user, QStringLiteral("secret")));
    const DownloadOutcome outcome = runDownload(&downloader);
    QVERIFY(!outcome.completed);
    // A refused login must be reported as a failure, not as if the user had cancelled.
    QVERIFY(!outcome.canceled);
    QVERIFY2(outcome.abortMessage.contains(QLatin1String("requires authentication")),
             qPrintable(outcome.abortMessage));
}

void tst_HttpDownloader::writeFailure()
{
    HttpDownloader downloader;
    const QUrl source = m_server.url(QStringLiteral("/data/100000"));
    downloader.setUrl(source);
    // On Linux this device can be opened, but each write to it fails for lack of space, so the
    // error comes from writing and not from opening.
    downloader.setDownloadedFileName(QStringLiteral("/dev/full"));
    // Auto-remove is on by default; it is turned off so that the downloader does not try to delete
    // the device.
    downloader.setAutoRemoveDownloadedFile(false);
    const DownloadOutcome outcome = runDownload(&downloader);
    QVERIFY(!outcome.completed);
    QCOMPARE(outcome.abortMessage,
             QStringLiteral("Cannot download %1. Writing to file \"/dev/full\" failed: %2")
                 .arg(source.toString(), QStringLiteral("No space left on device")));
}

void tst_HttpDownloader::notFound()
{
    HttpDownloader downloader;
    downloader.setUrl(m_server.url(QStringLiteral("/status/404")));
    QSignalSpy status(&downloader, &FileDownloader::downloadStatus);
    const DownloadOutcome outcome = runDownload(&downloader);
    QVERIFY(!outcome.completed);
    QVERIFY2(outcome.abortMessage.contains(QLatin1String("Not Found")), qPrintable(outcome.abortMessage));
    // The same text must reach a caller in three ways: the abort signal, the last status signal
    // and errorString.
    QCOMPARE(status.last().at(0).toString(), outcome.abortMessage);
    QCOMPARE(downloader.errorString(), outcome.abortMessage);
}

void tst_HttpDownloader::certificateErrorWithoutWidgets()
{
    // No box can be shown: the error texts are logged and the certificate is refused.
    HttpDownloader downloader;
    downloader.setUrl(m_tlsServer.url(QStringLiteral("/data/10")));
    // Must be announced before the download. The dot in the pattern accepts both "self signed" and
    // "self-signed", since the spelling depends on the SSL library.
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("self.signed"), QRegularExpression::CaseInsensitiveOption));
    const DownloadOutcome outcome = runDownload(&downloader);
    QVERIFY(!outcome.completed);
    QVERIFY2(outcome.abortMessage.contains(QLatin1String("SSL"), Qt::CaseInsensitive),
             qPrintable(outcome.abortMessage));
}

void tst_HttpDownloader::httpsToHttpRefused()
{
    // The default configuration applies to the whole process, so the original is kept to be put
    // back.
    const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = original;
    // A self-signed certificate is its own issuer, so adding it as an authority is enough for it
    // to be accepted.
    trusting.addCaCertificates(m_certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);

    HttpDownloader trusted;
    trusted.setUrl(m_tlsServer.url(QStringLiteral("/data/10")));
    // This download shows that the certificate is now accepted; the failure further down can then
    // only come from the redirect.
    DownloadOutcome outcome = runDownload(&trusted);
    QVERIFY2(outcome.completed, qPrintable(outcome.abortMessage));

    const QString plain = m_server.url(QStringLiteral("/data/10")).toString();
    HttpDownloader downgraded;
    downgraded.setUrl(
        m_tlsServer.url(QStringLiteral("/r?to=") + QString::fromLatin1(QUrl::toPercentEncoding(plain))));
    downgraded.setFollowRedirects(true);
    outcome = runDownload(&downgraded);
    // Put back before the last checks, because a failing QVERIFY leaves the function at once.
    QSslConfiguration::setDefaultConfiguration(original);
    QVERIFY(!outcome.completed);
    QVERIFY2(outcome.abortMessage.endsWith(QStringLiteral("Redirect to \"%1\" refused.").arg(plain)),
             qPrintable(outcome.abortMessage));
}

QTEST_GUILESS_MAIN(tst_HttpDownloader)
#include "tst_httpdownloader.moc"
