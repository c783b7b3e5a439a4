#ifndef OMBRIX_PERMISSIONSETTINGS_H
#define OMBRIX_PERMISSIONSETTINGS_H

#include <QSettings>

namespace Ombrix {

// Whether a settings key names a credential (a password, token or secret).
bool isCredentialKey(const QString &key);

// A QSettings that writes INI text in UTF-8 and, when destroyed, writes its file and lets group and
// others read it, unless the file holds credentials ("network.xml", or any key that names a
// password, token or secret): those are left readable by their owner alone. A file that already
// existed readable by its owner alone is never widened. Used on one thread; a failed
// permission change is not reported. Never throws.
class PermissionSettings : public QSettings
{
public:
    explicit PermissionSettings(const QString &organization, const QString &application = QString(),
                                QObject *parent = nullptr);
    PermissionSettings(Scope scope, const QString &organization, const QString &application = QString(),
                       QObject *parent = nullptr);
    PermissionSettings(Format format, Scope scope, const QString &organization,
                       const QString &application = QString(), QObject *parent = nullptr);
    PermissionSettings(const QString &fileName, Format format, QObject *parent = nullptr);
    ~PermissionSettings() override;

    // Whether the file's contents may be shown to other users.
    bool holdsCredentials() const;

private:
    void keepPrivateFile();

    bool m_private = false;
};

} // namespace Ombrix

#endif // OMBRIX_PERMISSIONSETTINGS_H
