#ifndef OMBRIX_RCC_H
#define OMBRIX_RCC_H

#include <QByteArray>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMultiHash>
#include <QString>
#include <QStringList>

class QIODevice;
class RCCResourceLibrary;

// One node of the resource compiler's tree: a file, or a directory that owns its children. The tree
// is written once; the offsets are valid only for the output that set them. Copies are made only of
// nodes without children, so no child is ever owned twice.
class RCCFileInfo
{
public:
    enum Flags { NoFlags = 0x00, Compressed = 0x01, Directory = 0x02 };

    RCCFileInfo(const QString &name = QString(), const QFileInfo &fileInfo = QFileInfo(),
                QLocale::Language language = QLocale::C, QLocale::Country country = QLocale::AnyCountry,
                uint flags = NoFlags, int compressLevel = -1, int compressThreshold = 70);
    RCCFileInfo(const RCCFileInfo &other) = default;
    RCCFileInfo &operator=(const RCCFileInfo &other) = default;
    ~RCCFileInfo();

    // ":" and the node's path, as in ":/installer-config/config.xml".
    QString resourceName() const;

    // The offset after the entry, or 0 with errorMessage set when the file cannot be read.
    qint64 writeDataBlob(RCCResourceLibrary &lib, qint64 offset, QString *errorMessage);
    // The bytes writeDataBlob stores: the file's content, compressed when that saves at least the
    // threshold (which sets the Compressed flag). A null array with errorMessage set when the file
    // cannot be read. Touches only this node, so nodes may be prepared on several threads at once.
    QByteArray storedData(QString *errorMessage);
    qint64 writeStoredData(RCCResourceLibrary &lib, qint64 offset, const QByteArray &data);
    qint64 writeDataName(RCCResourceLibrary &lib, qint64 offset);
    void writeDataInfo(RCCResourceLibrary &lib);

    int m_flags;
    QString m_name;
    QLocale::Language m_language;
    QLocale::Country m_country;
    QFileInfo m_fileInfo;
    RCCFileInfo *m_parent = nullptr;
    QMultiHash<QString, RCCFileInfo *> m_children;
    int m_compressLevel;
    int m_compressThreshold;
    qint64 m_nameOffset = 0;
    qint64 m_dataOffset = 0;
    qint64 m_childOffset = 0;
};

// The resource compiler: reads resource projects into a tree of RCCFileInfo nodes and writes the tree
// as a binary resource (format version 1, the form QResource::registerResource reads) or as C++ source.
// One object serves one compile; it owns its tree, is used by one thread at a time and reports to the
// error device instead of throwing.
class RCCResourceLibrary
{
public:
    struct Strings
    {
        const QString TAG_RCC = QStringLiteral("RCC");
        const QString TAG_RESOURCE = QStringLiteral("qresource");
        const QString TAG_FILE = QStringLiteral("file");
        const QString ATTRIBUTE_LANG = QStringLiteral("lang");
        const QString ATTRIBUTE_PREFIX = QStringLiteral("prefix");
        const QString ATTRIBUTE_ALIAS = QStringLiteral("alias");
        const QString ATTRIBUTE_THRESHOLD = QStringLiteral("threshold");
        const QString ATTRIBUTE_COMPRESS = QStringLiteral("compress");
    };

    enum Format { Binary, C_Code };

    RCCResourceLibrary();
    ~RCCResourceLibrary();

    bool output(QIODevice &out, QIODevice &errorDevice);

    // Reads the input files into a fresh tree (project reading).
    bool readFiles(bool ignoreErrors, QIODevice &errorDevice);
    QStringList dataFiles() const;
    QHash<QString, QString> resourceDataFileMap() const;

    void setInputFiles(const QStringList &files) { m_fileNames = files; }
    QStringList inputFiles() const { return m_fileNames; }
    void setFormat(Format format) { m_format = format; }
    Format format() const { return m_format; }
    void setInitName(const QString &name) { m_initName = name; }
    QString initName() const { return m_initName; }
    void setVerbose(bool verbose) { m_verbose = verbose; }
    bool verbose() const { return m_verbose; }
    void setCompressLevel(int level) { m_compressLevel = level; }
    int compressLevel() const { return m_compressLevel; }
    void setCompressThreshold(int threshold) { m_compressThreshold = threshold; }
    int compressThreshold() const { return m_compressThreshold; }
    void setResourceRoot(const QString &root) { m_resourceRoot = root; }
    QString resourceRoot() const { return m_resourceRoot; }
    void setUseNameSpace(bool useNameSpace) { m_useNameSpace = useNameSpace; }
    bool useNameSpace() const { return m_useNameSpace; }
    QStringList failedResources() const { return m_failedResources; }

    // Deletes the tree, forgets the error device and clears the failed resources.
    void reset();

private:
    friend class RCCFileInfo;
    Q_DISABLE_COPY(RCCResourceLibrary)

    bool interpretResourceFile(QIODevice *device, const QString &fileName, QString currentPath,
                               bool ignoreErrors);
    bool addFile(const QString &alias, const RCCFileInfo &file);
    void addDirectoryEntries(const QString &absoluteName, QString alias, const RCCFileInfo &prototype);
    RCCFileInfo *newDirectoryNode(const QString &name) const;

    bool writeHeader();
    bool writeDataBlobs();
    bool writeDataNames();
    bool writeDataStructure();
    bool writeInitializer();
    void writeMangleNamespaceFunction(const QByteArray &name);
    void writeAddNamespaceFunction(const QByteArray &name);
    void writeHex(quint8 number);
    void writeNumber2(quint16 number);
    void writeNumber4(quint32 number);
    void write(const char *text, int length);
    void write(const QByteArray &text) { write(text.constData(), text.size()); }
    void writeByteArray(const QByteArray &bytes);

    const Strings m_strings;
    RCCFileInfo *m_root = nullptr;
    QStringList m_fileNames;
    QString m_resourceRoot;
    QString m_initName;
    Format m_format = C_Code;
    bool m_verbose = false;
    int m_compressLevel = -1;
    int m_compressThreshold = 70;
    int m_treeOffset = 0;
    int m_namesOffset = 0;
    int m_dataOffset = 0;
    bool m_useNameSpace = true;
    QStringList m_failedResources;
    QIODevice *m_errorDevice = nullptr;
    QByteArray m_out;
};

#endif // OMBRIX_RCC_H
