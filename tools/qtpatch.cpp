/*
 * Replaces bytes in existing files and queries qmake for its settings. The binary patch by file
 * name opens the file with retries and hands it to the overload that searches and overwrites the
 * device in place; the text patch rewrites the whole file. The qmake query runs the program and
 * has readQmakeOutput parse what it prints.
 */
#include "qtpatch.h"

#include "globals.h"
#include "utils.h"

#include <QByteArrayMatcher>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

namespace QtPatch {

bool patchBinaryFile(QIODevice *device, const QByteArray &search, const QByteArray &replacement)
{
    // Exactly this mode is accepted: an added flag such as Text fails the test too.
    if (device->openMode() != QIODevice::ReadWrite) {
        qCWarning(Ombrix::lcInstallerInstallLog())
            << "qpatch: warning: This function needs an open device for writing.";
        return false;
    }
    if (search.isEmpty() || replacement.size() > search.size())
        return false;

    // The search runs over a copy taken before the first write, so bytes written here are not
    // searched again.
    device->seek(0);
    const QByteArray content = device->readAll();
    device->seek(0);
    QByteArray padded = replacement;
    // The padding keeps all later bytes at their offsets: a 9-byte search and a 4-byte replacement
    // give 5 NUL bytes.
    padded.append(QByteArray(search.size() - replacement.size(), '\0'));

    const QByteArrayMatcher matcher(search);
    // padded is as long as search, so the search goes on right behind the match: aa in aaaa is
    // found at 0 and 2, not at 1.
    for (int pos = matcher.indexIn(content, 0); pos >= 0;
         pos = matcher.indexIn(content, pos + padded.size())) {
        device->seek(pos);
        device->write(padded);
    }
    device->seek(0);
    return true;
}

bool openFileForPatching(QFile *file)
{
    if (file->openMode() != QIODevice::NotOpen) {
        qCWarning(Ombrix::lcInstallerInstallLog())
            << "File" << file->fileName() << "is open, so it cannot be opened again.";
        return false;
    }
    // A successful open ends the loop at once. Otherwise 60 waits of 500 ms add up to about 30
    // seconds before the last attempt.
    for (int retry = 0; !file->open(QIODevice::ReadWrite) && retry < 60; ++retry)
        Ombrix::uiDetachedWait(500);
    return file->openMode() == QIODevice::ReadWrite;
}

bool patchBinaryFile(const QString &fileName, const QByteArray &search, const QByteArray &replacement)
{
    QFile file(fileName);
    // Opening read-write would create a missing file, so existence is tested first.
    if (!file.exists()) {
        qCWarning(Ombrix::lcInstallerInstallLog()) << "qpatch: warning: file" << fileName << "not found";
        return false;
    }
    if (!openFileForPatching(&file)) {
        qCWarning(Ombrix::lcInstallerInstallLog()).noquote()
            << "qpatch: warning: file" << fileName << "cannot open.";
        qCWarning(Ombrix::lcInstallerInstallLog()).noquote() << file.errorString();
        return false;
    }
    const bool result = patchBinaryFile(&file, search, replacement);
    file.close();
    return result;
}

QHash<QString, QByteArray> readQmakeOutput(const QByteArray &output)
{
    QHash<QString, QByteArray> result;
    QTextStream stream(output);
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        // The first colon splits the line, so a value may contain more of them: PREFIX:C:/Qt gives
        // the value C:/Qt. A repeated key keeps its last value.
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString value = line.mid(colon + 1);
        if (value == QLatin1String("**Unknown**"))
            continue;
        result.insert(line.left(colon), value.toUtf8());
    }
    return result;
}

QHash<QString, QByteArray> qmakeValues(const QString &qmakePath, QByteArray *output)
{
    QHash<QString, QByteArray> result;
    const QFileInfo info(qmakePath);
    // Another attempt follows only a failed start, a time-out or output without usable values. A
    // missing or non-executable file and a failing exit code return at once, with the reason in
    // output.
    for (int attempt = 0; result.isEmpty() && attempt < 3; ++attempt) {
        if (!info.exists()) {
            output->append(QStringLiteral("%1 is not existing").arg(qmakePath).toUtf8());
            return result;
        }
        if (!info.isExecutable()) {
            output->append(QStringLiteral("%1 is not executable").arg(qmakePath).toUtf8());
            return result;
        }
        const QStringList arguments {QStringLiteral("-query")};
        QProcess process;
        process.start(info.absoluteFilePath(), arguments);
        if (process.waitForFinished(10000)) {
            const QByteArray standardOutput = process.readAllStandardOutput();
            if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
                output->append(QStringLiteral("%1 %2 returned with exit code: \"%3\".\n"
                                              "Standard output: \"%4\".\nError output: \"%5\".")
                                   .arg(info.absoluteFilePath(), arguments.join(QLatin1Char(' ')))
                                   .arg(process.exitCode())
                                   .arg(QString::fromUtf8(standardOutput),
                                        QString::fromUtf8(process.readAllStandardError()))
                                   .toUtf8());
                return result;
            }
            output->append(standardOutput);
            result = readQmakeOutput(standardOutput);
        }
        if (result.isEmpty())
            Ombrix::uiDetachedWait(500);
        // Reached with a running process after a time-out. It must end before the next attempt and
        // before process goes out of scope; its output is not read.
        if (process.state() != QProcess::NotRunning) {
            qCWarning(Ombrix::lcInstallerInstallLog()) << "qmake process is still running, need to kill it.";
            process.kill();
            process.waitForFinished();
        }
    }
    if (result.isEmpty())
        qCWarning(Ombrix::lcInstallerInstallLog()) << "Cannot get any query output from qmake.";
    return result;
}

bool patchTextFile(const QString &fileName, const QHash<QByteArray, QByteArray> &replacements)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(Ombrix::lcInstallerInstallLog())
            << "Cannot open file" << fileName << "for patching:" << file.errorString();
        return false;
    }
    QByteArray content = file.readAll();
    file.close();
    // The pairs are applied in the hash's unspecified order, each to the result of the previous
    // ones, so no replacement should contain another pair's key.
    for (auto it = replacements.cbegin(); it != replacements.cend(); ++it)
        content.replace(it.key(), it.value());
    // The file is truncated only now, when the complete new content is in memory; unlike the
    // binary patch, this may change its length.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(Ombrix::lcInstallerInstallLog()) << "File" << fileName << "not writable.";
        return false;
    }
    file.write(content);
    return true;
}

} // namespace QtPatch
