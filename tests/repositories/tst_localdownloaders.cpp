/*
 * Tests the downloaders that need no network, for local files and for compiled-in Qt resources,
 * and the factory that picks a downloader by URL scheme. The download tests build a downloader,
 * set its URL, run it through runDownload and check the outcome, the file name and the bytes. A
 * local file is copied to a named or temporary file, while a resource is used in place. The
 * factory's settings are process-wide, so the test that changes them sets them back at its end.
 */
#include "filedownloaderfactory.h"
#include "filedownloaderproxyfactory.h"
#include "httpdownloader.h"
#include "localfiledownloader.h"
#include "resourcefiledownloader.h"

#include "downloadwaiter.h"
#include "testservers.h"

#include <QCryptographicHash>
#include <QtTest>

#include <memory>

using namespace ZelUpdater;

namespace {

// Smallest possible proxy factory: it answers each query with "no proxy". clone returns a new
// object that belongs to the caller.
class NoProxyFactory : public FileDownloaderProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &) override { return {QNetworkProxy::NoProxy}; }
    FileDownloaderProxyFactory *clone() const override { return new NoProxyFactory; }
};

} // namespace

class tst_LocalDownloaders : public QObject
{
    Q_OBJECT

private slots:
    // Registers the resource file by hand, which is needed when it is linked from a static
    // library. The macro must not be used inside a namespace, and this class stands outside the
    // unnamed one above.
    void initTestCase() { Q_INIT_RESOURCE(downloads); }

    void localCopy_data();
    void localCopy();
    void localFailures_data();
    void localFailures();
    void localCancel_data();
    void localCancel();
    void resource();
    void missingResource();
    void resourceCancelKeepsName();
    void factorySchemes();
    void factorySettings();

private:
    QTemporaryDir m_dir;
};

void tst_LocalDownloaders::localCopy_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("destination"); // empty: temporary file
    // The copy goes in steps of 32768 bytes, as localCancel shows, so 100000 bytes take three full
    // steps and a rest of 1696.
    QTest::newRow("named, several steps") << 100000 << QStringLiteral("copy.bin");
    QTest::newRow("temporary") << 5000 << QString();
    QTest::newRow("empty file") << 0 << QStringLiteral("empty.bin");
}

void tst_LocalDownloaders::localCopy()
{
    QFETCH(int, size);
    QFETCH(QString, destination);
    const QByteArray content = patternBytes(size);
    // The size in the name gives each row its own source file.
    const QString source = m_dir.filePath(QStringLiteral("source-%1").arg(size));
    QVERIFY(writeFixture(source, content));

    auto downloader = std::make_unique<LocalFileDownloader>();
    downloader->setUrl(QUrl::fromLocalFile(source));
    if (!destination.isEmpty())
        downloader->setDownloadedFileName(m_dir.filePath(destination));
    downloader->setAssumedSha1Sum(QCryptographicHash::hash(content, QCryptographicHash::Sha1));
    QVERIFY(downloader->canDownload());
    QSignalSpy started(downloader.get(), &FileDownloader::downloadStarted);
    QSignalSpy fractions(downloader.get(), QOverload<double>::of(&FileDownloader::downloadProgress));

    const DownloadOutcome outcome = runDownload(downloader.get());
    QVERIFY2(outcome.completed, qPrintable(outcome.abortMessage));
    QCOMPARE(started.count(), 1);
    // Progress starts with 0.0, even for the empty file.
    QCOMPARE(fractions.first().at(0).toDouble(), 0.0);
    const QString result = downloader->downloadedFileName();
    QCOMPARE(readAll(result), content);
    downloader.reset();
    QVERIFY(!QFile::exists(result)); // auto-remove
}

void tst_LocalDownloaders::localFailures_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("messageStart");
    // Errors on opening quote only the bare file name; the read and write errors below quote the
    // full path.
    QTest::newRow("missing source") << QStringLiteral("/nonexistent/source.bin") << QString()
                                    << QStringLiteral("Cannot open file \"source.bin\" for reading: ");
    QTest::newRow("destination directory missing")
        << QString() << QStringLiteral("/nonexistent/target.bin")
        << QStringLiteral("Cannot open file \"target.bin\" for writing: ");
    // Reading the start of a process's own memory fails with an input/output error.
    QTest::newRow("read error") << QStringLiteral("/proc/self/mem") << QString()
                                << QStringLiteral("Cannot read file \"/proc/self/mem\": ");
    // An empty source makes the test create a 70000-byte file. The device can be opened, but
    // writing to it fails because it reports a full disk.
    QTest::newRow("full disk") << QString() << QStringLiteral("/dev/full")
                               << QStringLiteral("Writing to file \"/dev/full\" failed: ");
}

void tst_LocalDownloaders::localFailures()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, messageStart);
    if (source.isEmpty()) {
        source = m_dir.filePath(QStringLiteral("big-source"));
        QVERIFY(writeFixture(source, patternBytes(70000)));
    }
    LocalFileDownloader downloader;
    downloader.setUrl(QUrl::fromLocalFile(source));
    downloader.setDownloadedFileName(destination);
    // Keeps the downloader from trying to delete "/dev/full" when it goes away.
    downloader.setAutoRemoveDownloadedFile(false);
    const DownloadOutcome outcome = runDownload(&downloader);
    QVERIFY(!outcome.completed);
    QVERIFY2(outcome.abortMessage.startsWith(messageStart), qPrintable(outcome.abortMessage));
    QVERIFY(!downloader.isDownloaded());
    // The name is cleared after a failure, even if the caller had set it.
    QVERIFY(downloader.downloadedFileName().isEmpty());
}

void tst_LocalDownloaders::localCancel_data()
{
    QTest::addColumn<bool>("named");
    QTest::newRow("named keeps its bytes") << true;
    QTest::newRow("temporary is removed") << false;
}

void tst_LocalDownloaders::localCancel()
{
    QFETCH(bool, named);
    const QString source = m_dir.filePath(QStringLiteral("cancel-source"));
    // One million bytes need 31 steps, so a cancel after the first one comes long before the end.
    QVERIFY(writeFixture(source, patternBytes(1000000)));
    const QString target = m_dir.filePath(QStringLiteral("cancel-target"));
    // Both rows use the same target path, so a leftover from an earlier row must not be mistaken
    // for new output.
    QFile::remove(target);

    const QStringList temporaryPattern {QCoreApplication::applicationName() + QStringLiteral(".*")};
    // A snapshot of the temporary files that begin with this program's name. Comparing it with the
    // list after the cancel reveals a file left behind.
    const QStringList temporaryBefore = QDir::temp().entryList(temporaryPattern);
    LocalFileDownloader downloader;
    downloader.setUrl(QUrl::fromLocalFile(source));
    if (named)
        downloader.setDownloadedFileName(target);
    // cancel after the first step has been written
    connect(&downloader, QOverload<double>::of(&FileDownloader::downloadProgress), &downloader,
            [&](double fraction) {
                // The opening 0.0 is skipped because nothing has been written by then. The cancel
                // runs inside the progress signal, so the downloader must cope with being stopped
                // from its own notification.
                if (fraction > 0.0)
                    downloader.cancelDownload();
            });
    const DownloadOutcome outcome = runDownload(&downloader);
    QVERIFY(outcome.canceled);
    QVERIFY(downloader.downloadedFileName().isEmpty());
    // Exactly one step of 32768 bytes is left: the cancel stops the copy before the second step,
    // and a file named by the caller is not deleted.
    if (named)
        QCOMPARE(readAll(target), patternBytes(32768));
    QCOMPARE(QDir::temp().entryList(temporaryPattern), temporaryBefore);
}

void tst_LocalDownloaders::resource()
{
    const QByteArray content = readAll(QStringLiteral(":/fixtures/payload.bin"));
    // Makes sure the fixture is really compiled in before its bytes are used as the reference.
    QCOMPARE(content.size(), 100000);
    ResourceFileDownloader downloader;
    downloader.setUrl(QUrl(QStringLiteral("resource:///fixtures/payload.bin")));
    // A target name has no effect here: the result is the resource path itself and no file is
    // written.
    downloader.setDownloadedFileName(m_dir.filePath(QStringLiteral("ignored")));
    downloader.setAssumedSha1Sum(QCryptographicHash::hash(content, QCryptographicHash::Sha1));
    QVERIFY(downloader.canDownload());
    const DownloadOutcome outcome = runDownload(&downloader);
    QVERIFY2(outcome.completed, qPrintable(outcome.abortMessage));
    QCOMPARE(downloader.downloadedFileName(), QStringLiteral(":/fixtures/payload.bin"));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("ignored"))));
}

void tst_LocalDownloaders::missingResource()
{
    ResourceFileDownloader downloader;
    downloader.setUrl(QUrl(QStringLiteral("resource:///fixtures/missing.bin")));
    QVERIFY(!downloader.canDownload());
    QSignalSpy fractions(&downloader, QOverload<double>::of(&FileDownloader::downloadProgress));
    const DownloadOutcome outcome = runDownload(&downloader);
    QVERIFY(!outcome.completed);
    QVERIFY2(outcome.abortMessage.startsWith(
                 QLatin1String("Cannot read resource file \":/fixtures/missing.bin\": ")),
             qPrintable(outcome.abortMessage));
    // Progress ends at 1.0 even though the download failed, so it says nothing about success.
    QCOMPARE(fractions.last().at(0).toDouble(), 1.0);
}

void tst_LocalDownloaders::resourceCancelKeepsName()
{
    ResourceFileDownloader downloader;
    downloader.setUrl(QUrl(QStringLiteral("resource:///fixtures/payload.bin")));
    connect(&downloader, QOverload<double>::of(&FileDownloader::downloadProgress), &downloader,
            [&](double fraction) {
                if (fraction > 0.0)
                    downloader.cancelDownload();
            });
    QVERIFY(runDownload(&downloader).canceled);
    // Unlike a local copy, which loses its name on cancel, the resource still exists unchanged and
    // keeps its path.
    QCOMPARE(downloader.downloadedFileName(), QStringLiteral(":/fixtures/payload.bin"));
}

void tst_LocalDownloaders::factorySchemes()
{
    QStringList expected {QStringLiteral("file"), QStringLiteral("ftp"), QStringLiteral("http"),
                          QStringLiteral("resource")};
    // The list is compared in order, with "https" last, and it is present only if Qt finds an SSL
    // library.
    if (QSslSocket::supportsSsl())
        expected.append(QStringLiteral("https"));
    QCOMPARE(FileDownloaderFactory::supportedSchemes(), expected);

    const FileDownloaderFactory &factory = FileDownloaderFactory::instance();
    QObject owner;
    QVERIFY(qobject_cast<LocalFileDownloader *>(factory.create(QStringLiteral("file"), &owner)));
    // There is no separate class for ftp; the HTTP downloader handles that scheme too.
    QVERIFY(qobject_cast<HttpDownloader *>(factory.create(QStringLiteral("ftp"), &owner)));
    QVERIFY(qobject_cast<ResourceFileDownloader *>(factory.create(QStringLiteral("resource"), &owner)));
    QCOMPARE(factory.create(QStringLiteral("gopher"), &owner), nullptr);
    // create compares the scheme exactly, so upper case finds nothing, whereas isSupportedScheme
    // ignores case. Callers have to pass create a lower-case scheme.
    QCOMPARE(factory.create(QStringLiteral("HTTPS"), &owner), nullptr);
    QVERIFY(FileDownloaderFactory::isSupportedScheme(QStringLiteral("HTTPS")) == QSslSocket::supportsSsl());
    QVERIFY(!FileDownloaderFactory::isSupportedScheme(QStringLiteral("gopher")));
    // Three successful calls gave three children; the two failed ones left nothing behind. The
    // owner deletes the children when it goes out of scope.
    QCOMPARE(owner.children().size(), 3);
}

void tst_LocalDownloaders::factorySettings()
{
    const FileDownloaderFactory &factory = FileDownloaderFactory::instance();
    // Created without a parent, so the unique_ptr is the only owner.
    std::unique_ptr<FileDownloader> before(factory.create(QStringLiteral("http")));
    QVERIFY(!before->followRedirects());
    QVERIFY(!before->proxyFactory());

    FileDownloaderFactory::setFollowRedirects(true);
    FileDownloaderFactory::setProxyFactory(new NoProxyFactory);
    std::unique_ptr<FileDownloader> after(factory.create(QStringLiteral("http")));
    QVERIFY(after->followRedirects());
    // The returned proxy factory belongs to the caller, so it is held in a unique_ptr.
    std::unique_ptr<FileDownloaderProxyFactory> proxies(after->proxyFactory());
    QVERIFY(proxies);
    // Settings are taken over when a downloader is created; changing them later does not reach one
    // that already exists.
    QVERIFY(!before->followRedirects());

    // Back to the values checked at the start, so that downloaders created later in this process
    // are not affected.
    FileDownloaderFactory::setFollowRedirects(false);
    FileDownloaderFactory::setProxyFactory(nullptr);
}

QTEST_GUILESS_MAIN(tst_LocalDownloaders)
#include "tst_localdownloaders.moc"
