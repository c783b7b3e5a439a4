/*
 * Judges a path in two looks, first at a link itself, then at what it leads to; the first test
 * that fails decides and fills reason.
 */
#include "trustedpath.h"

#include "systemcalls.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace Ombrix {

namespace {

bool trustedOwner(uid_t owner)
{
    // The helper acts for the process's own user: that user's files are as trusted as in a run
    // without it.
    return owner == 0 || owner == ::geteuid() || owner == SystemCalls::geteuid();
}

} // namespace

bool isTrustedPath(const QString &path, QString *reason)
{
    if (SystemCalls::geteuid() != 0)
        return true;

    const QByteArray native = QFile::encodeName(path);
    struct stat linkInfo;
    if (SystemCalls::lstat(native.constData(), &linkInfo) != 0)
        return true;
    // Only the owner of a link is tested here, since its owner can point it elsewhere.
    if (S_ISLNK(linkInfo.st_mode) && !trustedOwner(linkInfo.st_uid)) {
        if (reason)
            *reason = QStringLiteral("it is a link owned by another user");
        return false;
    }
    struct stat info;
    // stat() follows the link, so a dangling one ends here as a path that does not exist.
    if (SystemCalls::stat(native.constData(), &info) != 0)
        return true;
    if (!trustedOwner(info.st_uid)) {
        if (reason)
            *reason = QStringLiteral("it is owned by another user");
        return false;
    }
    // Mode 0775 is refused for its group write bit; 0755 passes.
    if (info.st_mode & (S_IWGRP | S_IWOTH)) {
        if (reason)
            *reason = QStringLiteral("it is writable by other users");
        return false;
    }
    return true;
}

} // namespace Ombrix
