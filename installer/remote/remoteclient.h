#ifndef OMBRIX_REMOTECLIENT_H
#define OMBRIX_REMOTECLIENT_H

#include "protocol.h"

#include <QString>

#include <functional>

namespace Ombrix {

class RemoteClientPrivate;

// The process-wide client of the privileged helper: knows where the helper listens, the run's key
// and the mode, switches helper mode on and off ("active"), starts a production helper the first
// time it is switched on (through pkexec, the key on the helper's standard input), keeps it alive and
// asks it to shut down when the client is destroyed. Owns its private part. Called from the
// application thread; remote objects on any thread read the active flag, path and key. Never throws.
class RemoteClient
{
    Q_DISABLE_COPY(RemoteClient)

public:
    static RemoteClient *instance();
    // Deletes the instance (a helper it started is shut down); the next instance() makes a new one.
    static void destroy();
    // Whether an instance exists and is active; makes no instance. Cheap enough for every file call.
    static bool isHelperActive();

    // Shows a critical box of the helper's ("AuthorizationError" when the helper cannot be started,
    // "AdminRightsError" when pkexec fails): identifier, title, text, QMessageBox::StandardButtons and
    // the default button; returns the button the user chose. The layer that can show boxes sets it
    // (the package manager core does, through its message box handler, so scripts can answer).
    using AuthorizationQuestion = std::function<int(const QString &identifier, const QString &title,
                                                    const QString &text, int buttons, int defaultButton)>;
    static void setAuthorizationQuestion(const AuthorizationQuestion &question);
    // Asks through the question set; -1 when none is set.
    static int askAuthorization(const QString &identifier, const QString &title, const QString &text,
                                int buttons, int defaultButton);

    // In production mode the socket lives in a fresh directory of mode 0700 that only this user may
    // enter; socketName then names the socket inside it.
    void init(const QString &socketName, const QString &key, Protocol::Mode mode, Protocol::StartAs startAs);
    // Stops a helper this client started and starts over with a fresh, uninitialised private part.
    void shutdown();

    QString socketName() const;
    QString authorizationKey() const;
    QString socketPathName(const QString &socketName) const;
    // The user the helper must run as before it is given the key, or -1 when any user will do (debug).
    qint64 expectedServerUserId() const;

    bool isActive() const;
    void setActive(bool active);
    void setAuthorizationFallbackDisabled(bool disabled);

private:
    RemoteClient();
    ~RemoteClient();

    RemoteClientPrivate *d_ptr;
    friend class RemoteClientPrivate;
};

} // namespace Ombrix

#endif // OMBRIX_REMOTECLIENT_H
