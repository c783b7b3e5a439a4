#ifndef OMBRIX_ARCHIVETESTUTILS_H
#define OMBRIX_ARCHIVETESTUTILS_H

// Fixtures shared by the archive tests: a source tree with every kind of member, snapshots of trees
// for comparison, and running the reference tools.

#include "binaryformat.h"
#include "binaryformatenginehandler.h"
#include "testhelpers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QString>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ArchiveTest {

// What a comparison of two trees looks at, per path.
struct Node
{
    char type = '?'; // d, f, l
    uint mode = 0;
    qint64 mtime = 0;
    QByteArray content; // SHA-1 of a file, target of a link

    bool operator==(const Node &other) const
    {
        return type == other.type && mode == other.mode && mtime == other.mtime && content == other.content;
    }
};

inline QDebug operator<<(QDebug debug, const Node &node)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << node.type << " " << QByteArray::number(node.mode, 8) << " " << node.mtime << " "
                    << node.content;
    return debug;
}

// Every path below root (relative, without following links), with what a faithful copy must keep.
// Link times are left out: they are not what an installation relies on.
inline QMap<QString, Node> snapshot(const QString &root)
{
    QMap<QString, Node> nodes;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        Node node;
        if (S_ISLNK(st.st_mode)) {
            node.type = 'l';
            char target[4096];
            const ssize_t n = ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
            node.content = QByteArray(target, int(qMax<ssize_t>(n, 0)));
        } else {
            node.type = S_ISDIR(st.st_mode) ? 'd' : 'f';
            node.mode = st.st_mode & 07777;
            node.mtime = st.st_mtim.tv_sec;
            if (node.type == 'f') {
                QFile file(path);
                if (file.open(QIODevice::ReadOnly))
                    node.content = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
            }
        }
        nodes.insert(QDir(root).relativeFilePath(path), node);
    }
    return nodes;
}

// writeFixture, with the missing parent directories made first.
inline bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeFixture(path, data);
}

inline QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray data(size, Qt::Uninitialized);
    generator.fillRange(reinterpret_cast<quint32 *>(data.data()), size / 4);
    return data;
}

inline void setTimeAndMode(const QString &path, qint64 mtime, uint mode)
{
    const QByteArray name = QFile::encodeName(path);
    if (mode)
        ::chmod(name.constData(), mode);
    const struct timespec times[2] = {{mtime, 0}, {mtime, 0}};
    ::utimensat(AT_FDCWD, name.constData(), times, AT_SYMLINK_NOFOLLOW);
}

// Builds "top" below root: files of several sizes and modes (top/bin/tool holds toolSize random
// bytes), an empty file and directory, a hidden file, nested directories and two symbolic links, one
// dangling.
const int LargeToolSize = 1536 * 1024 + 3; // more than one read block

inline void makeSourceTree(const QString &root, int toolSize = LargeToolSize)
{
    const QString top = root + "/top";
    writeFile(top + "/readme.txt", "read me\n");
    writeFile(top + "/bin/tool", randomBytes(toolSize, 1));
    writeFile(top + "/private/secret", "secret\n");
    writeFile(top + "/empty", QByteArray());
    writeFile(top + "/.hidden", "hidden\n");
    writeFile(top + "/sub/deep/data.txt", QByteArray(70000, 'x'));
    QDir().mkpath(top + "/emptydir");
    QFile::link("readme.txt", top + "/link");
    QFile::link("nowhere", top + "/dangling");

    const qint64 base = 1500000000;
    setTimeAndMode(top + "/readme.txt", base + 1, 0644);
    setTimeAndMode(top + "/bin/tool", base + 2, 0755);
    setTimeAndMode(top + "/private/secret", base + 3, 0600);
    setTimeAndMode(top + "/empty", base + 4, 0444);
    setTimeAndMode(top + "/.hidden", base + 5, 0640);
    setTimeAndMode(top + "/sub/deep/data.txt", base + 6, 0664);
    // Directories last, after their contents stopped changing them.
    setTimeAndMode(top + "/sub/deep", base + 7, 0755);
    setTimeAndMode(top + "/sub", base + 8, 0711);
    setTimeAndMode(top + "/emptydir", base + 9, 0750);
    setTimeAndMode(top + "/private", base + 10, 0700);
    setTimeAndMode(top + "/bin", base + 11, 0755);
    setTimeAndMode(top, base + 12, 0755);
}

// Runs a tool to its end; the output on success, a QTest failure otherwise.
inline bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr,
                const QString &workingDirectory = QString())
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning() << program << arguments << "failed:" << process.readAllStandardError();
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

// The bsdtar options that write each suffix.
inline QStringList bsdtarCreateOptions(const QString &suffix)
{
    if (suffix == "tar.gz")
        return {"-z"};
    if (suffix == "tar.bz2")
        return {"-j"};
    if (suffix == "tar.xz")
        return {"-J"};
    if (suffix == "zip")
        return {"--format", "zip"};
    if (suffix == "7z")
        return {"--format", "7zip"};
    return {};
}

inline const QStringList &allSuffixes()
{
    static const QStringList suffixes {"tar", "tar.gz", "tar.bz2", "tar.xz", "zip", "7z"};
    return suffixes;
}

// Flips 8 bytes of a 7z archive's first packed stream, the members' data, which follows the 32 bytes
// of the start header; the headers stay whole, so the damage shows when the data is decompressed.
inline void flipPackedData(QByteArray *bytes)
{
    for (int i = 40; i < 48 && i < bytes->size(); ++i)
        (*bytes)[i] = char(bytes->at(i) ^ 0x5a);
}

// The reference archive of a suffix in dir, made by makeReferenceArchives().
inline QString referenceArchive(const QString &dir, const QString &suffix)
{
    return dir + "/reference." + suffix;
}

// bsdtar's archives of source/top in every suffix.
inline bool makeReferenceArchives(const QString &dir, const QString &source)
{
    for (const QString &suffix : allSuffixes()) {
        if (!run("bsdtar",
                 QStringList {"-c", "-f", referenceArchive(dir, suffix)} + bsdtarCreateOptions(suffix)
                     + QStringList {"-C", source, "top"})) {
            return false;
        }
    }
    return true;
}

// The "installer://" name of a reference archive registered by registerReferenceResources().
inline QString referenceResource(const QString &suffix)
{
    return "installer://Reference/reference." + suffix;
}

// Serves the reference archives in dir as payload resources: segments of one file behind a prefix.
inline bool registerReferenceResources(const QString &dir)
{
    const QString payload = dir + "/payload.bin";
    QFile out(payload);
    if (!out.open(QIODevice::WriteOnly) || out.write(QByteArray(1000, 'p')) != 1000)
        return false;
    Ombrix::ResourceCollection collection("Reference");
    for (const QString &suffix : allSuffixes()) {
        QFile in(referenceArchive(dir, suffix));
        if (!in.open(QIODevice::ReadOnly))
            return false;
        const QByteArray archive = in.readAll();
        QSharedPointer<Ombrix::Resource> resource(new Ombrix::Resource(
            payload, Ombrix::Range<qint64>::fromStartAndLength(out.pos(), archive.size())));
        resource->setName("reference." + suffix.toUtf8());
        collection.appendResource(resource);
        if (out.write(archive) != archive.size())
            return false;
    }
    out.close();
    Ombrix::BinaryFormatEngineHandler::instance()->registerResources({collection});
    return true;
}

// Hostile archives, one fault each. argv: output directory, absolute path of the outside directory.
const char HostileArchivesScript[] = R"(
import io, os, sys, tarfile, zipfile
out, outside = sys.argv[1], sys.argv[2]

def tar(name, members):
    with tarfile.open(os.path.join(out, name), 'w', format=tarfile.PAX_FORMAT) as t:
        for kind, path, arg in members:
            info = tarfile.TarInfo(path)
            info.mtime = 1500000000
            if kind == 'file':
                data = arg.encode()
                info.size = len(data)
                t.addfile(info, io.BytesIO(data))
            elif kind == 'dir':
                info.type = tarfile.DIRTYPE
                t.addfile(info)
            else:
                info.type = tarfile.SYMTYPE if kind == 'sym' else tarfile.LNKTYPE
                info.linkname = arg
                t.addfile(info)

def zip(name, path, text):
    with zipfile.ZipFile(os.path.join(out, name), 'w') as z:
        z.writestr(zipfile.ZipInfo(path), text)

tar('dotdot.tar', [('file', '../outside.txt', 'evil')])
tar('nested-dotdot.tar', [('file', 'a/../../x', 'evil')])
tar('file-then-dotdot.tar', [('file', 'ok.txt', 'ok'), ('file', '../late.txt', 'evil')])
tar('absolute.tar', [('file', '/abs/x.txt', 'abs')])
tar('symlink-escape.tar', [('sym', 'lnk', outside), ('file', 'lnk/evil.txt', 'evil')])
tar('symlink-replaced.tar', [('sym', 'x', outside + '/keep.txt'), ('file', 'x', 'new')])
tar('nested-symlink-escape.tar', [('file', 'd/ok.txt', 'ok'), ('sym', 'd/lnk', outside),
                                  ('file', 'd/lnk/evil.txt', 'evil')])
tar('nested-symlink-replaced.tar', [('file', 'd/ok.txt', 'ok'), ('sym', 'd/x', outside + '/keep.txt'),
                                    ('file', 'd/x', 'new')])
tar('hardlink-absolute.tar', [('hard', 'h', outside + '/keep.txt')])
tar('hardlink-dotdot.tar', [('hard', 'h', '../outside/keep.txt')])
tar('hardlink-through-symlink.tar', [('sym', 'lnk', outside), ('hard', 'h', 'lnk/keep.txt'), ('file', 'h', 'evil')])
tar('dot-symlink.tar', [('sym', '.', outside)])
tar('dot-file.tar', [('file', '.', 'evil')])
tar('dot-directory.tar', [('dir', './', None), ('file', './in.txt', 'in')])
tar('non-ascii.tar', [('file', 'plain.txt', 'p'), ('file', 'd\u00e4/\u00f6 \u20ac.txt', 'x')])
tar('slash-symlink.tar', [('sym', './', outside)])
tar('root-symlink.tar', [('sym', '/', outside)])
tar('root-dot-file.tar', [('file', '//.', 'evil')])
tar('file-then-dot.tar', [('file', 'ok.txt', 'ok'), ('sym', '.', outside)])
zip('dotdot.zip', '../zipout.txt', 'evil')
zip('empty-name.zip', '', 'evil')
zip('absolute.zip', '/zipabs.txt', 'abs')
)";

} // namespace ArchiveTest

#endif // OMBRIX_ARCHIVETESTUTILS_H
