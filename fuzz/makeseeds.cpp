// Writes the seed corpus of every fuzz target with the project's own writers:
//   makeseeds OUTPUT_DIRECTORY
// Each target gets OUTPUT_DIRECTORY/<target>/ with a few small, valid inputs.
#include "binarycontent.h"
#include "binaryformat.h"
#include "errors.h"
#include "fileio.h"
#include "installmark.h"
#include "libarchivearchive.h"
#include "localpackagehub.h"
#include "metadatacache.h"
#include "networksettingsfile.h"
#include "protocol.h"
#include "repository.h"
#include "roadcommit.h"
#include "savedoperationwriter.h"
#include "settings.h"
#include "undotrash.h"
#include "updateoperation.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <cstdio>

using namespace Ombrix;

namespace {

// Builds a tree of sample inputs with one subdirectory per target. main stores the output root in
// this string, makes a temporary directory and runs the seed functions one after another. Each
// function gets its destination from seedPath and fills it through a project class, a Qt writer
// or, for bytes prepared in memory, writeSeed. Functions that need real files on disk first
// receive the temporary directory's path and use their own names below it. Errors are thrown as
// Error and end the run in main, and seeds already written stay where they are. The string has to
// be set before the first call of seedPath.
QString output;

// Creates the target's directory as a side effect, so callers can open the returned path at once.
// With the root /tmp/out, "archive" and "tree.zip" give /tmp/out/archive/tree.zip. An existing
// directory is accepted, and the result of mkpath is not examined here, so a directory that can't
// be made shows up when the caller opens the file.
QString seedPath(const char *target, const QString &name)
{
    const QString directory = output + QLatin1Char('/') + QLatin1String(target);
    QDir().mkpath(directory);
    return directory + QLatin1Char('/') + name;
}

void writeSeed(const char *target, const QString &name, const QByteArray &data)
{
    QFile file(seedPath(target, name));
    // WriteOnly truncates an existing file, so a repeated run replaces the seed instead of leaving
    // old bytes behind a shorter one. Comparing the count with the full size catches both -1 and a
    // short write.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        throw Error(QStringLiteral("Cannot write seed %1: %2").arg(file.fileName(), file.errorString()));
}

// An operation that only carries a name, arguments and values to SavedOperationWriter. Its
// overrides do nothing and report success, so paths in the arguments, such as /opt/app/a, need not
// exist on the machine that makes the seeds.
class SeedOperation : public ZelUpdater::UpdateOperation
{
public:
    explicit SeedOperation(const QString &name)
        : UpdateOperation(nullptr)
    {
        setName(name);
    }
    void backup() override { }
    bool performOperation() override { return true; }
    bool undoOperation() override { return true; }
    bool testOperation() override { return true; }
};

// Writes two files from the same operations and resource collections. They differ in the bytes
// ahead of the content and in the cookie handed to writeBinaryContent.
void payloadSeeds(const QString &scratch)
{
    const QString metaPath = scratch + QStringLiteral("/meta.rcc");
    const QString dataPath = scratch + QStringLiteral("/data.7z");
    for (const QString &path : {metaPath, dataPath}) {
        // The file object ends with each pass of the loop, which closes it and flushes its text
        // before the resources below refer to the path. The content is plain text despite the
        // suffixes, and it includes the path so that the two files differ.
        QFile file(path);
        openForWrite(&file);
        file.write("resource bytes of " + QFile::encodeName(path));
    }

    ResourceCollection meta(QByteArrayLiteral("QResources"));
    meta.appendResource(QSharedPointer<Resource>::create(metaPath));
    ResourceCollection component(QByteArrayLiteral("org.example.component"));
    component.appendResource(QSharedPointer<Resource>::create(dataPath));
    // Ten letters like the meta resources' name, so that a regression input can take that name.
    ResourceCollection other(QByteArrayLiteral("QResourceX"));
    // Refers to the same data file as the component collection, so one file appears under two
    // collection names.
    other.appendResource(QSharedPointer<Resource>::create(dataPath));
    ResourceCollectionManager manager;
    manager.insertCollection(meta);
    manager.insertCollection(component);
    manager.insertCollection(other);
    // The second operation has an empty text where the first has XML, which gives the seed both
    // cases.
    const QList<OperationBlob> operations {
        OperationBlob(QStringLiteral("Mkdir"),
                      QStringLiteral("<operation><arguments><argument>/x</argument>"
                                     "</arguments></operation>")),
        OperationBlob(QStringLiteral("Copy"), QString())};

    const struct
    {
        const char *name;
        quint64 cookie;
        QByteArray prefix;
    } kinds[]
        = {{"installer", ExecutableCookie, QByteArray(64, 'e')}, {"datafile", DataFileCookie, QByteArray()}};
    // The prefix is written first, so the file position is 64 for the installer row and 0 for the
    // data file row when writeBinaryContent is called.
    for (const auto &kind : kinds) {
        QFile file(seedPath("payload", QLatin1String(kind.name)));
        openForWrite(&file);
        file.write(kind.prefix);
        BinaryContent::writeBinaryContent(&file, operations, manager, 0x12023233, kind.cookie);
    }
}

// Puts several records into a single file, each a kind byte followed by the data for that kind.
// The order of the calls is the layout of the file, so a kind and its data have to stay together.
void recordSeeds()
{
    QFile file(seedPath("records", QStringLiteral("records")));
    openForWrite(&file);
    // Writes one raw byte, so kind 0 is a NUL byte and not the digit "0".
    const auto kind = [&file](char k) { file.putChar(k); };
    kind(0);
    appendInt64(&file, 42);
    kind(1);
    // The arguments are a start and a length, not a start and an end: the range begins at 16 and
    // ends at 16 + 32 = 48.
    appendInt64Range(&file, Range<qint64>::fromStartAndLength(16, 32));
    kind(2);
    appendByteArray(&file, QByteArrayLiteral("bytes"));
    kind(3);
    // The last character lies outside ASCII, so the text has 6 characters but takes 7 bytes in
    // UTF-8. A reader that mixes up the two counts would show it here.
    appendString(&file, QStringLiteral("text \u00e4"));
    kind(4);
    // The number is the length of the raw bytes that follow, so it has to change together with
    // "abc".
    appendInt64(&file, 3);
    file.write("abc");
    kind(5);
    appendInt64(&file, 2);
    // Not a new record: the lambda is used only to put a single byte after the number 2. The value
    // 0 therefore means a record size of 1.
    kind(0); // the record size less one
}

// Both seeds share one document and differ in their first byte alone. The four wizard sizes
// deliberately vary in form: 40em, 30ex, 640px and a bare 480.
void settingsSeeds()
{
    // The reader's mode comes first: 0 strict, 1 relaxed.
    const QByteArray config = QByteArrayLiteral(
        "<?xml version=\"1.0\"?>\n<Installer>\n <Name>Demo</Name>\n <Version>1.0</Version>\n"
        " <Title>Demo Installer</Title>\n <TargetDir>@HomeDir@/Demo</TargetDir>\n"
        " <WizardDefaultWidth>40em</WizardDefaultWidth>\n <WizardDefaultHeight>30ex</WizardDefaultHeight>\n"
        " <WizardMinimumWidth>640px</WizardMinimumWidth>\n <WizardMinimumHeight>480</WizardMinimumHeight>\n"
        " <RunProgramArguments><Argument>--start</Argument></RunProgramArguments>\n"
        " <ProductImages><ProductImage><Image>a.png</Image><Url>https://example.com</Url></ProductImage>"
        "</ProductImages>\n"
        " <RemoteRepositories><Repository><Url>https://example.com/repo</Url><Enabled>1</Enabled>"
        "<Username>user</Username><Password>secret</Password><DisplayName>Main</DisplayName></Repository>"
        "</RemoteRepositories>\n"
        " <RepositoryCategories><RemoteRepositories><DisplayName>Extra</DisplayName><Preselected>true"
        "</Preselected><Repository><Url>https://example.com/extra</Url></Repository></RemoteRepositories>"
        "</RepositoryCategories>\n"
        " <Translations><Translation>de_DE</Translation></Translations>\n"
        "</Installer>\n");
    // The character literal matters: adding a char to a QByteArray puts a real NUL byte in front,
    // whereas the string literal "\0" would count as empty text and add nothing.
    writeSeed("settings", QStringLiteral("strict"), '\0' + config);
    writeSeed("settings", QStringLiteral("relaxed"), '\1' + config);
}

// The hub writes its own file at the seed path, so the path is set first and nothing goes through
// writeSeed. The two packages complement each other: the first fills in lists, sizes and a
// checksum, the second sets the flags the first leaves at their defaults.
void localPackageHubSeeds()
{
    const QString path = seedPath("localpackagehub", QStringLiteral("components.xml"));
    ZelUpdater::LocalPackageHub hub;
    hub.setFileName(path);
    hub.setApplicationName(QStringLiteral("Demo"));
    hub.setApplicationVersion(QStringLiteral("1.0"));
    ZelUpdater::LocalPackage a;
    a.name = QStringLiteral("org.example.a");
    a.version = QStringLiteral("1.0-1");
    a.title = QStringLiteral("A");
    a.treeName = qMakePair(QStringLiteral("tree.a"), true);
    a.description = QStringLiteral("Component A");
    a.sortingPriority = 10;
    // This dependency names the second package added below, while org.example.c in the next line
    // is not added to the hub. The file thus holds a reference that resolves and one that doesn't.
    a.dependencies = QStringList {QStringLiteral("org.example.b")};
    a.autoDependOn = QStringList {QStringLiteral("org.example.c")};
    a.uncompressedSize = 12345;
    a.checkable = true;
    a.contentSha1 = QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709");
    hub.addPackage(a);
    ZelUpdater::LocalPackage b;
    b.name = QStringLiteral("org.example.b");
    b.version = QStringLiteral("2.0");
    b.title = QStringLiteral("B");
    b.forcedInstallation = true;
    b.isVirtual = true;
    b.inheritVersionFrom = QStringLiteral("a");
    b.expandedByDefault = true;
    hub.addPackage(b);
    if (!hub.writeToDisk())
        throw Error(hub.errorString());
}

// Writes two operations as text. The first collects values of many variant types under one
// operation, the second has arguments alone and no values.
void savedOperationSeeds()
{
    SeedOperation plain(QStringLiteral("Copy"));
    plain.setArguments({QStringLiteral("/opt/app/a"), QStringLiteral("/opt/app/b"),
                        QStringLiteral("UNDOOPERATION"), QStringLiteral("x")});
    // The ampersand and angle brackets are characters XML can't hold unescaped in text, so this
    // value depends on correct escaping.
    plain.setValue(QStringLiteral("text"), QStringLiteral("a&b<c>"));
    plain.setValue(QStringLiteral("flag"), true);
    plain.setValue(QStringLiteral("count"), 7);
    // The cast has to come before the shift, since shifting a 32-bit int by 40 is undefined. The
    // result, 1099511627776, does not fit in 32 bits.
    plain.setValue(QStringLiteral("big"), qulonglong(1) << 40);
    plain.setValue(QStringLiteral("ratio"), 0.5);
    // The explicit length is needed because the first byte is NUL: without it the constructor
    // would stop there and yield an empty array instead of three bytes.
    plain.setValue(QStringLiteral("bytes"), QByteArray("\x00\x01\xff", 3));
    plain.setValue(QStringLiteral("files"), QStringList {QStringLiteral("a"), QStringLiteral("b")});
    // Mixes an int, a string and an inner list with a double, so that both mixed element types and
    // nesting occur. The map below nests a string list in the same way.
    plain.setValue(QStringLiteral("list"), QVariantList {1, QStringLiteral("x"), QVariantList {2.5}});
    plain.setValue(QStringLiteral("map"),
                   QVariantMap {{QStringLiteral("k"), QStringList {QStringLiteral("v")}}});
    // As the maintenance tool stores them.
    ZelUpdater::SavedOperationWriter writer;
    writeSeed("savedoperation", QStringLiteral("values"), writer.text(plain).toUtf8());

    SeedOperation execute(QStringLiteral("Execute"));
    // Each doubled backslash is one character in the argument, which reads
    // @RELOCATABLE_PATH@\bin\tool.
    execute.setArguments({QStringLiteral("@RELOCATABLE_PATH@\\bin\\tool"), QStringLiteral("--flag")});
    writeSeed("savedoperation", QStringLiteral("execute"), writer.text(execute).toUtf8());
}

// Packs one small tree six times, once for each suffix. The tree holds a file, a subdirectory with
// a file and a symbolic link, so each archive is made from all three kinds of entry.
void archiveSeeds(const QString &scratch)
{
    const QString source = scratch + QStringLiteral("/tree");
    QDir().mkpath(source + QStringLiteral("/dir/sub"));
    for (const QString &name : {QStringLiteral("/dir/a.txt"), QStringLiteral("/dir/sub/b.txt")}) {
        QFile file(source + name);
        openForWrite(&file);
        file.write("some text\n");
    }
    // The first argument is the target and the second the link itself. The target is relative and
    // is resolved from the link's own directory, so it means dir/a.txt and doesn't depend on where
    // the scratch directory lies.
    QFile::link(QStringLiteral("a.txt"), source + QStringLiteral("/dir/link"));

    // The suffix becomes part of the path, and the path is all the archive object is given. A
    // format added here therefore has to be one that can be told from the file name.
    for (const char *suffix : {"tar", "tar.gz", "tar.bz2", "tar.xz", "zip", "7z"}) {
        const QString path = seedPath("archive", QStringLiteral("tree.") + QLatin1String(suffix));
        LibArchiveArchive archive(path);
        if (!archive.create({source + QStringLiteral("/dir")}))
            throw Error(archive.errorString());
    }
}

// Composes the index element by element with Qt's XML writer. Start and end calls have to balance:
// an end call closes the innermost open element, so a missing one would nest everything that
// follows one level too deep.
void repositoryIndexSeeds()
{
    QFile file(seedPath("repositoryindex", QStringLiteral("Updates.xml")));
    openForWrite(&file);
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Updates"));
    writer.writeTextElement(QStringLiteral("ApplicationName"), QStringLiteral("{AnyApplication}"));
    writer.writeTextElement(QStringLiteral("ApplicationVersion"), QStringLiteral("1.0.0"));
    writer.writeTextElement(QStringLiteral("Checksum"), QStringLiteral("true"));
    writer.writeTextElement(QStringLiteral("SHA1"),
                            QStringLiteral("0123456789abcdef0123456789abcdef01234567"));
    writer.writeTextElement(QStringLiteral("MetadataName"), QStringLiteral("meta.7z"));
    writer.writeStartElement(QStringLiteral("RepositoryUpdate"));
    writer.writeStartElement(QStringLiteral("Repository"));
    // Attributes can be written only directly after the start of their element, before text or a
    // child element.
    writer.writeAttribute(QStringLiteral("action"), QStringLiteral("replace"));
    writer.writeAttribute(QStringLiteral("oldUrl"), QStringLiteral("http://127.0.0.1/old"));
    writer.writeAttribute(QStringLiteral("newUrl"), QStringLiteral("https://127.0.0.1/new"));
    writer.writeAttribute(QStringLiteral("displayname"), QStringLiteral("New"));
    writer.writeEndElement();
    // Closes RepositoryUpdate; the call before it closed Repository, which has attributes but no
    // text.
    writer.writeEndElement();
    // The two packages are alike except for the name and the tree name derived from it:
    // org.example.a gets the tree name tree.org.example.a.
    for (const QString &name : {QStringLiteral("org.example.a"), QStringLiteral("org.example.b")}) {
        writer.writeStartElement(QStringLiteral("PackageUpdate"));
        writer.writeTextElement(QStringLiteral("Name"), name);
        // DisplayName occurs twice in a package, first with a language and then without one, so a
        // reader meets both the translated and the plain form.
        writer.writeStartElement(QStringLiteral("DisplayName"));
        writer.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("de"));
        writer.writeCharacters(QStringLiteral("Komponente"));
        writer.writeEndElement();
        writer.writeTextElement(QStringLiteral("DisplayName"), QStringLiteral("Component"));
        writer.writeTextElement(QStringLiteral("Description"), QStringLiteral("A component"));
        writer.writeStartElement(QStringLiteral("Version"));
        // The null string still produces the attribute, with an empty value. That is a different
        // input from an element without the attribute.
        writer.writeAttribute(QStringLiteral("inheritVersionFrom"), QString());
        writer.writeCharacters(QStringLiteral("1.0.0-1"));
        writer.writeEndElement();
        writer.writeTextElement(QStringLiteral("ReleaseDate"), QStringLiteral("2024-05-01"));
        writer.writeStartElement(QStringLiteral("TreeName"));
        writer.writeAttribute(QStringLiteral("moveChildren"), QStringLiteral("true"));
        writer.writeCharacters(QStringLiteral("tree.") + name);
        writer.writeEndElement();
        writer.writeTextElement(QStringLiteral("Dependencies"), QStringLiteral("org.example.c"));
        writer.writeTextElement(QStringLiteral("DownloadableArchives"), QStringLiteral("data.7z"));
        writer.writeStartElement(QStringLiteral("Licenses"));
        writer.writeStartElement(QStringLiteral("License"));
        writer.writeAttribute(QStringLiteral("name"), QStringLiteral("License"));
        writer.writeAttribute(QStringLiteral("file"), QStringLiteral("license.txt"));
        writer.writeEndElement();
        writer.writeEndElement();
        writer.writeStartElement(QStringLiteral("Operations"));
        writer.writeStartElement(QStringLiteral("Operation"));
        writer.writeAttribute(QStringLiteral("name"), QStringLiteral("Extract"));
        writer.writeTextElement(QStringLiteral("Argument"), QStringLiteral("@TargetDir@"));
        writer.writeEndElement();
        writer.writeEndElement();
        writer.writeStartElement(QStringLiteral("Script"));
        writer.writeAttribute(QStringLiteral("postLoad"), QStringLiteral("true"));
        writer.writeCharacters(QStringLiteral("installscript.qs"));
        writer.writeEndElement();
        // Carries its sizes as attributes and has no text, unlike the elements around it that keep
        // their value as text.
        writer.writeStartElement(QStringLiteral("UpdateFile"));
        writer.writeAttribute(QStringLiteral("CompressedSize"), QStringLiteral("100"));
        writer.writeAttribute(QStringLiteral("UncompressedSize"), QStringLiteral("200"));
        writer.writeEndElement();
        writer.writeTextElement(QStringLiteral("SHA1"),
                                QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
}

// Fills a settings object and lets NetworkSettingsFile write it straight to the seed path. The
// HTTP proxy has a user and a password while the FTP proxy has neither, which covers both forms.
void networkSettingsSeeds()
{
    Settings settings;
    settings.setProxyType(Settings::UserDefinedProxy);
    settings.setHttpProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("proxy.example.com"), 3128,
                                        QStringLiteral("user"), QStringLiteral("secret")));
    settings.setFtpProxy(
        QNetworkProxy(QNetworkProxy::FtpCachingProxy, QStringLiteral("ftp.example.com"), 21));
    // The user name appears inside the URL and is also set separately below, so the two sources
    // hold the same name.
    Repository repository(QUrl(QStringLiteral("https://user@example.com/repo")), false);
    repository.setUsername(QStringLiteral("user"));
    repository.setPassword(QStringLiteral("secret"));
    repository.setDisplayName(QStringLiteral("Extra"));
    repository.setEnabled(true);
    settings.setUserRepositories({repository});
    settings.setLocalCachePath(QStringLiteral("/var/cache/example"));
    QString error;
    // A failure is reported by the return value, with its text left in the string passed last.
    if (!NetworkSettingsFile::write(seedPath("networksettings", QStringLiteral("network.xml")), settings,
                                    nullptr, &error)) {
        throw Error(error);
    }
}

// Manifests written by the cache itself: one item, no item, and an older version.
void cacheManifestSeeds(const QString &scratch)
{
    // The directory stands in for one cached item and contains nothing but a minimal Updates.xml.
    const QString item = scratch + QStringLiteral("/item");
    QDir().mkpath(item);
    QFile updates(item + QStringLiteral("/Updates.xml"));
    if (!updates.open(QIODevice::WriteOnly)
        || updates.write("<Updates><ApplicationName>{AnyApplication}</"
                         "ApplicationName><ApplicationVersion>1.0.0</ApplicationVersion></Updates>\n")
            < 0)
        throw Error(QStringLiteral("Cannot write %1").arg(updates.fileName()));
    // The file object lives until the end of the function, so without this call the text could
    // still sit in its buffer when the cache copies the directory.
    updates.close();
    const auto copyManifest = [](const QString &cacheDir, const QString &name) {
        // QFile::copy refuses to overwrite an existing file, so a manifest from an earlier run has
        // to go first.
        QFile::remove(seedPath("cachemanifest", name));
        if (!QFile::copy(cacheDir + QStringLiteral("/manifest.json"), seedPath("cachemanifest", name)))
            throw Error(QStringLiteral("Cannot copy the manifest of %1").arg(cacheDir));
    };
    {
        // Each cache has its own block and its own directory, so it is destroyed before the next
        // one starts and no manifest picks up another's items. The manifest is copied only after
        // sync has succeeded.
        MetadataCache cache(scratch + QStringLiteral("/cache1"));
        if (!cache.registerItem(new Metadata(item), false, MetadataCache::Copy))
            throw Error(cache.errorString());
        if (!cache.sync())
            throw Error(cache.errorString());
        copyManifest(cache.path(), QStringLiteral("one-item.json"));
    }
    {
        MetadataCache cache(scratch + QStringLiteral("/cache2"));
        if (!cache.sync())
            throw Error(cache.errorString());
        copyManifest(cache.path(), QStringLiteral("empty.json"));
    }
    {
        // Uses the template directly because its constructor takes the type name and the version,
        // while the MetadataCache constructor used above is given just a path.
        GenericDataCache<Metadata> cache(scratch + QStringLiteral("/cache3"), QStringLiteral("Metadata"),
                                         QStringLiteral("1.0.0"));
        if (!cache.sync())
            throw Error(cache.errorString());
        copyManifest(cache.path(), QStringLiteral("old-version.json"));
    }
}

} // namespace

// "@I@" stands for the installation's directory in the target.
void commitJournalSeeds()
{
    RoadCommit::writeJournal(
        seedPath("commitjournal", QStringLiteral("commit")),
        {QStringLiteral("@I@/Tool"), QStringLiteral("@I@/components.xml"), QStringLiteral("-@I@/Tool.dat")});
    // A second journal with a single entry, next to the one with three entries, the last of which
    // starts with a minus sign.
    RoadCommit::writeJournal(seedPath("commitjournal", QStringLiteral("tool")), {QStringLiteral("@I@/Tool")});
}

// A list the trash writes, its original paths relative to the product; the first byte is the layout.
void undoTrashListSeeds(const QString &scratch)
{
    const QString product = scratch + QStringLiteral("/product");
    const QString trash = scratch + QStringLiteral("/tool.trash");
    // Also creates the product directory itself, which has to exist before the loop can make a, b
    // and sub/c.
    QDir().mkpath(product + QStringLiteral("/sub"));
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("sub/c")}) {
        QFile file(product + QLatin1Char('/') + name);
        openForWrite(&file);
    }
    UndoTrash *undo = UndoTrash::instance();
    // The conditions run from left to right and stop at the first failure, so nothing is taken
    // unless the trash could be opened. The last call gets the directory and the file name
    // separately.
    if (!undo->open(trash) || !undo->take(product + QStringLiteral("/a"))
        || !undo->take(product + QStringLiteral("/b"))
        || !undo->takeWithItsDirectory(product + QStringLiteral("/sub"), QStringLiteral("c"))) {
        throw Error(QStringLiteral("Cannot fill the trash %1").arg(trash));
    }
    // The list is read from disk below, so the trash is closed first.
    undo->close();
    QFile list(trash + QStringLiteral("/list"));
    if (!list.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Cannot read %1").arg(list.fileName()));
    // Cuts the product's path with its trailing slash out of the bytes, so an entry ending in
    // /product/sub/c is left with sub/c. The seed then doesn't depend on the random name of the
    // scratch directory. The path is encoded as a file name because the replacement works on
    // bytes.
    const QByteArray lines
        = list.readAll().replace(QFile::encodeName(product + QLatin1Char('/')), QByteArray());
    // The lines are already in memory, so the trash is no longer needed.
    UndoTrash::discard(trash);
    writeSeed("undotrashlist", QStringLiteral("taken"), '\0' + lines);
    writeSeed("undotrashlist", QStringLiteral("taken-linked-trash"), '\1' + lines);
    // Handwritten lines, with and without the "b" prefix. The first byte has to be a QByteArray
    // here: adding a char to a string literal would be pointer arithmetic, not concatenation.
    writeSeed("undotrashlist", QStringLiteral("entries"),
              QByteArray(1, '\0') + "1 one\nb1/2 two\nb2/3 three\nb0/6 six\n");
}

// Creates the journal and appends three records to it. The chain of conditions fixes the order,
// since create has to come before the first append and a failure skips the rest. The first record
// is appended again at the end with the same number, 3, so the journal holds a repeated entry
// after number 5.
void installMarkSeeds()
{
    SeedOperation entry(QStringLiteral("CreateDesktopEntry"));
    // The second argument contains a line break, so the saved text has to carry a value that spans
    // lines.
    entry.setArguments({QStringLiteral("/home/user/.local/share/applications/app.desktop"),
                        QStringLiteral("Name=App\nExec=/opt/app/app")});
    entry.setValue(QStringLiteral("oldvalue"), QByteArray("[Desktop Entry]\n"));
    SeedOperation icons(QStringLiteral("InstallIcons"));
    icons.setArguments({QStringLiteral("/opt/app/icons")});
    const QString path = seedPath("installmark", QStringLiteral("journal"));
    QString errorText;
    ZelUpdater::SavedOperationWriter writer;
    if (!InstallMark::create(path, &errorText)
        || !InstallMark::append(path, 3, entry.name(), writer.text(entry))
        || !InstallMark::append(path, 5, icons.name(), writer.text(icons))
        || !InstallMark::append(path, 3, entry.name(), writer.text(entry))) {
        throw Error(QStringLiteral("Cannot write %1").arg(path));
    }
}

// Requests as a client sends them.
void helperRequestSeeds()
{
    // Packs its arguments one after another into a byte array. The comma fold runs from left to
    // right, so the bytes follow the order of the arguments, and each argument's C++ type decides
    // how it is encoded: a qint32 takes 4 bytes and a qint64 takes 8.
    const auto payload = [](const auto &...values) {
        QByteArray data;
        QDataStream stream(&data, QIODevice::WriteOnly);
        ((stream << values), ...);
        return data;
    };
    QByteArray requests;
    // The buffer appends each packet to the same array, so the seed is one continuous sequence of
    // requests and not a file for each.
    QBuffer out(&requests);
    out.open(QIODevice::WriteOnly);
    sendPacket(&out, Protocol::Authorize, payload(QStringLiteral("key")));
    // The class name is a plain string, but the five values after it are wrapped as variants,
    // which the stream writes with their type. Creating a QProcess below sends the class name
    // alone.
    sendPacket(&out, Protocol::Create,
               payload(QString::fromLatin1(Protocol::QSettings), QVariant(QStringLiteral("app")),
                       QVariant(QStringLiteral("org")), QVariant(0), QVariant(1), QVariant(QString())));
    sendPacket(&out, Protocol::QSettingsSetValue, payload(QStringLiteral("k"), QVariant(1)));
    sendPacket(&out, Protocol::Create, payload(QString::fromLatin1(Protocol::QProcess)));
    // The casts here and in the next line fix the width of the number on the stream. A change of
    // type would change the length of the packet's data.
    sendPacket(&out, Protocol::QProcessSetReadChannel, payload(qint32(1)));
    sendPacket(&out, Protocol::QAbstractFileEngineRead, payload(qint64(20)));
    writeSeed("helperrequest", QStringLiteral("requests"), requests);
}

// Returns 2 for a wrong number of arguments, 1 when a seed could not be written and 0 on success.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: makeseeds OUTPUT_DIRECTORY\n");
        return 2;
    }
    output = QFile::decodeName(argv[1]);
    try {
        // Declared inside the try block so that the directory is removed both at the normal end
        // and when an Error is thrown, in which case it is gone before the handler prints its
        // message.
        QTemporaryDir scratch;
        payloadSeeds(scratch.path());
        recordSeeds();
        settingsSeeds();
        localPackageHubSeeds();
        savedOperationSeeds();
        archiveSeeds(scratch.path());
        repositoryIndexSeeds();
        networkSettingsSeeds();
        cacheManifestSeeds(scratch.path());
        commitJournalSeeds();
        undoTrashListSeeds(scratch.path());
        installMarkSeeds();
        helperRequestSeeds();
    } catch (const Error &error) {
        std::fprintf(stderr, "makeseeds: %s\n", qPrintable(error.messageText()));
        return 1;
    }
    return 0;
}
