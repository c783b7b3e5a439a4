/*
 * Checks LocalPackageHub against real files: what it reads, the exact bytes it writes, the errors
 * it reports and what survives a failed write. A test points a hub at a path with setFileName,
 * which reads the file there, then changes the record in memory and compares the result. Changes
 * reach the disk through writeToDisk or the hub's destructor, so the inner scopes that end a hub's
 * life are part of the tests. The tests share no state; they work in temporary directories of
 * their own. The golden record links three of them: writeGolden compares its written form,
 * readBack reads that form again, and modifications starts from it.
 */
#include "localpackagehub.h"
#include "testhelpers.h"

#include <QtTest>

#include <memory>

using namespace ZelUpdater;

namespace {

// Gives the form that stands in the record file, for example 2020-02-29. A null date would give an
// empty string.
QString isoDate(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

// An entry with only a name and a version; every other field keeps its default.
LocalPackage minimalPackage(const QString &name, const QString &version)
{
    LocalPackage package;
    package.name = name;
    package.version = version;
    return package;
}

// The golden record: one entry with every field set, one with only the fields always written.
void addGoldenPackages(LocalPackageHub &hub)
{
    // The ampersand has to be escaped in the file, as "Demo &amp; Co", and come back as a plain
    // character.
    hub.setApplicationName("Demo & Co");
    hub.setApplicationVersion("1.2.3");
    // Added before A.full although it sorts after it, so the expected order of names shows sorting
    // and not the order of adding.
    hub.addPackage(minimalPackage("B.minimal", "0.1"));
    LocalPackage full = minimalPackage("A.full", "1.0");
    full.title = "Full <entry>";
    // The second half of the pair is the moveChildren attribute of the TreeName element. The
    // quotes and the slash in the text must survive writing and reading.
    full.treeName = qMakePair(QString("Group/\"Tools\""), true);
    full.description = "Tools & extras";
    full.sortingPriority = -5;
    // The colon is part of the text: "C:1.0" comes back as one dependency.
    full.dependencies = QStringList {"B.minimal", "C:1.0"};
    full.autoDependOn = QStringList {"D", "E"};
    full.forcedInstallation = true;
    full.isVirtual = true;
    // Larger than 32 bits can hold (4294967295), so a size cut down on the way to or from the file
    // would show.
    full.uncompressedSize = 123456789012ULL;
    full.inheritVersionFrom = "B.minimal";
    full.checkable = true;
    full.expandedByDefault = true;
    full.contentSha1 = "0123456789abcdef0123456789abcdef01234567";
    full.installDate = QDate(2000, 1, 1); // not used: a new entry is installed today
    full.lastUpdateDate = QDate(2000, 1, 1);
    hub.addPackage(full);
    // A second add of a recorded name only updates the version and the last update date.
    LocalPackage again = minimalPackage("A.full", "2.0");
    // These values differ from those of the first add, so one that was taken over by mistake would
    // show in the golden file.
    again.title = "ignored";
    again.treeName = qMakePair(QString("ignored"), false);
    again.description = "ignored";
    again.sortingPriority = 99;
    again.uncompressedSize = 1;
    again.contentSha1 = "ignored";
    hub.addPackage(again);
}

// Compares field by field, so a failure names the field that differs. A failing QCOMPARE returns
// from this helper alone: the test is marked as failed, but its caller goes on. A new field of
// LocalPackage has to be added here, or differences in it go unnoticed.
void comparePackages(const LocalPackage &actual, const LocalPackage &expected)
{
    QCOMPARE(actual.name, expected.name);
    QCOMPARE(actual.title, expected.title);
    QCOMPARE(actual.description, expected.description);
    QCOMPARE(actual.sortingPriority, expected.sortingPriority);
    QCOMPARE(actual.treeName, expected.treeName);
    QCOMPARE(actual.version, expected.version);
    QCOMPARE(actual.inheritVersionFrom, expected.inheritVersionFrom);
    QCOMPARE(actual.dependencies, expected.dependencies);
    QCOMPARE(actual.autoDependOn, expected.autoDependOn);
    QCOMPARE(actual.lastUpdateDate, expected.lastUpdateDate);
    QCOMPARE(actual.installDate, expected.installDate);
    QCOMPARE(actual.forcedInstallation, expected.forcedInstallation);
    QCOMPARE(actual.isVirtual, expected.isVirtual);
    QCOMPARE(actual.uncompressedSize, expected.uncompressedSize);
    QCOMPARE(actual.checkable, expected.checkable);
    QCOMPARE(actual.expandedByDefault, expected.expandedByDefault);
    QCOMPARE(actual.contentSha1, expected.contentSha1);
}

} // namespace

// QtTest runs the private slots as tests. A slot whose name ends in _data is not a test itself: it
// fills the table for the slot of the same name, which then runs once per row.
class tst_LocalPackageHub : public QObject
{
    Q_OBJECT

private slots:
    void missingFile();
    void writeGolden();
    void readBack();
    void readQuirks();
    void readTexts_data();
    void readTexts();
    void readErrors_data();
    void readErrors();
    void modifications();
    void fileName();
    void noFileName();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
};

void tst_LocalPackageHub::missingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("components.xml");
    {
        LocalPackageHub hub;
        QCOMPARE(hub.error(), LocalPackageHub::NotRead);
        hub.setFileName(path);
        // A missing file is a valid, empty record, unlike the failures in readErrors. The error
        // code stays at NotRead, as before the file name was set, and the text tells why.
        QVERIFY(hub.isValid());
        QCOMPARE(hub.error(), LocalPackageHub::NotRead);
        QCOMPARE(hub.errorString(), QString("The file %1 does not exist.").arg(path));
        QCOMPARE(hub.packageInfoCount(), 0);

        // Nothing modified: no file, not even an empty one.
        QVERIFY(hub.writeToDisk());
        QVERIFY(!QFile::exists(path));
        // Clearing a record that is already empty does not count as a change, so the write after
        // it still creates no file.
        hub.clearPackageInfos();
        QVERIFY(hub.writeToDisk());
        QVERIFY(!QFile::exists(path));

        // The first real change. No writeToDisk follows, which leaves the saving to the end of
        // this scope.
        hub.addPackage(minimalPackage("A", "1.0"));
    }
    // The destructor saved the modified record.
    LocalPackageHub hub;
    hub.setFileName(path);
    QCOMPARE(hub.error(), LocalPackageHub::NoError);
    QCOMPARE(hub.packageNames(), QStringList {"A"});
    // This is mode 0644. On Unix, Qt reports the User flags for the current user next to the Owner
    // flags, hence the doubled read and write bits.
    QCOMPARE(QFileInfo(path).permissions(),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup
                 | QFile::ReadOther);
}

void tst_LocalPackageHub::writeGolden()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("components.xml");
    LocalPackageHub hub;
    hub.setFileName(path);
    addGoldenPackages(hub);
    QCOMPARE(hub.packageNames(), QStringList({"A.full", "B.minimal"}));
    QVERIFY2(hub.writeToDisk(), qPrintable(hub.errorString()));
    // No file with the suffix ".new" may stay beside the record after a successful write.
    QVERIFY(!QFile::exists(path + ".new"));

    QByteArray expected = readAll(QFINDTESTDATA("data/components-golden.xml"));
    // Without this check, a golden file that yields no bytes would show up as a puzzling
    // difference in the written text.
    QVERIFY(!expected.isEmpty());
    // The dates depend on the day of the run, so they are taken from the hub and not from the
    // clock, which could pass midnight in between. B.minimal has no placeholder for an update: it
    // was added once, and readBack expects its last update date to be unset.
    expected.replace("@A_INSTALLED@", isoDate(hub.packageInfo("A.full").installDate).toLatin1());
    expected.replace("@A_UPDATED@", isoDate(hub.packageInfo("A.full").lastUpdateDate).toLatin1());
    expected.replace("@B_INSTALLED@", isoDate(hub.packageInfo("B.minimal").installDate).toLatin1());
    QCOMPARE(readAll(path), expected);
}

// The reverse of writeGolden: the same golden text, now with fixed dates, must give back the
// values that addGoldenPackages set.
void tst_LocalPackageHub::readBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("components.xml");
    QByteArray data = readAll(QFINDTESTDATA("data/components-golden.xml"));
    // Three different dates, so a mix-up between fields or entries would show. The first is a leap
    // day.
    data.replace("@A_INSTALLED@", "2020-02-29").replace("@A_UPDATED@", "2024-12-31");
    data.replace("@B_INSTALLED@", "1999-01-01");
    QVERIFY(writeFixture(path, data));

    LocalPackageHub hub;
    hub.setFileName(path);
    QCOMPARE(hub.error(), LocalPackageHub::NoError);
    QCOMPARE(hub.errorString(), QString());
    QCOMPARE(hub.applicationName(), QString("Demo & Co"));
    QCOMPARE(hub.applicationVersion(), QString("1.2.3"));

    LocalPackage full;
    full.name = "A.full";
    full.title = "Full <entry>";
    full.description = "Tools & extras";
    full.sortingPriority = -5;
    full.treeName = qMakePair(QString("Group/\"Tools\""), true);
    // The golden text holds the state after the second add, so the version is 2.0 while the title
    // and the other fields are those of the first.
    full.version = "2.0";
    full.inheritVersionFrom = "B.minimal";
    full.dependencies = QStringList {"B.minimal", "C:1.0"};
    full.autoDependOn = QStringList {"D", "E"};
    full.lastUpdateDate = QDate(2024, 12, 31);
    full.installDate = QDate(2020, 2, 29);
    full.forcedInstallation = full.isVirtual = full.checkable = full.expandedByDefault = true;
    full.uncompressedSize = 123456789012ULL;
    full.contentSha1 = "0123456789abcdef0123456789abcdef01234567";
    // The fields not set here keep their defaults, which is what reading must give for elements
    // the file leaves out.
    LocalPackage minimal;
    minimal.name = "B.minimal";
    minimal.version = "0.1";
    minimal.installDate = QDate(1999, 1, 1);

    QCOMPARE(hub.packageInfoCount(), 2);
    comparePackages(hub.packageInfo("A.full"), full);
    comparePackages(hub.packageInfo("B.minimal"), minimal);
    // Asking for an unknown name is no error: it gives a default package with an empty name.
    comparePackages(hub.packageInfo("missing"), LocalPackage());
}

void tst_LocalPackageHub::readQuirks()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("components.xml");
    QVERIFY(writeFixture(path, R"(<Packages>
    <Package/>
    <Package><Title>No name</Title></Package>
    <Package>
        <Name>B</Name><Version>1</Version>
    </Package>
    <Unknown><Name>X</Name></Unknown>
    <Package>
        <Name>B</Name>
        <Version>2</Version>
        <Dependencies>a, b,c,</Dependencies>
        <Checkable>TRUE</Checkable>
        <Virtual>yes</Virtual>
        <TreeName moveChildren="FALSE">tree</TreeName>
        <SortingPriority>high</SortingPriority>
        <InstallDate>not a date</InstallDate>
        <Extra>ignored</Extra>
    </Package>
    <ApplicationName>Demo</ApplicationName>
</Packages>)"));

    LocalPackageHub hub;
    hub.setFileName(path);
    QCOMPARE(hub.error(), LocalPackageHub::NoError);
    QCOMPARE(hub.applicationName(), QString("Demo"));
    // Four Package elements leave two names: the nameless ones give one entry under the empty
    // name, and the two for B become one. The Unknown element adds nothing, although it holds a
    // Name.
    QCOMPARE(hub.packageNames(), QStringList({"", "B"}));
    QCOMPARE(hub.packageInfo("").title, QString("No name"));

    const LocalPackage b = hub.packageInfo("B");
    QCOMPARE(b.version, QString("2")); // the later entry of a name wins
    // "a, b,c," is split at the commas, the space before b is trimmed and the empty part after the
    // last comma is dropped.
    QCOMPARE(b.dependencies, QStringList({"a", "b", "c"}));
    // "TRUE" counts as true whatever its case, while "yes" in the next check does not.
    QVERIFY(b.checkable);
    QVERIFY(!b.isVirtual);
    QCOMPARE(b.treeName, qMakePair(QString("tree"), false));
    // Values that cannot be read do not spoil the file: "high" gives 0 and "not a date" gives a
    // null date, with no error set.
    QCOMPARE(b.sortingPriority, 0);
    QCOMPARE(b.uncompressedSize, quint64(0));
    QVERIFY(b.installDate.isNull());
}

// Texts come out as the record has always read them: white-space-only text dropped, carriage returns
// and attribute white space kept, entities of the document type expanded, prefixed tags not taken.
void tst_LocalPackageHub::readTexts_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("title"); // of "A"
    QTest::addColumn<QString>("inheritVersionFrom"); // of "A"

    // White space is judged piece by piece, not for the whole text: " a " and "c" are kept, while
    // the blank inside b and the one after the comment are dropped, which gives " a c".
    QTest::newRow("blank pieces") << QByteArray("<Packages><Package><Name>A</Name>"
                                                "<Title> a <b> </b>c<!--x--> </Title></Package></Packages>")
                                  << QStringList {"A"} << " a c"
                                  << "";
    // References are expanded before a piece is judged: " &amp;&#x20;" becomes " & " and stays as
    // a whole, while the lone no-break space inside b is dropped as blank. In the attribute, &#9;
    // gives a tab.
    QTest::newRow("plain form with references") << QByteArray(
        "<Packages>\n <Package>\n  <Name>A</Name>\n  <Title> &amp;&#x20;<b>&#xa0;</b> </Title>\n"
        "  <Version inheritVersionFrom=\"a&#9;b&quot;\">1</Version>\n  <Empty/>\n </Package>\n</Packages>\n")
                                                << QStringList {"A"} << " & "
                                                << "a\tb\"";
    // The two bytes are U+00A0 in UTF-8. It counts as white space here, so the title ends up
    // empty.
    QTest::newRow("no-break space") << QByteArray("<Packages><Package><Name>A</Name><Title>\xc2\xa0</Title>"
                                                  "</Package></Packages>")
                                    << QStringList {"A"} << ""
                                    << "";
    // The same single space would be dropped as plain text, but inside CDATA it is kept.
    QTest::newRow("blank CDATA") << QByteArray("<Packages><Package><Name>A</Name><Title><![CDATA[ ]]></Title>"
                                               "</Package></Packages>")
                                 << QStringList {"A"} << " "
                                 << "";
    // XML parsers normally turn "\r\n" into "\n". The record keeps both characters, so a reader
    // that normalizes line ends fails this row.
    QTest::newRow("carriage returns")
        << QByteArray("<Packages>\r\n<Package><Name>A</Name><Title>a\r\nb</Title>"
                      "</Package></Packages>")
        << QStringList {"A"} << "a\r\nb"
        << "";
    // A literal tab, not a reference. Normal attribute handling in XML would turn it into a space.
    QTest::newRow("tab in attribute") << QByteArray("<Packages><Package><Name>A</Name>"
                                                    "<Version inheritVersionFrom=\"a\tb\">1</Version>"
                                                    "</Package></Packages>")
                                      << QStringList {"A"} << ""
                                      << "a\tb";
    QTest::newRow("document type entity")
        << QByteArray("<!DOCTYPE Packages [<!ENTITY e \"ent\">]>"
                      "<Packages><Package><Name>A</Name><Title>&e;</Title></Package></Packages>")
        << QStringList {"A"} << "ent"
        << "";
    // An element without a single tag can still be recorded. What is nameless comes out as one
    // entry with the empty name, sorted before A.
    QTest::newRow("comment makes an entry")
        << QByteArray("<Packages><Package><!--c--></Package><Package> </Package>"
                      "<Package><Name>A</Name></Package></Packages>")
        << QStringList {"", "A"} << ""
        << "";
    // The prefixed tags stand before the plain ones and have the same local names, so matching by
    // local name alone could take "B" and "u".
    QTest::newRow("prefixed tag") << QByteArray("<Packages xmlns:x=\"urn:x\"><Package><x:Name>B</x:Name>"
                                                "<Name>A</Name><x:Title>u</x:Title><Title>t</Title></Package>"
                                                "</Packages>")
                                  << QStringList {"A"} << "t"
                                  << "";
}

void tst_LocalPackageHub::readTexts()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, names);
    QFETCH(QString, title);
    QFETCH(QString, inheritVersionFrom);

    QTemporaryDir dir;
    const QString path = dir.filePath("components.xml");
    QVERIFY(writeFixture(path, content));
    LocalPackageHub hub;
    hub.setFileName(path);
    QCOMPARE(hub.error(), LocalPackageHub::NoError);
    QCOMPARE(hub.packageNames(), names);
    QCOMPARE(hub.packageInfo("A").title, title);
    QCOMPARE(hub.packageInfo("A").inheritVersionFrom, inheritVersionFrom);
}

void tst_LocalPackageHub::readErrors_data()
{
    QTest::addColumn<QByteArray>("content"); // null: a directory stands at the path
    // The error travels as int, a type QtTest tables can hold without a metatype declaration for
    // the enum.
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message"); // %1 is the file name

    QTest::newRow("wrong root")
        << QByteArray("<Components><Package/></Components>") << int(LocalPackageHub::InvalidContentError)
        << "%1 contains invalid content: Root element Components unexpected, should be "
           "'Packages'.";
    // The third line is four spaces and "<Pack", nine characters, so column 10 is the place just
    // after the last one.
    QTest::newRow("truncated") << QByteArray(
        "<Packages>\n    <ApplicationName>Demo</ApplicationName>\n    <Pack")
                               << int(LocalPackageHub::ParseError)
                               << "Parse error in %1 at 3, 10: unexpected end of file";
    // The root is level 1, so 255 Package tags fit and the 256th is one level too deep. At nine
    // characters a tag it ends in column 256 * 9 = 2304. Reading stops there, long before the
    // 30000 levels could exhaust the stack of a recursive reader.
    QTest::newRow("nested too deep")
        << (QByteArray("<Packages>\n") + QByteArray("<Package>").repeated(30000))
        << int(LocalPackageHub::ParseError)
        << "Parse error in %1 at 2, 2304: elements nested deeper than 256 levels";
    QTest::newRow("not a file") << QByteArray() << int(LocalPackageHub::CannotOpenError) << "Cannot open %1.";
}

void tst_LocalPackageHub::readErrors()
{
    QFETCH(QByteArray, content);
    QFETCH(int, error);
    QFETCH(QString, message);

    QTemporaryDir dir;
    const QString path = dir.filePath("components.xml");
    // Tests for null and not for empty, because null is the mark for a directory, while empty
    // could also mean a file without content.
    if (content.isNull())
        QVERIFY(QDir().mkdir(path));
    else
        QVERIFY(writeFixture(path, content));

    LocalPackageHub hub;
    hub.setFileName(path);
    QCOMPARE(int(hub.error()), error);
    QVERIFY(!hub.isValid());
    QCOMPARE(hub.errorString(), message.arg(path));
    // A file that fails to read leaves no entries behind.
    QCOMPARE(hub.packageInfoCount(), 0);
}

void tst_LocalPackageHub::modifications()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("components.xml");
    {
        LocalPackageHub hub;
        hub.setFileName(path);
        addGoldenPackages(hub);
    }

    LocalPackageHub hub;
    hub.setFileName(path);
    // The values as read back from the file that the first hub saved when its scope ended.
    const LocalPackage before = hub.packageInfo("A.full");
    LocalPackage other = minimalPackage("A.full", "3.0");
    other.title = "other";
    other.treeName = qMakePair(QString("t"), false);
    other.description = "other";
    other.sortingPriority = 7;
    other.dependencies = QStringList {"X"};
    other.autoDependOn = QStringList {"Y"};
    other.uncompressedSize = 5;
    other.inheritVersionFrom = "Z";
    other.contentSha1 = "sha";
    hub.addPackage(other);
    LocalPackage expected = before;
    // The other fields of the second package differ from the recorded ones too, yet just the
    // version and the last update date may change.
    expected.version = "3.0";
    expected.lastUpdateDate = QDate::currentDate();
    comparePackages(hub.packageInfo("A.full"), expected);
    // Needed for the next step as well: with the change still pending, the write below would
    // create the removed file again.
    hub.refresh(); // drops the change

    // A failed removal leaves the record unmodified: the file deleted behind its back stays deleted.
    QVERIFY(QFile::remove(path));
    QVERIFY(!hub.removePackage("missing"));
    QVERIFY(hub.writeToDisk());
    QVERIFY(!QFile::exists(path));

    // The hub does not notice the new file and still holds both entries in memory. That is why
    // B.minimal can be removed, and why the write replaces this content with the record.
    QVERIFY(writeFixture(path, "<Packages/>"));
    QVERIFY(hub.removePackage("B.minimal"));
    QVERIFY(hub.writeToDisk());
    QCOMPARE(hub.packageNames(), QStringList {"A.full"});
    QVERIFY(readAll(path).contains("<Name>A.full</Name>"));

    // An emptied record rewrites an existing file with only the application values.
    hub.clearPackageInfos();
    QVERIFY(hub.writeToDisk());
    // Clearing the entries keeps the application name and version. The comparison also fixes the
    // indent of four spaces, the escaped ampersand and the final line feed.
    QCOMPARE(readAll(path),
             QByteArray("<Packages>\n    <ApplicationName>Demo &amp; Co</ApplicationName>\n"
                        "    <ApplicationVersion>1.2.3</ApplicationVersion>\n</Packages>\n"));
}

void tst_LocalPackageHub::fileName()
{
    QTemporaryDir dir;
    const QString first = dir.filePath("first.xml");
    const QString second = dir.filePath("second.xml");
    QVERIFY(writeFixture(second, "<Packages><Package><Name>S</Name></Package></Packages>"));

    LocalPackageHub hub;
    hub.setFileName(first);
    hub.addPackage(minimalPackage("A", "1"));
    hub.setFileName(first); // the same name: no re-read, the change stays
    QCOMPARE(hub.packageNames(), QStringList {"A"});
    hub.setFileName(second); // another name: the change is dropped and the new file read
    QCOMPARE(hub.fileName(), second);
    QCOMPARE(hub.packageNames(), QStringList {"S"});
    // The record just read is unmodified, so this write succeeds without doing anything for the
    // first file. The dropped entry was not saved on the switch either, as the check below shows.
    QVERIFY(hub.writeToDisk());
    QVERIFY(!QFile::exists(first));
}

void tst_LocalPackageHub::noFileName()
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // The current directory belongs to the whole process, so it is restored even if a check
    // returns early. Declared after dir, the guard runs first, and the process has left the
    // directory before it is removed.
    const auto restore = qScopeGuard([&previous] { QDir::setCurrent(previous); });
    QVERIFY(QDir::setCurrent(dir.path()));
    // With an empty file name, adding the suffix ".new" gives just ".new" in the current
    // directory. The file placed here would show such a write.
    QVERIFY(writeFixture(".new", "not ours"));

    LocalPackageHub hub;
    hub.addPackage(minimalPackage("A", "1"));
    // Nothing to write to: the current directory is left alone and the record stays modified.
    QVERIFY(!hub.writeToDisk());
    QVERIFY(!hub.errorString().isEmpty());
    QCOMPARE(readAll(".new"), QByteArray("not ours"));
    // The name starts with a dot, so it is listed only with QDir::Hidden.
    QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList {".new"});
    // Setting a name drops the unsaved entry instead of writing it to the new path.
    hub.setFileName(dir.filePath("components.xml"));
    QCOMPARE(hub.packageInfoCount(), 0);
}

void tst_LocalPackageHub::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<bool>("fullDisk"); // else the directory is missing
    QTest::newRow("full disk") << true;
    QTest::newRow("missing directory") << false;
}

void tst_LocalPackageHub::failedWriteKeepsOldFile()
{
    QFETCH(bool, fullDisk);

    QTemporaryDir dir;
    const QString disk = dir.filePath("disk");
    QVERIFY(QDir().mkdir(disk));
    // Declared after dir, so the mount object is destroyed before the directory it was mounted in
    // is removed. It stays null in the row with the missing directory.
    std::unique_ptr<TmpfsMount> mount(fullDisk ? new TmpfsMount(disk) : nullptr);
    if (mount && !mount->isMounted())
        QSKIP("Cannot mount a memory file system here");
    const QString path = fullDisk ? disk + "/components.xml" : dir.filePath("missing/components.xml");

    LocalPackageHub hub;
    hub.setFileName(path);
    // On the full disk this entry is saved before the space runs out. With the missing directory
    // it stays in memory until the last write.
    hub.addPackage(minimalPackage("Old", "1"));
    const QString filler = disk + "/filler";
    if (fullDisk) {
        QVERIFY(hub.writeToDisk());
        QFile file(filler);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        // QFile buffers what it is given, so a write can succeed with no space left. The flush
        // after each block brings the failure out and ends the loop.
        while (file.write(block) == block.size() && file.flush()) { }
    }
    const QByteArray oldContent = readAll(path);

    // A record far larger than what is left on the disk.
    LocalPackage large = minimalPackage("New", "1");
    // 262144 characters, the size of 64 filler blocks, so the new record cannot fit into what the
    // loop left free.
    large.description = QString(256 * 1024, QLatin1Char('d'));
    hub.addPackage(large);
    QVERIFY(!hub.writeToDisk());
    // The reason after the colon differs between the two rows, so just the beginning is compared.
    QVERIFY2(hub.errorString().startsWith(QString("Cannot write %1: ").arg(path)),
             qPrintable(hub.errorString()));
    QCOMPARE(readAll(path), oldContent);
    QVERIFY(!QFile::exists(path + ".new"));
    if (fullDisk) {
        // A fresh hub shows that the file on the disk is still a complete record, not merely one
        // with the same bytes as before.
        LocalPackageHub old;
        old.setFileName(path);
        QCOMPARE(old.error(), LocalPackageHub::NoError);
        QCOMPARE(old.packageNames(), QStringList {"Old"});
        // The filler was closed at the end of its block, so removing it really frees the space for
        // the next write.
        QVERIFY(QFile::remove(filler));
    } else {
        QVERIFY(QDir().mkdir(dir.filePath("missing")));
    }

    // The record stayed modified: the next write saves it.
    QVERIFY2(hub.writeToDisk(), qPrintable(hub.errorString()));
    // Both names are there in both rows, so the failed write lost neither the earlier entry nor
    // the new one.
    LocalPackageHub saved;
    saved.setFileName(path);
    QCOMPARE(saved.packageNames(), QStringList({"New", "Old"}));
}

// Creates a QCoreApplication, so the tests run without a display. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_LocalPackageHub)

#include "tst_localpackagehub.moc"
