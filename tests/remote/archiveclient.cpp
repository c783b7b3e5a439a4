// An unprivileged run that extracts one archive through a privileged helper started by hand (debug
// mode), as the tests drive it. The key comes as the first line of standard input.
//
//   archiveclient <socket-path> <archive> <target>
// Prints "extracted 1" or "extracted 0" and the error text, and exits 0 when the run itself worked.
#include "errors.h"
#include "libarchivewrapper.h"
#include "remoteclient.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using namespace Ombrix;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
        return 2;
    QTextStream in(stdin);
    const QString key = in.readLine();

    RemoteClient *client = RemoteClient::instance();
    client->init(arguments.at(1), key, Protocol::Mode::Debug, Protocol::StartAs::User);
    client->setActive(true);
    QTextStream out(stdout);
    try {
        LibArchiveWrapper archive(arguments.at(2));
        if (!archive.open(QIODevice::ReadOnly)) {
            out << "cannot open " << archive.errorString() << '\n';
            return 1;
        }
        const bool extracted = archive.extract(arguments.at(3));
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
