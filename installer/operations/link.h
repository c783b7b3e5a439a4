#ifndef OMBRIX_LINK_H
#define OMBRIX_LINK_H

#include <QString>

// One symbolic link path. Creates, tests and removes the link itself: a link at the path is never
// followed, and an existing file or link at the path is never replaced. Holds no handle; failures
// are logged as warnings and show in exists().
class Link
{
public:
    explicit Link(const QString &path);

    // Creates the link's missing directories, then a link at the absolute linkPath to the absolute
    // targetPath (both made absolute against the current directory).
    static Link create(const QString &linkPath, const QString &targetPath);

    // The path itself is a symbolic link, dangling or not.
    bool exists() const;
    // Deletes the link itself; false when the path is no link or the deletion failed.
    bool remove();
    QString targetPath() const;
    bool targetExists() const;
    bool isValid() const;

private:
    QString m_path;
};

// Creates the link and returns Link(linkPath), whether or not that succeeded.
Link createLnSymlink(const QString &linkPath, const QString &targetPath);

#endif // OMBRIX_LINK_H
