#ifndef OMBRIX_PACKAGEMANAGERPROXYFACTORY_H
#define OMBRIX_PACKAGEMANAGERPROXYFACTORY_H

#include "filedownloaderproxyfactory.h"
#include "settingssource.h"

#include <QList>
#include <QString>

namespace Ombrix {

// User name and password remembered for one proxy host and port; kept in memory only.
struct ProxyCredential
{
    QString host;
    QString user;
    QString password;
    int port = 0;
};

// The proxies of every download, from the proxy mode of the core's configuration (none, the
// system's, or the user's FTP and HTTP proxies), with the credentials remembered for the proxy's
// host and port. The core is seen as the source of its settings; not owned. One thread at a time;
// never throws.
class PackageManagerProxyFactory : public ZelUpdater::FileDownloaderProxyFactory
{
public:
    explicit PackageManagerProxyFactory(const SettingsSource *core);

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query = QNetworkProxyQuery()) override;
    PackageManagerProxyFactory *clone() const override;

    // Replaces the entry of the proxy's host and port, or appends one.
    void setProxyCredentials(const QNetworkProxy &proxy, const QString &user, const QString &password);
    QList<ProxyCredential> proxyCredentials() const { return m_proxyCredentials; }

private:
    void applyCredentials(QNetworkProxy *proxy) const;

    QList<ProxyCredential> m_proxyCredentials;
    const SettingsSource *const m_core;
};

} // namespace Ombrix

#endif // OMBRIX_PACKAGEMANAGERPROXYFACTORY_H
