#include "fileutils.h"

#include "directoryhandle.h"
#include "errors.h"
#include "globals.h"
#include "systemcalls.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLocale>
#include <QMutex>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryFile>

#include <algorithm>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The context the texts of this file are translated in.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Ombrix)
};

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The C library's text for the error number the last system call left behind.
QString systemErrorText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString linkTarget(const QString &path)
{
    QByteArray buffer(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = Ombrix::SystemCalls::readlink(QFile::encodeName(path).constData(), buffer.data(),
                                                         size_t(buffer.size()));
    return length < 0 ? QString() : QFile::decodeName(buffer.left(int(length)));
}

// Adds the owner-write bit without following a symbolic link: a link planted in place of the entry
// must never hand its target's permissions to us.
bool addOwnerWrite(const QByteArray &path, const struct stat &status)
{
    return Ombrix::SystemCalls::fchmodat(path.constData(), (status.st_mode & 07777) | S_IWUSR,
                                         AT_SYMLINK_NOFOLLOW)
        == 0;
}

// Second chance for an entry the first removal left behind. On this platform the entry's own mode
// does not decide whether it can be unlinked, its directory does; a read-only directory of ours is
// made writable. Returns true when the entry is gone.
bool retryRemoval(const QString &filePath)
{
    const QByteArray name = QFile::encodeName(filePath);
    struct stat status;
    if (Ombrix::SystemCalls::lstat(name.constData(), &status) != 0)
        return errno == ENOENT;

    if (S_ISREG(status.st_mode) && !(status.st_mode & S_IWUSR) && addOwnerWrite(name, status)
        && QFile::remove(filePath)) {
        return true;
    }

    const QByteArray dir = QFile::encodeName(QFileInfo(filePath).absolutePath());
    if (Ombrix::SystemCalls::lstat(dir.constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && !(status.st_mode & S_IWUSR) && status.st_uid == ::geteuid() && addOwnerWrite(dir, status)
        && QFile::remove(filePath)) {
        return true;
    }
    return Ombrix::SystemCalls::lstat(name.constData(), &status) != 0 && errno == ENOENT;
}

// A QDir made on the path itself, so that a file engine serving that path does the work.
void createDirectory(const QString &path, bool withParents)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QDir dir(absolute);
    errno = 0;
    if (!(withParents ? dir.mkpath(absolute) : dir.mkdir(absolute))) {
        throw Ombrix::Error(
            Texts::tr("Cannot create directory \"%1\": %2").arg(native(path), systemErrorText()));
    }
}

void failOrWarn(const QString &message, bool ignoreErrors)
{
    if (!ignoreErrors)
        throw Ombrix::Error(message);
    qCWarning(Ombrix::lcInstallerInstallLog()).noquote() << message;
}

// Copies or moves the tree below sourceDir into targetDir. ancestors holds the resolved directories
// being walked, so that a link leading back up the tree is taken over as a link instead of being
// followed without end; skipDir is the resolved top target, so that a target inside the source is not
// walked into.
class TreeTransfer
{
public:
    enum Mode { Copy, Move };

    explicit TreeTransfer(Mode mode)
        : m_mode(mode)
    { }

    void run(const QString &sourceDir, const QString &targetDir)
    {
        makeDirectory(targetDir);
        m_skipDir = QFileInfo(targetDir).canonicalFilePath();
        m_ancestors = QStringList {QFileInfo(sourceDir).canonicalFilePath()};
        walk(sourceDir, targetDir);
    }

private:
    void makeDirectory(const QString &dir)
    {
        if (!QDir(dir).mkpath(dir))
            throw Ombrix::Error(Texts::tr("Cannot create directory \"%1\".").arg(native(dir)));
    }

    void walk(const QString &sourceDir, const QString &targetDir)
    {
        const QDir target(targetDir);
        const QFileInfoList entries = QDir(sourceDir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries) {
            const QString targetPath = target.filePath(entry.fileName());
            if (!entry.isDir()) {
                transferFile(entry.filePath(), targetPath);
                continue;
            }
            const QString resolved = entry.canonicalFilePath();
            if (resolved == m_skipDir)
                continue;
            if (m_ancestors.contains(resolved)) {
                transferLink(entry.filePath(), targetPath);
                continue;
            }
            makeDirectory(targetPath);
            m_ancestors.append(resolved);
            walk(entry.filePath(), targetPath);
            m_ancestors.removeLast();
        }
    }

    void transferFile(const QString &source, const QString &target)
    {
        QFile file(source);
        if (m_mode == Copy ? file.copy(target) : file.rename(target))
            return;
        const char *message = m_mode == Copy
            ? QT_TRANSLATE_NOOP("Ombrix", "Cannot copy file from \"%1\" to \"%2\": %3")
            : QT_TRANSLATE_NOOP("Ombrix", "Cannot move file from \"%1\" to \"%2\": %3");
        throw Ombrix::Error(Texts::tr(message).arg(native(source), native(target), file.errorString()));
    }

    // A link back into the walked tree: moved as it is, or copied with its own target text so that a
    // relative link points into the copy just as it did into the source.
    void transferLink(const QString &source, const QString &target)
    {
        if (m_mode == Move) {
            transferFile(source, target);
            return;
        }
        QFile link(linkTarget(source));
        if (!link.link(target)) {
            throw Ombrix::Error(Texts::tr("Cannot copy file from \"%1\" to \"%2\": %3")
                                    .arg(native(source), native(target), link.errorString()));
        }
    }

    const Mode m_mode;
    QString m_skipDir;
    QStringList m_ancestors;
};

} // namespace

namespace Ombrix {

void mkdir(const QString &path)
{
    createDirectory(path, false);
}

void mkpath(const QString &path)
{
    createDirectory(path, true);
}

void copyDirectoryContents(const QString &sourceDir, const QString &targetDir)
{
    TreeTransfer(TreeTransfer::Copy).run(sourceDir, targetDir);
}

void moveDirectoryContents(const QString &sourceDir, const QString &targetDir)
{
    TreeTransfer(TreeTransfer::Move).run(sourceDir, targetDir);
}

QString generateTemporaryFileName(const QString &templatePath)
{
    if (templatePath.isEmpty()) {
        QTemporaryFile file;
        if (!file.open())
            throw Error(Texts::tr("Cannot open temporary file: %1").arg(file.errorString()));
        return file.fileName();
    }

    static const QString characters
        = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890");
    QString random;
    for (int i = 0; i < 5; ++i)
        random.append(characters.at(int(QRandomGenerator::system()->generate() % uint(characters.size()))));

    const QString pattern = QStringLiteral("%1.tmp.%2.%3");
    for (quint64 count = 1;; ++count) {
        const QString name = pattern.arg(templatePath, random, QString::number(count));
        const QFileInfo info(name);
        if (info.exists() || info.isSymLink())
            continue;
        // Created exclusively: a file or link planted at the name after the check above is neither
        // followed nor truncated; it only sends us on to the next number.
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file.close();
            file.remove();
            return name;
        }
        const QFileInfo after(name);
        if (after.exists() || after.isSymLink())
            continue;
        throw Error(Texts::tr("Cannot open temporary file for template %1: %2")
                        .arg(templatePath, file.errorString()));
    }
}

void removeFiles(const QString &path, bool ignoreErrors)
{
    const QFileInfoList entries = QDir(path).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (!entry.isSymLink() && !entry.isFile())
            continue;
        QFile file(entry.filePath());
        if (file.remove() || retryRemoval(entry.filePath()))
            continue;
        failOrWarn(
            Texts::tr("Cannot remove file \"%1\": %2").arg(native(entry.filePath()), file.errorString()),
            ignoreErrors);
    }
}

void removeDirectory(const QString &path, bool ignoreErrors)
{
    if (path.isEmpty())
        return;
    // Relative to the held directory first, which never follows a link planted below it; what it
    // cannot remove is retried, and reported, by the walk by path below.
    {
        DirectoryHandle directory(path);
        QString errorText;
        if (directory.isOpen() && directory.removeContents(&errorText)
            && Ombrix::SystemCalls::rmdir(QFile::encodeName(path).constData()) == 0) {
            return;
        }
    }

    QStringList dirs;
    QDirIterator it(path, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString dir = it.next();
        dirs.prepend(dir);
        removeFiles(dir, ignoreErrors);
    }
    dirs.append(path);
    removeFiles(path, ignoreErrors);

    for (const QString &dir : qAsConst(dirs)) {
        if (!QFileInfo::exists(path))
            continue;
        const QDir directory(dir);
        errno = 0;
        if (!directory.rmdir(dir)) {
            failOrWarn(Texts::tr("Cannot remove directory \"%1\": %2").arg(native(dir), systemErrorText()),
                       ignoreErrors);
        }
    }
}

void removeDirectoryThreaded(const QString &path, bool ignoreErrors)
{
    RemoveDirectoryThread thread(path, ignoreErrors);
    thread.setObjectName(QStringLiteral("RemoveDirectory"));
    QEventLoop loop;
    QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread.start();
    loop.exec();
    thread.wait();
    if (!thread.error().isEmpty())
        throw Error(thread.error());
}

bool createDirectoryWithParents(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    if (info.isRoot())
        return false;
    const QDir dir(path);
    if (dir.mkdir(path))
        return true;
    if (!createDirectoryWithParents(info.absolutePath()))
        return false;
    return dir.mkdir(path) || QFileInfo(path).isDir();
}

namespace {

// The mode bits of the owner, group and other permissions; the "user" flags describe the caller and
// have no bits of their own.
mode_t modeOf(QFileDevice::Permissions permissions)
{
    mode_t mode = 0;
    const std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR},  {QFileDevice::WriteOwner, S_IWUSR},
        {QFileDevice::ExeOwner, S_IXUSR},   {QFileDevice::ReadGroup, S_IRGRP},
        {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH},  {QFileDevice::WriteOther, S_IWOTH},
        {QFileDevice::ExeOther, S_IXOTH},
    };
    for (const auto &bit : bits) {
        if (permissions.testFlag(bit.first))
            mode |= bit.second;
    }
    return mode;
}

} // namespace

bool setDefaultFilePermissions(QFile *file, DefaultFilePermissions permissions)
{
    // One status read: the file is often new and has the wanted mode already.
    // An open file may have no name (opened from a descriptor): ask its descriptor then.
    struct stat status;
    const int handle = file->isOpen() ? file->handle() : -1;
    const int result = handle >= 0 ? ::fstat(handle, &status)
                                   : ::stat(QFile::encodeName(file->fileName()).constData(), &status);
    if (result != 0) {
        qCWarning(lcInstallerInstallLog) << "Target" << file->fileName() << "does not exists.";
        return false;
    }
    const auto wanted = QFileDevice::Permissions(int(permissions));
    if ((status.st_mode & 0777) == modeOf(wanted))
        return true;
    if (!file->setPermissions(wanted)) {
        qCWarning(lcInstallerInstallLog)
            << "Cannot set default permissions for target" << file->fileName() << ":" << file->errorString();
        return false;
    }
    return true;
}

bool setDefaultFilePermissions(const QString &fileName, DefaultFilePermissions permissions)
{
    QFile file(fileName);
    return setDefaultFilePermissions(&file, permissions);
}

bool isPlainPathSegment(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(QChar::Null));
}

bool hasParentDirectoryComponent(const QString &path)
{
    const QVector<QStringRef> parts = path.splitRef(QLatin1Char('/'));
    return std::any_of(parts.cbegin(), parts.cend(),
                       [](const QStringRef &part) { return part == QLatin1String(".."); });
}

namespace {

bool isControlCharacter(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

} // namespace

bool hasControlCharacter(const QString &name)
{
    return std::any_of(name.cbegin(), name.cend(), isControlCharacter);
}

QString shownControlCharacters(const QString &name)
{
    QString shown = name;
    std::replace_if(shown.begin(), shown.end(), isControlCharacter, QLatin1Char('?'));
    return shown;
}

bool isOwnRegularFile(const QString &path)
{
    struct stat status;
    return !path.isEmpty() && Ombrix::SystemCalls::lstat(QFile::encodeName(path).constData(), &status) == 0
        && S_ISREG(status.st_mode) && status.st_uid == Ombrix::SystemCalls::geteuid();
}

bool pathExists(const QString &path)
{
    struct stat status;
    return !path.isEmpty() && Ombrix::SystemCalls::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

QString nearestExistingPath(const QString &path)
{
    QString candidate = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!QFileInfo::exists(candidate) && candidate != QDir::rootPath())
        candidate = QFileInfo(candidate).absolutePath();
    return candidate;
}

bool isInsideDirectory(const QString &path, const QString &directory)
{
    if (directory.isEmpty())
        return false;
    const int prefixLength = directory.endsWith(QLatin1Char('/')) ? directory.size() : directory.size() + 1;
    return path.size() > prefixLength && path.startsWith(directory)
        && path.at(prefixLength - 1) == QLatin1Char('/');
}

qint64 fileSize(const QFileInfo &fileInfo)
{
    if (!fileInfo.isSymLink())
        return fileInfo.size();
    struct stat status;
    if (Ombrix::SystemCalls::lstat(fileInfo.absoluteFilePath().toLocal8Bit().constData(), &status) != 0)
        return 0;
    return qint64(status.st_size);
}

bool isLocalUrl(const QUrl &url)
{
    return url.scheme().isEmpty() || url.scheme().toLower() == QLatin1String("file");
}

QString pathFromUrl(const QUrl &url)
{
    if (isLocalUrl(url))
        return url.isLocalFile() ? url.toLocalFile() : url.path(QUrl::FullyDecoded);
    if (url.scheme() == QLatin1String("resource"))
        return url.toString().mid(int(qstrlen("resource")));
    return url.toString();
}

namespace {

// Whether cleanedBefore begins cleanedPath and ends at one of its components: /opt/app is not a
// prefix of /opt/apple.
bool isPathPrefix(const QString &cleanedPath, const QString &cleanedBefore)
{
    if (!cleanedPath.startsWith(cleanedBefore))
        return false;
    return cleanedPath.size() == cleanedBefore.size() || cleanedBefore.endsWith(QLatin1Char('/'))
        || cleanedPath.at(cleanedBefore.size()) == QLatin1Char('/');
}

} // namespace

QString replacePath(const QString &path, const QString &before, const QString &after, bool cleanPath)
{
    if (path.isEmpty() || before.isEmpty())
        return path;
    if (cleanPath)
        return replaceCleanedPrefix(path, QDir::cleanPath(before), QDir::cleanPath(after));
    if (!isPathPrefix(QDir::cleanPath(path), QDir::cleanPath(before)))
        return path;
    return after + path.mid(before.size());
}

QString replaceCleanedPrefix(const QString &path, const QString &cleanedBefore, const QString &cleanedAfter)
{
    if (path.isEmpty() || cleanedBefore.isEmpty())
        return path;
    // Cleaning keeps or drops whole segments, so a path that does not hold the prefix's first segment
    // (one that is not "." or "..") cannot start with the prefix once cleaned.
    const QStringView first = QStringView(cleanedBefore).left(cleanedBefore.indexOf(QLatin1Char('/')));
    if (!first.isEmpty() && !first.startsWith(QLatin1Char('.')) && !QStringView(path).contains(first))
        return path;
    const QString cleanedPath = QDir::cleanPath(path);
    if (!isPathPrefix(cleanedPath, cleanedBefore))
        return path;
    return cleanedAfter + cleanedPath.mid(cleanedBefore.size());
}

void replaceHighDpiImage(QString &imagePath)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || screen->devicePixelRatio() < 2.0)
        return;
    const QFileInfo info(imagePath);
    const QString candidate
        = info.absolutePath() + QLatin1Char('/') + info.baseName() + QLatin1String("@2x.") + info.suffix();
    if (QFileInfo::exists(candidate))
        imagePath = candidate;
}

namespace {

QBasicMutex sizeLocaleMutex;

QLocale &sizeLocaleStore()
{
    static QLocale locale = QLocale::c();
    return locale;
}

} // namespace

void setSizeLocale(const QLocale &locale)
{
    QMutexLocker lock(&sizeLocaleMutex);
    sizeLocaleStore() = locale;
}

QLocale sizeLocale()
{
    QMutexLocker lock(&sizeLocaleMutex);
    return sizeLocaleStore();
}

// The unit words are translated on each call, so that a size formatted before the translations were
// loaded does not fix them in English.
QString humanReadableSize(const qint64 &size, int precision)
{
    static const char *const units[] = {
        QT_TRANSLATE_NOOP("Ombrix", "bytes"), QT_TRANSLATE_NOOP("Ombrix", "KB"),
        QT_TRANSLATE_NOOP("Ombrix", "MB"),    QT_TRANSLATE_NOOP("Ombrix", "GB"),
        QT_TRANSLATE_NOOP("Ombrix", "TB"),    QT_TRANSLATE_NOOP("Ombrix", "PB"),
        QT_TRANSLATE_NOOP("Ombrix", "EB"),    QT_TRANSLATE_NOOP("Ombrix", "ZB"),
        QT_TRANSLATE_NOOP("Ombrix", "YB"),
    };
    double number = double(size);
    int unit = 0;
    while (number >= 1024.0 && unit + 1 < int(std::size(units))) {
        number /= 1024.0;
        ++unit;
    }
    // Without group separators: numbers below 1024 read alike in every locale, as "1023.00" did.
    QLocale locale = sizeLocale();
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return QStringLiteral("%1 %2").arg(locale.toString(number, 'f', precision), Texts::tr(units[unit]));
}

bool isInBundle(const QString &path, QString *bundlePath)
{
    Q_UNUSED(path)
    Q_UNUSED(bundlePath)
    return false;
}

void removeSystemGeneratedFiles(const QString &path)
{
    Q_UNUSED(path)
}

void syncFolder(const QString &folder)
{
    const int descriptor
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

TempPathDeleter::TempPathDeleter(const QString &path)
{
    if (!path.isEmpty())
        m_paths.insert(path);
}

TempPathDeleter::TempPathDeleter(const QStringList &paths)
{
    add(paths);
}

TempPathDeleter::~TempPathDeleter()
{
    releaseAndDeleteAll();
}

QStringList TempPathDeleter::paths() const
{
    return m_paths.values();
}

void TempPathDeleter::add(const QString &path)
{
    m_paths.insert(path);
}

void TempPathDeleter::add(const QStringList &paths)
{
    for (const QString &path : paths)
        m_paths.insert(path);
}

void TempPathDeleter::releaseAndDelete(const QString &path)
{
    if (!m_paths.remove(path))
        return;
    try {
        const QFileInfo info(path);
        // A link is removed as a link: following one that took the place of a temporary directory
        // would empty whatever directory it points to.
        if (info.isDir() && !info.isSymLink()) {
            removeDirectory(path, false);
        } else {
            QFile file(path);
            if ((file.exists() || info.isSymLink()) && !file.remove())
                throw Error(Texts::tr("Cannot remove file \"%1\": %2").arg(path, file.errorString()));
        }
    } catch (const Error &error) {
        qCritical() << Q_FUNC_INFO << "Exception caught:" << error.messageText();
    } catch (...) {
        qCritical() << Q_FUNC_INFO << "Unknown exception caught.";
    }
}

void TempPathDeleter::releaseAndDeleteAll()
{
    const QSet<QString> paths = m_paths;
    for (const QString &path : paths)
        releaseAndDelete(path);
}

} // namespace Ombrix

RemoveDirectoryThread::RemoveDirectoryThread(const QString &path, bool ignoreErrors, QObject *parent)
    : QThread(parent)
    , m_path(path)
    , m_ignoreErrors(ignoreErrors)
{ }

void RemoveDirectoryThread::run()
{
    try {
        Ombrix::removeDirectory(m_path, m_ignoreErrors);
    } catch (const Ombrix::Error &error) {
        m_error = error.messageText();
    }
}
