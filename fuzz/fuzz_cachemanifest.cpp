// The metadata cache's index (manifest.json), read when the cache opens, then used the way a fetch
// uses it: lookups, item checks, the obsolete filter, a rewrite and a clear. Oracle: nothing outside
// the cache directory is touched, every item lies directly below it, and what the cache writes it
// reads back the same.
#include "fuzzsupport.h"
#include "metadatacache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Ombrix;

namespace {

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        FuzzSupport::fail("cannot write fixture", path);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void checkItems(const MetadataCache &cache, const QString &cacheDir)
{
    static const QRegularExpression key(QStringLiteral("\\A[0-9a-f]{40}\\z"));
    for (Metadata *item : cache.items()) {
        const QString path = QDir::fromNativeSeparators(item->path());
        const QString name = path.mid(cacheDir.size() + 1);
        if (!path.startsWith(cacheDir + QLatin1Char('/')) || !key.match(name).hasMatch())
            FuzzSupport::fail("item outside the cache", path);
        item->isValid();
        item->checksum();
        item->isActive();
    }
}

QStringList keysOf(const MetadataCache &cache)
{
    QStringList keys;
    for (Metadata *item : cache.items())
        keys.append(QDir(item->path()).dirName());
    keys.sort();
    return keys;
}

} // namespace

// Qt 5.15's JSON parser loses the first value of a key given twice with an array or object value
// ({"items": [], "items": []}): about 100 bytes per parse, inside Qt. Allocation stacks are walked in
// full so that the suppression can name the parser, which Qt's frames hide from the fast unwinder.
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char *__lsan_default_suppressions()
{
    return "leak:QJsonDocument::fromJson\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Every input writes a manifest through a synced rename: keep the scratch files in memory.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    FuzzSupport::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString root = FuzzSupport::scratchDirectory() + QStringLiteral("/run");
    QDir(root).removeRecursively();
    const QString cacheDir = root + QStringLiteral("/cache");
    const QString outside = root + QStringLiteral("/outside");
    if (!QDir().mkpath(cacheDir) || !QDir().mkpath(outside + QStringLiteral("/x")))
        FuzzSupport::fail("cannot make the directories", root);
    writeFile(outside + QStringLiteral("/x/sentinel"), "keep");
    // One complete item, so that lookups and the obsolete filter meet a real directory.
    const QString known = QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709");
    QDir().mkpath(cacheDir + QLatin1Char('/') + known);
    writeFile(cacheDir + QLatin1Char('/') + known + QStringLiteral("/Updates.xml"), "<Updates/>");
    writeFile(cacheDir + QStringLiteral("/manifest.json"),
              QByteArray(reinterpret_cast<const char *>(data), int(size)));

    QStringList keys;
    {
        MetadataCache cache(cacheDir);
        if (cache.isValid()) {
            checkItems(cache, cacheDir);
            cache.itemByChecksum(known.toLatin1());
            cache.obsoleteItems();
            keys = keysOf(cache);
            if (!cache.sync())
                FuzzSupport::fail("cannot write the manifest", cache.errorString());
        }
    }
    if (!keys.isEmpty()) {
        // The destructor wrote the manifest: read it again and clear the cache.
        const QByteArray written = readFile(cacheDir + QStringLiteral("/manifest.json"));
        MetadataCache cache(cacheDir);
        if (!cache.isValid())
            FuzzSupport::fail("cannot read the written manifest", QString::fromUtf8(written));
        if (keysOf(cache) != keys)
            FuzzSupport::fail("manifest changed on the way back", QString::fromUtf8(written));
        cache.clear();
    }
    if (readFile(outside + QStringLiteral("/x/sentinel")) != "keep")
        FuzzSupport::fail("the cache touched a file outside its directory", outside);
    return 0;
}
