#include "memberwriter.h"

#include "diskwriter.h"
#include "diskwriterthread.h"

#include <QCoreApplication>
#include <QThread>

#include <sched.h>

namespace Ombrix {

namespace {

// A name the disk writer reads in the locale's encoding; false when the name has no such form.
bool convertName(const char *(*local)(archive_entry *), const char *(*utf8)(archive_entry *),
                 archive_entry *entry)
{
    return local(entry) || !utf8(entry);
}

// Whether the calling thread may run on more than one core.
bool hasSecondCore()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (::sched_getaffinity(0, sizeof(cores), &cores) != 0)
        return true;
    return CPU_COUNT(&cores) > 1;
}

} // namespace

MemberWriter::~MemberWriter() = default;

std::unique_ptr<MemberWriter> MemberWriter::create(const QString &target, const char *context,
                                                   qint64 archiveBytes)
{
    // On one core a writing thread only adds a copy of every block and the switches between threads.
    const bool small = archiveBytes >= 0 && archiveBytes < SmallArchiveBytes;
    if (!small && hasSecondCore())
        return std::make_unique<DiskWriterThread>(target, context);
    // Between members the reading thread only reads the archive and reports, by absolute paths or
    // none: any thread but the main one, whose event loop may run other work between members, keeps
    // the target as its working directory throughout, which saves two calls per member.
    const bool mainThread
        = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    return std::make_unique<DiskWriter>(
        target, context, mainThread ? DiskWriter::Entering::PerMember : DiskWriter::Entering::Throughout);
}

bool MemberWriter::convertNames(archive_entry *entry)
{
    if (!archive_entry_pathname(entry)
        || !convertName(archive_entry_hardlink, archive_entry_hardlink_utf8, entry)
        || !convertName(archive_entry_symlink, archive_entry_symlink_utf8, entry)) {
        return false;
    }
    if (!convertName(archive_entry_uname, archive_entry_uname_utf8, entry))
        archive_entry_copy_uname(entry, nullptr);
    if (!convertName(archive_entry_gname, archive_entry_gname_utf8, entry))
        archive_entry_copy_gname(entry, nullptr);
    return true;
}

} // namespace Ombrix
