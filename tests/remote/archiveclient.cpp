// An unprivileged run that extracts one archive through the privileged helper, as the tests drive it:
// with --start-server it is the helper itself (the same road as the executable's); otherwise a client
// of a helper started by hand (debug) or of one it starts through pkexec (production). The key comes
// as the first line of standard input.
//
//   archiveclient debug|production <socket> <archive> <target>
// Prints "extracted 1" or "extracted 0" and the error text, and exits 0 when the run itself worked.
#include "errors.h"
#include "libarchivewrapper.h"
#include "remoteclient.h"
#include "serverentry.h"
#include "utils.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace Ombrix;

int main(int argc, char *argv[])
{
    const QStringList arguments = parseCommandLineArgs(argc, argv);
    if (const std::optional<int> served = runServerIfAsked(argc, argv, arguments))
        return *served;

    QCoreApplication app(argc, argv);
    if (arguments.size() != 5)
        return 2;
    QTextStream in(stdin);
    const QString key = in.readLine();

    RemoteClient *client = RemoteClient::instance();
    const bool production = arguments.at(1) == QLatin1String("production");
    client->init(arguments.at(2), key, production ? Protocol::Mode::Production : Protocol::Mode::Debug,
                 production ? Protocol::StartAs::SuperUser : Protocol::StartAs::User);
    client->setActive(true);
    QTextStream out(stdout);
    if (!client->isActive()) {
        out << "no helper\n";
        return 1;
    }
    try {
        LibArchiveWrapper archive(arguments.at(3));
        if (!archive.open(QIODevice::ReadOnly)) {
            out << "cannot open " << archive.errorString() << '\n';
            return 1;
        }
        const bool extracted = archive.extract(arguments.at(4));
        out << "extracted " << int(extracted) << '\n';
        if (!extracted)
            out << archive.errorString() << '\n';
    } catch (const Error &error) {
        out << "error " << error.messageText() << '\n';
    }
    out.flush();
    RemoteClient::destroy();
    return 0;
}
