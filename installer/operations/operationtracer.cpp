/*
 * Writes the log lines around a step of an operation and masks the secrets in them. Each kind of
 * tracer passes its own format to the shared writeStartLines(), which logs the state, component
 * and name, then the arguments. The constructor leaves m_operation null for an operation that is
 * not to be traced, and both trace() methods and the closing line test it before use.
 */
#include "operationtracer.h"

#include "globals.h"
#include "urlcredentials.h"

#include <QDebug>

#include <algorithm>

namespace Ombrix {

namespace {

QString mask()
{
    return QStringLiteral("****");
}

} // namespace

// Variable values are masked first and URL credentials last; without a core only the URL step
// runs.
QString maskSecrets(const QString &text, const OperationHost *core)
{
    QString result = text;
    if (core) {
        QStringList secrets;
        const QStringList names = core->variableKeys();
        for (const QString &name : names) {
            if (!name.contains(QLatin1String("password"), Qt::CaseInsensitive))
                continue;
            // QString::replace() with an empty search text would insert the mask around every
            // character, so empty values are left out.
            const QString secret = core->value(name);
            if (!secret.isEmpty())
                secrets.append(secret);
        }
        // Longest first, so that a secret containing another one is masked whole.
        std::sort(secrets.begin(), secrets.end(),
                  [](const QString &left, const QString &right) { return left.size() > right.size(); });
        // With the values "abc" and "abcdef", replacing "abc" first would turn "abcdef" into
        // "****def" and show the rest.
        for (const QString &secret : qAsConst(secrets))
            result.replace(secret, mask());
    }

    return maskUrlCredentials(result);
}

AbstractOperationTracer::AbstractOperationTracer(Operation *operation)
{
    if (operation && operation->name() != QLatin1String("MinimumProgress"))
        m_operation = operation;
}

AbstractOperationTracer::~AbstractOperationTracer() = default;

// Needs a non-null m_operation, which the callers check. The format takes the state as %1, the
// component as %2 and the name as %3.
void AbstractOperationTracer::writeStartLines(const QString &format, const QString &state) const
{
    qCDebug(lcInstallerInstallLog).noquote()
        << format.arg(state, m_operation->value(QStringLiteral("component")).toString(), m_operation->name());

    OperationHost *core = m_operation->packageManager();
    QStringList args = m_operation->arguments();
    // Placeholders are expanded in a local copy, and before the masking below, because the
    // expansion can bring in a password value.
    if (m_operation->requiresUnreplacedVariables() && core) {
        for (QString &argument : args)
            argument = core->replaceVariables(argument);
    }
    qCDebug(lcInstallerInstallLog).noquote()
        << QStringLiteral("\t- arguments: %1").arg(maskSecrets(args.join(QLatin1String(", ")), core));
}

OperationTracer::OperationTracer(Operation *operation)
    : AbstractOperationTracer(operation)
{ }

// Runs when the tracer leaves its scope, so "Done" marks the end of the step whatever its result.
OperationTracer::~OperationTracer()
{
    if (m_operation)
        qCDebug(lcInstallerInstallLog).noquote() << "Done";
}

void OperationTracer::trace(const QString &state)
{
    if (m_operation)
        writeStartLines(QStringLiteral("%1 %2 operation: %3"), state);
}

ConcurrentOperationTracer::ConcurrentOperationTracer(Operation *operation)
    : AbstractOperationTracer(operation)
{ }

void ConcurrentOperationTracer::trace(const QString &state)
{
    if (!m_operation)
        return;
    writeStartLines(QStringLiteral("%1 %2 concurrent operation: %3"), state);
    qCDebug(lcInstallerInstallLog).noquote() << "Started";
}

} // namespace Ombrix
