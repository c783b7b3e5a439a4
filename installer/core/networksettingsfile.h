#ifndef OMBRIX_NETWORKSETTINGSFILE_H
#define OMBRIX_NETWORKSETTINGSFILE_H

#include <QString>

class QNetworkProxy;
class QXmlStreamReader;

namespace Ombrix {

class SecretStore;
class Settings;

// "network.xml" of a maintenance tool: the proxy mode, the FTP and HTTP proxies, the user's
// repositories and the metadata cache path. Passwords never go into the file: the writer hands them
// to the secret store, and the reader takes them from a Password element of an older file or from the
// store. Repository URLs are written without user info. Application thread; never throws.
class NetworkSettingsFile
{
public:
    // Replaces the file atomically with owner-only permissions; false, the old file kept, on failure.
    static bool write(const QString &fileName, const Settings &settings, SecretStore *store,
                      QString *errorString);
    // Fills settings from the file; a missing file changes nothing, a malformed one stops the reading
    // with a warning and keeps what was read before.
    static void read(const QString &fileName, Settings *settings, SecretStore *store);

private:
    static QNetworkProxy readProxy(QXmlStreamReader &reader);
    static void readRepositories(QXmlStreamReader &reader, Settings *settings, SecretStore *store);
};

} // namespace Ombrix

#endif // OMBRIX_NETWORKSETTINGSFILE_H
