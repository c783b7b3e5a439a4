#ifndef OMBRIX_QDESKTOPSERVICESPROXY_H
#define OMBRIX_QDESKTOPSERVICESPROXY_H

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QUrl>

namespace Ombrix {

class ScriptEngine;

// The script object "QDesktopServices": opens web and mail links, names the standard locations and
// finds files. Scripts come from repositories and installs often run as root, so openUrl opens only
// http, https and mailto links and nothing at all with administrator rights. Owned by the script
// engine; used on its thread; never throws.
class QDesktopServicesProxy : public QObject
{
    Q_OBJECT

public:
    explicit QDesktopServicesProxy(ScriptEngine *engine);

    // The rule for every link the program opens: only http, https and mailto, never as root. Logs
    // what it refuses.
    static bool openSafeUrl(const QUrl &url);

public slots:
    bool openUrl(const QString &url) const;
    QString displayName(int location) const;
    QString storageLocation(int location) const;
    // The files matching the wildcard pattern below path, each directory's files before those of
    // its sub-directories; symbolic links are not followed.
    QJSValue findFiles(const QString &path, const QString &pattern);

private:
    ScriptEngine *const m_engine;
};

} // namespace Ombrix

#endif // OMBRIX_QDESKTOPSERVICESPROXY_H
