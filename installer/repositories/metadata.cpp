/*
 * Gives access to one directory of cached repository metadata and decides whether its contents can
 * be used. The index, the checksum and the repository path are loaded from disk when first asked
 * for and then kept in members. isValid() needs a readable index, then compares a digest of the
 * meta files' stat() values with the stored stamp, and only on a difference has verifyMetaFiles()
 * open the files. The path kept in "repository.txt" links a set to its repository across runs,
 * which obsoletes() relies on.
 */
#include "metadata.h"

#include "fileutils.h"
#include "globals.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <sys/stat.h>

namespace Ombrix {

namespace {

const QString scUpdatesXml = QStringLiteral("Updates.xml");
const QString scRepositoryTxt = QStringLiteral("repository.txt");
// What the last full verification saw; see Metadata::isValid().
const QString scVerifiedStamp = QStringLiteral(".verified");

// Hashes from the file's current position to its end, so the file must be freshly opened. Gives 40
// lower-case hex digits.
QByteArray sha1Hex(QFile *file)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(file);
    return hash.result().toHex();
}

bool verifyFileIntegrity(const QString &baseDir, const QString &fileName, bool testChecksum)
{
    QFile file(QDir::cleanPath(QDir(baseDir).absolutePath()) + QDir::separator() + fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcInstallerInstallLog)
            << "Cannot open" << file.fileName() << "for reading:" << file.errorString();
        return false;
    }
    if (!testChecksum)
        return true;
    QFile hashFile(file.fileName() + QLatin1String(".sha1"));
    if (!hashFile.open(QIODevice::ReadOnly)) {
        qCWarning(lcInstallerInstallLog)
            << "Cannot open" << hashFile.fileName() << "for reading:" << hashFile.errorString();
        return false;
    }
    // The ".sha1" file must hold exactly the 40 lower-case digits; a trailing line break or
    // upper-case digits count as a mismatch.
    if (sha1Hex(&file) != hashFile.readAll()) {
        qCWarning(lcInstallerInstallLog) << "Unexpected checksum for file" << file.fileName();
        return false;
    }
    return true;
}

// Adds what stat() tells of one file: its identity, size and time of change. False when it is missing.
bool addFileState(QCryptographicHash *hash, const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    // Device and inode reveal a file that was replaced by another. The change time (ctim) reveals
    // a rewrite that kept the size and put the modification time back.
    const qint64 values[]
        = {qint64(status.st_dev),         qint64(status.st_ino),          qint64(status.st_size),
           qint64(status.st_mtim.tv_sec), qint64(status.st_mtim.tv_nsec), qint64(status.st_ctim.tv_sec),
           qint64(status.st_ctim.tv_nsec)};
    // With the path in the digest, a stamp no longer matches once the set's directory has moved,
    // and the files are verified again.
    hash->addData(path.toUtf8());
    hash->addData(reinterpret_cast<const char *>(values), sizeof(values));
    return true;
}

} // namespace

Metadata::Metadata(const QString &path)
    : CacheableItem(path)
{ }

const QStringList &Metadata::metaElements()
{
    static const QStringList elements = {QStringLiteral("Script"), QStringLiteral("Licenses"),
                                         QStringLiteral("UserInterfaces"), QStringLiteral("Translations")};
    return elements;
}

QByteArray Metadata::checksum() const
{
    if (!m_checksum.isEmpty())
        return m_checksum;
    QFile file(path() + QLatin1Char('/') + scUpdatesXml);
    // An unreadable index gives an empty checksum that is not kept, so the next call tries again.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    m_checksum = sha1Hex(&file);
    return m_checksum;
}

void Metadata::setChecksum(const QByteArray &checksum)
{
    m_checksum = checksum;
}

bool Metadata::isValid() const
{
    QFile file(path() + QLatin1Char('/') + scUpdatesXml);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcInstallerInstallLog)
            << "Cannot open" << file.fileName() << "for reading:" << file.errorString();
        return false;
    }
    const ZelUpdater::UpdatesInfo updates = index();
    if (!updates.isValid()) {
        qCWarning(lcInstallerInstallLog) << "Cannot set document content:" << updates.errorString();
        return false;
    }
    // Meta files verified once are not read again while none of them has changed since: the stamp
    // holds what stat() told of every verified file and its ".sha1" right before that verification.
    const QByteArray state = metaFilesState(updates);
    QFile stamp(path() + QLatin1Char('/') + scVerifiedStamp);
    // An empty state means that a file is missing; the full verification then runs and logs which
    // one. The state has 40 characters, so reading up to 64 lets a stamp with extra content
    // compare as different.
    if (!state.isEmpty() && stamp.open(QIODevice::ReadOnly) && stamp.read(64) == state)
        return true;
    stamp.close();
    if (!verifyMetaFiles(updates))
        return false;
    // Writes the state taken before the verification. A file changed while it ran has a different
    // state next time and is read again.
    if (!state.isEmpty())
        writeVerifiedStamp(state);
    return true;
}

QByteArray Metadata::metaFilesState(const ZelUpdater::UpdatesInfo &index) const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const bool testChecksum = index.isChecksumTested();
    // Keeps a stamp earned without checksum testing from being accepted once the index asks for
    // it.
    hash.addData(testChecksum ? "tested" : "untested");
    for (const ZelUpdater::UpdateInfo &package : index.updatesInfo()) {
        if (!ZelUpdater::UpdatesInfo::hasMetaFiles(package))
            continue;
        const QString base = path() + QLatin1Char('/') + package.data.value(QLatin1String("Name")).toString();
        for (const QString &file : ZelUpdater::UpdatesInfo::verifiedMetaFiles(package)) {
            const QString filePath = base + QLatin1Char('/') + file;
            if (!addFileState(&hash, filePath)
                || (testChecksum && !addFileState(&hash, filePath + QLatin1String(".sha1")))) {
                return QByteArray();
            }
        }
    }
    return hash.result().toHex();
}

// Only a shortcut: a stamp that cannot be written costs a full verification next time.
void Metadata::writeVerifiedStamp(const QByteArray &state) const
{
    // QSaveFile replaces the old stamp only in commit(), so an interrupted write leaves no
    // half-written stamp.
    QSaveFile stamp(path() + QLatin1Char('/') + scVerifiedStamp);
    if (!stamp.open(QIODevice::WriteOnly) || stamp.write(state) != state.size() || !stamp.commit())
        qCDebug(lcInstallerInstallLog) << "Cannot write" << stamp.fileName() << ":" << stamp.errorString();
}

// The names come from the index reader, which refuses every entry whose files are not plain names.
bool Metadata::verifyMetaFiles(const ZelUpdater::UpdatesInfo &index) const
{
    // Without checksum testing a file passes as soon as it can be opened.
    const bool testChecksum = index.isChecksumTested();
    for (const ZelUpdater::UpdateInfo &package : index.updatesInfo()) {
        if (!ZelUpdater::UpdatesInfo::hasMetaFiles(package))
            continue;
        const QString name = package.data.value(QLatin1String("Name")).toString();
        // The names come from the index: nothing outside the fetched package directory is opened.
        if (!isPlainPathSegment(name)) {
            qCWarning(lcInstallerInstallLog)
                << "Ignoring package" << name << "because it is not a plain file name.";
            continue;
        }
        const QString baseDir = QStringLiteral("%1/%2/").arg(path(), name);
        for (const QString &file : ZelUpdater::UpdatesInfo::verifiedMetaFiles(package)) {
            if (!isPlainPathSegment(file)) {
                qCWarning(lcInstallerInstallLog)
                    << "Ignoring" << file << "because it is not a plain file name.";
                continue;
            }
            if (!verifyFileIntegrity(baseDir, file, testChecksum))
                return false;
        }
    }
    return true;
}

bool Metadata::isActive() const
{
    // The repository is held in memory only, so a set loaded from disk is inactive until
    // setRepository() is called.
    return m_repository.isValid();
}

bool Metadata::obsoletes(CacheableItem *other)
{
    auto *metadata = dynamic_cast<Metadata *>(other);
    // Only an active set can replace another, and only an inactive one can be replaced; two active
    // sets of the same repository leave each other alone.
    if (!metadata || !isActive() || metadata->isActive())
        return false;
    // Just the path part of the URLs is compared: "/repo/linux" matches a stored "/repo/linux"
    // whatever the host, so a repository that moved to another server still replaces its old set.
    const QString otherPath = metadata->persistentRepositoryPath();
    return otherPath == persistentRepositoryPath()
        || otherPath == m_repository.url().path(QUrl::FullyEncoded);
}

Repository Metadata::repository() const
{
    return m_repository;
}

void Metadata::setRepository(const Repository &repository)
{
    m_repository = repository;
}

bool Metadata::isAvailableFromDefaultRepository() const
{
    return m_fromDefaultRepository;
}

void Metadata::setAvailableFromDefaultRepository(bool available)
{
    m_fromDefaultRepository = available;
}

QString Metadata::persistentRepositoryPath()
{
    if (!m_persistentRepositoryPath.isEmpty())
        return m_persistentRepositoryPath;
    QFile file(path() + QLatin1Char('/') + scRepositoryTxt);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(lcInstallerInstallLog)
            << "Cannot open" << file.fileName() << "for reading:" << file.errorString();
        return QString();
    }
    // Latin-1 is enough because setPersistentRepositoryPath() writes the path percent-encoded, a
    // space as "%20".
    m_persistentRepositoryPath = QString::fromLatin1(file.readAll()).trimmed();
    return m_persistentRepositoryPath;
}

void Metadata::setPersistentRepositoryPath(const QUrl &url)
{
    const QString value = url.path(QUrl::FullyEncoded).trimmed();
    QFile file(path() + QLatin1Char('/') + scRepositoryTxt);
    // A repository at a server's root has an empty path, the same as "not loaded yet": the file is
    // still written once, so that reading it later finds it.
    if (value == m_persistentRepositoryPath && (!value.isEmpty() || file.exists()))
        return;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qCWarning(lcInstallerInstallLog)
            << "Cannot open" << file.fileName() << "for writing:" << file.errorString();
        return;
    }
    // The temporary stream flushes into the file at the end of this statement. The member changes
    // only after a successful open, so a failed one is tried again by the next call.
    QTextStream(&file) << value;
    m_persistentRepositoryPath = value;
}

bool Metadata::containsRepositoryUpdates() const
{
    return index().hasRepositoryUpdate();
}

ZelUpdater::UpdatesInfo Metadata::index() const
{
    if (!m_hasIndex) {
        m_index.setFileName(path() + QLatin1Char('/') + scUpdatesXml);
        m_index.parseFile();
        // Set even when parsing failed: a malformed index is parsed once, and its invalid result
        // is returned until setIndex() replaces it.
        m_hasIndex = true;
    }
    return m_index;
}

void Metadata::setIndex(const ZelUpdater::UpdatesInfo &index)
{
    // From here on isValid() checks the files against this index and does not parse "Updates.xml"
    // itself.
    m_index = index;
    m_hasIndex = true;
}

} // namespace Ombrix
