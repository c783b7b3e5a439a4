#ifndef OMBRIX_QFILEDIALOGPROXY_H
#define OMBRIX_QFILEDIALOGPROXY_H

#include <QCoreApplication>
#include <QObject>
#include <QString>

namespace Ombrix {

class ComponentHost;

// The script object "QFileDialog": asks for a directory or a file with the standard dialogs, or on
// the command line from the core's automatic answers by identifier, else from standard input.
// Owned by the script engine; used on its thread. A question that cannot be asked (no answer, no
// terminal) fails the script's call with a script error; other failures log a warning and return "".
class QFileDialogProxy : public QObject
{
    Q_OBJECT

public:
    explicit QFileDialogProxy(ComponentHost *host);

public slots:
    QString getExistingDirectory(const QString &caption, const QString &dir, const QString &identifier);
    QString getExistingDirectory(const QString &caption, const QString &dir);
    QString getOpenFileName(const QString &caption, const QString &dir, const QString &filter,
                            const QString &identifier);
    QString getOpenFileName(const QString &caption, const QString &dir, const QString &filter);

private:
    enum class Kind { Directory, File };
    // Throws Ombrix::Error when the question cannot be asked.
    QString commandLineAnswer(Kind kind, const QString &caption, const QString &identifier) const;
    QString answerOrScriptError(Kind kind, const QString &caption, const QString &identifier);

    ComponentHost *const m_host;
};

} // namespace Ombrix

#endif // OMBRIX_QFILEDIALOGPROXY_H
