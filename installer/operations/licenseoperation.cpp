#include "licenseoperation.h"

#include "fileutils.h"
#include "globals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QTextStream>

namespace Ombrix {

namespace {

// Whether the file at path holds exactly the text as perform writes it (UTF-8).
bool holdsText(const QString &path, const QString &text)
{
    const QByteArray expected = text.toUtf8();
    QFile file(path);
    if (file.size() != expected.size() || !file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll() == expected;
}

} // namespace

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
        const QString text = it.value().toString();
        if (!isPlainPathSegment(it.key())) {
            setError(OperationError,
                     tr("Can not write license file \"%1\".").arg(QDir::toNativeSeparators(path)));
            return false;
        }
        // All components write into one directory: a file there that holds another text belongs to
        // another component (or the user), whose undo would lose it when this one took its place.
        if (QFileInfo(path).isFile()) {
            if (holdsText(path, text))
                continue;
            setError(OperationError,
                     tr("Can not write license file \"%1\": it holds another license text.")
                         .arg(QDir::toNativeSeparators(path)));
            return false;
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            setError(OperationError,
                     tr("Can not write license file \"%1\".").arg(QDir::toNativeSeparators(path)));
            return false;
        }
        QTextStream stream(&file);
        stream.setCodec(QTextCodec::codecForName("UTF-8"));
        stream << text;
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
    // A file that holds another text is not this operation's: another component wrote it.
    for (auto it = licenses.cbegin(); it != licenses.cend(); ++it) {
        const QString path = directory + QDir::separator() + it.key();
        if (isPlainPathSegment(it.key()) && holdsText(path, it.value().toString()))
            deleteFileNowOrLater(path);
    }
    QDir().rmdir(directory);
    return true;
}

bool LicenseOperation::testOperation()
{
    return true;
}

} // namespace Ombrix
