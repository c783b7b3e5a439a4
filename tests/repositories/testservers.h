#ifndef OMBRIX_TESTSERVERS_H
#define OMBRIX_TESTSERVERS_H

#include "testhelpers.h"

#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

// Servers for the download tests, each on 127.0.0.1 only, started by the test and stopped by its
// process id when the object goes away.

// Tests of other folders name the fixture server's script themselves.
#ifndef OMBRIX_FIXTURE_SERVER_SCRIPT
#define OMBRIX_FIXTURE_SERVER_SCRIPT OMBRIX_TEST_SOURCE_DIR "/data/fixtureserver.py"
#endif

// The bytes that the fixture server sends for /data/<size>.
inline QByteArray patternBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) % 251);
    return bytes;
}

// data/fixtureserver.py: redirects, loops, error statuses, stalls, basic authentication, a request log.
class FixtureServer
{
public:
    // Extra arguments: "--root DIR" to serve files, "--cert C --key K" for TLS.
    bool start(const QStringList &arguments = QStringList(), bool tls = false)
    {
        m_tls = tls;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("python3"),
                        QStringList {QStringLiteral(OMBRIX_FIXTURE_SERVER_SCRIPT)} + arguments);
        if (!m_process.waitForStarted(30000))
            return false;
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(30000))
                return false;
        }
        m_port = m_process.readLine().trimmed().toInt();
        return m_port > 0;
    }

    ~FixtureServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(30000);
        }
    }

    int port() const { return m_port; }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
                        .arg(m_port)
                        .arg(path));
    }

private:
    QProcess m_process;
    int m_port = 0;
    bool m_tls = false;
};

// A plain nginx with its own prefix: files below root(), Range with 206/416, and basic authentication
// (user "user", password "secret") below /private/.
class NginxServer
{
public:
    bool start()
    {
        if (!m_dir.isValid() || !QDir(m_dir.path()).mkpath(QStringLiteral("www/private")))
            return false;
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost))
            return false;
        m_port = probe.serverPort();
        probe.close();

        const QString dir = m_dir.path();
        const QString config
            = QStringLiteral(
                  "user root;\nmaster_process off;\nworker_processes 1;\nerror_log %1/error.log;\n"
                  "events { worker_connections 64; }\n"
                  "http {\n access_log %1/access.log;\n client_body_temp_path %1/tmp;\n proxy_temp_path "
                  "%1/tmp;\n"
                  " fastcgi_temp_path %1/tmp;\n uwsgi_temp_path %1/tmp;\n scgi_temp_path %1/tmp;\n"
                  " server {\n  listen 127.0.0.1:%2;\n  root %1/www;\n"
                  "  location /private/ { auth_basic \"Nginx\"; auth_basic_user_file %1/htpasswd; }\n }\n}\n")
                  .arg(dir)
                  .arg(m_port);
        if (!writeFixture(dir + QStringLiteral("/nginx.conf"), config.toUtf8())
            || !writeFixture(dir + QStringLiteral("/htpasswd"), "user:{PLAIN}secret\n")) {
            return false;
        }
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(QStringLiteral("nginx"),
                        {QStringLiteral("-p"), dir, QStringLiteral("-c"), dir + QStringLiteral("/nginx.conf"),
                         QStringLiteral("-g"), QStringLiteral("daemon off; pid %1/nginx.pid;").arg(dir)});
        if (!m_process.waitForStarted(30000))
            return false;
        for (int attempt = 0; attempt < 300 && m_process.state() == QProcess::Running; ++attempt) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, quint16(m_port));
            if (socket.waitForConnected(1000))
                return true;
            m_process.waitForFinished(20); // gives nginx time to bind without a bare sleep
        }
        return false;
    }

    ~NginxServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(30000);
        }
    }

    QString root() const { return m_dir.path() + QStringLiteral("/www"); }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};

// Makes a self-signed certificate for 127.0.0.1 and its key in dir with openssl.
inline bool makeSelfSignedCertificate(const QString &dir, QString *certificate, QString *key)
{
    *certificate = dir + QStringLiteral("/cert.pem");
    *key = dir + QStringLiteral("/key.pem");
    QProcess openssl;
    openssl.setStandardOutputFile(QProcess::nullDevice());
    openssl.setStandardErrorFile(QProcess::nullDevice());
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                   QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                   QStringLiteral("-keyout"), *key, QStringLiteral("-out"), *certificate});
    return openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit
        && openssl.exitCode() == 0;
}

#endif // OMBRIX_TESTSERVERS_H
