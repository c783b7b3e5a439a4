/*
 * Keeps a static pointer to the latest restarter, through which the static calls reach the flag
 * that its destructor reads before launching the program detached.
 */
#include "selfrestarter.h"

#include "utils.h"

#include <QDir>

namespace {
SelfRestarter *s_instance = nullptr;
} // namespace

SelfRestarter::SelfRestarter(int argc, char *argv[])
    : m_workingDirectory(QDir::currentPath())
{
    m_arguments = Ombrix::parseCommandLineArgs(argc, argv);
    // takeFirst() needs a non-empty list; without arguments the program path stays empty.
    if (!m_arguments.isEmpty())
        m_program = m_arguments.takeFirst();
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
