#ifndef OMBRIX_LOCALPACKAGEHUB_H
#define OMBRIX_LOCALPACKAGEHUB_H

#include <QCoreApplication>
#include <QDate>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

namespace ZelUpdater {

// One installed component as the record of installed components keeps it.
struct LocalPackage
{
    QString name;
    QString title;
    QString description;
    int sortingPriority = 0;
    QPair<QString, bool> treeName {QString(), false}; // the tree name and whether it moves the children
    QString version;
    QString inheritVersionFrom;
    QStringList dependencies;
    QStringList autoDependOn;
    QDate lastUpdateDate; // null when absent
    QDate installDate; // null when absent
    bool forcedInstallation = false;
    bool isVirtual = false;
    quint64 uncompressedSize = 0;
    bool checkable = false;
    bool expandedByDefault = false;
    QString contentSha1;
};

// The record of the components installed in a target directory, read from and written to its XML file
// (by default components.xml). Entries are kept sorted by name. Reading and writing report through
// their results, error() and errorString(); nothing throws. Not locked: one thread at a time.
class LocalPackageHub
{
    Q_DECLARE_TR_FUNCTIONS(LocalPackageHub)

public:
    enum Error { NoError = 0, NotRead = 1, CannotOpenError = 2, ParseError = 3, InvalidContentError = 4 };

    LocalPackageHub();
    // Saves a modified record.
    ~LocalPackageHub();

    // The code and text of the last read; a record whose file does not exist yet is valid and empty.
    bool isValid() const;
    Error error() const { return m_error; }
    // The text of the last failed read, or of the last failed write when one failed since.
    QString errorString() const { return m_errorString; }

    QString fileName() const { return m_fileName; }
    // Reads the file when the name differs from the current one; unsaved changes are then dropped.
    void setFileName(const QString &fileName);
    // Reads the file again, dropping unsaved changes.
    void refresh();

    QString applicationName() const { return m_applicationName; }
    void setApplicationName(const QString &name) { m_applicationName = name; }
    QString applicationVersion() const { return m_applicationVersion; }
    void setApplicationVersion(const QString &version) { m_applicationVersion = version; }

    int packageInfoCount() const { return m_packages.size(); }
    QStringList packageNames() const { return m_packages.keys(); }
    QList<LocalPackage> packageInfos() const { return m_packages.values(); }
    QMap<QString, LocalPackage> localPackages() const { return m_packages; }
    // A default entry when there is none of that name.
    LocalPackage packageInfo(const QString &name) const { return m_packages.value(name); }

    // A new entry is the package with today as its install date and no last update date (the dates
    // given are not used); an existing entry of that name only gets the new version and today as its
    // last update date.
    void addPackage(const LocalPackage &package);
    bool removePackage(const QString &name);
    void clearPackageInfos();

    // Replaces the file with the complete record when it was modified: written to "<file>.new", every
    // write checked, then renamed over the file, so a failure leaves the previous file as it was. On
    // failure returns false, sets errorString() and keeps the record modified for a later try.
    bool writeToDisk();
    // Writes the complete record as "<file>.new" and leaves the rename to the caller's commit, so the
    // record can change together with other files; the record stays modified. True without writing
    // when nothing changed (and with an empty record where no file exists); on failure as writeToDisk.
    bool stageToDisk();
    // Takes the staged record as written, once the caller's commit has renamed it into place.
    void setStagedCommitted() { m_modified = false; }

private:
    Q_DISABLE_COPY(LocalPackageHub)

    void setReadError(Error error, const QString &text);
    void setInvalidRootError(const QString &rootTag);
    void readWithDom(const QByteArray &content);
    QByteArray serialize() const;
    bool writeFile(const QByteArray &content);
    bool writeNewFile(const QByteArray &content);

    QString m_errorString;
    Error m_error = NotRead;
    QString m_fileName;
    QString m_applicationName;
    QString m_applicationVersion;
    bool m_modified = false;
    QMap<QString, LocalPackage> m_packages;
};

} // namespace ZelUpdater

#endif // OMBRIX_LOCALPACKAGEHUB_H
