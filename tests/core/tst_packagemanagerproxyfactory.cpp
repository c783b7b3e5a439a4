/*
 * Checks which proxy PackageManagerProxyFactory returns for a network query and which credentials
 * it attaches. The factory works on a PackageManagerCore, whose settings choose between no proxy,
 * the system's proxy and user-defined ones. Credentials are stored separately by host and port and
 * are added when the chosen proxy matches both. The last test follows the stored credentials
 * through clones, including the one the core hands out.
 */
#include "packagemanagercore.h"
#include "packagemanagerproxyfactory.h"
#include "settings.h"

#include <QNetworkProxy>
#include <QtTest>

using namespace Ombrix;

class tst_PackageManagerProxyFactory : public QObject
{
    Q_OBJECT

private slots:
    void queryProxy_data();
    void queryProxy();
    void credentials();
    void clone();
};

void tst_PackageManagerProxyFactory::queryProxy_data()
{
    // Proxy types and modes travel as int because QTest requires the streamed value to have the
    // column's exact type; that is why the rows cast their enum values.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("url"); // empty: a socket query
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");

    const int userDefined = Settings::UserDefinedProxy;
    QTest::newRow("user-defined http")
        << userDefined << "http://repo.example/x" << int(QNetworkProxy::HttpProxy) << "http.example" << 3128
        << "webuser";
    // An https address uses the proxy configured for http, including its credentials.
    QTest::newRow("user-defined https")
        << userDefined << "https://repo.example/x" << int(QNetworkProxy::HttpProxy) << "http.example" << 3128
        << "webuser";
    QTest::newRow("user-defined ftp") << userDefined << "ftp://repo.example/x"
                                      << int(QNetworkProxy::HttpProxy) << "ftp.example" << 2121 << "";
    // A file address and a query without a URL fit neither the http nor the ftp setting, so the
    // answer is DefaultProxy with no host.
    QTest::newRow("user-defined file")
        << userDefined << "file:///srv/repo" << int(QNetworkProxy::DefaultProxy) << "" << 0 << "";
    QTest::newRow("user-defined socket query")
        << userDefined << "" << int(QNetworkProxy::DefaultProxy) << "" << 0 << "";
    QTest::newRow("no proxy") << int(Settings::NoProxy) << "http://repo.example/x"
                              << int(QNetworkProxy::NoProxy) << "" << 0 << "";
    QTest::newRow("system, from the environment")
        << int(Settings::SystemProxy) << "http://repo.example/x" << int(QNetworkProxy::HttpProxy)
        << "system.example" << 8080 << "sysuser";
}

void tst_PackageManagerProxyFactory::queryProxy()
{
    QFETCH(int, mode);
    QFETCH(QString, url);
    QFETCH(int, type);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, user);

    // The system row reads its proxy from http_proxy. A no_proxy inherited from the caller's
    // environment could exempt the host, so it is removed.
    qputenv("http_proxy", "http://system.example:8080");
    qunsetenv("no_proxy");
    PackageManagerCore core;
    core.settings().setProxyType(Settings::ProxyType(mode));
    core.settings().setHttpProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "http.example", 3128));
    core.settings().setFtpProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "ftp.example", 2121));

    PackageManagerProxyFactory factory(&core);
    factory.setProxyCredentials(QNetworkProxy(QNetworkProxy::HttpProxy, "http.example", 3128), "webuser",
                                "w");
    factory.setProxyCredentials(QNetworkProxy(QNetworkProxy::HttpProxy, "system.example", 8080), "sysuser",
                                "s");
    // The ftp proxy listens on 2121, but these credentials are for port 21. The ftp row therefore
    // expects an empty user, which shows that a matching host alone is not enough.
    factory.setProxyCredentials(QNetworkProxy(QNetworkProxy::HttpProxy, "ftp.example", 21), "wrongport", "x");

    // With a port and a tag, QNetworkProxyQuery describes a listening socket and carries no URL,
    // so there is no scheme to choose a proxy by.
    const QNetworkProxyQuery query
        = url.isEmpty() ? QNetworkProxyQuery(80, QString()) : QNetworkProxyQuery(QUrl(url));
    const QList<QNetworkProxy> proxies = factory.queryProxy(query);
    QCOMPARE(proxies.size(), 1);
    QCOMPARE(int(proxies.first().type()), type);
    QCOMPARE(proxies.first().hostName(), host);
    QCOMPARE(int(proxies.first().port()), port);
    QCOMPARE(proxies.first().user(), user);
    qunsetenv("http_proxy");
}

void tst_PackageManagerProxyFactory::credentials()
{
    PackageManagerCore core;
    PackageManagerProxyFactory factory(&core);
    const QNetworkProxy proxy(QNetworkProxy::HttpProxy, "proxy.example", 3128);
    factory.setProxyCredentials(proxy, "first", "1");
    // The same host and port replace the earlier entry in its place, so "second" sits at index 0;
    // port 8080 on the same host gets an entry of its own.
    factory.setProxyCredentials(proxy, "second", "2");
    factory.setProxyCredentials(QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.example", 8080), "other", "3");
    const QList<ProxyCredential> credentials = factory.proxyCredentials();
    QCOMPARE(credentials.size(), 2);
    QCOMPARE(credentials.at(0).user, QString("second"));
    QCOMPARE(credentials.at(0).password, QString("2"));
    QCOMPARE(credentials.at(1).port, 8080);
}

void tst_PackageManagerProxyFactory::clone()
{
    PackageManagerCore core;
    core.settings().setProxyType(Settings::UserDefinedProxy);
    core.settings().setHttpProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.example", 3128));
    PackageManagerProxyFactory factory(&core);
    // clone() returns a raw pointer that the caller owns. This copy is taken before the
    // credentials are set and must not see them later, so the credentials are copied and not
    // shared.
    const std::unique_ptr<PackageManagerProxyFactory> before(factory.clone());
    factory.setProxyCredentials(QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.example", 3128), "u", "p");
    const std::unique_ptr<PackageManagerProxyFactory> after(factory.clone());

    const QNetworkProxyQuery query(QUrl("http://repo.example/"));
    QCOMPARE(before->queryProxy(query).first().user(), QString());
    QCOMPARE(after->queryProxy(query).first().password(), QString("p"));

    // The core hands out clones of the factory it was given.
    core.setProxyFactory(after->clone());
    // The core gets a clone of its own because after still owns its object; the factory it returns
    // belongs to the caller in turn.
    const std::unique_ptr<PackageManagerProxyFactory> handedOut(core.proxyFactory());
    QCOMPARE(handedOut->queryProxy(query).first().user(), QString("u"));
}

QTEST_GUILESS_MAIN(tst_PackageManagerProxyFactory)
#include "tst_packagemanagerproxyfactory.moc"
