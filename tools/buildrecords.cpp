/*
 * Saves the current directory before switching to another, so that nested objects restore theirs
 * in reverse order.
 */
#include "buildrecords.h"

#include <QDir>

namespace OmbrixTools {

WorkingDirectoryChange::WorkingDirectoryChange(const QString &path)
    : m_oldPath(QDir::currentPath())
{
    QDir::setCurrent(path);
}

WorkingDirectoryChange::~WorkingDirectoryChange()
{
    QDir::setCurrent(m_oldPath);
}

} // namespace OmbrixTools
