#include "globalsettingsoperation.h"

#include <QSettings>

namespace Ombrix {

namespace {

QString oldValueKey()
{
    return QStringLiteral("oldvalue");
}

} // namespace

GlobalSettingsOperation::GlobalSettingsOperation(PackageManagerCore *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("GlobalConfig"));
}

GlobalSettingsOperation::~GlobalSettingsOperation() = default;

void GlobalSettingsOperation::backup() { }

std::unique_ptr<QSettings> GlobalSettingsOperation::setup(QString *key, QString *newValue)
{
    if (!checkArgumentCount(3, 5))
        return nullptr;
    const QStringList args = parsePerformOperationArguments();
    *key = args.at(args.count() - 2);
    *newValue = args.last();
    // The privileged helper is not routed here yet: the store is written by this process.
    switch (args.count()) {
    case 3:
        return std::make_unique<QSettings>(args.at(0), QSettings::NativeFormat);
    case 4:
        return std::make_unique<QSettings>(args.at(0), args.at(1));
    default:
        break;
    }
    const QSettings::Scope scope
        = args.at(0) == QLatin1String("SystemScope") ? QSettings::SystemScope : QSettings::UserScope;
    return std::make_unique<QSettings>(scope, args.at(1), args.at(2));
}

bool GlobalSettingsOperation::performOperation()
{
    QString key;
    QString newValue;
    const std::unique_ptr<QSettings> settings = setup(&key, &newValue);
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
    const std::unique_ptr<QSettings> settings = setup(&key, &newValue);
    if (!settings)
        return false;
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
