#ifndef OMBRIX_ENVIRONMENT_H
#define OMBRIX_ENVIRONMENT_H

#include <QHash>
#include <QProcessEnvironment>
#include <QString>

class QProcess;

namespace ZelUpdater {

// The process-wide table of temporary environment variables that installation steps set for the
// programs started later in the run; the installer's own environment stays as it is. Not locked:
// operations run one at a time.
class Environment
{
public:
    static Environment &instance();

    Environment();

    // The table's value, else the process environment's, else the default.
    QString value(const QString &key, const QString &defaultValue = QString()) const;
    void setTemporaryValue(const QString &key, const QString &value);

    QProcessEnvironment applyTo(const QProcessEnvironment &environment) const;
    void applyTo(QProcess *process);

private:
    Q_DISABLE_COPY(Environment)

    QHash<QString, QString> m_tempValues;
};

} // namespace ZelUpdater

#endif // OMBRIX_ENVIRONMENT_H
