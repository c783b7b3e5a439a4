/*
 * Parses small index files and checks what UpdatesInfo makes of them: packages with their fields,
 * repository-wide elements and error texts. Apart from the missing file case, a test passes its
 * XML, often built with index() and package(), to parse(), which writes it to disk and returns the
 * filled object. Two kinds of bad input are kept apart. A broken structure makes the whole index
 * invalid, while a name that looks like a path only drops the package or archive name it belongs
 * to, with a warning.
 */
#include "updatesinfo.h"

#include "testhelpers.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

using namespace ZelUpdater;

namespace {

using Operations = QList<QPair<QString, QVariant>>;

// Holds the two elements without which an index is invalid. It contains no line break, and the
// line number checked in repositoryLevelElements() relies on that.
const char Header[] = "<Updates><ApplicationName>{AnyApplication}</ApplicationName>"
                      "<ApplicationVersion>1.0.0</ApplicationVersion>";

QByteArray package(const QByteArray &name, const QByteArray &more = QByteArray())
{
    return "<PackageUpdate><Name>" + name + "</Name><Version>1.0</Version><ReleaseDate/>" + more
        + "</PackageUpdate>";
}

QByteArray index(const QByteArray &body)
{
    return QByteArray(Header) + body + "</Updates>";
}

} // namespace

class tst_UpdatesInfo : public QObject
{
    Q_OBJECT

private slots:
    // localizedDisplayName() changes the default locale of the whole process, and later tests must
    // not inherit it.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void errors_data();
    void errors();
    void missingFile();
    void checksumPlacement();
    void fields();
    void localizedDisplayName_data();
    void localizedDisplayName();
    void pathLikeNamesRefused_data();
    void pathLikeNamesRefused();
    void checksumTested_data();
    void checksumTested();
    void repositoryLevelElements();
    void metaFiles();

private:
    UpdatesInfo parse(const QByteArray &content)
    {
        const QString path = m_dir.filePath(QStringLiteral("Updates.xml"));
        // Each call overwrites the same file, so a test that parses twice replaces its first
        // index.
        writeFixture(path, content);
        UpdatesInfo info;
        info.setFileName(path);
        info.parseFile();
        return info;
    }

    QTemporaryDir m_dir;
};

void tst_UpdatesInfo::errors_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("detail"); // null: valid; otherwise the start of the detail
    QTest::addColumn<int>("entries");

    QTest::newRow("wrong root") << QByteArray("<Update><ApplicationName>A</ApplicationName></Update>")
                                << QStringLiteral("Root element Update unexpected, should be \"Updates\".")
                                << 0;
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("Premature end of document.") << 0;
    // An element without text counts as missing.
    QTest::newRow("empty application name")
        << QByteArray("<Updates><ApplicationName/><ApplicationVersion>1</ApplicationVersion></Updates>")
        << QStringLiteral("ApplicationName element is missing.") << 0;
    QTest::newRow("no application version")
        << QByteArray("<Updates><ApplicationName>A</ApplicationName></Updates>")
        << QStringLiteral("ApplicationVersion element is missing.") << 0;
    // Reading stops at B: A is kept and C is never reached, so the count is 1 although the index
    // is invalid.
    QTest::newRow("no release date") << index(
        package("A") + "<PackageUpdate><Name>B</Name><Version>1</Version></PackageUpdate>" + package("C"))
                                     << QStringLiteral("PackageUpdate element without ReleaseDate") << 1;
    QTest::newRow("no name") << index("<PackageUpdate><Version>1</Version><ReleaseDate/></PackageUpdate>")
                             << QStringLiteral("PackageUpdate element without Name") << 0;
    // The ReleaseDate element has to be there, but it may be empty.
    QTest::newRow("empty release date accepted") << index(package("A")) << QString() << 1;
    QTest::newRow("unknown root children skipped")
        << index("<RepositoryUpdate><Repository action=\"add\"/></RepositoryUpdate>" + package("A"))
        << QString() << 1;
    // Every element is closed properly, so it is the 300 levels of nesting that get this index
    // refused.
    QTest::newRow("nested too deep") << index(QByteArray("<a>").repeated(300)
                                              + QByteArray("</a>").repeated(300))
                                     << QStringLiteral("") << 0;
    // An interrupted download never passes for an index with fewer packages.
    QTest::newRow("truncated after application texts") << QByteArray(Header) + package("A") + "<PackageUpd"
                                                       << QStringLiteral("Premature end of document.") << 0;
}

void tst_UpdatesInfo::errors()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, detail);
    QFETCH(int, entries);

    const UpdatesInfo info = parse(content);
    QCOMPARE(info.isValid(), detail.isNull());
    if (detail.isNull())
        QVERIFY(info.errorString().isEmpty());
    else
        QVERIFY2(
            info.errorString().startsWith(QStringLiteral("Updates.xml contains invalid content: ") + detail),
            qPrintable(info.errorString()));
    // Entries read before an error are still counted, so a count above 0 does not mean that the
    // index is valid.
    QCOMPARE(info.updateInfoCount(), entries);
}

void tst_UpdatesInfo::missingFile()
{
    UpdatesInfo info;
    const QString path = m_dir.filePath(QStringLiteral("missing/Updates.xml"));
    info.setFileName(path);
    // Before parsing, the object is neither valid nor in error; parseFile() decides both.
    QVERIFY(!info.isValid());
    QVERIFY(info.errorString().isEmpty());
    info.parseFile();
    QVERIFY(!info.isValid());
    QCOMPARE(info.errorString(), QStringLiteral("Cannot read \"%1\"").arg(path));
}

void tst_UpdatesInfo::checksumPlacement()
{
    // The element applies from where it stands: A comes before it and holds an empty value, B
    // comes after it and holds "true".
    const UpdatesInfo info = parse(index(package("A") + "<Checksum>true</Checksum>" + package("B")));
    QVERIFY2(info.isValid(), qPrintable(info.errorString()));
    QCOMPARE(info.checkSha1CheckSum(), QStringLiteral("true"));
    QCOMPARE(info.updateInfoCount(), 2);
    QCOMPARE(info.updateInfo(0).data.value(QStringLiteral("CheckSha1CheckSum")), QVariant(QString()));
    QCOMPARE(info.updateInfo(1).data.value(QStringLiteral("CheckSha1CheckSum")),
             QVariant(QStringLiteral("true")));
    // There are entries 0 and 1; a number past either end gives an empty entry.
    QVERIFY(info.updateInfo(2).data.isEmpty());
    QVERIFY(info.updateInfo(-1).data.isEmpty());
}

void tst_UpdatesInfo::fields()
{
    // A fills the fields, while B leaves them empty or out, so the two together show which keys an
    // entry has in each case.
    const UpdatesInfo info = parse(
        index("<PackageUpdate><Name>A</Name><Version>2.0</Version><ReleaseDate>2020-01-01</ReleaseDate>"
              "<TreeName moveChildren=\"TRUE\">X.Y</TreeName>"
              "<UpdateFile CompressedSize=\"10\"/>"
              "<Licenses><License name=\"GPL\" file=\"gpl.txt\"/><Other/></Licenses>"
              "<Operations><Operation name=\"Copy\"><Argument>a</Argument><Argument>b</Argument></Operation>"
              "<Operation name=\"Mkdir\"/></Operations>"
              "<Script postLoad=\"true\">post.qs</Script><Script>install.qs</Script>"
              "<DownloadableArchives>data.7z, more.7z</DownloadableArchives>"
              "</PackageUpdate>"
              "<PackageUpdate><Name>B</Name><Version inheritVersionFrom=\"A\"/><ReleaseDate/>"
              "<Licenses/><Operations/></PackageUpdate>"));
    QVERIFY2(info.isValid(), qPrintable(info.errorString()));
    QCOMPARE(info.updateInfoCount(), 2);

    const QHash<QString, QVariant> a = info.updateInfo(0).data;
    // An attribute that is not given reads as an empty string.
    QCOMPARE(a.value(QStringLiteral("inheritVersionFrom")), QVariant(QString()));
    QCOMPARE(a.value(QStringLiteral("Version")), QVariant(QStringLiteral("2.0")));
    // Stored as a pair of the name and the moveChildren flag, for which TRUE in capitals also
    // counts.
    const auto treeName = a.value(QStringLiteral("TreeName")).value<QPair<QString, bool>>();
    QCOMPARE(treeName.first, QStringLiteral("X.Y"));
    QVERIFY(treeName.second);
    QCOMPARE(a.value(QStringLiteral("CompressedSize")), QVariant(QStringLiteral("10")));
    QCOMPARE(a.value(QStringLiteral("UncompressedSize")), QVariant(QString()));

    // A hash by license name, with a map of attributes for each license. A priority that is not
    // given becomes "0".
    const QVariantMap gpl = a.value(QStringLiteral("Licenses")).toHash().value(QStringLiteral("GPL")).toMap();
    QCOMPARE(gpl.value(QStringLiteral("file")), QVariant(QStringLiteral("gpl.txt")));
    QCOMPARE(gpl.value(QStringLiteral("priority")), QVariant(QStringLiteral("0")));

    // The list keeps the operations in file order. Mkdir has no argument and still gets an entry,
    // with an empty argument list.
    const auto operations = a.value(QStringLiteral("Operations")).value<Operations>();
    QCOMPARE(operations.count(), 2);
    QCOMPARE(operations.at(0).first, QStringLiteral("Copy"));
    QCOMPARE(operations.at(0).second.toStringList(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    QVERIFY(operations.at(1).second.toStringList().isEmpty());

    // The two Script elements do not overwrite each other: the postLoad attribute decides under
    // which key a script is kept.
    const QVariantHash scripts = a.value(QStringLiteral("Script")).toHash();
    QCOMPARE(scripts.value(QStringLiteral("postLoadScript")), QVariant(QStringLiteral("post.qs")));
    QCOMPARE(scripts.value(QStringLiteral("installScript")), QVariant(QStringLiteral("install.qs")));

    const QHash<QString, QVariant> b = info.updateInfo(1).data;
    QCOMPARE(b.value(QStringLiteral("inheritVersionFrom")), QVariant(QStringLiteral("A")));
    // An empty Licenses element leaves no key, but an empty Operations element leaves a key with
    // an empty list. Code that looks for these keys has to expect the difference.
    QVERIFY(!b.contains(QStringLiteral("Licenses")));
    QVERIFY(b.contains(QStringLiteral("Operations")));
    QVERIFY(b.value(QStringLiteral("Operations")).value<Operations>().isEmpty());
    QVERIFY(!b.contains(QStringLiteral("Script")));
}

void tst_UpdatesInfo::localizedDisplayName_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    // Matches the entry marked FR: case is ignored, and the language is enough without the
    // country.
    QTest::newRow("fr_FR") << QStringLiteral("fr_FR") << QStringLiteral("Français");
    QTest::newRow("de_AT") << QStringLiteral("de_AT") << QStringLiteral("Deutsch");
    // No entry is marked for English, so a plain name is used, and the first of the two wins.
    QTest::newRow("en_US") << QStringLiteral("en_US") << QStringLiteral("Plain");
}

void tst_UpdatesInfo::localizedDisplayName()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    // Set before parsing, because the entry holds just the one name chosen for the default locale.
    QLocale::setDefault(QLocale(locale));
    const UpdatesInfo info = parse(index(package("A",
                                                 "<DisplayName>Plain</DisplayName>"
                                                 "<DisplayName xml:lang=\"de\">Deutsch</DisplayName>"
                                                 "<DisplayName xml:lang=\"FR\">Français</DisplayName>"
                                                 "<DisplayName>Second plain</DisplayName>")));
    QVERIFY2(info.isValid(), qPrintable(info.errorString()));
    QCOMPARE(info.updateInfo(0).data.value(QStringLiteral("DisplayName")).toString(), expected);
}

void tst_UpdatesInfo::pathLikeNamesRefused_data()
{
    QTest::addColumn<QByteArray>("entry");
    // Appended to a directory, this name would climb out of it.
    QTest::newRow("name with slash") << package("../evil");
    QTest::newRow("name dot dot") << package("..");
    QTest::newRow("name dot") << package(".");
    // A backslash separates directories on Windows, so it is refused like the slash.
    QTest::newRow("name with backslash") << package("a\\b");
    QTest::newRow("version with slash") << QByteArray(
        "<PackageUpdate><Name>A</Name><Version>../../1</Version><ReleaseDate/></PackageUpdate>");
    // One bad archive in the list drops the whole package, although ok.7z has nothing wrong with
    // it.
    QTest::newRow("archive with slash")
        << package("A", "<DownloadableArchives>ok.7z,../../x.7z</DownloadableArchives>");
    QTest::newRow("absolute script") << package("A", "<Script>/etc/passwd</Script>");
}

void tst_UpdatesInfo::pathLikeNamesRefused()
{
    QFETCH(QByteArray, entry);
    // The warning is required: the test fails if no message of this form is logged.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Ignoring package .* in .*Updates.xml")));
    const UpdatesInfo info = parse(index(package("good.one") + entry + package("after")));
    QVERIFY2(info.isValid(), qPrintable(info.errorString()));
    // The dropped entry leaves no gap: with "good.one" at 0, "after" moves up to 1.
    QCOMPARE(info.updateInfoCount(), 2);
    QCOMPARE(info.updateInfo(0).data.value(QStringLiteral("Name")), QVariant(QStringLiteral("good.one")));
    QCOMPARE(info.updateInfo(1).data.value(QStringLiteral("Name")), QVariant(QStringLiteral("after")));
}

void tst_UpdatesInfo::checksumTested_data()
{
    QTest::addColumn<QByteArray>("checksum");
    QTest::addColumn<bool>("tested");
    // Leaving the element out means that checksums are tested, while an empty element further down
    // means that they are not.
    QTest::newRow("no element") << QByteArray() << true;
    QTest::newRow("TRUE") << QByteArray("<Checksum>TRUE</Checksum>") << true;
    QTest::newRow("FALSE") << QByteArray("<Checksum>FALSE</Checksum>") << false;
    QTest::newRow("empty element") << QByteArray("<Checksum/>") << false;
    // A later element replaces an earlier one: false and then true gives true.
    QTest::newRow("last one counts") << QByteArray("<Checksum>false</Checksum><Checksum>true</Checksum>")
                                     << true;
}

void tst_UpdatesInfo::checksumTested()
{
    QFETCH(QByteArray, checksum);
    QFETCH(bool, tested);
    const UpdatesInfo info = parse(index(checksum + package("A")));
    QVERIFY2(info.isValid(), qPrintable(info.errorString()));
    QCOMPARE(info.isChecksumTested(), tested);
}

// The elements only the metadata job uses: the whole-repository archive and the repository actions.
void tst_UpdatesInfo::repositoryLevelElements()
{
    UpdatesInfo info
        = parse(index("<SHA1>abc</SHA1><MetadataName>meta.7z</MetadataName>\n"
                      "<RepositoryUpdate>\n"
                      "<Repository action=\"add\" url=\"http://a\" username=\"u\" password=\"p\""
                      " displayname=\"A\"/>\n"
                      "<Other/><Repository action=\"replace\" oldUrl=\"o\" newUrl=\"n\"/>"
                      "</RepositoryUpdate>"
                      "<RepositoryUpdate><Repository action=\"remove\" url=\"x\"/></RepositoryUpdate>"
                      + package("A")));
    QVERIFY2(info.isValid(), qPrintable(info.errorString()));
    QCOMPARE(info.metadataArchiveName(), QStringLiteral("meta.7z"));
    QCOMPARE(info.metadataArchiveSha1(), QStringLiteral("abc"));
    QVERIFY(info.hasRepositoryUpdate());
    const QList<RepositoryAction> actions = info.repositoryActions();
    QCOMPARE(actions.count(), 2); // only the first RepositoryUpdate element counts
    QCOMPARE(actions.at(0).action, QStringLiteral("add"));
    QCOMPARE(actions.at(0).url, QStringLiteral("http://a"));
    QCOMPARE(actions.at(0).username, QStringLiteral("u"));
    QCOMPARE(actions.at(0).password, QStringLiteral("p"));
    QCOMPARE(actions.at(0).displayName, QStringLiteral("A"));
    QCOMPARE(actions.at(0).lineNumber, 3);
    // A replace action carries its two addresses in oldUrl and newUrl, not in url.
    QCOMPARE(actions.at(1).oldUrl, QStringLiteral("o"));
    QCOMPARE(actions.at(1).newUrl, QStringLiteral("n"));
    QCOMPARE(info.updateInfoCount(), 1);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Ignoring metadata archive")));
    // Only the archive name is refused: the index stays valid, and the name reads as empty.
    info = parse(index("<SHA1>abc</SHA1><MetadataName>../meta.7z</MetadataName>" + package("A")));
    QVERIFY2(info.isValid(), qPrintable(info.errorString()));
    QVERIFY(info.metadataArchiveName().isEmpty());
    QVERIFY(!info.hasRepositoryUpdate());
}

void tst_UpdatesInfo::metaFiles()
{
    const UpdatesInfo info
        = parse(index(package("A",
                              "<Script>i.qs</Script><Script postLoad=\"true\">p.qs</Script>"
                              "<Licenses><License name=\"L\" file=\"l.txt\"/><License name=\"N\"/></Licenses>"
                              "<UserInterfaces>a.ui</UserInterfaces>")
                      + package("B", "<Translations>de.qm</Translations>") + package("C")));
    QVERIFY2(info.isValid(), qPrintable(info.errorString()));
    QVERIFY(UpdatesInfo::hasMetaFiles(info.updateInfo(0)));
    // Scripts come first, then license files. License N names no file and adds nothing, and a.ui
    // is not among the verified files.
    QCOMPARE(UpdatesInfo::verifiedMetaFiles(info.updateInfo(0)),
             QStringList({QStringLiteral("i.qs"), QStringLiteral("p.qs"), QStringLiteral("l.txt")}));
    // Having meta files and having verified ones are separate questions: translations count for
    // the first and not for the second.
    QVERIFY(UpdatesInfo::hasMetaFiles(info.updateInfo(1)));
    QVERIFY(UpdatesInfo::verifiedMetaFiles(info.updateInfo(1)).isEmpty());
    QVERIFY(!UpdatesInfo::hasMetaFiles(info.updateInfo(2)));
}

QTEST_GUILESS_MAIN(tst_UpdatesInfo)
#include "tst_updatesinfo.moc"
