#ifndef OMBRIX_DIRECTORYGUARD_H
#define OMBRIX_DIRECTORYGUARD_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace Ombrix {

// Creates a directory with its missing parents and, unless released, takes away again every
// directory it created that is still empty when the guard ends. A path that exists as a symbolic
// link (to a directory or not) or as anything but a directory is refused. tryCreate() throws
// Ombrix::Error; the destructor never throws.
class DirectoryGuard
{
    Q_DECLARE_TR_FUNCTIONS(DirectoryGuard)

public:
    explicit DirectoryGuard(const QString &path);
    ~DirectoryGuard();

    // The directories that did not exist before, outermost first, as absolute paths.
    QStringList tryCreate();
    void release();

private:
    Q_DISABLE_COPY(DirectoryGuard)

    QString m_path;
    bool m_released = false;
    QStringList m_createdDirectories;
};

} // namespace Ombrix

#endif // OMBRIX_DIRECTORYGUARD_H
