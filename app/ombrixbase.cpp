#include "ombrixbase.h"

#include <QCoreApplication>

#include <cstdio>

OmbrixBase::OmbrixBase(int &argc, char *argv[])
    : m_argc(argc)
    , m_argv(argv)
{ }

int OmbrixBase::run()
{
    QCoreApplication app(m_argc, m_argv);
    const QString message
        = QCoreApplication::translate(
              "OmbrixBase",
              "The graphical installer is not available in this build. Run a command instead, for example "
              "\"%1 install\"; see \"%1 --help\".")
              .arg(QCoreApplication::applicationName());
    std::fputs(message.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
    return 1;
}
