#ifndef OMBRIX_CONSOLEPROXY_H
#define OMBRIX_CONSOLEPROXY_H

#include <QObject>
#include <QString>

namespace Ombrix {

// The script object "console" (and, through a second instance, the function "print"): writes a
// script's text as a debug line of the installation log. Owned by the script engine; no state.
class ConsoleProxy : public QObject
{
    Q_OBJECT

public:
    explicit ConsoleProxy(QObject *parent = nullptr);

    // One line of standard input without its line end; false at the end of input. Blocks.
    static bool readLine(QString *line);

public slots:
    void log(const QString &log);
};

} // namespace Ombrix

#endif // OMBRIX_CONSOLEPROXY_H
