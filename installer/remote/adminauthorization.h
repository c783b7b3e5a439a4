#ifndef OMBRIX_ADMINAUTHORIZATION_H
#define OMBRIX_ADMINAUTHORIZATION_H

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

namespace Ombrix {

// Administrator rights: whether the process has them, and running a program with them through
// pkexec. Keeps no state; safe on any thread except execute(), which blocks the calling thread
// without an event loop. Never throws: failures are shown to the user and returned as false.
class AdminAuthorization
{
public:
    // True when the real user id of the process is 0.
    static bool hasAdminRights();
    // Runs program with arguments through pkexec and waits for it. input is written to the program's
    // standard input (pkexec hands it on), which is then closed: the way to pass a secret that must not
    // appear in any process's arguments. True when the program ended with exit code 0; otherwise its
    // output (or pkexec's) is shown with printError.
    static bool execute(QWidget *parent, const QString &program, const QStringList &arguments,
                        const QByteArray &input = QByteArray());
};

// Shows message in a critical box in a widget application, else prints it on standard output.
void printError(QWidget *parent, const QString &message);

} // namespace Ombrix

#endif // OMBRIX_ADMINAUTHORIZATION_H
