#include "remoteserverconnection.h"

#include "globals.h"
#include "remoteserverreply.h"

#include <QDataStream>
#include <QSettings>

#include <functional>
#include <utility>

// The helper's side of a settings file: each request is the same call on the connection's settings.

namespace Ombrix {

namespace {

using SettingsCall = std::function<void(RemoteServerReply &, QDataStream &, QSettings *)>;

// In the order the requests are compared.
const std::pair<const char *, SettingsCall> &settingsCall(int index)
{
    static const std::pair<const char *, SettingsCall> calls[] = {
        {"allKeys", [](RemoteServerReply &r, QDataStream &, QSettings *s) { r.send(s->allKeys()); }},
        {"beginGroup",
         [](RemoteServerReply &, QDataStream &in, QSettings *s) {
             s->beginGroup(readArgument<QString>(in));
         }},
        {"beginWriteArray",
         [](RemoteServerReply &, QDataStream &in, QSettings *s) {
             const QString prefix = readArgument<QString>(in);
             s->beginWriteArray(prefix, readArgument<qint32>(in));
         }},
        {"beginReadArray",
         [](RemoteServerReply &r, QDataStream &in, QSettings *s) {
             r.send(qint32(s->beginReadArray(readArgument<QString>(in))));
         }},
        {"childGroups", [](RemoteServerReply &r, QDataStream &, QSettings *s) { r.send(s->childGroups()); }},
        {"childKeys", [](RemoteServerReply &r, QDataStream &, QSettings *s) { r.send(s->childKeys()); }},
        {"clear", [](RemoteServerReply &, QDataStream &, QSettings *s) { s->clear(); }},
        {"contains",
         [](RemoteServerReply &r, QDataStream &in, QSettings *s) {
             r.send(s->contains(readArgument<QString>(in)));
         }},
        {"endArray", [](RemoteServerReply &, QDataStream &, QSettings *s) { s->endArray(); }},
        {"endGroup", [](RemoteServerReply &, QDataStream &, QSettings *s) { s->endGroup(); }},
        {"fallbacksEnabled",
         [](RemoteServerReply &r, QDataStream &, QSettings *s) { r.send(s->fallbacksEnabled()); }},
        {"fileName", [](RemoteServerReply &r, QDataStream &, QSettings *s) { r.send(s->fileName()); }},
        {"group", [](RemoteServerReply &r, QDataStream &, QSettings *s) { r.send(s->group()); }},
        {"isWritable", [](RemoteServerReply &r, QDataStream &, QSettings *s) { r.send(s->isWritable()); }},
        {"remove",
         [](RemoteServerReply &, QDataStream &in, QSettings *s) { s->remove(readArgument<QString>(in)); }},
        {"setArrayIndex",
         [](RemoteServerReply &, QDataStream &in, QSettings *s) {
             s->setArrayIndex(readArgument<qint32>(in));
         }},
        {"setFallbacksEnabled",
         [](RemoteServerReply &, QDataStream &in, QSettings *s) {
             s->setFallbacksEnabled(readArgument<bool>(in));
         }},
        {"status", [](RemoteServerReply &r, QDataStream &, QSettings *s) { r.send(qint32(s->status())); }},
        {"sync", [](RemoteServerReply &, QDataStream &, QSettings *s) { s->sync(); }},
        {"setValue",
         [](RemoteServerReply &, QDataStream &in, QSettings *s) {
             const QString key = readArgument<QString>(in);
             s->setValue(key, readArgument<QVariant>(in));
         }},
        {"value",
         [](RemoteServerReply &r, QDataStream &in, QSettings *s) {
             const QString key = readArgument<QString>(in);
             r.send(s->value(key, readArgument<QVariant>(in)));
         }},
        {"organizationName",
         [](RemoteServerReply &r, QDataStream &, QSettings *s) { r.send(s->organizationName()); }},
        {"applicationName",
         [](RemoteServerReply &r, QDataStream &, QSettings *s) { r.send(s->applicationName()); }},
        {nullptr, nullptr},
    };
    return calls[index];
}

} // namespace

void RemoteServerConnection::handleQSettings(RemoteServerReply &reply, const QString &command,
                                             QDataStream &stream, QSettings *settings)
{
    if (!settings)
        return;
    const QString prefix = QLatin1String(Protocol::QSettings) + QLatin1String("::");
    for (int index = 0; settingsCall(index).first; ++index) {
        const auto &call = settingsCall(index);
        if (command == prefix + QLatin1String(call.first)) {
            call.second(reply, stream, settings);
            return;
        }
    }
    if (!command.isEmpty())
        qCDebug(lcServer).noquote() << "Unknown QSettings command:"
                                    << QLatin1Char('"') + command + QLatin1Char('"');
}

} // namespace Ombrix
