#include "undotrash.h"

#include "systemcalls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace Ombrix {

namespace {

const char ListName[] = "list";

bool renamePath(const QString &from, const QString &to)
{
    return Ombrix::SystemCalls::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData())
        == 0;
}

} // namespace

UndoTrash::UndoTrash() = default;

UndoTrash *UndoTrash::instance()
{
    static UndoTrash trash;
    return &trash;
}

QString UndoTrash::directoryFor(const QString &toolPath)
{
    return toolPath + QLatin1String(".trash");
}

bool UndoTrash::open(const QString &directory)
{
    QMutexLocker locker(&m_mutex);
    if (!QDir().mkpath(directory))
        return false;
    QFile::setPermissions(directory,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto list = std::make_unique<QFile>(QDir(directory).filePath(QLatin1String(ListName)));
    if (!list->open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    m_directory = directory;
    m_listPerTake = list->handle() < 0;
    if (m_listPerTake)
        list.reset();
    m_list = std::move(list);
    m_count = int(QDir(directory).count());
    return true;
}

void UndoTrash::close()
{
    QMutexLocker locker(&m_mutex);
    m_list.reset();
    m_listPerTake = false;
    m_directory.clear();
}

bool UndoTrash::isOpen() const
{
    QMutexLocker locker(&m_mutex);
    return m_list != nullptr || m_listPerTake;
}

bool UndoTrash::appendToList(const QByteArray &line)
{
    if (!m_listPerTake)
        return m_list->write(line) == line.size() && m_list->flush();
    QFile list(QDir(m_directory).filePath(QLatin1String(ListName)));
    return list.open(QIODevice::WriteOnly | QIODevice::Append) && list.write(line) == line.size()
        && list.flush();
}

bool UndoTrash::take(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    if (!m_list && !m_listPerTake)
        return false;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return false;
    const QString entry = QString::number(++m_count);
    // The line first: an entry that never arrived is skipped on restore, a file never lost.
    const QByteArray line = entry.toUtf8() + ' ' + QFile::encodeName(info.absoluteFilePath()) + '\n';
    if (!appendToList(line))
        return false;
    return renamePath(info.absoluteFilePath(), QDir(m_directory).filePath(entry));
}

int UndoTrash::restore(const QString &directory)
{
    QFile list(QDir(directory).filePath(QLatin1String(ListName)));
    if (!list.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = list.readAll().split('\n');
    list.close();
    int restored = 0;
    // Last first: a path taken twice gets its oldest version back.
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const int space = it->indexOf(' ');
        if (space <= 0)
            continue;
        const QString entry = QDir(directory).filePath(QString::fromUtf8(it->left(space)));
        const QString original = QFile::decodeName(it->mid(space + 1));
        if (!QFileInfo(entry).exists() && !QFileInfo(entry).isSymLink())
            continue;
        QDir().mkpath(QFileInfo(original).absolutePath());
        if (renamePath(entry, original))
            ++restored;
    }
    discard(directory);
    return restored;
}

void UndoTrash::discard(const QString &directory)
{
    if (QFileInfo(directory).isDir() && !QFileInfo(directory).isSymLink())
        QDir(directory).removeRecursively();
}

} // namespace Ombrix
