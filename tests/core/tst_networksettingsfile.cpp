/*
 * Writes a one-element network settings file for the current data row, lets
 * NetworkSettingsFile::read load it into a Settings object and checks the proxy mode that results.
 */
#include "networksettingsfile.h"
#include "settings.h"

#include <QtTest>

using namespace Ombrix;

class tst_NetworkSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void proxyType_data();
    void proxyType();
};

void tst_NetworkSettingsFile::proxyType_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("user defined") << QByteArray("2") << int(Settings::UserDefinedProxy);
    QTest::newRow("no proxy") << QByteArray("0") << int(Settings::NoProxy);
    // No mode at all: the one set before stays.
    QTest::newRow("beyond the modes") << QByteArray("4") << int(Settings::SystemProxy);
    QTest::newRow("negative") << QByteArray("-1") << int(Settings::SystemProxy);
    // Text that is no number ends as NoProxy, like a stored 0; it does not keep the earlier mode
    // as 4 or -1 do.
    QTest::newRow("not a number") << QByteArray("user") << int(Settings::NoProxy);
}

void tst_NetworkSettingsFile::proxyType()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, expected);

    QTemporaryDir dir;
    QFile file(dir.filePath("network.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<Network><ProxyType>" + stored + "</ProxyType></Network>");
    file.close();

    Settings settings;
    // Set before the read, so that a row expecting SystemProxy proves that read left the value
    // alone.
    settings.setProxyType(Settings::SystemProxy);
    NetworkSettingsFile::read(file.fileName(), &settings, nullptr);
    QCOMPARE(int(settings.proxyType()), expected);
}

QTEST_GUILESS_MAIN(tst_NetworkSettingsFile)

#include "tst_networksettingsfile.moc"
