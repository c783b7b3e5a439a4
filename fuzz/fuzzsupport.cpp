/*
 * Gives the fuzz targets a Qt application object, one scratch directory for the whole process and
 * a way to report a finding by aborting. initialize has to run first, because the functions that
 * build paths in the scratch directory use the pointer it sets. A target then writes its input or
 * fixtures, runs the code under test and calls fail when a rule is broken; comparing two snapshots
 * shows what changed on disk.
 */
#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace FuzzSupport {

namespace {

QTemporaryDir *scratch = nullptr;

void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) { }

} // namespace

void initialize(int *argc, char ***argv, bool gui)
{
    // Qt's messages are discarded, but fail prints to stderr itself, so its report still comes
    // through.
    qInstallMessageHandler(dropMessage);
    if (gui) {
        // The platform plugin is chosen while QGuiApplication is constructed, so the variable must
        // be set before; offscreen needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(*argc, *argv);
    } else {
        new QCoreApplication(*argc, *argv);
    }
    scratch = new QTemporaryDir();
    if (!scratch->isValid())
        fail("no scratch directory", scratch->errorString());
    // abort() does not run exit handlers, so after a fail the scratch directory stays on disk.
    std::atexit([] { delete scratch; });
}

QString scratchDirectory()
{
    return scratch->path();
}

QString writeScratchFile(const QString &name, const uint8_t *data, size_t size)
{
    const QString path = scratch->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size)) {
        fail("cannot write the input", file.errorString());
    }
    return path;
}

QMap<QString, QByteArray> snapshot(const QString &directory)
{
    QMap<QString, QByteArray> entries;
    const QDir base(directory);
    // Links are listed but not followed. The System flag is what makes broken links show up on
    // Unix.
    QDirIterator it(directory, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        QByteArray &entry = entries[base.relativeFilePath(info.filePath())];
        // The link test comes first, since isDir() answers for the target of a link.
        if (info.isSymLink()) {
            entry = "-> " + QFile::encodeName(info.symLinkTarget());
        } else if (info.isDir()) {
            entry = "/";
        } else {
            QFile file(info.filePath());
            entry = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        }
    }
    return entries;
}

QString freshDirectory(const QString &name)
{
    const QString path = scratch->filePath(name);
    // Clears what an earlier input left; a directory that does not exist yet counts as removed.
    if (!QDir(path).removeRecursively() || !QDir().mkpath(path))
        fail("cannot make a fresh directory", path);
    return path;
}

void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        fail("cannot write a fixture file", path);
}

void fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "==FUZZ== %s: %s\n", what, qPrintable(detail));
    std::abort();
}

QString asTheDomReadsIt(const QString &xml)
{
    // The digit limits keep each number within 32 bits: at most 0xfffffff or 99999999.
    static const QRegularExpression reference(QStringLiteral("&#(x[0-9a-fA-F]{1,7}|[0-9]{1,8});"));
    QString result;
    int copied = 0;
    for (QRegularExpressionMatchIterator it = reference.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString number = match.captured(1);
        const bool hex = number.startsWith(QLatin1Char('x'));
        const uint value = hex ? number.mid(1).toUInt(nullptr, 16) : number.toUInt(nullptr, 10);
        // References up to U+FFFF, and numbers beyond the last code point, stay as written for the
        // parser to judge.
        if (value <= 0xffff || value > 0x10ffff)
            continue;
        const char32_t character = value;
        // Copies the text since the last replacement, skipped references included. In
        // "a&#x1F600;b" the match spans 1 to 10, so "a" and the character are appended, copied
        // becomes 10 and the return adds "b".
        result += QStringView(xml).mid(copied, match.capturedStart() - copied);
        result += QString::fromUcs4(&character, 1);
        copied = match.capturedEnd();
    }
    return copied == 0 ? xml : result + QStringView(xml).mid(copied);
}

} // namespace FuzzSupport
