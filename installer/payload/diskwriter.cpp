#include "diskwriter.h"

#include "errors.h"
#include "fileguard.h"
#include "globals.h"
#include "libarchivearchive.h"
#include "targetworkingdirectory.h"

#include <QCoreApplication>
#include <QDebug>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace Ombrix {

namespace {

// relativePaths: members are written relative to the working directory, which is the target.
archive *newDiskWriter(bool relativePaths)
{
    archive *writer = archive_write_disk_new();
    // Owners are not restored. The secure flags keep every write below the target directory: no
    // ".." anywhere and no writing through a symbolic link, including one the archive made itself.
    int options = ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_ACL | ARCHIVE_EXTRACT_FFLAGS
        | ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_SECURE_NODOTDOT;
    if (relativePaths)
        options |= ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS;
    archive_write_disk_set_options(writer, options);
    archive_write_disk_set_standard_lookup(writer);
    return writer;
}

// name: as the writer was given it, relative to the working directory it writes from.
bool isDirectory(const char *name)
{
    struct stat status;
    return name && ::lstat(name, &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

DiskWriter::DiskWriter(const QString &target, const char *context, Entering entering)
    : m_target(target)
    , m_context(context)
    , m_perMember(entering == Entering::PerMember)
    , m_workingDirectory(std::make_unique<TargetWorkingDirectory>(target, context))
    , m_writer(newDiskWriter(m_workingDirectory->isActive()), archive_write_free)
{
    leave();
}

DiskWriter::~DiskWriter()
{
    finish();
}

bool DiskWriter::writesRelativePaths() const
{
    return m_workingDirectory->isActive();
}

bool DiskWriter::beginEntry(ArchiveEntryPtr entry, const QString &path, const QString &reported)
{
    if (m_failed)
        return false;
    if (!convertNames(entry.get())) {
        return fail(
            reported,
            QCoreApplication::translate(m_context, "The name cannot be converted to the current locale."));
    }
    m_current = reported;
    m_locker.reset();
    if (!enterFor(entry.get()))
        return false;
    m_locker = std::make_unique<FileGuardLocker>(path, FileGuard::globalObject());
    const int status = archive_write_header(m_writer.get(), entry.get());
    // A directory left in a file's way still holds files after the old version's were taken out of
    // it: they are the user's, and the user is told where they are, not only that it is not empty.
    const int code = archive_errno(m_writer.get());
    if (status != ARCHIVE_OK && (code == ENOTEMPTY || code == EEXIST)
        && archive_entry_filetype(entry.get()) != AE_IFDIR
        && isDirectory(archive_entry_pathname(entry.get()))) {
        fail(reported,
             QCoreApplication::translate(m_context,
                                         "The directory \"%1\" holds files that belong to no "
                                         "component, and the archive puts a file in its place. "
                                         "Move those files elsewhere and try again.")
                 .arg(reported));
        leave();
        return false;
    }
    return check(status);
}

bool DiskWriter::writeData(const void *block, std::size_t size, la_int64_t offset)
{
    return !m_failed && check(archive_write_data_block(m_writer.get(), block, size, offset));
}

bool DiskWriter::endEntry()
{
    if (m_failed)
        return false;
    const bool written = check(archive_write_finish_entry(m_writer.get()));
    m_locker.reset();
    leave();
    return written;
}

// The writer applies its deferred changes, by relative paths, as it closes.
bool DiskWriter::finish()
{
    m_locker.reset();
    if (!m_writer)
        return !m_failed;
    // Where the target cannot be entered again, the deferred changes, by relative paths, would land
    // in another directory: the writer is then left unclosed.
    if (enter()) {
        m_writer.reset();
    } else {
        qCWarning(lcInstallerInstallLog)
            << "Not applying the last changes of the extraction:" << m_failureCause;
        (void)m_writer.release();
    }
    m_workingDirectory.reset();
    return !m_failed;
}

QString DiskWriter::failedEntry() const
{
    return m_failedEntry;
}

QString DiskWriter::failureCause() const
{
    return m_failureCause;
}

// A plain file is written from within its own directory, by its name: the writer's link check then
// looks at that name only, where it would look at every directory on the path for every member.
// Those directories were checked as they were entered, and the one entered last stays open for the
// members after it. Any other member is written from the target, by its whole path, and the
// directory is let go, as such a member may replace it.
bool DiskWriter::enterFor(archive_entry *entry)
{
    const char *name = archive_entry_pathname(entry);
    const char *slash = name && m_workingDirectory->isActive() ? std::strrchr(name, '/') : nullptr;
    const bool plainFile = slash && slash[1] != '\0' && archive_entry_filetype(entry) == AE_IFREG
        && !archive_entry_hardlink(entry);
    if (plainFile && m_workingDirectory->enterBelow(QByteArray(name, int(slash - name)))) {
        archive_entry_copy_pathname(entry, slash + 1);
        return true;
    }
    m_workingDirectory->forgetBelow();
    return enter();
}

bool DiskWriter::enter()
{
    if (m_workingDirectory->enter())
        return true;
    return fail(m_current,
                QCoreApplication::translate(m_context, "Cannot enter directory \"%1\": %2")
                    .arg(m_target, QString::fromLocal8Bit(std::strerror(errno))));
}

void DiskWriter::leave()
{
    if (m_perMember)
        m_workingDirectory->leave();
}

bool DiskWriter::check(int status)
{
    if (status == ARCHIVE_OK)
        return true;
    fail(m_current, LibArchiveArchive::errorStringWithCode(m_writer.get()));
    leave();
    return false;
}

bool DiskWriter::fail(const QString &entry, const QString &cause)
{
    if (!m_failed) {
        m_failed = true;
        m_failedEntry = entry;
        m_failureCause = cause;
    }
    return false;
}

} // namespace Ombrix
