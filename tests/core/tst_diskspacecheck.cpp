/*
 * Feeds checkDiskSpace with invented volumes and compares both its verdict and the exact text it
 * produces. The rows of check_data pair the required sizes with free space at, just under or far
 * above a limit, and check turns each row into a DiskSpaceRequest. No real disk is queried, so the
 * results do not depend on the machine. A separate test covers a request whose volumes were never
 * filled in.
 */
#include "diskspacecheck.h"
#include "fileutils.h"

#include <QtTest>

using namespace Ombrix;

namespace {

constexpr quint64 MiB = 1024 * 1024;
constexpr quint64 GiB = 1024 * MiB;

// The descriptor also goes into the mount path, so two descriptors give volumes that differ in
// both.
ZelUpdater::VolumeInfo volume(const QString &descriptor, quint64 size, quint64 available)
{
    ZelUpdater::VolumeInfo info;
    info.setVolumeDescriptor(descriptor);
    info.setMountPath("/mnt/" + descriptor);
    info.setSize(size);
    info.setAvailableSize(available);
    return info;
}

// Lets the rows state plain byte counts; the expected texts then follow the formatting of
// humanReadableSize.
QString size(quint64 bytes)
{
    return humanReadableSize(qint64(bytes));
}

} // namespace

class tst_DiskSpaceCheck : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void undeterminableVolume();
};

void tst_DiskSpaceCheck::check_data()
{
    QTest::addColumn<quint64>("required");
    QTest::addColumn<quint64>("temporary");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("sameVolume");
    QTest::addColumn<quint64>("targetFree");
    QTest::addColumn<quint64>("cacheFree");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::addColumn<quint64>("tool"); // the maintenance tool and its data file

    const QString uses = QStringLiteral("Installation will use %1 of disk space.");
    // The trailing space matters: the sentence on the space used is appended directly, and the
    // texts are compared in full.
    const QString hundred
        = QStringLiteral("The volume you selected for installation seems to have sufficient "
                         "space for installation, but there will be less than 100 MB "
                         "available afterwards. ");
    // All volumes are 1 GiB, so 1% is a little over 10 MiB. With nothing left after the
    // installation both warnings would fit, and this one is expected.
    const QString onePercent
        = QStringLiteral("The volume you selected for installation seems to have sufficient "
                         "space for installation, but there will be less than 1% of the "
                         "volume's space available afterwards. ");

    // 200 MiB takes a margin of 10 %: 220 MiB.
    QTest::newRow("one volume, exactly required and temporary free")
        << 200 * MiB << 0ull << true << true << 220 * MiB << 220 * MiB << false
        << QStringLiteral("Not enough disk space to store temporary files and the installation. %1 are "
                          "available, while the minimum required is %2.")
               .arg(size(220 * MiB), size(220 * MiB))
        << 0ull;
    // 270 MiB less the 220 MiB needed leaves 50 MiB, which is below 100 MB but above 1% of 1 GiB,
    // so the first warning applies. The text quotes the 200 MiB without the margin.
    QTest::newRow("one volume, 50 MiB left") << 200 * MiB << 0ull << true << true << 270 * MiB << 270 * MiB
                                             << true << hundred + uses.arg(size(200 * MiB)) << 0ull;
    // 300 MiB takes a margin of 256 MiB: 556 MiB, and the temporary space as well.
    QTest::newRow("two volumes, exactly required free")
        << 300 * MiB << 10 * MiB << true << false << 556 * MiB << 266 * MiB << true
        << onePercent + uses.arg(size(300 * MiB)) << 0ull;
    // One byte below the 556 MiB that pass in the row before is refused, although the cache volume
    // has plenty.
    QTest::newRow("two volumes, target too small")
        << 300 * MiB << 10 * MiB << true << false << 556 * MiB - 1 << 10 * GiB << false
        << QStringLiteral(
               "Not enough disk space to store all selected components! %1 are available, while the "
               "minimum required is %2.")
               .arg(size(556 * MiB - 1), size(556 * MiB))
        << 0ull;
    // The temporary 10 MiB take the 256 MiB margin too, which makes 266 MiB; one byte less is
    // refused.
    QTest::newRow("two volumes, cache too small")
        << 300 * MiB << 10 * MiB << true << false << 10 * GiB << 266 * MiB - 1 << false
        << QStringLiteral(
               "Not enough disk space to store temporary files! %1 are available, while the minimum "
               "required is %2. You may select another location for the temporary files by "
               "modifying the local cache path from the installer settings.")
               .arg(size(266 * MiB - 1), size(266 * MiB))
        << 0ull;
    QTest::newRow("plenty of space") << 200 * MiB << 0ull << true << true << 9 * GiB << 9 * GiB << true
                                     << uses.arg(size(200 * MiB)) << 0ull;
    // With the check off even zero free bytes pass, and no warning precedes the sentence on the
    // space used.
    QTest::newRow("check disabled") << 200 * MiB << 0ull << false << true << 0ull << 0ull << true
                                    << uses.arg(size(200 * MiB)) << 0ull;
    // The tool written beside 528 bytes of components outweighs the disk on its own.
    QTest::newRow("maintenance tool larger than the free space")
        << 528ull << 0ull << true << false << 64 * MiB << 10 * GiB << false
        << QStringLiteral("Not enough disk space to store all selected components! %1 are available, while "
                          "the minimum required is %2.")
               .arg(size(64 * MiB), size(580 + 118 * MiB))
        << 118 * MiB;
}

void tst_DiskSpaceCheck::check()
{
    QFETCH(quint64, required);
    QFETCH(quint64, temporary);
    QFETCH(bool, enabled);
    QFETCH(bool, sameVolume);
    QFETCH(quint64, targetFree);
    QFETCH(quint64, cacheFree);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(quint64, tool);

    DiskSpaceRequest request;
    request.required = required;
    request.temporary = temporary;
    // The tool is added without a margin. In the last row 528 bytes grow by 10%, rounded down to
    // 52, to 580 bytes; the 118 MiB come on top and exceed the 64 MiB free.
    request.maintenanceToolSize = tool;
    request.checkEnabled = enabled;
    request.targetVolume = volume("target", GiB, targetFree);
    // On one volume the cache is a copy of the target, so the row's cacheFree has no effect.
    request.cacheVolume = sameVolume ? request.targetVolume : volume("cache", GiB, cacheFree);

    QString text;
    QCOMPARE(checkDiskSpace(request, &text), ok);
    QCOMPARE(text, message);
}

// Neither volume is set here, so there is nothing to compare the 5 GiB with: the check must pass
// and leave the message alone.
void tst_DiskSpaceCheck::undeterminableVolume()
{
    DiskSpaceRequest request;
    request.required = 5 * GiB;
    // A non-empty start value shows that the text is neither cleared nor replaced.
    QString text = QStringLiteral("untouched");
    QVERIFY(checkDiskSpace(request, &text));
    QCOMPARE(text, QStringLiteral("untouched"));
}

QTEST_GUILESS_MAIN(tst_DiskSpaceCheck)
#include "tst_diskspacecheck.moc"
