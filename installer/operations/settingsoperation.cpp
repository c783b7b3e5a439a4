/*
 * Edits one key of an INI file through QSettingsWrapper and can take that edit back. Both
 * performOperation() and undoOperation() first run checkArguments() and then expand placeholders
 * in the path and the value, but not in the method or the key. The directory is made by a
 * temporary MkdirOperation, whose record of what it created is copied into this operation's
 * values; undo needs that record to remove the same directories. A failed write is reported only
 * after an explicit sync.
 */
#include "settingsoperation.h"

#include "globals.h"
#include "qsettingswrapper.h"
#include "updateoperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Ombrix {

namespace {

QString createdDirKey()
{
    return QStringLiteral("createddir");
}

QString absoluteDirectory(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

// Settings of the key as a list, when it has a value that reads as one.
bool readList(const QSettingsWrapper &settings, const QString &key, QStringList *list)
{
    // A single text also converts to a list, so a key holding "a" reads as a list of one entry. A
    // missing key gives an invalid variant and returns false, leaving the list alone.
    const QVariant value = settings.value(key);
    if (!value.isValid() || !value.canConvert<QStringList>())
        return false;
    *list = value.toStringList();
    return true;
}

} // namespace

SettingsOperation::SettingsOperation(OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("Settings"));
    // The arguments must arrive with their placeholders intact, since replaced() expands them anew
    // on each run.
    setRequiresUnreplacedVariables(true);
}

SettingsOperation::~SettingsOperation() = default;

void SettingsOperation::backup() { }

// Looks at the arguments as stored, before placeholders are expanded. All missing names are
// gathered first, so that one message can list them together.
bool SettingsOperation::checkArguments()
{
    const QString path = argumentKeyValue(QStringLiteral("path"));
    const QString method = argumentKeyValue(QStringLiteral("method"));
    const QString key = argumentKeyValue(QStringLiteral("key"));
    const QString newValue = argumentKeyValue(QStringLiteral("value"));

    QStringList missing;
    if (path.isEmpty())
        missing << QStringLiteral("path");
    if (method.isEmpty())
        missing << QStringLiteral("method");
    if (key.isEmpty())
        missing << QStringLiteral("key");
    // Only "remove" works without a value; "remove_array_value" needs one to know which entry to
    // take out.
    if (newValue.isEmpty() && method != QLatin1String("remove"))
        missing << QStringLiteral("value");
    const QString allArguments = arguments().join(QLatin1String("; "));
    if (!missing.isEmpty()) {
        setError(InvalidArguments,
                 tr("Missing argument(s) \"%1\" calling %2 with arguments \"%3\".")
                     .arg(missing.join(QLatin1String("; ")), name(), allArguments));
        return false;
    }
    static const QStringList methods
        = {QStringLiteral("set"), QStringLiteral("remove"), QStringLiteral("add_array_value"),
           QStringLiteral("remove_array_value")};
    if (!methods.contains(method)) {
        setError(InvalidArguments,
                 tr("Current method argument calling \"%1\" with arguments \"%2\" is not "
                    "supported. Please use set, remove, add_array_value, or remove_array_value.")
                     .arg(name(), allArguments));
        return false;
    }
    return true;
}

// Without a host the text is returned as it is.
QString SettingsOperation::replaced(const QString &text) const
{
    const OperationHost *core = packageManager();
    return core ? core->replaceVariables(text) : text;
}

bool SettingsOperation::performOperation()
{
    if (!checkArguments())
        return false;
    const QString path = replaced(argumentKeyValue(QStringLiteral("path")));
    const QString method = argumentKeyValue(QStringLiteral("method"));
    const QString key = argumentKeyValue(QStringLiteral("key"));
    const QString newValue = replaced(argumentKeyValue(QStringLiteral("value")));

    ZelUpdater::MkdirOperation mkdir;
    mkdir.setArguments(QStringList(absoluteDirectory(path)));
    // backup() comes before the directory is made.
    mkdir.backup();
    if (!mkdir.performOperation()) {
        setError(mkdir.error(), mkdir.errorString());
        return false;
    }
    // Copied because the temporary operation ends with this method, while removeEmptyFile() needs
    // the record at undo.
    setValue(createdDirKey(), mkdir.value(createdDirKey()));

    // While the privileged helper is active, it writes the file.
    QSettingsWrapper settings(path, QSettings::IniFormat);
    QStringList list;
    if (method == QLatin1String("set")) {
        settings.setValue(key, newValue);
    } else if (method == QLatin1String("remove")) {
        settings.remove(key);
    } else if (method == QLatin1String("add_array_value")) {
        // With "a" stored, adding "b" writes the list "a", "b"; with nothing stored, "b" is
        // written as a plain value.
        if (readList(settings, key, &list))
            settings.setValue(key, list << newValue);
        else
            settings.setValue(key, newValue);
    } else if (readList(settings, key, &list)) {
        // Takes out the first match only; a value that is not in the list changes nothing.
        list.removeOne(newValue);
        settings.setValue(key, list);
    } else {
        settings.remove(key);
    }
    // A value that did not reach the disk (a full disk, a read-only file) is a failed step.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        setError(OperationError,
                 tr("Cannot write settings file \"%1\".").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

bool SettingsOperation::undoOperation()
{
    if (!checkArguments())
        return false;
    const QString method = argumentKeyValue(QStringLiteral("method"));
    // Covers both "remove" and "remove_array_value": nothing is put back for them, and undo counts
    // as done.
    if (method.startsWith(QLatin1String("remove")))
        return true;

    QString path = replaced(argumentKeyValue(QStringLiteral("path")));
    const QString key = argumentKeyValue(QStringLiteral("key"));
    const QString newValue = replaced(argumentKeyValue(QStringLiteral("value")));
    // Follows a directory that has moved since the operation ran, when the host knows the old path
    // under a name ending in "_OLD".
    variableReplacement(&path);

    bool empty = false;
    {
        // The inner block destroys the settings object before the file is deleted, so it cannot
        // write to the path afterwards.
        QSettingsWrapper settings(path, QSettings::IniFormat);
        QStringList list;
        if (method == QLatin1String("add_array_value") && readList(settings, key, &list)) {
            list.removeOne(newValue);
            // An emptied list removes its key, so that the file can count as having no keys.
            if (list.isEmpty())
                settings.remove(key);
            else
                settings.setValue(key, list);
        } else {
            settings.remove(key);
        }
        settings.sync();
        empty = settings.allKeys().isEmpty();
    }
    if (empty)
        removeEmptyFile(path);
    return true;
}

// Deletes the file and the directories created for it; a directory that existed before stays.
void SettingsOperation::removeEmptyFile(const QString &path)
{
    QFile file(path);
    if (file.exists() && !file.remove())
        qCWarning(lcInstallerInstallLog) << "Cannot remove file" << path << ":" << file.errorString();

    // An empty record means performOperation() created no directory, so there is none to remove.
    const QString createdDir = value(createdDirKey()).toString();
    if (createdDir.isEmpty())
        return;
    ZelUpdater::MkdirOperation mkdir(packageManager());
    mkdir.setArguments(QStringList(absoluteDirectory(path)));
    // Gives the fresh operation the record its own performOperation() would have left, which its
    // undo works from. A failure is only logged, as undo still succeeds.
    mkdir.setValue(createdDirKey(), createdDir);
    if (!mkdir.undoOperation())
        qCWarning(lcInstallerInstallLog).noquote() << mkdir.errorString();
}

bool SettingsOperation::testOperation()
{
    return true;
}

} // namespace Ombrix
