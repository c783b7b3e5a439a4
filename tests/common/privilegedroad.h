#ifndef OMBRIX_PRIVILEGEDROAD_H
#define OMBRIX_PRIVILEGEDROAD_H

#include <QProcess>
#include <QString>
#include <QtTest>

#include <unistd.h>

// What the tests of the privileged road need from the machine: root, and a real pkexec given by
// tests/common/run-with-pkexec.sh (its packages come from scripts/install-deps.sh). A test states its
// needs with OMBRIX_REQUIRE: outside CI a missing one skips the test with the reason; under CI
// (CI=true) it fails the test with the reason, so that the road never goes untested unnoticed.
namespace PrivilegedRoad {

inline bool underContinuousIntegration()
{
    const QString ci = qEnvironmentVariable("CI").toLower();
    return !ci.isEmpty() && ci != QLatin1String("false") && ci != QLatin1String("0");
}

// Empty when the test runs as root, else why that is needed.
inline QString missingRoot(const char *why)
{
    return ::geteuid() == 0 ? QString() : QStringLiteral("needs root: %1").arg(QLatin1String(why));
}

// Empty when runner (run-with-pkexec.sh) can give a command a real pkexec here, else what is missing.
inline QString missingPkexec(const QString &runner)
{
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(runner, {QStringLiteral("--check")});
    if (!check.waitForFinished(60000))
        return QStringLiteral("cannot run %1: %2").arg(runner, check.errorString());
    const QString said = QString::fromLocal8Bit(check.readAll()).trimmed();
    if (check.exitStatus() != QProcess::NormalExit || check.exitCode() != 0)
        return QStringLiteral("no real pkexec here (%1): %2").arg(runner, said);
    return QString();
}

} // namespace PrivilegedRoad

// Skips the test function with problem's text outside CI, fails it under CI; nothing when problem is
// empty.
#define OMBRIX_REQUIRE(problem)                                                                              \
    do {                                                                                                     \
        const QString obxProblem = (problem);                                                                \
        if (!obxProblem.isEmpty()) {                                                                         \
            if (PrivilegedRoad::underContinuousIntegration())                                                \
                QFAIL(qPrintable(obxProblem));                                                               \
            QSKIP(qPrintable(obxProblem));                                                                   \
        }                                                                                                    \
    } while (false)

#endif // OMBRIX_PRIVILEGEDROAD_H
