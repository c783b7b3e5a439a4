/*
 * Writes the new content into a sibling file and renames it over the target at the end. Calls go
 * prepare(), write(), commit(): m_prepared gates the last two, and with m_committed it tells the
 * destructor whether a leftover is its own to remove. A failing step returns through fail(), which
 * keeps the text for errorString().
 */
#include "privatefilewriter.h"

#include "fileutils.h"
#include "systemcalls.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Ombrix {

PrivateFileWriter::PrivateFileWriter(const QString &fileName)
    : m_fileName(fileName)
{ }

PrivateFileWriter::~PrivateFileWriter()
{
    // Without m_prepared, a file under that name is not this object's work and stays.
    if (m_prepared && !m_committed)
        QFile::remove(newFileName());
}

bool PrivateFileWriter::fail(const QString &errorString)
{
    m_errorString = errorString;
    return false;
}

bool PrivateFileWriter::prepare()
{
    m_errorString.clear();
    const QString name = newFileName();
    // QFile::remove unlinks a link itself, not what it points to.
    if (pathExists(name) && !QFile::remove(name))
        return fail(QFile(name).errorString());

    QFile file(name);
    // NewOnly makes the open fail if the name has reappeared since the removal above.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(file.errorString());
    // Set before the permissions, so that the destructor removes the file when setting them fails.
    m_prepared = true;
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return fail(file.errorString());
    return true;
}

bool PrivateFileWriter::write(const QByteArray &data)
{
    QFile file(newFileName());
    // ExistingOnly keeps a vanished file from being recreated without the owner-only permissions.
    // Truncate makes a second write() replace the first, not append to it.
    if (!m_prepared || !file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::ExistingOnly))
        return fail(file.errorString());
    if (file.write(data) != data.size() || !file.flush())
        return fail(file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    return true;
}

bool PrivateFileWriter::commit()
{
    if (!m_prepared)
        return fail(QStringLiteral("Nothing prepared."));
    // rename(2) replaces the old file in one step; QFile::rename would remove it first.
    if (Ombrix::SystemCalls::rename(QFile::encodeName(newFileName()).constData(),
                                    QFile::encodeName(m_fileName).constData())
        != 0) {
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    }
    m_committed = true;
    return true;
}

} // namespace Ombrix
