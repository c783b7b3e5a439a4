/*
 * Chooses the proxies for a network request by the mode in the core's settings and fills in the
 * remembered user name and password. The settings are asked for on each query, not kept here.
 * Credentials are found by host and port alone, whichever mode the proxy came from.
 */
#include "packagemanagerproxyfactory.h"

#include "settings.h"

#include <QNetworkProxy>

namespace Ombrix {

PackageManagerProxyFactory::PackageManagerProxyFactory(const SettingsSource *core)
    : m_core(core)
{ }

PackageManagerProxyFactory *PackageManagerProxyFactory::clone() const
{
    // The copy shares the core, which must outlive both, but has its own credential list: later
    // changes to one do not reach the other.
    auto *factory = new PackageManagerProxyFactory(m_core);
    factory->m_proxyCredentials = m_proxyCredentials;
    return factory;
}

QList<QNetworkProxy> PackageManagerProxyFactory::queryProxy(const QNetworkProxyQuery &query)
{
    const Settings &settings = m_core->settings();
    switch (settings.proxyType()) {
    case Settings::NoProxy:
        return {QNetworkProxy(QNetworkProxy::NoProxy)};
    case Settings::SystemProxy: {
        QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(query);
        for (QNetworkProxy &proxy : proxies)
            applyCredentials(&proxy);
        return proxies;
    }
    default:
        break;
    }

    // Only URL requests have a scheme to choose by; other queries get the application's default
    // proxy, as do URLs that are neither FTP nor HTTP(S).
    if (query.queryType() != QNetworkProxyQuery::UrlRequest)
        return {QNetworkProxy(QNetworkProxy::DefaultProxy)};

    const QString scheme = query.url().scheme();
    QNetworkProxy proxy(QNetworkProxy::DefaultProxy);
    if (scheme == QLatin1String("ftp"))
        proxy = settings.ftpProxy();
    else if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        proxy = settings.httpProxy();
    applyCredentials(&proxy);
    return {proxy};
}

void PackageManagerProxyFactory::setProxyCredentials(const QNetworkProxy &proxy, const QString &user,
                                                     const QString &password)
{
    // Keeps one entry per host and port, so applyCredentials() may stop at the first match.
    for (ProxyCredential &credential : m_proxyCredentials) {
        if (credential.host == proxy.hostName() && credential.port == proxy.port()) {
            credential.user = user;
            credential.password = password;
            return;
        }
    }
    m_proxyCredentials.append({proxy.hostName(), user, password, proxy.port()});
}

void PackageManagerProxyFactory::applyCredentials(QNetworkProxy *proxy) const
{
    for (const ProxyCredential &credential : m_proxyCredentials) {
        if (credential.host == proxy->hostName() && credential.port == proxy->port()) {
            proxy->setUser(credential.user);
            proxy->setPassword(credential.password);
            return;
        }
    }
}

} // namespace Ombrix
