/*
 * Answers whether the program already runs, either by counting processes or by taking a lock file.
 * The constructor only names the file; isRunning() takes the lock, which the destructor releases.
 * lockRefusal() explains a failed isRunning(), so it is asked afterwards.
 */
#include "runoncechecker.h"

#include "globals.h"
#include "sysinfo.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>

RunOnceChecker::RunOnceChecker(const QString &lockFilePath)
    : m_lockFile(lockFilePath)
{ }

RunOnceChecker::~RunOnceChecker()
{
    if (!m_lockFile.unlock())
        qCWarning(Ombrix::lcInstallerInstallLog).noquote() << m_lockFile.errorString();
}

bool RunOnceChecker::isRunning(Conditions conditions)
{
    if (conditions.testFlag(ConditionProcessList)) {
        const QString program = QCoreApplication::applicationFilePath();
        const QList<ZelUpdater::ProcessInfo> processes = ZelUpdater::runningProcesses();
        // This process is in the list too, so one match means it is alone and two mean another
        // instance runs.
        const auto count = std::count_if(
            processes.cbegin(), processes.cend(),
            [&program](const ZelUpdater::ProcessInfo &process) { return process.name == program; });
        return count > 1;
    }
    if (conditions.testFlag(ConditionLockFile)) {
        if (m_lockFile.lock())
            return false;
        // Said by the caller, who refuses to start.
        if (!m_lockFile.isPidUnwritten())
            qCWarning(Ombrix::lcInstallerInstallLog).noquote() << m_lockFile.errorString();
        return true;
    }
    return false;
}

QString RunOnceChecker::lockRefusal() const
{
    return m_lockFile.isPidUnwritten() ? m_lockFile.errorString() : QString();
}
