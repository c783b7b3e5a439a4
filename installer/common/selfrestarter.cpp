#include "selfrestarter.h"

#include "utils.h"

#include <QDir>

namespace {
SelfRestarter *s_instance = nullptr;
} // namespace

SelfRestarter::SelfRestarter(int argc, char *argv[])
    : m_program(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString())
    , m_workingDirectory(QDir::currentPath())
{
    for (int i = 1; i < argc; ++i)
        m_arguments.append(QString::fromLocal8Bit(argv[i]));
    s_instance = this;
}

SelfRestarter::~SelfRestarter()
{
    if (m_restartOnQuit)
        Ombrix::startDetached(m_program, m_arguments, m_workingDirectory);
    s_instance = nullptr;
}

bool SelfRestarter::restartOnQuit()
{
    return s_instance && s_instance->m_restartOnQuit;
}

void SelfRestarter::setRestartOnQuit(bool restart)
{
    if (s_instance)
        s_instance->m_restartOnQuit = restart;
}
