/*
 * Maps a command name to a call on a QSettings object and runs it. handleQSettings() walks a
 * constant table in order; the entry whose name matches reads its arguments from the stream, makes
 * the call and sends the result if there is one. Entries without a result send nothing, so the
 * reply object answers with the default reply when it is destroyed. Group and array calls change
 * the state of the settings object, so the outcome of a later request can depend on the ones
 * before it.
 */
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
    // Built once, on the first call. The entry with the null name ends the search, so new entries
    // go before it.
    static const std::pair<const char *, SettingsCall> calls[] = {
        {Protocol::QSettingsAllKeys,
         [](RemoteServerReply &r, QDataStream &, QSettings *s) { r.send(s->allKeys()); }},
        {Protocol::QSettingsBeginGroup,
         [](RemoteServerReply &, QDataStream &in, QSettings *s) {
             s->beginGroup(readArgument<QString>(in));
         }},
        {Protocol::QSettingsBeginWriteArray,
         [](RemoteServerReply &, QDataStream &in, QSettings *s) {
             // The prefix is read in a statement of its own because C++ does not fix the order in
             // which function arguments are evaluated, and the size comes second in the stream.
             const QString prefix = readArgument<QString>(in);
             s->beginWriteArray(prefix, readArgument<qint32>(in));
         }},
        {Protocol::QSettingsBeginReadArray,
         [](RemoteServerReply &r, QDataStream &in, QSettings *s) {
             // The cast keeps the answer four bytes wide in the stream.
             r.send(qint32(s->beginReadArray(readArgument<QString>(in))));
         }},
        {Protocol::QSettingsChildGroups,
         [](RemoteServerReply &r, QDataStream &, QSettings *s) { r.send(s->childGroups()); }},
        {Protocol::QSettingsChildKeys,
         [](RemoteServerReply &r, QDataStream &, QSettings *s) { r.send(s->childKeys()); }},
        {Protocol::QSettingsClear, [](RemoteServerReply &, QDataStream &, QSettings *s) { s->clear(); }},
        {Protocol::QSettingsContains,
         [](RemoteServerReply &r, QDataStream &in, QSettings *s) {
             r.send(s->contains(readArgument<QString>(in)));
         }},
        {Protocol::QSettingsEndArray,
         [](RemoteServerReply &, QDataStream &, QSettings *s) { s->endArray(); }},
        {Protocol::QSettingsEndGroup,
         [](RemoteServerReply &, QDataStream &, QSettings *s) { s->endGroup(); }},
        {Protocol::QSettingsFallbacksEnabled,
         [](RemoteServerReply &r, QDataStream &, QSettings *s) { r.send(s->fallbacksEnabled()); }},
        {Protocol::QSettingsFileName,
         [](RemoteServerReply &r, QDataStream &, QSettings *s) { r.send(s->fileName()); }},
        {Protocol::QSettingsGroup,
         [](RemoteServerReply &r, QDataStream &, QSettings *s) { r.send(s->group()); }},
        {Protocol::QSettingsIsWritable,
         [](RemoteServerReply &r, QDataStream &, QSettings *s) { r.send(s->isWritable()); }},
        {Protocol::QSettingsRemove,
         [](RemoteServerReply &, QDataStream &in, QSettings *s) { s->remove(readArgument<QString>(in)); }},
        {Protocol::QSettingsSetArrayIndex,
         [](RemoteServerReply &, QDataStream &in, QSettings *s) {
             s->setArrayIndex(readArgument<qint32>(in));
         }},
        {Protocol::QSettingsSetFallbacksEnabled,
         [](RemoteServerReply &, QDataStream &in, QSettings *s) {
             s->setFallbacksEnabled(readArgument<bool>(in));
         }},
        {Protocol::QSettingsStatus,
         [](RemoteServerReply &r, QDataStream &, QSettings *s) { r.send(qint32(s->status())); }},
        {Protocol::QSettingsSync, [](RemoteServerReply &, QDataStream &, QSettings *s) { s->sync(); }},
        {Protocol::QSettingsSetValue,
         [](RemoteServerReply &, QDataStream &in, QSettings *s) {
             const QString key = readArgument<QString>(in);
             // readVariant() throws before setValue() runs, so a refused value leaves the settings
             // as they were.
             s->setValue(key, readVariant(in, "value"));
         }},
        {Protocol::QSettingsValue,
         [](RemoteServerReply &r, QDataStream &in, QSettings *s) {
             // The key comes first in the stream. The default value is read before the lookup, so
             // a malformed one refuses the request even when the key exists.
             const QString key = readArgument<QString>(in);
             r.send(s->value(key, readVariant(in, "default value")));
         }},
        {Protocol::QSettingsOrganizationName,
         [](RemoteServerReply &r, QDataStream &, QSettings *s) { r.send(s->organizationName()); }},
        {Protocol::QSettingsApplicationName,
         [](RemoteServerReply &r, QDataStream &, QSettings *s) { r.send(s->applicationName()); }},
        {nullptr, nullptr},
    };
    // The index is not checked here; the caller has to stop at the null name.
    return calls[index];
}

} // namespace

void RemoteServerConnection::handleQSettings(RemoteServerReply &reply, const QString &command,
                                             QDataStream &stream, QSettings *settings)
{
    // The table's entries use the pointer without a check, so without settings no entry runs and
    // no argument is read.
    if (!settings)
        return;
    for (int index = 0; settingsCall(index).first; ++index) {
        const auto &call = settingsCall(index);
        if (command == QLatin1String(call.first)) {
            // An exception from a checked reader passes through to the caller with nothing sent
            // yet, which leaves room for an error reply.
            call.second(reply, stream, settings);
            return;
        }
    }
    // An empty command ends here without a log line. noquote() keeps the stream from adding its
    // own quotes and escapes to the ones written here.
    if (!command.isEmpty())
        qCDebug(lcServer).noquote() << "Unknown QSettings command:"
                                    << QLatin1Char('"') + command + QLatin1Char('"');
}

} // namespace Ombrix
