/*
 * Settles the permission bits of a settings file at the moment its object is destroyed. Each
 * constructor first notes through keepPrivateFile() whether the file was already closed to group
 * and others. The destructor then writes the file out and, unless that note is set, narrows or
 * widens it by what holdsCredentials() finds.
 */
#include "permissionsettings.h"

#include <QFile>
#include <QFileInfo>

namespace Ombrix {

bool isCredentialKey(const QString &key)
{
    static const char *const words[] = {"password", "passwd", "token", "secret"};
    for (const char *word : words) {
        // A substring in any case is enough, so "ProxyPassword" and "tokenizer" both count; a
        // needless match only keeps a file narrower.
        if (key.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

PermissionSettings::PermissionSettings(const QString &organization, const QString &application,
                                       QObject *parent)
    : QSettings(organization, application, parent)
{
    setIniCodec("UTF-8");
    keepPrivateFile();
}

PermissionSettings::PermissionSettings(Scope scope, const QString &organization, const QString &application,
                                       QObject *parent)
    : QSettings(scope, organization, application, parent)
{
    setIniCodec("UTF-8");
    keepPrivateFile();
}

PermissionSettings::PermissionSettings(Format format, Scope scope, const QString &organization,
                                       const QString &application, QObject *parent)
    : QSettings(format, scope, organization, application, parent)
{
    setIniCodec("UTF-8");
    keepPrivateFile();
}

PermissionSettings::PermissionSettings(const QString &fileName, Format format, QObject *parent)
    : QSettings(fileName, format, parent)
{
    setIniCodec("UTF-8");
    keepPrivateFile();
}

void PermissionSettings::keepPrivateFile()
{
    const QString name = fileName();
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // Mode 0600 shares no bit with the mask and counts as private, 0640 does not. A file that does
    // not exist yet leaves m_private false.
    m_private = !name.isEmpty() && QFileInfo::exists(name) && !(QFile::permissions(name) & others);
}

PermissionSettings::~PermissionSettings()
{
    const QString name = fileName();
    if (name.isEmpty())
        return;
    while (!group().isEmpty())
        endGroup(); // the credential check looks at every key of the file
    // Writing comes first: a new file must be on disk before its permissions can be changed, and
    // the base destructor would write it too late.
    sync();
    if (m_private || !QFileInfo::exists(name))
        return;
    const QFile::Permissions owner = QFile::permissions(name)
        & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser
           | QFile::ExeUser);
    // With credentials 0644 becomes 0600; without them only the two read bits are added, so 0640
    // becomes 0644.
    if (holdsCredentials())
        QFile::setPermissions(name, owner);
    else
        QFile::setPermissions(name, QFile::permissions(name) | QFile::ReadGroup | QFile::ReadOther);
}

bool PermissionSettings::holdsCredentials() const
{
    if (QFileInfo(fileName()).fileName() == QLatin1String("network.xml"))
        return true;
    const QStringList keys = allKeys();
    for (const QString &key : keys) {
        if (isCredentialKey(key))
            return true;
    }
    return false;
}

} // namespace Ombrix
