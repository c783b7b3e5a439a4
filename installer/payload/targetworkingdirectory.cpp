#include "targetworkingdirectory.h"

#include "errors.h"
#include "globals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace Ombrix {

namespace {

Error enterError(const QString &target, const char *context)
{
    return Error(QCoreApplication::translate(context, "Cannot enter directory \"%1\": %2")
                     .arg(target, QString::fromLocal8Bit(strerror(errno))));
}

} // namespace

TargetWorkingDirectory::TargetWorkingDirectory(const QString &target, const char *context)
{
    m_targetDescriptor
        = ::open(QFile::encodeName(target).constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_targetDescriptor < 0)
        throw enterError(target, context);

    static thread_local const bool ownWorkingDirectory = ::unshare(CLONE_FS) == 0;
    if (ownWorkingDirectory)
        m_previous = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_previous >= 0 && ::fchdir(m_targetDescriptor) != 0) {
        const Error error = enterError(target, context);
        ::close(m_previous);
        ::close(m_targetDescriptor);
        throw error;
    }
}

TargetWorkingDirectory::~TargetWorkingDirectory()
{
    leave();
    if (m_previous >= 0)
        ::close(m_previous);
    ::close(m_targetDescriptor);
}

void TargetWorkingDirectory::leave()
{
    if (m_previous >= 0 && ::fchdir(m_previous) != 0)
        qCWarning(lcInstallerInstallLog) << "Cannot return to the working directory:" << strerror(errno);
}

bool TargetWorkingDirectory::enter()
{
    return m_previous < 0 || ::fchdir(m_targetDescriptor) == 0;
}

} // namespace Ombrix
