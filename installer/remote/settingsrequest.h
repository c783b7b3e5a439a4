#ifndef OMBRIX_SETTINGSREQUEST_H
#define OMBRIX_SETTINGSREQUEST_H

#include <QSettings>
#include <QString>

#include <memory>

class QDataStream;

namespace Ombrix {

// The arguments of a client's "Create" of settings on the privileged helper, checked before any of
// them reaches QSettings: the native or INI format, the user or system scope, organization and
// application names without NUL or path separators, a file name without NUL. A name with a NUL
// would name a lock file that can never be taken. A value type; read() throws Ombrix::Error naming
// the first argument refused.
struct SettingsRequest
{
    QString application;
    QString organization;
    QSettings::Scope scope = QSettings::UserScope;
    QSettings::Format format = QSettings::NativeFormat;
    QString fileName; // empty: the file of the organization and application in the scope

    static SettingsRequest read(QDataStream &stream);
    // The settings the request names, writing their file as the helper does.
    std::unique_ptr<QSettings> create() const;
};

} // namespace Ombrix

#endif // OMBRIX_SETTINGSREQUEST_H
