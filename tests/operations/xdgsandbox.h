#ifndef OMBRIX_XDGSANDBOX_H
#define OMBRIX_XDGSANDBOX_H

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <sys/types.h>
#include <unistd.h>

// Points HOME, XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_CONFIG_DIRS at fresh directories of one
// temporary directory for its lifetime, so that nothing of the machine is read or written. Create it
// before the first QSettings object: Qt reads the settings paths once.
class XdgSandbox
{
public:
    XdgSandbox()
    {
        for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
            m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        setPath("HOME", "home");
        setPath("XDG_DATA_HOME", "data");
        setPath("XDG_CONFIG_HOME", "config");
        setPath("XDG_CONFIG_DIRS", "system-config");
    }
    ~XdgSandbox()
    {
        for (const Saved &saved : qAsConst(m_saved)) {
            if (saved.wasSet)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }
    XdgSandbox(const XdgSandbox &) = delete;
    XdgSandbox &operator=(const XdgSandbox &) = delete;

    QString path(const QString &relative = QString()) const
    {
        return relative.isEmpty() ? m_dir.path() : m_dir.filePath(relative);
    }

private:
    void setPath(const char *name, const QString &relative)
    {
        QDir(m_dir.path()).mkpath(relative);
        qputenv(name, QFile::encodeName(m_dir.filePath(relative)));
    }

    struct Saved
    {
        const char *name;
        QByteArray value;
        bool wasSet;
    };
    QTemporaryDir m_dir;
    QList<Saved> m_saved;
};

// Runs the enclosing scope with the effective user "nobody" (the tests run as root), after handing
// the directory tree to it; back to root when destroyed. isActive() is false when that failed.
class AsNobody
{
public:
    explicit AsNobody(const QString &tree)
    {
        if (::geteuid() != 0)
            return;
        chownTree(tree);
        m_active = ::seteuid(65534) == 0;
    }
    ~AsNobody()
    {
        if (m_active && ::seteuid(0) != 0)
            qFatal("cannot return to root");
    }
    AsNobody(const AsNobody &) = delete;
    AsNobody &operator=(const AsNobody &) = delete;

    bool isActive() const { return m_active; }

private:
    static void chownTree(const QString &tree)
    {
        QStringList paths {tree};
        QDirIterator it(tree, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << it.next();
        for (const QString &path : qAsConst(paths))
            (void)::lchown(QFile::encodeName(path).constData(), 65534, 65534);
    }

    bool m_active = false;
};

#endif // OMBRIX_XDGSANDBOX_H
