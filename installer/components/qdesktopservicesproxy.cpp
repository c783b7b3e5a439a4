/*
 * Opens links, names standard locations and searches directories on behalf of scripts. openUrl
 * only tidies the text and leaves the decision to the static openSafeUrl, which C++ callers can
 * use directly. findFiles gathers paths recursively in plain C++ and then copies them into an
 * array of the script engine.
 */
#include "qdesktopservicesproxy.h"

#include "globals.h"
#include "scriptengine.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

#include <unistd.h>

namespace Ombrix {

namespace {

void collectFiles(const QString &directory, const QString &pattern, QStringList *files)
{
    // entryList returns bare names, so the directory is put in front, and a relative start path
    // gives relative results. A missing directory gives empty lists.
    const QDir dir(directory);
    const QStringList names = dir.entryList({pattern}, QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString &name : names)
        files->append(directory + QLatin1Char('/') + name);
    // Leaving out the dot entries and symbolic links keeps the recursion from going round in
    // circles.
    const QStringList subDirectories
        = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString &name : subDirectories)
        collectFiles(directory + QLatin1Char('/') + name, pattern, files);
}

} // namespace

QDesktopServicesProxy::QDesktopServicesProxy(ScriptEngine *engine)
    : m_engine(engine)
{ }

bool QDesktopServicesProxy::openUrl(const QString &url) const
{
    QString text = url;
    // Pairs of backslashes go first; the single replacement alone would turn each pair into two
    // slashes.
    text.replace(QLatin1String("\\\\"), QLatin1String("/"));
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // fromUserInput completes a bare host name to http, while a local path becomes a file URL,
    // which openSafeUrl refuses.
    return openSafeUrl(QUrl::fromUserInput(text));
}

bool QDesktopServicesProxy::openSafeUrl(const QUrl &target)
{
    // QUrl keeps the scheme in lower case, so "HTTP" passes as well.
    const QString scheme = target.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")
        && scheme != QLatin1String("mailto")) {
        qCWarning(lcInstallerInstallLog).noquote()
            << QStringLiteral("Refusing to open \"%1\": only http, https and mailto links are opened.")
                   .arg(target.toDisplayString());
        return false;
    }
    if (::geteuid() == 0) {
        qCWarning(lcInstallerInstallLog).noquote()
            << QStringLiteral("Refusing to open \"%1\" with administrator rights.")
                   .arg(target.toDisplayString());
        return false;
    }
    return QDesktopServices::openUrl(target);
}

QString QDesktopServicesProxy::displayName(int location) const
{
    return QStandardPaths::displayName(QStandardPaths::StandardLocation(location));
}

QString QDesktopServicesProxy::storageLocation(int location) const
{
    return QStandardPaths::writableLocation(QStandardPaths::StandardLocation(location));
}

QJSValue QDesktopServicesProxy::findFiles(const QString &path, const QString &pattern)
{
    QStringList files;
    collectFiles(path, pattern, &files);
    QJSValue result = m_engine->newArray(uint(files.size()));
    for (int i = 0; i < files.size(); ++i)
        result.setProperty(quint32(i), files.at(i));
    return result;
}

} // namespace Ombrix
