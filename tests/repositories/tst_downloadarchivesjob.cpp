/*
 * Runs DownloadArchivesJob against a local HTTP server and checks the error, messages, progress
 * and registered files it yields. initTestCase() fills the served directory with archives and
 * checksum files and makes one core with one component, which the tests share; init() only resets
 * the automatic answers. item() describes a download, run() carries out the job and collects its
 * signals in a Run, and loggedPaths() asks the server what was requested. Since the core is
 * shared, a test that changes a value of it must put it back before its first check.
 */
#include "binaryformatenginehandler.h"
#include "component.h"
#include "downloadarchivesjob.h"
#include "messageboxhandler.h"
#include "packagemanagercore.h"
#include "repositoryjobs.h"

#include "testservers.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace Ombrix;

class tst_DownloadArchivesJob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void emptyList();
    void downloadAndRegister();
    void progressByBytes();
    void checksums_data();
    void checksums();
    void unknownComponentOrScheme_data();
    void unknownComponentOrScheme();
    void headlessRetryCap();

private:
    PackageManagerCore::DownloadItem item(const QString &archive, bool checkSha1,
                                          const QString &component = QStringLiteral("comp"));
    struct Run
    {
        int error = -1;
        QString errorString;
        QStringList outputs;
        QList<double> progress;
        QStringList registered;
    };
    Run run(const QList<PackageManagerCore::DownloadItem> &items, quint64 expectedTotal = 0);
    QStringList loggedPaths();

    // Root of the served files. It is declared before m_server, so the server is destroyed and its
    // process stopped before the directory is removed.
    QTemporaryDir m_dir;
    QTemporaryDir m_temp;
    FixtureServer m_server;
    PackageManagerCore *m_core = nullptr;
    // Becomes null when the core deletes the component, so cleanupTestCase() cannot delete it
    // twice.
    QPointer<Component> m_component;
    // The bytes of each archive; one content means one checksum fits them all except large.7z,
    // which repeats it nine times.
    QByteArray m_content = patternBytes(40000);
};

void tst_DownloadArchivesJob::initTestCase()
{
    QVERIFY(m_server.start({QStringLiteral("--root"), m_dir.path()}));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("repo/comp")));
    const QByteArray hex = QCryptographicHash::hash(m_content, QCryptographicHash::Sha1).toHex();
    const QString base = m_dir.filePath(QStringLiteral("repo/comp/"));
    for (const char *name : {"good.7z", "flagoff.7z", "nosum.7z", "newline.7z", "wrongsum.7z", "second.7z"})
        QVERIFY(writeFixture(base + QLatin1String(name), m_content));
    QVERIFY(writeFixture(base + QLatin1String("large.7z"), m_content.repeated(9)));
    QVERIFY(writeFixture(base + QStringLiteral("good.7z.sha1"), hex));
    QVERIFY(writeFixture(base + QStringLiteral("second.7z.sha1"), hex));
    // 41 bytes instead of 40: the line break alone makes this checksum a mismatch.
    QVERIFY(writeFixture(base + QStringLiteral("newline.7z.sha1"), hex + '\n'));
    // Has the length of a SHA-1 in hex, so the comparison fails on its value and not on its form.
    QVERIFY(writeFixture(base + QStringLiteral("wrongsum.7z.sha1"), QByteArray(40, 'a')));

    m_core = new PackageManagerCore;
    auto *component = new Component(m_core);
    component->setValue(QStringLiteral("Name"), QStringLiteral("comp"));
    component->setValue(QStringLiteral("DisplayName"), QStringLiteral("The Component"));
    // Downloads land below this directory in a folder named after the component, as in
    // "comp/good.7z".
    component->setLocalTempPath(m_temp.path());
    m_core->appendRootComponent(component);
    m_component = component;
}

void tst_DownloadArchivesJob::cleanupTestCase()
{
    delete m_core;
    delete m_component.data(); // when the core did not take it along
}

void tst_DownloadArchivesJob::init()
{
    // Without a user to ask, a failed download must end the job. Set before each test because
    // headlessRetryCap() changes one answer to Retry.
    MessageBoxHandler::instance()->setAutomaticAnswer(QStringLiteral("DownloadError"), QMessageBox::Cancel);
    MessageBoxHandler::instance()->setAutomaticAnswer(QStringLiteral("archiveDownloadError"),
                                                      QMessageBox::Cancel);
}

PackageManagerCore::DownloadItem tst_DownloadArchivesJob::item(const QString &archive, bool checkSha1,
                                                               const QString &component)
{
    PackageManagerCore::DownloadItem download;
    // The job takes the component's name from this address, while sourceUrl points into repo/comp
    // whatever the component is. An unknown component therefore fails although its archive exists
    // on the server.
    download.resourceName = QStringLiteral("installer://%1/%2").arg(component, archive);
    download.sourceUrl = m_server.url(QStringLiteral("/files/repo/comp/") + archive);
    download.checkSha1 = checkSha1;
    return download;
}

tst_DownloadArchivesJob::Run
tst_DownloadArchivesJob::run(const QList<PackageManagerCore::DownloadItem> &items, quint64 expectedTotal)
{
    Run result;
    DownloadArchivesJob job(m_core);
    // The job is a local variable and its error is read after it has finished.
    job.setAutoDelete(false);
    job.setArchivesToDownload(items);
    // With 0, the default, archives count equally in the progress; otherwise their bytes count.
    job.setExpectedTotalSize(expectedTotal);
    connect(&job, &DownloadArchivesJob::outputTextChanged, this,
            [&](const QString &text) { result.outputs.append(text); });
    connect(&job, &DownloadArchivesJob::progressChanged, this,
            [&](double value) { result.progress.append(value); });
    connect(&job, &DownloadArchivesJob::fileDownloadReady, this,
            [&](const QString &file) { result.registered.append(file); });
    job.start();
    job.waitForFinished();
    result.error = job.error();
    result.errorString = job.errorString();
    return result;
}

QStringList tst_DownloadArchivesJob::loggedPaths()
{
    QStringList paths;
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(m_server.url(QStringLiteral("/log"))));
    // The reply finishes only through the event loop, so a spy made after get() misses nothing.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    finished.wait(30000);
    for (const QJsonValue &entry : QJsonDocument::fromJson(reply->readAll()).array())
        paths.append(entry[QLatin1String("path")].toString());
    reply->deleteLater();
    return paths;
}

void tst_DownloadArchivesJob::emptyList()
{
    const Run result = run({});
    QCOMPARE(result.error, 0);
    QVERIFY(result.outputs.isEmpty());
    QVERIFY(result.progress.isEmpty());
}

void tst_DownloadArchivesJob::downloadAndRegister()
{
    m_core->setValue(QStringLiteral("UrlQueryString"), QStringLiteral("token=1"));
    const Run result = run({item(QStringLiteral("good.7z"), true), item(QStringLiteral("second.7z"), true)});
    // Put back before the checks, which return on failure and would leave the token to later
    // tests.
    m_core->setValue(QStringLiteral("UrlQueryString"), QString());
    QVERIFY2(result.error == 0, qPrintable(result.errorString));
    const QString target = m_temp.path() + QStringLiteral("/comp/good.7z");
    QCOMPARE(result.registered.first(), target);
    QCOMPARE(readAll(target), m_content);
    QCOMPARE(readAll(QStringLiteral("installer://comp/good.7z")), m_content);
    QVERIFY(result.outputs.contains(
        QStringLiteral("Downloading archive \"good.7z\" for component The Component.")));
    QVERIFY(result.progress.contains(0.0));
    // No total size is given, so each of the two archives weighs half: 0.5 once the first is done.
    QVERIFY(result.progress.contains(0.5));

    const QStringList paths = loggedPaths();
    QVERIFY(paths.contains(QStringLiteral("/files/repo/comp/good.7z?token=1")));
    // The query goes to the archive alone; its checksum file is requested without it.
    QVERIFY(paths.contains(QStringLiteral("/files/repo/comp/good.7z.sha1")));
}

// With the total size known, a large archive and a small one weigh what their bytes weigh.
void tst_DownloadArchivesJob::progressByBytes()
{
    // large.7z has 9 x 40000 = 360000 bytes and nosum.7z has 40000, which makes the total of
    // 400000. After the large one the progress is 360000 / 400000 = 0.9; by archive count it would
    // be 0.5.
    const Run result = run({item(QStringLiteral("large.7z"), false), item(QStringLiteral("nosum.7z"), false)},
                           quint64(m_content.size()) * 10);
    QVERIFY2(result.error == 0, qPrintable(result.errorString));
    QVERIFY(std::is_sorted(result.progress.cbegin(), result.progress.cend()));
    QVERIFY(std::any_of(result.progress.cbegin(), result.progress.cend(),
                        [](double value) { return qFuzzyCompare(value, 0.9); }));
}

void tst_DownloadArchivesJob::checksums_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<bool>("checkSha1");
    QTest::addColumn<bool>("registered");
    QTest::newRow("trailing line break in checksum file") << QStringLiteral("newline.7z") << true << false;
    QTest::newRow("wrong checksum") << QStringLiteral("wrongsum.7z") << true << false;
    // the index switches checks off, but a checksum offered by the server is still checked
    QTest::newRow("check off, wrong checksum offered") << QStringLiteral("wrongsum.7z") << false << false;
    // With the check off, a missing checksum file does not stop the download.
    QTest::newRow("check off, no checksum file") << QStringLiteral("nosum.7z") << false << true;
}

void tst_DownloadArchivesJob::checksums()
{
    QFETCH(QString, archive);
    QFETCH(bool, checkSha1);
    QFETCH(bool, registered);
    if (!checkSha1) {
        // Must be set before the run. Qt Test also fails the test when an expected message never
        // comes, so this demands the warning as well as hiding it.
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(
                QStringLiteral(
                    "The repository switches off the checksum check of archive \"%1\" of component comp.")
                    .arg(archive)));
    }
    const Run result = run({item(archive, checkSha1)});
    if (registered) {
        QVERIFY2(result.error == 0, qPrintable(result.errorString));
        QCOMPARE(readAll(QStringLiteral("installer://comp/") + archive), m_content);
    } else {
        QCOMPARE(result.error, int(DownloadFailed));
        // What does not match, not a passing fault to retry.
        QVERIFY2(result.errorString.startsWith(QLatin1String(
                     "Cannot fetch archives: Hash verification while downloading failed: the archive ")),
                 qPrintable(result.errorString));
        QVERIFY2(result.errorString.contains(QLatin1String("does not match its checksum")),
                 qPrintable(result.errorString));
        QVERIFY(result.registered.isEmpty());
    }
}

void tst_DownloadArchivesJob::unknownComponentOrScheme_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("errorString");
    QTest::newRow("unknown component")
        << QStringLiteral("other") << QString() << QStringLiteral("Cannot find component for other.");
    // The checksum is fetched before the archive, hence the .sha1 at the end of the address in the
    // message.
    QTest::newRow("unsupported scheme")
        << QStringLiteral("comp") << QStringLiteral("gopher://127.0.0.1/x.7z")
        << QStringLiteral("Scheme gopher not supported (URL: gopher://127.0.0.1/x.7z.sha1).");
}

void tst_DownloadArchivesJob::unknownComponentOrScheme()
{
    QFETCH(QString, component);
    QFETCH(QString, source);
    QFETCH(QString, errorString);
    PackageManagerCore::DownloadItem download = item(QStringLiteral("good.7z"), true, component);
    // An empty source keeps the good address made by item().
    if (!source.isEmpty())
        download.sourceUrl = QUrl(source);
    const Run result = run({download});
    QCOMPARE(result.error, int(DownloadFailed));
    QCOMPARE(result.errorString, errorString);
    QCOMPARE(result.outputs.last(), errorString);
}

void tst_DownloadArchivesJob::headlessRetryCap()
{
    // Retry is answered each time, so only the cap of a command line instance can end the run.
    m_core->setCommandLineInstance(true);
    MessageBoxHandler::instance()->setAutomaticAnswer(QStringLiteral("archiveDownloadError"),
                                                      QMessageBox::Retry);
    PackageManagerCore::DownloadItem failing = item(QStringLiteral("good.7z"), false);
    failing.sourceUrl = m_server.url(QStringLiteral("/status/500"));
    // Each call covers one message, and the warning comes once per attempt, hence five.
    for (int attempt = 0; attempt < 5; ++attempt)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("switches off the checksum check")));
    const Run result = run({failing});
    m_core->setCommandLineInstance(false);
    QCOMPARE(result.error, int(DownloadFailed));
    QVERIFY2(result.errorString.startsWith(QLatin1String("Cannot fetch archives: Retry count (5) exceeded")),
             qPrintable(result.errorString));
    int attempts = 0;
    for (const QString &path : loggedPaths())
        attempts += path == QLatin1String("/status/500") ? 1 : 0;
    // The first try counts towards the cap: five requests in all, not one and five retries. No
    // other test here asks for this path.
    QCOMPARE(attempts, 5);
}

QTEST_GUILESS_MAIN(tst_DownloadArchivesJob)
#include "tst_downloadarchivesjob.moc"
