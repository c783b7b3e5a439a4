#include "hugepageheap.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

#include <unistd.h>

using Ombrix::HugePageHeap;

namespace {

// The flags of the heap's mapping as the process's map shows them ("VmFlags: rd wr ...").
QByteArray heapFlags()
{
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return QByteArray();
    bool inHeap = false;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains(" [heap]"))
            inHeap = true;
        else if (inHeap && line.startsWith("VmFlags:"))
            return line.simplified();
    }
    return QByteArray();
}

} // namespace

// Built without sanitizers, so that the allocator is the one the executable has.
class tst_HugePageHeap : public QObject
{
    Q_OBJECT

private slots:
    void reservesTheHeapsGrowth();
};

void tst_HugePageHeap::reservesTheHeapsGrowth()
{
    QVERIFY(HugePageHeap::reserve());
    if (QFileInfo::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage")))
        QVERIFY2(heapFlags().split(' ').contains("hg"), heapFlags().constData());

    // What the reservation holds is allocated without growing the heap again, and is usable.
    const void *end = ::sbrk(0);
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 256; ++i) {
        blocks.emplace_back(new char[60 * 1024]);
        std::memset(blocks.back().get(), i, 60 * 1024);
    }
    QCOMPARE(::sbrk(0), end);
    QCOMPARE(blocks.back()[60 * 1024 - 1], char(255));
}

QTEST_GUILESS_MAIN(tst_HugePageHeap)

#include "tst_hugepageheap.moc"
