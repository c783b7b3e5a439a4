// A run of the program that needs administrator rights, as the tests drive it: with --start-server it
// is the privileged helper (the same road as the executable's); otherwise it runs one client scenario
// and reports each step on standard output. The helper's key comes as the first line of standard
// input, so that it shows nowhere else.
//
//   helperdriver gain|refused|refused-fallback|refused-retry [socket-name]
//   helperdriver debug-client <socket-path>
//   helperdriver log-headless <log-path>
#include "adminrightsprovider.h"
#include "binarycontent.h"
#include "errors.h"
#include "loggingutils.h"
#include "messageboxhandler.h"
#include "packagemanagercore.h"
#include "remoteclient.h"
#include "serverentry.h"
#include "utils.h"
#include "verbosewriteradminoutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

using namespace Ombrix;

namespace {

void report(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QString readLine()
{
    QTextStream in(stdin);
    return in.readLine();
}

// Production: the core of an unprivileged graphical run gains the rights through the helper, which
// pkexec starts, and drops them; the core's end shuts the helper down.
int gain(const QString &socketName, const QString &key)
{
    auto core = std::make_unique<PackageManagerCore>(InstallerMarker, QList<OperationBlob>(), QString(),
                                                     socketName, key, Protocol::Mode::Production,
                                                     QHash<QString, QString>(), false);
    try {
        report(QStringLiteral("gained %1").arg(core->gainAdminRights()));
    } catch (const Error &error) {
        report(QStringLiteral("error %1").arg(error.messageText()));
    }
    report(QStringLiteral("active %1").arg(AdminRightsProvider::instance()->isActive()));
    report(QStringLiteral("socket %1").arg(RemoteClient::instance()->socketName()));
    readLine(); // the test looks at the processes meanwhile
    core->dropAdminRights();
    report(QStringLiteral("active %1").arg(AdminRightsProvider::instance()->isActive()));
    const QString socketDirectory = QFileInfo(RemoteClient::instance()->socketName()).path();
    core.reset();
    report(QStringLiteral("socket directory left %1").arg(QDir(socketDirectory).exists()));
    return 0;
}

// Debug: a helper started by hand serves a client that names its socket and key.
int debugClient(const QString &socketPath, const QString &key)
{
    RemoteClient *client = RemoteClient::instance();
    client->init(socketPath, key, Protocol::Mode::Debug, Protocol::StartAs::User);
    client->setActive(true);
    report(QStringLiteral("active %1").arg(client->isActive()));
    RemoteClient::destroy();
    return 0;
}

// A headless run writes the installation log where only the administrator may: it never asks for
// rights, and nothing is written.
int writeLogHeadless(const QString &path, const QString &key)
{
    auto core = std::make_unique<PackageManagerCore>(
        InstallerMarker, QList<OperationBlob>(), QString(), QStringLiteral("socket"), key,
        Protocol::Mode::Production, QHash<QString, QString>(), true);
    VerboseWriter writer;
    writer.setFileName(path);
    writer.appendLine(QStringLiteral("a line of the run"));
    VerboseWriterAdminOutput admin(core.get());
    try {
        report(QStringLiteral("written %1").arg(writer.flush(&admin)));
    } catch (const Error &error) {
        report(QStringLiteral("error %1").arg(error.messageText()));
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QStringList arguments = parseCommandLineArgs(argc, argv);
    if (const std::optional<int> served = runServerIfAsked(argc, argv, arguments))
        return *served;

    QCoreApplication app(argc, argv);
    const QString scenario = arguments.value(1);
    const QString key = readLine();
    if (scenario == QLatin1String("gain"))
        return gain(arguments.value(2), key);
    if (scenario == QLatin1String("refused") || scenario == QLatin1String("refused-fallback")
        || scenario == QLatin1String("refused-retry")) {
        // Retry asks pkexec again, as often as the message-box handler lets an automatic answer retry.
        const bool retry = scenario == QLatin1String("refused-retry");
        MessageBoxHandler::instance()->setAutomaticAnswer(QStringLiteral("AuthorizationError"),
                                                          retry ? QMessageBox::Retry : QMessageBox::Abort);
        auto core = std::make_unique<PackageManagerCore>(InstallerMarker, QList<OperationBlob>(), QString(),
                                                         arguments.value(2), key, Protocol::Mode::Production,
                                                         QHash<QString, QString>(), false);
        AdminRightsProvider::instance()->setAuthorizationFallbackDisabled(
            scenario != QLatin1String("refused-fallback"));
        try {
            core->gainAdminRights();
            report(QStringLiteral("gained"));
        } catch (const Error &error) {
            report(QStringLiteral("error %1").arg(error.messageText()));
        }
        return 0;
    }
    if (scenario == QLatin1String("debug-client"))
        return debugClient(arguments.value(2), key);
    if (scenario == QLatin1String("log-headless"))
        return writeLogHeadless(arguments.value(2), key);
    return 2;
}
