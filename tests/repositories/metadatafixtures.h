/*
 * Writes small package repositories to disk for tests. writeRepository joins the pieces: it packs
 * one archive per package, reads it back to hash it, collects an element for each and writes the
 * index last. The other functions can be used alone for archives or index texts that it would not
 * produce.
 */
#ifndef METADATAFIXTURES_H
#define METADATAFIXTURES_H

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <archive.h>
#include <archive_entry.h>

// Small builders of repository fixtures: 7z archives with chosen entries (including hostile ones),
// Updates.xml texts and meta directories with their ".sha1" files.
namespace Fixtures {

// One of three kinds, decided in write7z: directory wins over linkTarget, and without either it is
// a regular file. Initialisers such as the one in writeRepository go by position, so the order of
// the fields matters.
struct Entry
{
    QString path;
    QByteArray content;
    QString linkTarget; // non-empty: a symbolic link
    bool directory = false;
};

inline bool write7z(const QString &file, const QList<Entry> &entries)
{
    // The archive library creates the file but not the directories above it.
    QDir().mkpath(QFileInfo(file).absolutePath());
    archive *a = archive_write_new();
    archive_write_set_format_7zip(a);
    if (archive_write_open_filename(a, QFile::encodeName(file).constData()) != ARCHIVE_OK) {
        archive_write_free(a);
        return false;
    }
    for (const Entry &e : entries) {
        archive_entry *entry = archive_entry_new();
        // The path is handed on as given, without cleaning, so a test can ask for names such as
        // "../x".
        archive_entry_set_pathname(entry, e.path.toUtf8().constData());
        if (e.directory) {
            archive_entry_set_filetype(entry, AE_IFDIR);
            archive_entry_set_perm(entry, 0755);
        } else if (!e.linkTarget.isEmpty()) {
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, e.linkTarget.toUtf8().constData());
            archive_entry_set_perm(entry, 0777);
        } else {
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_perm(entry, 0644);
            // The size has to be known before the header is written, because the library accepts
            // no more data than was announced.
            archive_entry_set_size(entry, e.content.size());
        }
        archive_write_header(a, entry);
        if (!e.content.isEmpty())
            archive_write_data(a, e.content.constData(), size_t(e.content.size()));
        archive_entry_free(entry);
    }
    archive_write_close(a);
    archive_write_free(a);
    return true;
}

// Gives 40 lower-case hexadecimal digits for the 20 bytes of the hash, the form that goes into the
// SHA1 element.
inline QByteArray sha1(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex();
}

inline bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A missing file and an empty one both give an empty array.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Name and version are inserted without escaping, so markup characters in them reach the XML as
// they are. An empty hash leaves the element out instead of writing an empty one. Inside this
// function the parameter hides the function sha1.
inline QByteArray packageUpdate(const QString &name, const QString &version, const QByteArray &sha1 = {},
                                bool withScript = true)
{
    QByteArray xml = "  <PackageUpdate>\n    <Name>" + name.toUtf8() + "</Name>\n    <Version>"
        + version.toUtf8() + "</Version>\n    <ReleaseDate>2020-01-01</ReleaseDate>\n";
    if (withScript)
        xml += "    <Script>installscript.qs</Script>\n";
    if (!sha1.isEmpty())
        xml += "    <SHA1>" + sha1 + "</SHA1>\n";
    return xml + "  </PackageUpdate>\n";
}

// The extra text must be complete elements; it stands before the packages, directly below Updates.
inline QByteArray updatesXml(const QByteArray &packages, const QByteArray &extra = {})
{
    return "<Updates>\n  <ApplicationName>{AnyApplication}</ApplicationName>\n"
           "  <ApplicationVersion>1.0.0</ApplicationVersion>\n"
        + extra + packages + "</Updates>\n";
}

// A repository directory with one meta archive per package (script "installscript.qs").
inline void writeRepository(const QString &dir, const QStringList &names, bool withSha1 = true,
                            const QString &corruptName = QString())
{
    QByteArray packages;
    for (const QString &name : names) {
        // The file name starts with the version, so "1.0" here and in the call of packageUpdate
        // below have to change together.
        const QString archive = dir + QLatin1Char('/') + name + QLatin1String("/1.0meta.7z");
        write7z(archive,
                {{name + QLatin1String("/installscript.qs"), "// script of " + name.toUtf8(), {}, false}});
        // Hashes the bytes on disk, so the archive must be finished and closed by then.
        QByteArray hash = withSha1 ? sha1(readFile(archive)) : QByteArray();
        // Replaces the hash with one of the right length that is not the archive's. This applies
        // even when withSha1 is false, so a single package can carry a hash among others without.
        if (name == corruptName)
            hash = QByteArray(40, '0');
        packages += packageUpdate(name, QStringLiteral("1.0"), hash);
    }
    writeFile(dir + QLatin1String("/Updates.xml"), updatesXml(packages));
}

} // namespace Fixtures

#endif // METADATAFIXTURES_H
