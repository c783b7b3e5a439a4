/*
 * Tests for the root user and runs a program through pkexec, telling the user about failures.
 * execute() blocks while the program starts, reads its input and ends, then passes its output or
 * the process error to printError(). That function picks a dialog or standard output by the kind
 * of application object.
 */
#include "adminauthorization.h"

#include "globals.h"
#include "remoteclient.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>

#include <cstdio>

#include <unistd.h>

namespace Ombrix {

namespace {

const int StartTimeout = 30000;

QString textUpToNul(const QByteArray &output)
{
    // Output of "denied", a NUL and more bytes gives "denied"; without a NUL all of it is kept.
    const int nul = output.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? output : output.left(nul));
}

} // namespace

bool AdminAuthorization::hasAdminRights()
{
    return ::getuid() == 0;
}

bool AdminAuthorization::execute(QWidget *parent, const QString &program, const QStringList &arguments,
                                 const QByteArray &input)
{
    qCDebug(lcServer) << "Fallback:" << program;

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("/usr/bin/pkexec"), QStringList(program) + arguments, QIODevice::ReadWrite);
    if (process.waitForStarted(StartTimeout)) {
        if (!input.isEmpty())
            process.write(input);
        // Gives the program its end of input once the pending bytes are written; one that reads to
        // the end would otherwise block, and the wait below has no time limit.
        process.closeWriteChannel();
        if (process.waitForFinished(-1)) {
            if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
                return true;
            printError(parent, textUpToNul(process.readAll()));
            return false;
        }
    }
    // Reported before kill(), which may change the error text. A process still running is then
    // ended, so that it does not outlive this call.
    printError(parent, process.errorString());
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(StartTimeout);
    }
    return false;
}

void printError(QWidget *parent, const QString &message)
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // Through the core's message box handler where there is one, so that a scripted or
        // unattended graphical run can answer it.
        const QString title = QObject::tr("Error acquiring admin rights");
        if (RemoteClient::askAuthorization(QStringLiteral("AdminRightsError"), title, message,
                                           QMessageBox::Ok, QMessageBox::Ok)
            < 0) {
            QMessageBox::critical(parent, title, message);
        }
        return;
    }
    std::fputs(message.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace Ombrix
