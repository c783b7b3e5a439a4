#include "binarycontent.h"
#include "errors.h"
#include "loggingutils.h"
#include "packagemanagercore.h"
#include "servicefixture.h"
#include "verbosewriteradminoutput.h"

#include <QtTest>

using namespace Ombrix;
using namespace ServiceFixture;

namespace {

const QString Key = QStringLiteral("key-of-the-log-test");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The installation log of a run without rights, written into the administrator's directory by the
// privileged helper.
class tst_HelperLog : public QObject
{
    Q_OBJECT

private slots:
    void writtenByActiveHelper();
    void headlessWithoutRights();
};

// With the helper already serving the run, the log is written by it (root's file in root's
// directory), never through a planted link, and the rights stay as they were.
void tst_HelperLog::writtenByActiveHelper()
{
    Helper helper(Key);
    // The core sets the helper client up for its own run; the test's helper replaces that.
    const auto core = std::make_unique<PackageManagerCore>(
        InstallerMarker, QList<OperationBlob>(), QString(), QStringLiteral("socket"), Key,
        Protocol::Mode::Production, QHash<QString, QString>(), false);
    QVERIFY(helper.start());
    QTemporaryDir base;
    const QString directory = rootDirectory(base);
    const QString log = directory + QStringLiteral("/InstallationLog.txt");
    const QString victim = base.filePath(QStringLiteral("victim"));
    QVERIFY(QFile(victim).open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(victim, directory + QStringLiteral("/planted.txt")));
    {
        AsNobody nobody;
        QVERIFY(nobody.isOk());
        VerboseWriter writer;
        writer.setFileName(log);
        writer.appendLine(QStringLiteral("a line of the run"));
        PlainVerboseWriterOutput plain;
        QVERIFY(!writer.flush(&plain));
        VerboseWriterAdminOutput admin(core.get());
        QVERIFY(writer.flush(&admin));
        QVERIFY(RemoteClient::instance()->isActive());

        VerboseWriter planted;
        planted.setFileName(directory + QStringLiteral("/planted.txt"));
        planted.appendLine(QStringLiteral("through the link"));
        QVERIFY(!planted.flush(&admin));
        QVERIFY(RemoteClient::instance()->isActive());
    }
    QCOMPARE(fileOwner(log), 0u);
    const QByteArray written = readFile(log);
    QVERIFY2(written.startsWith("************************************* Invoked: "), written.constData());
    QVERIFY(written.endsWith("\na line of the run\n"));
    QCOMPARE(readFile(victim), QByteArray());
}

// A headless run without rights never asks for them: the elevation error, and no log.
void tst_HelperLog::headlessWithoutRights()
{
    QTemporaryDir base;
    const QString log = rootDirectory(base) + QStringLiteral("/InstallationLog.txt");
    QProcess driver;
    HelperFixture::start(
        &driver,
        HelperFixture::asUser(HelperFixture::Nobody,
                              {QStringLiteral(OMBRIX_HELPER_DRIVER), QStringLiteral("log-headless"), log}));
    QVERIFY(driver.waitForStarted(30000));
    driver.write(Key.toUtf8() + '\n');
    driver.closeWriteChannel();
    QVERIFY(driver.waitForFinished(60000));
    QCOMPARE(driver.readAllStandardOutput().trimmed(),
             QByteArray("error Cannot elevate access rights while running from command line. Please "
                        "restart the application as administrator."));
    QCOMPARE(driver.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(log));
}

QTEST_GUILESS_MAIN(tst_HelperLog)

#include "tst_helperlog.moc"
