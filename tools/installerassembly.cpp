#include "installerassembly.h"

#include "binarycontent.h"
#include "buildcanceller.h"
#include "errors.h"
#include "fileio.h"
#include "fileutils.h"
#include "qtpatch.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace OmbrixTools {

namespace {

// In the read-only data of the executable, where the assembly of a copy of this executable finds it.
const char scCreationTime[32] = OMBRIX_CREATION_TIME_MARKER;

const QString scTimeFormat = QStringLiteral("yyyy-MM-dd - HH:mm:ss");

// Copies the base executable into the open working file and replaces its creation-time text.
void writePatchedCopy(QTemporaryFile *working, const QString &baseExecutable)
{
    QFile base(baseExecutable);
    try {
        Ombrix::openForRead(&base);
        Ombrix::appendData(working, &base, base.size());
    } catch (const Ombrix::Error &error) {
        throw Ombrix::Error(QStringLiteral("Cannot copy %1 to %2: %3")
                                .arg(baseExecutable, working->fileName(), error.messageText()));
    }
    // A copy without the text is used as it is.
    QtPatch::patchBinaryFile(working, creationTimeText(),
                             QDateTime::currentDateTime().toString(scTimeFormat).toLatin1());
    working->seek(working->size());
}

void appendPackageCollections(Input *input)
{
    for (const PackageInfo &package : qAsConst(input->packages)) {
        qDebug() << "Creating resource archive for" << package.name;
        Ombrix::ResourceCollection collection(package.name.toUtf8());
        for (const QString &file : package.archiveFiles) {
            const QSharedPointer<Ombrix::Resource> resource(new Ombrix::Resource(file));
            qDebug().noquote()
                << QStringLiteral("Appending %1 (%2)").arg(file, Ombrix::humanReadableSize(resource->size()));
            collection.appendResource(resource);
        }
        input->collections.insertCollection(collection);
    }
}

// Replaces the output by the complete working file. The working file's name is only renamed, never
// opened again, and the rename replaces an old output in one step.
bool renameOver(QTemporaryFile *working, const QString &outputPath, QString *errorString)
{
    if (!working->flush()) {
        *errorString = working->errorString();
        return false;
    }
    if (::rename(QFile::encodeName(working->fileName()).constData(),
                 QFile::encodeName(outputPath).constData())
        != 0) {
        *errorString = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    working->setAutoRemove(false);
    return true;
}

} // namespace

QByteArray creationTimeText()
{
    // Read through a volatile pointer so that the compiler keeps the bytes in the data, where a patch
    // of this executable changes them, instead of folding the literal into the code.
    const volatile char *text = scCreationTime;
    QByteArray result(21, Qt::Uninitialized);
    for (int i = 0; i < 21; ++i)
        result[i] = text[i];
    return result;
}

int assemble(Input input, const BinaryCreatorArgs &args)
{
    const QFileInfo output(input.outputPath);
    QTemporaryFile working(output.absolutePath() + QLatin1String("/.") + output.fileName()
                           + QLatin1String(".XXXXXX"));
    if (!working.open()) {
        // The working file goes beside the output: without its directory, that directory is the cause.
        if (!QFileInfo(output.absolutePath()).isDir()) {
            throw Ombrix::Error(
                QStringLiteral("Cannot write the installer %1: the directory %2 does not exist.")
                    .arg(input.outputPath, output.absolutePath()));
        }
        throw Ombrix::Error(QStringLiteral("Cannot copy %1 to %2: %3")
                                .arg(input.baseExecutablePath, input.outputPath, working.errorString()));
    }
    writePatchedCopy(&working, input.baseExecutablePath);

    try {
        if (args.createMaintenanceTool) {
            createMTDatFile(working);
        } else {
            appendPackageCollections(&input);
            Ombrix::BinaryContent::writeBinaryContent(&working, {}, input.collections,
                                                      Ombrix::InstallerMarker, Ombrix::ExecutableCookie);
        }
    } catch (const Ombrix::Error &error) {
        qCritical("Error occurred while assembling the installer: %s", qPrintable(error.messageText()));
        return 1;
    }

    working.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
                           | QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup
                           | QFile::ReadOther | QFile::ExeOther);
    BuildCanceller::throwIfStopped();
    QString errorString;
    if (!renameOver(&working, input.outputPath, &errorString)) {
        qCritical("Cannot write installer to %s: %s", input.outputPath.toUtf8().constData(),
                  errorString.toUtf8().constData());
        return 1;
    }
    return 0;
}

void createMTDatFile(QFile &file)
{
    Ombrix::appendInt64(&file, 0);
    Ombrix::appendInt64(&file, 0);
    Ombrix::appendInt64(&file, 0);
    Ombrix::appendInt64(&file, 32);
    Ombrix::appendInt64(&file, Ombrix::UninstallerMarker);
    Ombrix::appendInt64(&file, qint64(Ombrix::ExecutableCookie));
}

} // namespace OmbrixTools
