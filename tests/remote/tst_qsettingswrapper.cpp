/*
 * Drives QSettingsWrapper over both of its routes: directly on the file while no helper runs, and
 * through a helper process once startHelper() has returned one. Each test writes through the
 * wrapper and then checks what the other side sees: the file reopened with a plain QSettings, its
 * owner, its mode or the reported status. The helper object has to stay in scope for as long as a
 * test needs remote access. cleanup() drops the shared client, so the route chosen by one test or
 * data row does not carry over into the next.
 */
#include "permissionsettings.h"
#include "qsettingswrapper.h"
#include "servicefixture.h"

#include <QtTest>

using namespace Ombrix;
using namespace ServiceFixture;

namespace {

const QString Key = QStringLiteral("key-of-the-settings-test");

// Drops the owner and current-user bits that QFile::permissions() also reports, so a comparison
// depends on the group and other bits alone: 0644 gives ReadGroup | ReadOther, 0600 gives an empty
// set.
QFile::Permissions groupAndOther(const QString &path)
{
    return QFile::permissions(path)
        & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
           | QFile::ExeOther);
}

} // namespace

// Settings files read and written locally, and through a helper as root for an unprivileged user.
class tst_QSettingsWrapper : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void inactiveIsLocal();
    void activeWritesAsRoot();
    void failedSync();
    void permissions_data();
    void permissions();

private:
    std::unique_ptr<Helper> startHelper();
};

std::unique_ptr<Helper> tst_QSettingsWrapper::startHelper()
{
    auto helper = std::make_unique<Helper>(Key);
    // Null when the helper did not start. The caller has to check this, because QVERIFY returns
    // without a value and so cannot be used in this function.
    return helper->start() ? std::move(helper) : nullptr;
}

void tst_QSettingsWrapper::cleanup()
{
    // Runs after each data row too, and also after a failed test.
    RemoteClient::destroy();
}

void tst_QSettingsWrapper::inactiveIsLocal()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("local.ini"));
    {
        // Nothing calls sync() here, so the block has to end the wrapper before the file is opened
        // again.
        QSettingsWrapper settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("g/k"), QStringLiteral("v"));
        QCOMPARE(settings.value(QStringLiteral("g/k")).toString(), QStringLiteral("v"));
        QVERIFY(!settings.isConnectedToServer());
    }
    const QSettings written(path, QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("g/k")).toString(), QStringLiteral("v"));
}

// A user who may not write the directory writes the settings through the helper: the file is root's,
// the group state lives on the helper's side, and the same write made locally is refused.
void tst_QSettingsWrapper::activeWritesAsRoot()
{
    QTemporaryDir base;
    const QString directory = rootDirectory(base);
    const QString path = directory + QStringLiteral("/component.ini");
    const auto helper = startHelper();
    QVERIFY(helper);
    {
        AsNobody nobody;
        QVERIFY(nobody.isOk());
        {
            // Tried first, while the file does not exist yet, so the error comes from the
            // directory. The refused key must not turn up later: allKeys() below expects g/k
            // alone.
            QSettings local(path, QSettings::IniFormat);
            local.setValue(QStringLiteral("k"), 1);
            local.sync();
            QCOMPARE(local.status(), QSettings::AccessError);
        }
        QSettingsWrapper settings(path, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("g"));
        settings.setValue(QStringLiteral("k"), QStringLiteral("value"));
        QCOMPARE(settings.group(), QStringLiteral("g"));
        // contains() and allKeys() work relative to the open group, so it is closed before they
        // are asked for the full key g/k.
        settings.endGroup();
        settings.sync();
        QVERIFY(settings.isConnectedToServer());
        QCOMPARE(settings.status(), QSettings::NoError);
        QVERIFY(settings.contains(QStringLiteral("g/k")));
        QCOMPARE(settings.allKeys(), QStringList {QStringLiteral("g/k")});
        QCOMPARE(settings.fileName(), path);
        QVERIFY(settings.isWritable());
    }
    QCOMPARE(fileOwner(path), 0u);
    const QSettings written(path, QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("g/k")).toString(), QStringLiteral("value"));
}

void tst_QSettingsWrapper::failedSync()
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto helper = startHelper();
    QVERIFY(helper);
    // A settings file below a plain file cannot be written, not even by root.
    QSettingsWrapper settings(blocker.fileName() + QStringLiteral("/x.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("k"), 1);
    settings.sync();
    // Together with the next check this shows that the error was reported over the connection and
    // not by a local attempt.
    QVERIFY(settings.isConnectedToServer());
    QCOMPARE(settings.status(), QSettings::AccessError);
}

void tst_QSettingsWrapper::permissions_data()
{
    QTest::addColumn<bool>("remote");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("ownerOnlyBefore");
    QTest::addColumn<bool>("readableByOthers");

    for (const bool remote : {false, true}) {
        const QByteArray road = remote ? "helper, " : "local, ";
        QTest::newRow(QByteArray(road + "plain").constData()) << remote << "plain.ini"
                                                              << "Variables/TargetDir" << false << true;
        QTest::newRow(QByteArray(road + "password").constData()) << remote << "repo.ini"
                                                                 << "Repository/Password" << false << false;
        QTest::newRow(QByteArray(road + "token").constData()) << remote << "auth.ini"
                                                              << "ApiToken" << false << false;
        // The key names no credential here, so the expected result hangs on the file name.
        QTest::newRow(QByteArray(road + "network.xml").constData()) << remote << "network.xml"
                                                                    << "Proxy/Host" << false << false;
        // Same key as the plain row, but the earlier mode must win.
        QTest::newRow(QByteArray(road + "owner-only file").constData())
            << remote << "maintenance.ini"
            << "Variables/TargetDir" << true << false;
    }
}

// Group and others may read a settings file unless it holds credentials or was owner-only before,
// whichever side writes it.
void tst_QSettingsWrapper::permissions()
{
    QFETCH(bool, remote);
    QFETCH(QString, fileName);
    QFETCH(QString, key);
    QFETCH(bool, ownerOnlyBefore);
    QFETCH(bool, readableByOthers);

    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    // Starts from 0640 or 0600. The plain row therefore passes only if the write adds ReadOther,
    // and the credential rows only if it removes ReadGroup.
    QVERIFY(existing.setPermissions(QFile::ReadOwner | QFile::WriteOwner
                                    | (ownerOnlyBefore ? QFile::Permissions() : QFile::ReadGroup)));
    // Declared outside the block below, since the helper must still be running when the file is
    // polled after the wrapper is gone.
    std::unique_ptr<Helper> helper;
    if (remote) {
        helper = startHelper();
        QVERIFY(helper);
    }
    {
        QSettingsWrapper settings(path, QSettings::IniFormat);
        settings.setValue(key, QStringLiteral("x"));
        QCOMPARE(settings.isConnectedToServer(), remote);
    }
    // The helper writes and adjusts its file when the connection has ended.
    QTRY_COMPARE(QSettings(path, QSettings::IniFormat).value(key).toString(), QStringLiteral("x"));
    const QFile::Permissions expected
        = readableByOthers ? QFile::ReadGroup | QFile::ReadOther : QFile::Permissions();
    // Polled as well, because the value can be readable before the mode has been adjusted.
    QTRY_COMPARE(groupAndOther(path), expected);
}

QTEST_GUILESS_MAIN(tst_QSettingsWrapper)

#include "tst_qsettingswrapper.moc"
