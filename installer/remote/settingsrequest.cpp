/*
 * Turns five variants from the stream into a checked description of a settings file, then creates
 * the settings object from it. read() has to succeed before create() is used on a client's
 * request, because create() checks nothing itself.
 */
#include "settingsrequest.h"

#include "permissionsettings.h"
#include "remoteserverreply.h"

#include <QDataStream>
#include <QVariant>

namespace Ombrix {

namespace {

QString textOf(const QVariant &value, bool plainName, const char *what)
{
    // An invalid variant counts as an empty text. Other types are refused instead of converted, so
    // the number 5 does not become the name "5".
    if (value.isValid() && value.userType() != QMetaType::QString)
        throwInvalidArgument(what, value.toString());
    const QString text = value.toString();
    checkText(text, plainName, what);
    return text;
}

int numberOf(const QVariant &value, int first, int last, const char *what)
{
    bool isNumber = false;
    // Only a variant that holds an int is converted; the text "1" leaves isNumber false and is
    // refused.
    const int number = value.userType() == QMetaType::Int ? value.toInt(&isNumber) : 0;
    if (!isNumber || number < first || number > last)
        throwInvalidArgument(what, value.toString());
    return number;
}

} // namespace

SettingsRequest SettingsRequest::read(QDataStream &stream)
{
    // All five are read in stream order before the first content check.
    const QVariant application = readVariant(stream, "application name");
    const QVariant organization = readVariant(stream, "organization name");
    const QVariant scope = readVariant(stream, "scope");
    const QVariant format = readVariant(stream, "settings format");
    const QVariant fileName = readVariant(stream, "settings file name");
    SettingsRequest request;
    request.application = textOf(application, true, "application name");
    request.organization = textOf(organization, true, "organization name");
    request.scope = QSettings::Scope(numberOf(scope, QSettings::UserScope, QSettings::SystemScope, "scope"));
    request.format = QSettings::Format(
        numberOf(format, QSettings::NativeFormat, QSettings::IniFormat, "settings format"));
    request.fileName = textOf(fileName, false, "settings file name");
    return request;
}

std::unique_ptr<QSettings> SettingsRequest::create() const
{
    // With a file name only the format matters besides it; scope, organization and application are
    // left unused.
    if (fileName.isEmpty())
        return std::make_unique<PermissionSettings>(format, scope, organization, application);
    return std::make_unique<PermissionSettings>(fileName, format);
}

} // namespace Ombrix
