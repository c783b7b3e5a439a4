#ifndef OMBRIX_ADMINRIGHTSPROVIDER_H
#define OMBRIX_ADMINRIGHTSPROVIDER_H

#include "protocol.h"

#include <QIODevice>
#include <QString>

#include <memory>

namespace Ombrix {

// The core's access to administrator rights: whether the process has them, and the privileged-helper
// client that lends them. One process-wide instance (instance()), replaceable with setInstance() so
// that a test double can be plugged in. The default is RemoteAdminRights, the real helper client.
// Application thread; never throws.
class AdminRightsProvider
{
public:
    virtual ~AdminRightsProvider();

    // Prepares the helper client without starting a helper.
    virtual void init(const QString &socketName, const QString &key, Protocol::Mode mode,
                      Protocol::StartAs startAs)
        = 0;
    virtual void setAuthorizationFallbackDisabled(bool disabled) = 0;
    // True starts the helper when it is not running; the client becomes active only when it runs.
    virtual void setActive(bool active) = 0;
    virtual bool isActive() const = 0;
    // Whether the process itself runs as the administrator.
    virtual bool hasAdminRights() const = 0;
    // Ends the client; a helper it started is asked to shut down.
    virtual void shutdown() = 0;
    // Opens a file through the helper's file access while the client is active, else locally with
    // the process's own rights. Never follows a symbolic link at fileName. Null when the file
    // cannot be opened; the caller owns the open device.
    virtual std::unique_ptr<QIODevice> openFile(const QString &fileName, QIODevice::OpenMode mode);

    static AdminRightsProvider *instance();
    // Takes ownership; a null provider restores the built-in default.
    static void setInstance(std::unique_ptr<AdminRightsProvider> provider);
};

// The privileged-helper client (RemoteClient) and the process's own rights (its real user id).
class RemoteAdminRights : public AdminRightsProvider
{
public:
    void init(const QString &socketName, const QString &key, Protocol::Mode mode,
              Protocol::StartAs startAs) override;
    void setAuthorizationFallbackDisabled(bool disabled) override;
    void setActive(bool active) override;
    bool isActive() const override;
    bool hasAdminRights() const override;
    // Destroys the client, which shuts down a helper it started.
    void shutdown() override;
};

// An in-process stand-in for tests: rights as configured (by default those of the process's real
// user id) and a helper that "starts" only when canElevate is set.
class InProcessAdminRights : public AdminRightsProvider
{
public:
    InProcessAdminRights();

    void init(const QString &socketName, const QString &key, Protocol::Mode mode,
              Protocol::StartAs startAs) override;
    void setAuthorizationFallbackDisabled(bool disabled) override;
    void setActive(bool active) override;
    bool isActive() const override;
    bool hasAdminRights() const override;
    void shutdown() override;

    void setHasAdminRights(bool admin) { m_hasAdminRights = admin; }
    void setCanElevate(bool canElevate) { m_canElevate = canElevate; }
    bool isInitialized() const { return m_initialized; }
    QString socketName() const { return m_socketName; }
    bool authorizationFallbackDisabled() const { return m_fallbackDisabled; }
    int shutdownCount() const { return m_shutdownCount; }

private:
    QString m_socketName;
    bool m_hasAdminRights;
    bool m_canElevate = false;
    bool m_active = false;
    bool m_initialized = false;
    bool m_fallbackDisabled = false;
    int m_shutdownCount = 0;
};

} // namespace Ombrix

#endif // OMBRIX_ADMINRIGHTSPROVIDER_H
