#include "licenseoperation.h"

#include "fileutils.h"
#include "globals.h"

#include <QDir>
#include <QFile>
#include <QTextCodec>
#include <QTextStream>

namespace Ombrix {

LicenseOperation::LicenseOperation(OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("License"));
}

LicenseOperation::~LicenseOperation() = default;

void LicenseOperation::backup() { }

bool LicenseOperation::performOperation()
{
    const QVariantMap licenses = value(QStringLiteral("licenses")).toMap();
    if (licenses.isEmpty()) {
        setError(OperationError, tr("No license files found to copy."));
        return false;
    }
    OperationHost *const core = packageManager();
    if (!core) {
        setError(OperationError, tr("Needed installer object in %1 operation is empty.").arg(name()));
        return false;
    }

    const QString directory = QStringLiteral("%1%2%3").arg(core->value(QStringLiteral("TargetDir")),
                                                           QDir::separator(), QStringLiteral("Licenses"));
    QDir().mkpath(directory);
    setDefaultFilePermissions(directory, Executable);
    setArguments(QStringList(directory));

    for (auto it = licenses.cbegin(); it != licenses.cend(); ++it) {
        const QString path = directory + QLatin1Char('/') + it.key();
        QFile file(path);
        if (!isPlainPathSegment(it.key())
            || !file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            setError(OperationError,
                     tr("Can not write license file \"%1\".").arg(QDir::toNativeSeparators(path)));
            return false;
        }
        QTextStream stream(&file);
        stream.setCodec(QTextCodec::codecForName("UTF-8"));
        stream << it.value().toString();
        stream.flush();
        if (stream.status() != QTextStream::Ok || !file.flush()) {
            setError(OperationError,
                     tr("Can not write license file \"%1\".").arg(QDir::toNativeSeparators(path)));
            return false;
        }
    }
    return true;
}

bool LicenseOperation::undoOperation()
{
    const QVariantMap licenses = value(QStringLiteral("licenses")).toMap();
    if (licenses.isEmpty()) {
        qCWarning(lcInstallerInstallLog()) << "No license files found to delete.";
        return true;
    }

    // Without the recorded directory the names would be taken relative to the root directory.
    const QString directory = arguments().value(0);
    if (directory.isEmpty())
        return true;
    for (auto it = licenses.cbegin(); it != licenses.cend(); ++it) {
        if (isPlainPathSegment(it.key()))
            deleteFileNowOrLater(directory + QDir::separator() + it.key());
    }
    QDir().rmdir(directory);
    return true;
}

bool LicenseOperation::testOperation()
{
    return true;
}

} // namespace Ombrix
