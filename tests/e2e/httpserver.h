#ifndef OMBRIX_HTTPSERVER_H
#define OMBRIX_HTTPSERVER_H

#include <QProcess>
#include <QRegularExpression>
#include <QString>

// A plain HTTP server for one directory on 127.0.0.1 (Python's http.server on a free port), started
// by the test and stopped when destroyed. It says its port and nothing more: no one reads its output
// while a test runs, and a server that logged every request would stop once the pipe was full.
class HttpServer
{
public:
    explicit HttpServer(const QString &directory)
    {
        static const char script[] = "import functools, http.server, sys\n"
                                     "class Quiet(http.server.SimpleHTTPRequestHandler):\n"
                                     "    def log_message(self, *arguments): pass\n"
                                     "handler = functools.partial(Quiet, directory=sys.argv[1])\n"
                                     "server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)\n"
                                     "print('port', server.server_address[1], flush=True)\n"
                                     "server.serve_forever()\n";
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral("python3"),
                        {QStringLiteral("-u"), QStringLiteral("-c"), QLatin1String(script), directory});
        static const QRegularExpression portPattern(QStringLiteral("port (\\d+)"));
        QByteArray output;
        // A loaded machine can take many seconds to start the interpreter; the wait ends as soon as it
        // speaks.
        while (m_process.waitForReadyRead(60000)) {
            output += m_process.readAll();
            const QRegularExpressionMatch match = portPattern.match(QString::fromLatin1(output));
            if (match.hasMatch()) {
                m_port = match.captured(1).toInt();
                break;
            }
        }
    }
    ~HttpServer()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    HttpServer(const HttpServer &) = delete;
    HttpServer &operator=(const HttpServer &) = delete;

    bool isRunning() const { return m_port > 0; }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

private:
    QProcess m_process;
    int m_port = 0;
};

#endif // OMBRIX_HTTPSERVER_H
