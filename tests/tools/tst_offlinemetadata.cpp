/*
 * Checks copyMetaData(), which gathers component metadata in a target directory and writes the
 * Updates.xml index there. The cases build package directories, repositories, metadata archives or
 * an older index in a temporary directory, describe them with PackageInfo, and then look at the
 * copied files and the index, or at the error thrown. Refused input must also leave no Updates.xml
 * in the target. The table-driven cases take their rows from the slot of the same name ending in
 * _data. The programs bsdtar and python3 must be found by name, as two cases use them to make
 * archives.
 */
#include "toolstestutils.h"

#include "errors.h"
#include "offlinemetadata.h"
#include "scriptcheck.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace OmbrixTools;

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table, and its partner then runs once for each row, here with a new temporary directory
// every time.
class tst_OfflineMetadata : public QObject
{
    Q_OBJECT

private slots:
    void newIndex();
    void repositoryComponents();
    void hostileMetadataArchive_data();
    void hostileMetadataArchive();
    void packageDirectoryComponent();
    void packageDirectoryErrors_data();
    void packageDirectoryErrors();
    void licenseFileNames_data();
    void licenseFileNames();
};

// Gives the tags of the direct children in document order. Text and XML comments are skipped,
// deeper elements are not visited, and a null element gives an empty list.
static QStringList childTags(const QDomElement &element)
{
    QStringList tags;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        tags << child.tagName();
    return tags;
}

// The caller supplies the document so that the tree outlives this call while the returned element
// is in use. If the file does not parse, the element is null and the callers' comparisons fail.
static QDomElement readIndex(const QString &path, QDomDocument *document)
{
    if (!document->setContent(readAll(path)))
        return QDomElement();
    return document->documentElement();
}

// With no components and no index in the data directory, the result is just the header. It is
// compared byte for byte, so line breaks and indentation count too.
void tst_OfflineMetadata::newIndex()
{
    QTemporaryDir dir;
    copyMetaData(dir.filePath(QStringLiteral("target")), dir.filePath(QStringLiteral("data")), {},
                 QStringLiteral("App"), QStringLiteral("1.0"), {});
    QCOMPARE(readAll(dir.filePath(QStringLiteral("target/Updates.xml"))),
             QByteArray("<Updates>\n <ApplicationName>App</ApplicationName>\n "
                        "<ApplicationVersion>1.0</ApplicationVersion>\n"
                        " <Checksum>true</Checksum>\n</Updates>\n"));
}

void tst_OfflineMetadata::repositoryComponents()
{
    QTemporaryDir dir;
    const QString repository = dir.filePath(QStringLiteral("repo"));
    // A keeps its metadata unpacked beside its archives; B has a metadata archive.
    QVERIFY(writeTree(repository + QStringLiteral("/A/2.0content.7z"), "x"));
    QVERIFY(writeTree(repository + QStringLiteral("/A/2.0content.7z.sha1"), "x"));
    QVERIFY(writeTree(repository + QStringLiteral("/A/installscript.qs"), "function Component() {}"));
    // Packed from a separate directory, so that ui.ui can reach the target only through B's
    // archive.
    QVERIFY(writeTree(dir.filePath(QStringLiteral("pack/B/ui.ui")), "<ui/>"));
    // The archiver does not create the directory of its output file.
    QVERIFY(QDir().mkpath(repository + QStringLiteral("/B")));
    // The -C option changes directory before packing, so the members are stored as B/ui.ui and not
    // under the temporary path.
    QCOMPARE(runProgram(QStringLiteral("bsdtar"),
                        {QStringLiteral("-cf"), repository + QStringLiteral("/B/1.0meta.7z"),
                         QStringLiteral("--format"), QStringLiteral("7zip"), QStringLiteral("-C"),
                         dir.filePath(QStringLiteral("pack")), QStringLiteral("B")}),
             0);
    // The data directory's index: its header stays, its A entry goes, B stays as it was.
    QVERIFY(writeTree(
        dir.filePath(QStringLiteral("data/Updates.xml")),
        "<Updates><ApplicationName>Old</ApplicationName><PackageUpdate><Name>A</Name><Version>1.0</Version>"
        "</PackageUpdate><PackageUpdate><Name>C</Name></PackageUpdate></Updates>"));

    PackageInfo a;
    a.name = QStringLiteral("A");
    a.version = QStringLiteral("2.0");
    a.directory = repository + QStringLiteral("/A");
    // A component from a repository brings its index entry ready-made. SHA1 appears only here and
    // not in the old entry of A, which tells the two apart in the result.
    a.updateElement = QStringLiteral(
        "<PackageUpdate><Name>A</Name><Version>2.0</Version><SHA1>ab</SHA1></PackageUpdate>");
    PackageInfo b;
    b.name = QStringLiteral("B");
    b.version = QStringLiteral("1.0");
    b.directory = repository + QStringLiteral("/B");
    b.metadataArchive = repository + QStringLiteral("/B/1.0meta.7z");
    // The attribute shows later that the element is taken over with its attributes, not rebuilt
    // from its children.
    b.updateElement
        = QStringLiteral("<PackageUpdate attr=\"kept\"><Name>B</Name><Version>1.0</Version></PackageUpdate>");

    const QString target = dir.filePath(QStringLiteral("target"));
    copyMetaData(target, dir.filePath(QStringLiteral("data")), {a, b}, QStringLiteral("App"),
                 QStringLiteral("1.0"), {});

    // The archive and its .sha1 file lie in the same directory as the script but must not be
    // copied as metadata.
    QCOMPARE(QDir(target + QStringLiteral("/A")).entryList(QDir::Files),
             QStringList(QStringLiteral("installscript.qs")));
    QCOMPARE(readAll(target + QStringLiteral("/B/ui.ui")), QByteArray("<ui/>"));
    QDomDocument document;
    const QDomElement root = readIndex(target + QStringLiteral("/Updates.xml"), &document);
    // The old header had only ApplicationName, and the exact list shows that no ApplicationVersion
    // or Checksum is added to it. Three entries remain: the old A is gone, while C, the new A and
    // B are there.
    QCOMPARE(childTags(root),
             QStringList({QStringLiteral("ApplicationName"), QStringLiteral("PackageUpdate"),
                          QStringLiteral("PackageUpdate"), QStringLiteral("PackageUpdate")}));
    const QDomNodeList entries = root.elementsByTagName(QStringLiteral("PackageUpdate"));
    // Entries kept from the old index come first, followed by the passed components in their
    // order: C, A, B.
    QCOMPARE(entries.at(0).firstChildElement(QStringLiteral("Name")).text(), QStringLiteral("C"));
    QCOMPARE(entries.at(1).firstChildElement(QStringLiteral("SHA1")).text(), QStringLiteral("ab"));
    QCOMPARE(entries.at(2).toElement().attribute(QStringLiteral("attr")), QStringLiteral("kept"));
}

// Every row names one archive member for which the whole archive must be refused. The names lead
// out of the target, into another component's directory or to its top level, replace a component's
// directory by a file or link, or contain control characters.
void tst_OfflineMetadata::hostileMetadataArchive_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<bool>("unified"); // one archive for all components, or A's own
    QTest::newRow("another component") << QStringLiteral("B/installscript.qs") << false;
    QTest::newRow("parent directory") << QStringLiteral("../evil.txt") << false;
    QTest::newRow("absolute") << QStringLiteral("/tmp/ombrix-evil.txt") << false;
    // The path starts inside A but resolves outside: A/.. is the target and the next .. its
    // parent, so the file would land beside the target directory. Checking the first path part
    // alone would not notice.
    QTest::newRow("inside, then up") << QStringLiteral("A/../../evil.txt") << false;
    QTest::newRow("at the top") << QStringLiteral("evil.txt") << false;
    QTest::newRow("unified, parent directory") << QStringLiteral("../evil.txt") << true;
    QTest::newRow("unified, inside, then up") << QStringLiteral("B/../../evil.txt") << true;
    QTest::newRow("unified, absolute") << QStringLiteral("/tmp/ombrix-evil.txt") << true;
    // This is the name of the index that copyMetaData() itself writes in the target.
    QTest::newRow("unified, file at the top") << QStringLiteral("Updates.xml") << true;
    QTest::newRow("the directory as a file") << QStringLiteral("A") << false;
    QTest::newRow("the directory as a link") << QStringLiteral("A -> ../sentinel") << false;
    QTest::newRow("unified, a directory as a link") << QStringLiteral("B -> ../sentinel") << true;
    QTest::newRow("carriage return") << QStringLiteral("A/read\rme.txt") << false;
    // The escape ends after 01 because m is not a hex digit, so the name holds a single control
    // character.
    QTest::newRow("control character") << QStringLiteral("A/read\x01me.txt") << false;
    QTest::newRow("unified, carriage return") << QStringLiteral("B/read\rme.txt") << true;
}

void tst_OfflineMetadata::hostileMetadataArchive()
{
    QFETCH(QString, member);
    QFETCH(bool, unified);

    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("repo/A/1.0meta.zip"));
    // Python's zipfile does not create missing directories for the archive.
    QVERIFY(QDir().mkpath(QFileInfo(archive).absolutePath()));
    // "name -> target" is a symbolic link; a member named "A" comes alone, as the directory would.
    const QString script
        = QStringLiteral("import sys, zipfile\n"
                         "name, _, link = sys.argv[2].partition(' -> ')\n"
                         "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                         "    if name != 'A':\n"
                         "        z.writestr('A/installscript.qs', 'function Component() {}')\n"
                         "    if link:\n"
                         "        info = zipfile.ZipInfo(name)\n"
                         "        info.create_system = 3\n"
                         "        info.external_attr = 0o120777 << 16\n"
                         "        z.writestr(info, link)\n"
                         "    else:\n"
                         "        z.writestr(name, 'evil')\n");
    // With -c, the archive path is sys.argv[1] and the member sys.argv[2]. "A -> ../sentinel"
    // splits into the name A and the link target ../sentinel; a plain name leaves the target
    // empty. A link is stored as a Unix entry whose mode 0o120777 marks a symbolic link and whose
    // content is the target. Unless the name is A itself, a valid A/installscript.qs comes first,
    // so the refused member is not the only one.
    QCOMPARE(runProgram(QStringLiteral("python3"), {QStringLiteral("-c"), script, archive, member}), 0);

    PackageInfo a;
    a.name = QStringLiteral("A");
    a.version = QStringLiteral("1.0");
    a.directory = dir.filePath(QStringLiteral("repo/A"));
    // A unified archive is not tied to a component. It goes into the last argument of
    // copyMetaData() instead, and A's own field stays empty.
    if (!unified)
        a.metadataArchive = archive;
    a.updateElement = QStringLiteral("<PackageUpdate><Name>A</Name></PackageUpdate>");
    // The extra "work" level keeps the target's parent inside the temporary directory, where a
    // file written one level too high can be looked for.
    const QString target = dir.filePath(QStringLiteral("work/target"));
    try {
        copyMetaData(target, dir.filePath(QStringLiteral("data")), {a}, QStringLiteral("App"),
                     QStringLiteral("1.0"), unified ? QStringList(archive) : QStringList());
        QFAIL("the archive was taken");
    } catch (const Ombrix::Error &error) {
        // Checking the start of the message makes sure that extraction refused the archive and not
        // some later step.
        QVERIFY2(error.messageText().startsWith(QStringLiteral("Could not extract archive")),
                 qPrintable(error.messageText()));
    }
    // A may be missing or be a real directory, but not a link or a file. Both checks are needed:
    // isFile() follows links, and since the sentinel does not exist it would return false for a
    // link to it.
    QVERIFY(!QFileInfo(target + QStringLiteral("/A")).isSymLink());
    QVERIFY(!QFileInfo(target + QStringLiteral("/A")).isFile());
    // The pattern matches names other than exactly "A". An entry such as Updates.xml stays in the
    // filtered list and fails the check, while A is dropped from it.
    QVERIFY(QDir(target)
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                .filter(QRegularExpression(QStringLiteral("^(?!A$)")))
                .isEmpty());
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/Updates.xml")));
    // Both ../evil.txt and A/../../evil.txt would end up here, seen from work/target.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("work/evil.txt"))));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/ombrix-evil.txt")));
}

void tst_OfflineMetadata::packageDirectoryComponent()
{
    QTemporaryDir dir;
    const QString packages = dir.filePath(QStringLiteral("packages"));
    // The elements cover the kinds of content to carry over: an XML comment, nested markup, a
    // script, a wildcard for user interfaces, a license file and an operation with an argument.
    QVERIFY(
        writePackage(packages, QStringLiteral("A"), QStringLiteral("1.0.2"),
                     "  <!-- a comment -->\n  <Description lang=\"en\">Some <b>bold</b> text</Description>\n"
                     "  <Script>installscript.qs</Script>\n"
                     "  <UserInterfaces><UserInterface>*.ui</UserInterface></UserInterfaces>\n"
                     "  <Licenses><License name=\"L\" file=\"license.txt\"/></Licenses>\n"
                     "  <Operations><Operation "
                     "name=\"Mkdir\"><Argument>@TargetDir@/x</Argument></Operation></Operations>\n"));
    QVERIFY(writeTree(packages + QStringLiteral("/A/meta/installscript.qs"), "function Component() { }"));
    QVERIFY(writeTree(packages + QStringLiteral("/A/meta/page.ui"), "<ui/>"));
    QVERIFY(writeTree(packages + QStringLiteral("/A/meta/license.txt"), "license"));
    const QString data = dir.filePath(QStringLiteral("data"));
    // The content is seven bytes of plain text, which is where the UncompressedSize of 7 below
    // comes from.
    QVERIFY(writeTree(data + QStringLiteral("/A/1.0.2content.7z"), "1234567"));

    PackageInfo a;
    a.name = QStringLiteral("A");
    a.version = QStringLiteral("1.0.2");
    a.directory = packages + QStringLiteral("/A");
    // The .sha1 file is listed but never created, and the call must still succeed.
    a.archiveFiles << data + QStringLiteral("/A/1.0.2content.7z")
                   << data + QStringLiteral("/A/1.0.2content.7z.sha1");
    a.writeContentChecksum = true;
    a.contentChecksum = QStringLiteral("abc");
    const QString target = dir.filePath(QStringLiteral("target"));
    copyMetaData(target, data, {a}, QStringLiteral("App"), QStringLiteral("1.0"), {});

    // entryList() sorts by name, so the expected list is alphabetical. It holds just the files
    // that the script, user interface and license elements refer to, with *.ui resolved to
    // page.ui.
    QStringList files = QDir(target + QStringLiteral("/A")).entryList(QDir::Files);
    QCOMPARE(files,
             QStringList({QStringLiteral("installscript.qs"), QStringLiteral("license.txt"),
                          QStringLiteral("page.ui")}));
    QDomDocument document;
    const QDomElement entry = readIndex(target + QStringLiteral("/Updates.xml"), &document)
                                  .firstChildElement(QStringLiteral("PackageUpdate"));
    // The order matters here. UpdateFile, ContentSha1 and DownloadableArchives, which the
    // package's elements above do not contain, stand between the simple elements and the three
    // nested ones. The XML comment is no element, so childTags() does not report it.
    QCOMPARE(
        childTags(entry),
        QStringList({QStringLiteral("Name"), QStringLiteral("DisplayName"), QStringLiteral("Version"),
                     QStringLiteral("ReleaseDate"), QStringLiteral("Description"), QStringLiteral("Script"),
                     QStringLiteral("UpdateFile"), QStringLiteral("ContentSha1"),
                     QStringLiteral("DownloadableArchives"), QStringLiteral("UserInterfaces"),
                     QStringLiteral("Licenses"), QStringLiteral("Operations")}));
    const QDomElement description = entry.firstChildElement(QStringLiteral("Description"));
    // text() joins the text of nested elements, so "bold" is included without its tags.
    QCOMPARE(description.text(), QStringLiteral("Some bold text"));
    QCOMPARE(description.attribute(QStringLiteral("lang")), QStringLiteral("en"));
    // The version prefix is removed, 1.0.2content.7z becoming content.7z, and the .sha1 file is
    // not listed.
    QCOMPARE(entry.firstChildElement(QStringLiteral("DownloadableArchives")).text(),
             QStringLiteral("content.7z"));
    const QDomElement updateFile = entry.firstChildElement(QStringLiteral("UpdateFile"));
    QCOMPARE(updateFile.attribute(QStringLiteral("UncompressedSize")), QStringLiteral("7"));
    QCOMPARE(updateFile.attribute(QStringLiteral("OS")), QStringLiteral("Any"));
    QCOMPARE(entry.firstChildElement(QStringLiteral("Operations"))
                 .firstChildElement()
                 .attribute(QStringLiteral("name")),
             QStringLiteral("Mkdir"));
}

// A row gives the elements added to the package description, the content of meta/s.qs and a part
// of the expected message. An empty script means that the file is not written.
void tst_OfflineMetadata::packageDirectoryErrors_data()
{
    QTest::addColumn<QByteArray>("elements");
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("error");

    // Default is refused beside Virtual even when its value is false.
    QTest::newRow("default and virtual")
        << QByteArray("<Default>false</Default><Virtual>true</Virtual>") << QByteArray()
        << QStringLiteral("Error: <Default> and <Virtual> elements are mutually exclusive");
    QTest::newRow("default and checkable")
        << QByteArray("<Default>true</Default><Checkable>true</Checkable>") << QByteArray()
        << QStringLiteral("Error: <Default> and <Checkable>elements are mutually exclusive");
    // The script is valid but defines no Component function. The expected text stops just before
    // the line number.
    QTest::newRow("no constructor")
        << QByteArray("<Script>s.qs</Script>") << QByteArray("var x = 1;")
        << QStringLiteral("Missing Component constructor. Please check your script. on line number: ");
    QTest::newRow("syntax error") << QByteArray("<Script>s.qs</Script>")
                                  << QByteArray("function Component() {\n\n(")
                                  << QStringLiteral("Exception while loading component script at");
    // The constructor exists, so only the loop can fail. It runs as soon as the script is loaded
    // and ends only through the time limit that the test lowers.
    QTest::newRow("endless loop") << QByteArray("<Script>s.qs</Script>")
                                  << QByteArray("function Component() {}\nwhile (true) {}")
                                  << QStringLiteral("Script interrupted after");
    QTest::newRow("missing script") << QByteArray("<Script>none.qs</Script>") << QByteArray()
                                    << QStringLiteral("Cannot open component script at");
    // Seen from A/meta, the path leads to the packages directory. The error is about the form of
    // the name, not about a file that cannot be opened.
    QTest::newRow("script outside") << QByteArray("<Script>../../s.qs</Script>") << QByteArray()
                                    << QStringLiteral("is not a plain file name.");
    // A license wildcard has to match at least one file.
    QTest::newRow("no license match")
        << QByteArray("<Licenses><License name=\"L\" file=\"*.txt\"/></Licenses>") << QByteArray()
        << QStringLiteral("Cannot find any license matching \"*.txt\" while copying license of \"A\".");
}

void tst_OfflineMetadata::packageDirectoryErrors()
{
    QFETCH(QByteArray, elements);
    QFETCH(QByteArray, script);
    QFETCH(QString, error);

    QTemporaryDir dir;
    const QString packages = dir.filePath(QStringLiteral("packages"));
    QVERIFY(writePackage(packages, QStringLiteral("A"), QStringLiteral("1.0"), elements));
    if (!script.isEmpty())
        QVERIFY(writeTree(packages + QStringLiteral("/A/meta/s.qs"), script));

    PackageInfo a;
    a.name = QStringLiteral("A");
    a.version = QStringLiteral("1.0");
    a.directory = packages + QStringLiteral("/A");
    // The time limit lives outside this object and would carry over to later rows and tests, so
    // the old value is kept and put back on both paths below.
    const int timeout = scriptCheckTimeout();
    setScriptCheckTimeout(500);
    const QString target = dir.filePath(QStringLiteral("target"));
    try {
        copyMetaData(target, dir.filePath(QStringLiteral("data")), {a}, QStringLiteral("App"),
                     QStringLiteral("1.0"), {});
        // Restored before QFAIL, because that macro returns from the function at once.
        setScriptCheckTimeout(timeout);
        QFAIL("no error");
    } catch (const Ombrix::Error &e) {
        setScriptCheckTimeout(timeout);
        // Looks for a part of the message only, since several texts in the table are fragments of
        // a longer one.
        QVERIFY2(e.messageText().contains(error), qPrintable(e.messageText()));
    }
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/Updates.xml")));
}

void tst_OfflineMetadata::licenseFileNames_data()
{
    // A's license is "license.txt"; the other component comes from a package directory ("package"), a
    // repository ("repository") or the entries the data directory's index keeps ("index").
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("file"); // the other's license file
    QTest::addColumn<QString>("error"); // empty: accepted

    // Turns the literals into the QString columns, in the order in which the columns were added.
    const auto add
        = [](const char *row, const char *other, const char *source, const char *file, const QString &error) {
              QTest::newRow(row) << QString::fromLatin1(other) << QString::fromLatin1(source)
                                 << QString::fromLatin1(file) << error;
          };
    // The first placeholder is the component that is met first, so the messages also fix the order
    // in which components are examined.
    const QString refused = QStringLiteral("The components \"%1\" and \"%2\" both have the license file "
                                           "\"license.txt\"; license files of different components need "
                                           "distinct names.");
    const QString a = QStringLiteral("A");
    const QString b = QStringLiteral("B");
    add("two package directories", "B", "package", "license.txt", refused.arg(a, b));
    add("a repository's component", "B", "repository", "license.txt", refused.arg(a, b));
    // The entries of the old index are examined before the passed components, so B is named first
    // here, unlike in the two rows above.
    add("a component the index keeps", "B", "index", "license.txt", refused.arg(b, a));
    add("distinct names", "B", "package", "b-license.txt", QString());
    // The old entry of A is replaced by the new A, so the same file name in both is no clash.
    add("the component itself, updated", "A", "index", "license.txt", QString());
}

void tst_OfflineMetadata::licenseFileNames()
{
    QFETCH(QString, other);
    QFETCH(QString, source);
    QFETCH(QString, file);
    QFETCH(QString, error);

    QTemporaryDir dir;
    const QString packages = dir.filePath(QStringLiteral("packages"));
    // Used for A and for the other component, so their license elements differ only in name and
    // file.
    const QString licensesOf = QStringLiteral("<Licenses><License name=\"%1\" file=\"%2\"/></Licenses>");
    QVERIFY(writePackage(packages, QStringLiteral("A"), QStringLiteral("1.0"),
                         licensesOf.arg(QStringLiteral("A"), QStringLiteral("license.txt")).toUtf8()));
    QVERIFY(writeTree(packages + QStringLiteral("/A/meta/license.txt"), "text of A"));
    PackageInfo a;
    a.name = QStringLiteral("A");
    a.version = QStringLiteral("1.0");
    a.directory = packages + QStringLiteral("/A");
    PackageInfoVector infos {a};

    const QString licenses = licensesOf.arg(other, file);
    PackageInfo b;
    b.name = other;
    b.version = QStringLiteral("1.0");
    if (source == QLatin1String("package")) {
        QVERIFY(writePackage(packages, other, b.version, licenses.toUtf8()));
        QVERIFY(writeTree(packages + QStringLiteral("/%1/meta/%2").arg(other, file), "text of B"));
        b.directory = packages + QLatin1Char('/') + other;
        infos << b;
    } else if (source == QLatin1String("repository")) {
        // A repository component keeps its license directly in its directory, without a meta
        // level, and declares it in the ready-made index entry.
        b.directory = dir.filePath(QStringLiteral("repo/") + other);
        QVERIFY(writeTree(b.directory + QLatin1Char('/') + file, "text of B"));
        b.updateElement
            = QStringLiteral("<PackageUpdate><Name>%1</Name><Version>1.0</Version>%2</PackageUpdate>")
                  .arg(other, licenses);
        infos << b;
    } else {
        // The component exists only as an entry of the old index and is not added to infos. When
        // it is A, this makes version 0.9 the predecessor of the 1.0 being copied.
        QVERIFY(
            writeTree(dir.filePath(QStringLiteral("data/Updates.xml")),
                      QStringLiteral("<Updates><ApplicationName>App</ApplicationName><PackageUpdate><Name>%1"
                                     "</Name><Version>0.9</Version>%2</PackageUpdate></Updates>")
                          .arg(other, licenses)
                          .toUtf8()));
    }

    const QString target = dir.filePath(QStringLiteral("target"));
    // Stays empty if nothing is thrown, so the one comparison with the error column serves
    // accepted and refused rows alike.
    QString thrown;
    try {
        copyMetaData(target, dir.filePath(QStringLiteral("data")), infos, QStringLiteral("App"),
                     QStringLiteral("1.0"), {});
    } catch (const Ombrix::Error &e) {
        thrown = e.messageText();
    }
    QCOMPARE(thrown, error);
    // The index must exist exactly when the row expects no error.
    QCOMPARE(QFileInfo::exists(target + QStringLiteral("/Updates.xml")), error.isEmpty());
}

// Runs the slots without a GUI application. The generated .moc file has to be included after the
// class, which is defined in this source file.
QTEST_GUILESS_MAIN(tst_OfflineMetadata)

#include "tst_offlinemetadata.moc"
