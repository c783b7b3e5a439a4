/*
 * Turns the network part of the settings into an XML document and back. write() builds the whole
 * document in memory, passing passwords to the secret store on the way, and only then hands the
 * bytes to the file writer. read() walks the elements in stream order, gives the values it knows
 * to the settings as they come, and asks the store for a password the file lacks. Both directions
 * build the store keys from the same fields, so a change to a key on one side must be made on the
 * other.
 */
#include "networksettingsfile.h"

#include "globals.h"
#include "privatefilewriter.h"
#include "repository.h"
#include "secretstore.h"
#include "settings.h"
#include "xmlnesting.h"

#include <QFile>
#include <QNetworkProxy>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Ombrix {

namespace {

// The element names the XML node, while the scheme goes into the store key. For the FTP proxy they
// are "Ftp" and "ftp", and read() has to use the same lower-case scheme to find the password
// again.
void writeProxy(QXmlStreamWriter &writer, const QString &element, const QString &scheme,
                const QNetworkProxy &proxy, SecretStore *store)
{
    writer.writeStartElement(element);
    writer.writeTextElement(QStringLiteral("Host"), proxy.hostName());
    writer.writeTextElement(QStringLiteral("Port"), QString::number(proxy.port()));
    writer.writeTextElement(QStringLiteral("Username"), proxy.user());
    writer.writeEndElement();
    if (store && !proxy.password().isEmpty()) {
        store->writePassword(SecretStore::proxyKey(scheme, proxy.hostName(), proxy.port(), proxy.user()),
                             proxy.password());
    }
}

void writeRepository(QXmlStreamWriter &writer, const Repository &repository, SecretStore *store)
{
    const QUrl url = repository.url();
    // The repository's own fields win over the user info in its URL. With both fields empty and a
    // URL that carries the user "bob", "bob" is written as Username.
    const QString user = repository.username().isEmpty() ? url.userName() : repository.username();
    const QString password = repository.password().isEmpty() ? url.password() : repository.password();
    // The stripped URL is both the Host text and a part of the store key, so the reader, which
    // gets the stripped form, arrives at the same key.
    const QString plainUrl = url.adjusted(QUrl::RemoveUserInfo).toString();

    writer.writeStartElement(QStringLiteral("Repository"));
    writer.writeTextElement(QStringLiteral("Host"), plainUrl);
    writer.writeTextElement(QStringLiteral("Username"), user);
    writer.writeTextElement(QStringLiteral("Enabled"),
                            repository.isEnabled() ? QStringLiteral("1") : QStringLiteral("0"));
    writer.writeEndElement();
    if (store && !password.isEmpty())
        store->writePassword(SecretStore::repositoryKey(plainUrl, user), password);
}

} // namespace

bool NetworkSettingsFile::write(const QString &fileName, const Settings &settings, SecretStore *store,
                                QString *errorString)
{
    QByteArray content;
    QXmlStreamWriter writer(&content);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Network"));
    writer.writeTextElement(QStringLiteral("ProxyType"), QString::number(settings.proxyType()));
    writeProxy(writer, QStringLiteral("Ftp"), QStringLiteral("ftp"), settings.ftpProxy(), store);
    writeProxy(writer, QStringLiteral("Http"), QStringLiteral("http"), settings.httpProxy(), store);
    writer.writeStartElement(QStringLiteral("Repositories"));
    // A QSet has no fixed order, so the same repositories may be written in a different order
    // another time.
    const QSet<Repository> repositories = settings.userRepositories();
    for (const Repository &repository : repositories)
        writeRepository(writer, repository, store);
    writer.writeEndElement();
    writer.writeTextElement(QStringLiteral("LocalCachePath"), settings.localCachePath());
    writer.writeEndElement();
    writer.writeEndDocument();

    PrivateFileWriter file(fileName);
    // The steps stop at the first one that fails, so the error text below belongs to that step.
    if (file.prepare() && file.write(content) && file.commit())
        return true;
    if (errorString)
        *errorString = file.errorString();
    return false;
}

void NetworkSettingsFile::read(const QString &fileName, Settings *settings, SecretStore *store)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QString nestingError;
    if (!checkXmlNesting(&file, &nestingError)) {
        qCWarning(lcInstallerInstallLog).noquote() << nestingError;
        return;
    }

    QXmlStreamReader reader(&file);
    // atEnd() also turns true on a parse error, so malformed input ends this loop too.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement
            || reader.name() != QLatin1String("Network")) {
            continue;
        }
        // readNextStartElement() returns false at the end tag of the current element. Each branch
        // must therefore consume its child up to the child's end tag, by reading the text, looping
        // or skipping; otherwise the loop would descend into the child and stop too early.
        while (reader.readNextStartElement()) {
            const QStringRef name = reader.name();
            if (name == QLatin1String("Ftp") || name == QLatin1String("Http")) {
                // Worked out before readProxy() moves the reader on, because name only refers to
                // text held by the reader.
                const bool ftp = name == QLatin1String("Ftp");
                QNetworkProxy proxy = readProxy(reader);
                if (proxy.password().isEmpty() && !proxy.user().isEmpty() && store) {
                    proxy.setPassword(store->readPassword(
                        SecretStore::proxyKey(ftp ? QStringLiteral("ftp") : QStringLiteral("http"),
                                              proxy.hostName(), proxy.port(), proxy.user())));
                }
                if (ftp)
                    settings->setFtpProxy(proxy);
                else
                    settings->setHttpProxy(proxy);
            } else if (name == QLatin1String("Repositories")) {
                readRepositories(reader, settings, store);
            } else if (name == QLatin1String("ProxyType")) {
                // Only the three modes: any other number is no value of the type at all.
                const int type = reader.readElementText().toInt();
                // Text that is no number becomes 0 and goes through the same check; a number out
                // of range leaves the proxy mode as it was.
                if (type >= Settings::NoProxy && type <= Settings::UserDefinedProxy)
                    settings->setProxyType(Settings::ProxyType(type));
            } else if (name == QLatin1String("LocalCachePath")) {
                settings->setLocalCachePath(reader.readElementText());
            } else {
                reader.skipCurrentElement();
            }
        }
    }
    if (reader.hasError())
        qCWarning(lcInstallerInstallLog).noquote() << reader.errorString();
}

QNetworkProxy NetworkSettingsFile::readProxy(QXmlStreamReader &reader)
{
    // Both proxies are created with the HTTP type, as no type is read from the file. An absent
    // element leaves the default: empty host, user or password, port 0.
    QNetworkProxy proxy(QNetworkProxy::HttpProxy);
    while (reader.readNextStartElement()) {
        const QStringRef name = reader.name();
        if (name == QLatin1String("Host"))
            proxy.setHostName(reader.readElementText());
        else if (name == QLatin1String("Port"))
            proxy.setPort(quint16(reader.readElementText().toInt()));
        else if (name == QLatin1String("Username"))
            proxy.setUser(reader.readElementText());
        else if (name == QLatin1String("Password"))
            proxy.setPassword(reader.readElementText());
        else
            reader.skipCurrentElement();
    }
    return proxy;
}

void NetworkSettingsFile::readRepositories(QXmlStreamReader &reader, Settings *settings, SecretStore *store)
{
    // Collected first and handed over in one call after the loop, with equal entries falling
    // together. A parse error ends both loops, and what was collected until then is still handed
    // over.
    QSet<Repository> repositories;
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("Repository")) {
            reader.skipCurrentElement();
            continue;
        }
        Repository repository(QUrl(), false);
        // An entry without an Enabled element counts as enabled. With one, "1" enables, while "0"
        // or text that is no number disables.
        repository.setEnabled(true);
        while (reader.readNextStartElement()) {
            const QStringRef name = reader.name();
            if (name == QLatin1String("Host"))
                repository.setUrl(QUrl(reader.readElementText()));
            else if (name == QLatin1String("Username"))
                repository.setUsername(reader.readElementText());
            else if (name == QLatin1String("Password"))
                repository.setPassword(reader.readElementText());
            else if (name == QLatin1String("DisplayName"))
                repository.setDisplayName(reader.readElementText());
            else if (name == QLatin1String("Enabled"))
                repository.setEnabled(reader.readElementText().toInt() != 0);
            else
                reader.skipCurrentElement();
        }
        // Done after the inner loop, since the child elements may come in any order and the key
        // needs both the URL and the username.
        if (repository.password().isEmpty() && !repository.username().isEmpty() && store) {
            repository.setPassword(store->readPassword(SecretStore::repositoryKey(
                repository.url().adjusted(QUrl::RemoveUserInfo).toString(), repository.username())));
        }
        repositories.insert(repository);
    }
    settings->addUserRepositories(repositories);
}

} // namespace Ombrix
