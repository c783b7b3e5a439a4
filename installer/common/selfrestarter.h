#ifndef OMBRIX_SELFRESTARTER_H
#define OMBRIX_SELFRESTARTER_H

#include <QString>
#include <QStringList>

// Starts the program again when it is destroyed, if a restart was asked for, with the program path,
// arguments and working directory recorded at its construction. The most recently constructed
// restarter is the process-wide one; main keeps it for the whole run. Reports nothing.
class SelfRestarter
{
public:
    SelfRestarter(int argc, char *argv[]);
    ~SelfRestarter();

    // Both act on the process-wide restarter; without one they do nothing and return false.
    static bool restartOnQuit();
    static void setRestartOnQuit(bool restart);

private:
    Q_DISABLE_COPY(SelfRestarter)

    QString m_program;
    QStringList m_arguments;
    QString m_workingDirectory;
    bool m_restartOnQuit = false;
};

#endif // OMBRIX_SELFRESTARTER_H
