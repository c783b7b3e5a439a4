#ifndef OMBRIX_TOOLSTESTUTILS_H
#define OMBRIX_TOOLSTESTUTILS_H

#include "testhelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

// Helpers shared by the building tools' tests.

// Writes data to path, creating the parent directories.
inline bool writeTree(const QString &path, const QByteArray &data)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && writeFixture(path, data);
}

// Runs a program to its end; the exit code, or -1 when it did not run or crashed.
inline int runProgram(const QString &program, const QStringList &arguments,
                      const QString &workingDirectory = QString(), QByteArray *standardOutput = nullptr,
                      QByteArray *standardError = nullptr)
{
    QProcess process;
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (standardOutput)
        *standardOutput = process.readAllStandardOutput();
    if (standardError)
        *standardError = process.readAllStandardError();
    return process.exitCode();
}

inline QString referenceRcc()
{
    return QStringLiteral("/usr/lib/qt5/bin/rcc");
}

// A package directory entry: dir/name/meta/package.xml (with the extra elements) and data files
// below dir/name/data.
inline bool writePackage(const QString &dir, const QString &name, const QString &version,
                         const QByteArray &extraElements = QByteArray(),
                         const QMap<QString, QByteArray> &dataFiles = QMap<QString, QByteArray>())
{
    const QByteArray description = "<?xml version=\"1.0\"?>\n<Package>\n  <DisplayName>" + name.toUtf8()
        + "</DisplayName>\n  <Version>" + version.toUtf8()
        + "</Version>\n  <ReleaseDate>2024-01-02</ReleaseDate>\n" + extraElements + "</Package>\n";
    if (!writeTree(dir + QLatin1Char('/') + name + QStringLiteral("/meta/package.xml"), description))
        return false;
    for (auto it = dataFiles.cbegin(); it != dataFiles.cend(); ++it) {
        if (!writeTree(dir + QLatin1Char('/') + name + QStringLiteral("/data/") + it.key(), it.value()))
            return false;
    }
    return true;
}

// The lines of "bsdtar -tf" for an archive, sorted; empty when bsdtar fails.
inline QStringList archiveMembers(const QString &archive)
{
    QByteArray out;
    if (runProgram(QStringLiteral("bsdtar"), {QStringLiteral("-tvf"), archive}, QString(), &out) != 0)
        return QStringList();
    QStringList members;
    const QList<QByteArray> lines = out.split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 9)
            members << QString::fromUtf8(fields.mid(8).join(' '));
    }
    members.sort();
    return members;
}

// The SHA-1 of a file as sha1sum prints it.
inline QByteArray sha1sum(const QString &file)
{
    QByteArray out;
    if (runProgram(QStringLiteral("sha1sum"), {file}, QString(), &out) != 0)
        return QByteArray();
    return out.left(40);
}

// A minimal installer configuration beside which relative names resolve.
inline bool writeConfig(const QString &path, const QByteArray &extraElements = QByteArray())
{
    return writeTree(path,
                     "<?xml version=\"1.0\"?>\n<Installer>\n    <Name>Product</Name>\n"
                     "    <Version>1.2.3</Version>\n"
                         + extraElements + "</Installer>\n");
}

#endif // OMBRIX_TOOLSTESTUTILS_H
