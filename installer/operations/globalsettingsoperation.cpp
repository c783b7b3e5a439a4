/*
 * Writes one value into a settings store and takes it back on undo. Both directions open the store
 * through setup() from the same perform arguments, so undo reaches the entry that perform wrote.
 * Perform records "oldvalue" only after the write has succeeded, and undo decides from it between
 * restoring and removing.
 */
#include "globalsettingsoperation.h"

#include "qsettingswrapper.h"

namespace Ombrix {

namespace {

QString oldValueKey()
{
    return QStringLiteral("oldvalue");
}

} // namespace

GlobalSettingsOperation::GlobalSettingsOperation(OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("GlobalConfig"));
}

GlobalSettingsOperation::~GlobalSettingsOperation() = default;

void GlobalSettingsOperation::backup() { }

std::unique_ptr<QSettingsWrapper> GlobalSettingsOperation::setup(QString *key, QString *newValue)
{
    if (!checkArgumentCount(3, 5))
        return nullptr;
    // Key and value are counted from the end, as their index varies: for "SystemScope", "Org",
    // "App", "k", "v" the key is at(3), for three arguments at(1).
    const QStringList args = parsePerformOperationArguments();
    *key = args.at(args.count() - 2);
    *newValue = args.last();
    // While the privileged helper is active, it reads and writes the store.
    switch (args.count()) {
    case 3:
        return std::make_unique<QSettingsWrapper>(args.at(0), QSettings::NativeFormat);
    case 4:
        return std::make_unique<QSettingsWrapper>(args.at(0), args.at(1));
    default:
        break;
    }
    // The match is exact: any other first argument, even "systemscope", selects the user's
    // settings without an error.
    const QSettingsWrapper::Scope scope = args.at(0) == QLatin1String("SystemScope")
        ? QSettingsWrapper::SystemScope
        : QSettingsWrapper::UserScope;
    return std::make_unique<QSettingsWrapper>(scope, args.at(1), args.at(2));
}

bool GlobalSettingsOperation::performOperation()
{
    QString key;
    QString newValue;
    const std::unique_ptr<QSettingsWrapper> settings = setup(&key, &newValue);
    if (!settings)
        return false;
    if (!settings->isWritable()) {
        setError(OperationError, tr("Settings are not writable."));
        return false;
    }

    const QVariant oldValue = settings->value(key);
    settings->setValue(key, newValue);
    settings->sync();
    if (settings->status() != QSettings::NoError) {
        setError(OperationError, tr("Failed to write settings."));
        return false;
    }
    // A missing key reads as an invalid variant; clearing the entry keeps undo from restoring a
    // value left by an earlier perform.
    if (oldValue.isValid())
        setValue(oldValueKey(), oldValue);
    else
        clearValue(oldValueKey());
    return true;
}

bool GlobalSettingsOperation::undoOperation()
{
    if (!parseUndoOperationArguments().isEmpty())
        return true;

    QString key;
    QString newValue;
    const std::unique_ptr<QSettingsWrapper> settings = setup(&key, &newValue);
    if (!settings)
        return false;
    // A key removed since then reads as an empty string, so it counts as changed and stays
    // removed, unless the written value was itself empty.
    if (settings->value(key).toString() != newValue)
        return true;

    const QVariant oldValue = value(oldValueKey());
    if (oldValue.isNull())
        settings->remove(key);
    else
        settings->setValue(key, oldValue);
    return true;
}

bool GlobalSettingsOperation::testOperation()
{
    return true;
}

} // namespace Ombrix
