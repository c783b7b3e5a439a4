/*
 * Lays one in-memory table over the inherited variables, both when a value is looked up and when a
 * program's environment is built, so an entry hides an inherited variable of the same name.
 */
#include "environment.h"

#include <QGlobalStatic>
#include <QProcess>

namespace ZelUpdater {

Q_GLOBAL_STATIC(Environment, globalEnvironment)

Environment &Environment::instance()
{
    return *globalEnvironment();
}

Environment::Environment() = default;

QString Environment::value(const QString &key, const QString &defaultValue) const
{
    const auto it = m_tempValues.constFind(key);
    // Presence decides, not content: an entry that holds an empty string is returned and hides the
    // inherited value.
    if (it != m_tempValues.constEnd())
        return *it;
    return QProcessEnvironment::systemEnvironment().value(key, defaultValue);
}

void Environment::setTemporaryValue(const QString &key, const QString &value)
{
    m_tempValues.insert(key, value);
}

QProcessEnvironment Environment::applyTo(const QProcessEnvironment &environment) const
{
    QProcessEnvironment result = environment;
    for (auto it = m_tempValues.cbegin(); it != m_tempValues.cend(); ++it)
        result.insert(it.key(), it.value());
    return result;
}

void Environment::applyTo(QProcess *process)
{
    // A process without an environment of its own inherits the installer's.
    const QProcessEnvironment current = process->processEnvironment();
    // The call replaces the process's whole environment, so starting from an empty one would leave
    // the program only the table's entries.
    process->setProcessEnvironment(
        applyTo(current.isEmpty() ? QProcessEnvironment::systemEnvironment() : current));
}

} // namespace ZelUpdater
