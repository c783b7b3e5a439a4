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
    qInstallMessageHandler(dropMessage);
    if (gui) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(*argc, *argv);
    } else {
        new QCoreApplication(*argc, *argv);
    }
    scratch = new QTemporaryDir();
    if (!scratch->isValid())
        fail("no scratch directory", scratch->errorString());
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
    QDirIterator it(directory, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        QByteArray &entry = entries[base.relativeFilePath(info.filePath())];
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

bool refersBeyondBasicPlane(const QString &xml)
{
    static const QRegularExpression reference(QStringLiteral("&#(x[0-9a-fA-F]+|[0-9]+);"));
    for (QRegularExpressionMatchIterator it = reference.globalMatch(xml); it.hasNext();) {
        const QString number = it.next().captured(1);
        bool ok = false;
        const qulonglong value = number.startsWith(QLatin1Char('x')) ? number.mid(1).toULongLong(&ok, 16)
                                                                     : number.toULongLong(&ok, 10);
        if (!ok || value > 0xffff)
            return true;
    }
    return false;
}

} // namespace FuzzSupport
