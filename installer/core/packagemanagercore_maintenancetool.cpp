// Writing the maintenance tool, its data file and "installer.dat" into the target directory. Every
// file is written as "<name>.new" created exclusively beside its final name, checked, given its
// permissions, and renamed over the old file only when complete, so an interrupted run leaves the
// old tool working.

#include "errors.h"
#include "fileio.h"
#include "fileutils.h"
#include "globals.h"
#include "interruptionpoint.h"
#include "packagemanagercore_p.h"
#include "progresscoordinator.h"
#include "roadcommit.h"
#include "savedoperationwriter.h"
#include "scopedadminrights.h"
#include "selfrestarter.h"
#include "systemcalls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Ombrix {

namespace {

QString newName(const QString &fileName)
{
    return fileName + QLatin1String(".new");
}

// Creates "<name>.new" afresh: a stale file or a planted link of that name is removed, not followed.
void openNewFile(QFile *file)
{
    if (pathExists(file->fileName())) {
        QFile stale(file->fileName());
        if (!stale.remove()) {
            throw Error(QCoreApplication::translate("Ombrix::PackageManagerCorePrivate",
                                                    "Cannot remove data file \"%1\": %2")
                            .arg(file->fileName(), stale.errorString()));
        }
    }
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        throw Error(
            QCoreApplication::translate("Ombrix::PackageManagerCorePrivate", "Cannot create \"%1\": %2")
                .arg(file->fileName(), file->errorString()));
    }
}

void finishNewFile(QFile *file, DefaultFilePermissions permissions)
{
    if (!file->flush() || file->error() != QFileDevice::NoError) {
        throw Error(
            QCoreApplication::translate("Ombrix::PackageManagerCorePrivate", "Cannot write \"%1\": %2")
                .arg(file->fileName(), file->errorString()));
    }
    file->close();
    if (!setDefaultFilePermissions(file->fileName(), permissions)) {
        throw Error(QCoreApplication::translate("Ombrix::PackageManagerCorePrivate",
                                                "Cannot set the permissions of \"%1\".")
                        .arg(file->fileName()));
    }
}

// Replaces target by source in one step; the old target stays until then.
void renameOver(const QString &source, const QString &target)
{
    if (Ombrix::SystemCalls::rename(QFile::encodeName(source).constData(),
                                    QFile::encodeName(target).constData())
        != 0) {
        throw Error(QCoreApplication::translate("Ombrix::PackageManagerCorePrivate",
                                                "Cannot rename \"%1\" to \"%2\": %3")
                        .arg(source, target, QString::fromLocal8Bit(std::strerror(errno))));
    }
}

void writeMarkerStub(const QString &directory)
{
    const QString target = directory + QLatin1String("/installer.dat");
    QFile stub(newName(target));
    openNewFile(&stub);
    appendInt64(&stub, 0);
    appendInt64(&stub, 0);
    appendInt64(&stub, 0);
    appendInt64(&stub, 32);
    appendInt64(&stub, UninstallerMarker);
    appendInt64(&stub, qint64(ExecutableCookie));
    finishNewFile(&stub, NonExecutable);
    renameOver(stub.fileName(), target);
}

QSet<QString> existingFiles(const QStringList &files)
{
    QSet<QString> existing;
    for (const QString &file : files) {
        if (QFileInfo::exists(file))
            existing.insert(file);
    }
    return existing;
}

// After a failed write nothing half-written stays, nor a file this write added: a tool that was
// there keeps its old files, and an installation that failed leaves none.
void discardUnfinishedFiles(const QStringList &files, const QSet<QString> &existedBefore)
{
    for (const QString &file : files) {
        QFile::remove(newName(file));
        if (!existedBefore.contains(file))
            QFile::remove(file);
    }
}

} // namespace

// What writing the maintenance tool adds to the target before its commit, while the old files are
// still there, so that the space check can refuse a disk that cannot hold it before anything is
// written: a replacement binary; for an installer the tool (the executable part of its own binary)
// and the data file (the resources its layout names), or its whole binary where the layout cannot
// be read; for a maintenance run the data file written anew, as large as the one there now, or the
// whole tool where the tool carries its data itself. Never throws.
quint64 PackageManagerCorePrivate::maintenanceToolSpace() const
{
    if (m_disableWriteMaintenanceTool || isOfflineGenerator() || m_completeUninstall)
        return 0;
    quint64 bytes = 0;
    const QString replacement = replaceVariables(m_ombrixBaseBinaryUnreplaced);
    const bool replaced = !replacement.isEmpty() && QFileInfo(replacement).isFile();
    if (replaced)
        bytes += quint64(QFileInfo(replacement).size());
    if (!isInstaller()) {
        const QFileInfo dataFile(toolFiles().dataFile());
        // Without a data file the tool carries its data itself and is written whole.
        return bytes + quint64(dataFile.isFile() ? dataFile.size() : QFileInfo(maintenanceToolName()).size());
    }
    QFile executable(installerBinaryPath());
    if (!executable.open(QIODevice::ReadOnly))
        return bytes + quint64(QFileInfo(executable.fileName()).size());
    try {
        const BinaryLayout layout = BinaryContent::binaryLayout(&executable, ExecutableCookie);
        if (!replaced)
            bytes += quint64(layout.payloadStart);
        for (const Range<qint64> &range : layout.metaResourceRanges)
            bytes += quint64(range.length());
        return bytes;
    } catch (const Error &) {
        return bytes + quint64(executable.size());
    }
}

void PackageManagerCorePrivate::writeMaintenanceToolBinary(QFile *const input, qint64 size,
                                                           bool writeBinaryLayout)
{
    const QString target = newName(maintenanceToolName());
    qCDebug(lcInstallerInstallLog()) << "Writing maintenance tool:" << target;
    ProgressCoordinator::instance()->emitLabelAndDetailTextChanged(tr("Writing maintenance tool."));

    if (!input->seek(0))
        throw Error(tr("Failed to seek in file %1: %2").arg(input->fileName(), input->errorString()));
    if (writeBinaryLayout)
        writeMarkerStub(QFileInfo(target).absolutePath());

    QFile out(target);
    openNewFile(&out);
    appendData(&out, input, size);
    finishNewFile(&out, Executable);
    qCDebug(lcInstallerInstallLog()) << "Wrote permissions for maintenance tool.";
}

void PackageManagerCorePrivate::writeMaintenanceToolBinaryData(QFileDevice *output, QFile *const input,
                                                               const QList<Operation *> &performed,
                                                               const BinaryLayout &layout)
{
    const qint64 start = output->pos();
    QVector<Range<qint64>> metaRanges = layout.metaResourceRanges;
    QVector<Range<qint64>> written;

    const QString replacement = q_ptr->value(QStringLiteral("DefaultResourceReplacement"));
    if (!replacement.isEmpty()) {
        QFile file(replacement);
        if (file.open(QIODevice::ReadOnly)) {
            written.append(Range<qint64>::fromStartAndLength(output->pos(), file.size()));
            appendData(output, &file, file.size());
            if (!metaRanges.isEmpty())
                metaRanges.removeFirst();
            file.close();
            file.remove();
            q_ptr->setValue(QStringLiteral("DefaultResourceReplacement"), QString());
        } else {
            qCWarning(lcInstallerInstallLog())
                << "Cannot replace default resource with" << QDir::toNativeSeparators(replacement);
        }
    }
    for (const Range<qint64> &range : qAsConst(metaRanges)) {
        if (!input->seek(range.start()))
            throw Error(tr("Failed to seek in file %1: %2").arg(input->fileName(), input->errorString()));
        written.append(Range<qint64>::fromStartAndLength(output->pos(), range.length()));
        appendData(output, input, range.length());
    }

    const qint64 operationsStart = output->pos();
    appendInt64(output, performed.count());
    ZelUpdater::SavedOperationWriter writer;
    for (Operation *operation : performed) {
        appendString(output, operation->name());
        appendString(output, writer.text(*operation));
        QCoreApplication::processEvents();
    }
    appendInt64(output, performed.count());
    const qint64 operationsEnd = output->pos();

    appendInt64(output, 0); // no collections
    const qint64 indexStart = output->pos();
    appendInt64(output, 0);
    appendInt64(output, 0);

    appendInt64Range(output, Range<qint64>::fromStartAndLength(indexStart - start, 16));
    for (const Range<qint64> &range : qAsConst(written))
        appendInt64Range(output, Range<qint64>::fromStartAndLength(range.start() - start, range.length()));
    appendInt64Range(
        output, Range<qint64>::fromStartAndLength(operationsStart - start, operationsEnd - operationsStart));
    appendInt64(output, layout.metaResourceRanges.count());
    appendInt64(output, output->pos() - start + 24);
    appendInt64(output, UninstallerMarker);
}

void PackageManagerCorePrivate::writeMaintenanceTool(QList<Operation *> operations)
{
    if (m_disableWriteMaintenanceTool) {
        qCDebug(lcInstallerInstallLog()) << "Maintenance tool writing disabled.";
        return;
    }
    // Every file the writer may leave in the target directory, each also as its "<name>.new".
    const MaintenanceToolFiles tool = toolFiles();
    const QStringList files = tool.writtenFiles();
    const QSet<QString> existedBefore = existingFiles(files);
    try {
        ScopedAdminRights rights(q_ptr, !directoryWritable(targetDir()));
        writeMaintenanceToolFiles(operations);
    } catch (const Error &error) {
        // Once the journal is down the commit happened; it is finished rather than undone.
        if (QFileInfo::exists(MaintenanceToolFiles::commitJournal(maintenanceToolName())))
            RoadCommit::recover(maintenanceToolName(), tool.commitFiles());
        else
            discardUnfinishedFiles(files, existedBefore);
        if (m_status != PackageManagerCore::Canceled)
            setStatus(PackageManagerCore::Failure);
        m_needToWriteMaintenanceTool = false;
        throw Error(error.messageText());
    }
    m_performedOperationsOld += m_performedOperationsCurrentSession;
    m_performedOperationsCurrentSession.clear();
    m_performedComponents.clear();
    m_componentsInRun.clear();
    m_needToWriteMaintenanceTool = false;
}

bool PackageManagerCorePrivate::writeReplacementBinary(const QString &replacement)
{
    if (replacement.isEmpty())
        return false;
    if (!QFileInfo::exists(replacement)) {
        qCWarning(lcInstallerInstallLog()).noquote()
            << "The current maintenance tool could not be updated." << replacement
            << "does not exist. Please fix the \"setOmbrixBaseBinary(<temp_installer_base_binary_path>)\" "
               "call "
               "in your script.";
        return false;
    }
    bool written = false;
    qCDebug(lcInstallerInstallLog()) << "Got a replacement installer base binary:" << replacement;
    try {
        QFile input(replacement);
        openForRead(&input);
        writeMaintenanceToolBinary(&input, input.size(), true);
        qCDebug(lcInstallerInstallLog()) << "Wrote the binary with the new replacement.";
        written = true;
    } catch (const Error &error) {
        qCWarning(lcInstallerInstallLog()).noquote() << error.messageText();
    }
    QFile file(replacement);
    if (file.remove()) {
        qCDebug(lcInstallerInstallLog())
            << "Removed installer base binary" << replacement << "after updating the maintenance tool.";
    } else {
        qCDebug(lcInstallerInstallLog()) << "Cannot remove installer base binary" << replacement
                                         << "after updating the maintenance tool:" << file.errorString();
    }
    m_ombrixBaseBinaryUnreplaced.clear();
    return written;
}

void PackageManagerCorePrivate::writeMaintenanceToolFiles(QList<Operation *> operations)
{
    bool newBinaryWritten = writeReplacementBinary(replaceVariables(m_ombrixBaseBinaryUnreplaced));

    QFile input;
    BinaryLayout layout;
    bool haveLayout = false;
    if (!isInstaller()) {
        try {
            input.setFileName(datFileName());
            openForRead(&input);
            layout = BinaryContent::binaryLayout(&input, DataFileCookie);
            haveLayout = true;
        } catch (const Error &) {
            input.close();
        }
    } else if (QFileInfo::exists(datFileName())) {
        qCWarning(lcInstallerInstallLog())
            << "Found binary data file" << datFileName()
            << "but deliberately not used. Running as installer requires to read "
               "the resources from the application binary.";
    }
    if (!haveLayout) {
        input.setFileName(installerBinaryPath());
        openForRead(&input);
        layout = BinaryContent::binaryLayout(&input, ExecutableCookie);
        if (!newBinaryWritten) {
            writeMaintenanceToolBinary(&input, layout.payloadStart, true);
            newBinaryWritten = true;
        }
    }

    operations = sortOperationsBasedOnComponentDependencies(operations);
    q_ptr->setValue(QStringLiteral("installedOperationAreSorted"), QStringLiteral("true"));

    const MaintenanceToolFiles files = toolFiles();
    const QString dataFile = files.dataFile();
    bool dataFileWritten = false;
    try {
        QFile out(newName(dataFile));
        openNewFile(&out);
        writeMaintenanceToolBinaryData(&out, &input, operations, layout);
        appendInt64(&out, qint64(DataFileCookie));
        finishNewFile(&out, NonExecutable);
        dataFileWritten = true;
    } catch (const Error &error) {
        qCWarning(lcInstallerInstallLog()).noquote() << error.messageText();
        QFile::remove(newName(dataFile));
        writeSelfContainedTool(&input, operations, layout, newBinaryWritten);
        newBinaryWritten = true;
    }
    input.close();

    QFile::remove(newName(m_localPackageHub->fileName()));
    if (!m_localPackageHub->stageToDisk())
        throw Error(m_localPackageHub->errorString());
    interruptionPoint("maintenance-tool");
    writeMaintenanceConfigFiles();

    // The tool, its data and the record change together or not at all.
    // Named as the recovery names them: a journal's line for any other name would be passed over.
    RoadCommit commit(files.tool());
    if (dataFileWritten)
        commit.addFile(dataFile);
    commit.addFile(files.record());
    if (newBinaryWritten)
        commit.addFile(files.tool());
    // A data file beside a tool that carries its data itself would be read first at the next start:
    // it goes with the commit, so that a kill never leaves it beside the new tool.
    if (!dataFileWritten)
        commit.removeFile(dataFile);
    else if (const QString configured = QDir::cleanPath(QFileInfo(datFileName()).absoluteFilePath());
             configured != dataFile)
        commit.removeFile(configured);
    // Once committed, what the road journaled is the installation's own.
    if (!isInstaller())
        commit.removeFile(MaintenanceToolFiles::roadJournal(files.tool()));
    // The last moment a cancel takes a road back: once the journal is down the road runs to its end.
    if (m_roadPhase == PackageManagerCore::RoadPhase::Running) {
        if (m_status == PackageManagerCore::Canceled)
            throw Error(tr("Installation canceled by user"));
        m_roadPhase = PackageManagerCore::RoadPhase::Committed;
    }
    commit.commit();
    // Written: the end of the run has nothing left to write, and may have no rights to.
    m_localPackageHub->setStagedCommitted();

    const bool restart = statusCanceledOrFailed() ? false : m_needsHardRestart;
    qCDebug(lcInstallerInstallLog()) << "Maintenance tool hard restart:" << (restart ? "true." : "false.");
    if (newBinaryWritten) {
        if (!isInstaller())
            SelfRestarter::setRestartOnQuit(restart);
    } else if (restart) {
        SelfRestarter::setRestartOnQuit(true);
    }
}

void PackageManagerCorePrivate::writeSelfContainedTool(QFile *input, const QList<Operation *> &operations,
                                                       const BinaryLayout &layout, bool newBinaryWritten)
{
    if (!newBinaryWritten) {
        QFile executable(isInstaller() ? installerBinaryPath() : maintenanceToolName());
        openForRead(&executable);
        const BinaryLayout own = BinaryContent::binaryLayout(&executable, ExecutableCookie);
        writeMaintenanceToolBinary(&executable, own.payloadStart, false);
    }
    QFile out(newName(maintenanceToolName()));
    openForAppend(&out);
    if (!out.seek(out.size()))
        throw Error(tr("Failed to seek in file %1: %2").arg(out.fileName(), out.errorString()));
    writeMaintenanceToolBinaryData(&out, input, operations, layout);
    appendInt64(&out, qint64(ExecutableCookie));
    finishNewFile(&out, Executable);
}

} // namespace Ombrix
