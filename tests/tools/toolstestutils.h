#ifndef OMBRIX_TOOLSTESTUTILS_H
#define OMBRIX_TOOLSTESTUTILS_H

#include "testhelpers.h"

#include <QDir>
#include <QFileInfo>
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
inline int runProgram(const QString &program, const QStringList &arguments, const QString &workingDirectory = QString(),
                      QByteArray *standardOutput = nullptr, QByteArray *standardError = nullptr)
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

#endif // OMBRIX_TOOLSTESTUTILS_H
