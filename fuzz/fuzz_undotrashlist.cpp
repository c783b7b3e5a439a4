// The list of an undo trash, read by the restore after a road that failed or was killed: whatever it
// says, nothing is moved out of a directory the trash or one of its folders only links to. The first
// byte picks the layout (the trash itself a link, or a folder of it); the rest is the list, each
// original path taken below a directory of restored files.
#include "fileutils.h"
#include "fuzzsupport.h"
#include "undotrash.h"

#include <QDir>

using namespace Ombrix;

namespace {

// The trash's own entries: files, a directory with a file, a link; what it links to lies outside.
void writeTrash(const QString &trash, const QString &outside, bool trashIsLink)
{
    const QString real = trashIsLink ? outside + QLatin1String("/trash") : trash;
    FuzzSupport::writeFile(real + QLatin1String("/1"), "one");
    FuzzSupport::writeFile(real + QLatin1String("/b1/2"), "two");
    FuzzSupport::writeFile(real + QLatin1String("/b2/3/inner"), "three");
    QDir().mkpath(real + QLatin1String("/b0"));
    QFile::link(outside + QLatin1String("/secret"), real + QLatin1String("/b0/6"));
    QFile::link(outside, real + QLatin1String("/b3"));
    for (const char *name : {"/4", "/5", "/secret", "/b1/7"})
        FuzzSupport::writeFile(outside + QLatin1String(name), name);
    if (trashIsLink)
        QFile::link(real, trash);
}

// The list with each original path below restored; empty when one would lead out of it.
QByteArray listBelow(const QByteArray &input, const QString &restored, bool *fits)
{
    QByteArray list;
    const QList<QByteArray> lines = input.split('\n');
    for (const QByteArray &line : lines) {
        const int space = line.indexOf(' ');
        if (space <= 0) {
            list += line + '\n';
            continue;
        }
        const QString original = QFile::decodeName(line.mid(space + 1));
        if (hasParentDirectoryComponent(original) || original.contains(QChar(QChar::Null))) {
            *fits = false;
            return QByteArray();
        }
        list += line.left(space + 1) + QFile::encodeName(restored + QLatin1Char('/') + original) + '\n';
    }
    *fits = true;
    return list;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const bool trashIsLink = data[0] & 1;
    bool fits = false;
    const QString base = FuzzSupport::freshDirectory(QStringLiteral("run"));
    const QString restored = base + QLatin1String("/restored");
    const QByteArray list
        = listBelow(QByteArray(reinterpret_cast<const char *>(data) + 1, int(size) - 1), restored, &fits);
    if (!fits)
        return 0;
    const QString trash = base + QLatin1String("/tool.trash");
    const QString outside = base + QLatin1String("/outside");
    writeTrash(trash, outside, trashIsLink);
    FuzzSupport::writeFile((trashIsLink ? outside + QLatin1String("/trash") : trash) + QLatin1String("/list"),
                           list);

    const QMap<QString, QByteArray> before = FuzzSupport::snapshot(outside);
    UndoTrash::restore(trash);
    const QMap<QString, QByteArray> after = FuzzSupport::snapshot(outside);
    if (after != before) {
        QString changed;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (after.value(it.key()) != it.value())
                changed += it.key() + QLatin1Char(' ');
        }
        FuzzSupport::fail("the restore moved what the trash only links to", changed);
    }
    return 0;
}
