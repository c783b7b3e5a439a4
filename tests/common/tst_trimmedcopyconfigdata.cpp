/*
 * Tests trimmedCopyConfigData(), which copies an installer configuration to a new place without
 * certain elements and brings along the files it names. Each test writes a source tree into its
 * own temporary directory, runs the copy, then reads the target back with elementText() and
 * readAll() and lists the target directory. Covered are the removal of elements, which element
 * texts count as files and how copies are named, a source in a compiled resource, and the errors
 * thrown. The last test fills a small disk so that the final write fails.
 */
#include "configfixtures.h"
#include "errors.h"
#include "testhelpers.h"
#include "trimmedcopyconfigdata.h"

#include <QtTest>

#include <memory>

using namespace ConfigFixtures;
using namespace Ombrix;

namespace {

// Walks from the root element down the names in path, taking the first child of each name:
// "ProductImages/ProductImage/Image" goes down three levels. The root itself isn't part of the
// path. The two marker texts keep an unreadable file and a missing element apart from an element
// that is merely empty.
QString elementText(const QString &configFile, const QString &path)
{
    QFile file(configFile);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return "<unreadable>";
    QDomElement element = document.documentElement();
    for (const QString &name : path.split('/')) {
        element = element.firstChildElement(name);
        if (element.isNull())
            return "<missing>";
    }
    return element.text();
}

// The elements each test asks to have removed, wherever they occur in the document.
const QStringList RemovedTags {"RemoteRepositories", "RepositoryCategories"};

} // namespace

class tst_TrimmedCopyConfigData : public QObject
{
    Q_OBJECT

private slots:
    void removesRepositoryElements();
    void copiesOnlyFileElements();
    void fileNamedTwiceIsCopiedOnce();
    void fromCompiledResource();
    void failures_data();
    void failures();
    void reportsFailedWrite();
};

// Removed elements must disappear at any depth, together with the files they name, while the rest
// of the document is kept and indented anew.
void tst_TrimmedCopyConfigData::removesRepositoryElements()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath("source/config.xml");
    // Exists beside the source, but only a removed element names it, so it must not turn up in the
    // target.
    writeFile(dir.filePath("source/only-in-repo.png"), "x");
    writeFile(source,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Installer><!-- product --><Name>Demo</Name>"
              "<RemoteRepositories><Repository><Url>http://a</Url></Repository></RemoteRepositories>"
              "<RepositoryCategories><RemoteRepositories><DisplayName>C</DisplayName>"
              "<Repository><Url>only-in-repo.png</Url></Repository></RemoteRepositories>"
              "</RepositoryCategories>"
              "<Version>1</Version>"
              "<RemoteRepositories><Repository><Url>http://b</Url></Repository></RemoteRepositories>"
              "</Installer>\n");
    // Neither directory exists yet; the copy has to create both.
    const QString target = dir.filePath("deep/new/config.xml");

    // Three messages for RemoteRepositories: two directly under the root and one nested in
    // RepositoryCategories. An expected message that doesn't arrive fails the test, so these lines
    // also check the count.
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtDebugMsg, "Removed dom element from target file: RemoteRepositories");
    QTest::ignoreMessage(QtDebugMsg, "Removed dom element from target file: RepositoryCategories");
    QTest::ignoreMessage(QtDebugMsg, "Copying configuration file and associated data.");
    QTest::ignoreMessage(QtDebugMsg, "Finished copying configuration data.");
    trimmedCopyConfigData(source, target, RemovedTags);

    // The comment and the other elements keep their order. Indentation is four blanks, and the
    // declaration comes back with single quotes.
    QCOMPARE(QString::fromUtf8(readAll(target)),
             QString("<?xml version='1.0' encoding='UTF-8'?>\n"
                     "<Installer>\n"
                     "    <!-- product -->\n"
                     "    <Name>Demo</Name>\n"
                     "    <Version>1</Version>\n"
                     "</Installer>\n"));
    QCOMPARE(QDir(dir.filePath("deep/new")).entryList(QDir::Files), QStringList("config.xml"));
    // Each hex digit is one class in the order owner, user, group, others, with 4 for reading and
    // 2 for writing. 0x6644 thus means the owner may read and write and everyone else may only
    // read, as with mode 0644.
    QCOMPARE(QFile::permissions(target) & 0x7777, QFileDevice::Permissions(0x6644));
}

// Copies go flat into the target directory under names in which slashes, dots and colons become
// underscores, and the element text is changed to match. Whether a text is treated as a file
// depends on its element as well as on the file existing.
void tst_TrimmedCopyConfigData::copiesOnlyFileElements()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString sourceDir = dir.filePath("source");
    writeFile(sourceDir + "/logo.png", "logo bytes");
    writeFile(sourceDir + "/images/banner.png", "banner bytes");
    writeFile(sourceDir + "/appicon.png", "icon bytes");
    writeFile(sourceDir + "/control.qs", "function Controller() {}");
    writeFile(sourceDir + "/shots/one.png", "shot bytes");
    // Lies outside the source directory and is named by its absolute path.
    writeFile(dir.filePath("elsewhere/style.qss"), "qss");
    // A directory with a matching name exists, but only files are copied.
    QVERIFY(QDir(sourceDir).mkdir("dir"));
    const QString absoluteStyle = dir.filePath("elsewhere/style.qss");
    // An absolute path to a real file, used in an element whose text must stay as it is. If
    // existence alone decided, it would be copied and renamed.
    const QString existingProgram = sourceDir + "/logo.png";

    writeFile(
        sourceDir + "/config.xml",
        "<Installer><Name>logo.png</Name><Version>1</Version>"
        "<Logo>logo.png</Logo>"
        "<Banner>images/banner.png</Banner>"
        "<InstallerApplicationIcon>appicon</InstallerApplicationIcon>"
        "<ControlScript>control.qs</ControlScript>"
        "<StyleSheet>"
            + absoluteStyle.toUtf8()
            + "</StyleSheet>"
              "<Watermark>missing.png</Watermark>"
              "<Background>dir</Background>"
              "<PageListPixmap></PageListPixmap>"
              "<RunProgram>"
            + existingProgram.toUtf8()
            + "</RunProgram>"
              "<RunProgramArguments><Argument>logo.png</Argument></RunProgramArguments>"
              "<ProductImages><ProductImage><Image>shots/one.png</Image><Url>logo.png</Url></ProductImage>"
              "</ProductImages>"
              "</Installer>");
    const QString targetDir = dir.filePath("target");
    const QString target = targetDir + "/config.xml";
    trimmedCopyConfigData(sourceDir + "/config.xml", target, RemovedTags);

    QCOMPARE(elementText(target, "Logo"), QString("logo_png"));
    QCOMPARE(readAll(targetDir + "/logo_png"), QByteArray("logo bytes"));
    // The subdirectory becomes part of the name: images/banner.png turns into images_banner_png,
    // so no directories are needed in the target.
    QCOMPARE(elementText(target, "Banner"), QString("images_banner_png"));
    QCOMPARE(readAll(targetDir + "/images_banner_png"), QByteArray("banner bytes"));
    // The icon is named without its suffix; the copy keeps it so the reader finds it again.
    QCOMPARE(elementText(target, "InstallerApplicationIcon"), QString("appicon"));
    QCOMPARE(readAll(targetDir + "/appicon.png"), QByteArray("icon bytes"));
    QCOMPARE(elementText(target, "ControlScript"), QString("control_qs"));
    QCOMPARE(readAll(targetDir + "/control_qs"), QByteArray("function Controller() {}"));
    // Applies the same renaming to a path known only at run time; /tmp/x/elsewhere/style.qss, say,
    // becomes _tmp_x_elsewhere_style_qss.
    const QString flatStyle = QString(absoluteStyle).replace(QRegularExpression("[/.:]"), "_");
    QCOMPARE(elementText(target, "StyleSheet"), flatStyle);
    QCOMPARE(readAll(targetDir + '/' + flatStyle), QByteArray("qss"));
    QCOMPARE(elementText(target, "ProductImages/ProductImage/Image"), QString("shots_one_png"));
    QCOMPARE(readAll(targetDir + "/shots_one_png"), QByteArray("shot bytes"));

    // Left alone: no such file, a directory, an empty value, and texts that are no file values
    // even though they name existing files.
    QCOMPARE(elementText(target, "Watermark"), QString("missing.png"));
    QCOMPARE(elementText(target, "Background"), QString("dir"));
    QCOMPARE(elementText(target, "PageListPixmap"), QString());
    QCOMPARE(elementText(target, "RunProgram"), existingProgram);
    QCOMPARE(elementText(target, "RunProgramArguments/Argument"), QString("logo.png"));
    QCOMPARE(elementText(target, "ProductImages/ProductImage/Url"), QString("logo.png"));
    QCOMPARE(elementText(target, "Name"), QString("logo.png"));

    // The full listing shows that nothing was copied beyond the expected files. Both lists are
    // sorted because the position of the style sheet depends on the temporary path.
    QStringList files = QDir(targetDir).entryList(QDir::Files);
    files.sort();
    QStringList expectedFiles {"appicon.png",       "config.xml", "control_qs",   flatStyle,
                               "images_banner_png", "logo_png",   "shots_one_png"};
    expectedFiles.sort();
    QCOMPARE(files, expectedFiles);
}

// Three elements name one file, once as "./logo.png". All get the same flat name, so the path must
// be cleaned before renaming; taken literally, the second would become __logo_png. The repeated
// names must not cause a second copy onto the file already there.
void tst_TrimmedCopyConfigData::fileNamedTwiceIsCopiedOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath("source/logo.png"), "logo bytes");
    writeFile(dir.filePath("source/config.xml"),
              "<Installer><Logo>logo.png</Logo><Banner>./logo.png</Banner>"
              "<Watermark>logo.png</Watermark></Installer>");
    const QString target = dir.filePath("target/config.xml");
    trimmedCopyConfigData(dir.filePath("source/config.xml"), target, RemovedTags);

    QCOMPARE(elementText(target, "Logo"), QString("logo_png"));
    QCOMPARE(elementText(target, "Banner"), QString("logo_png"));
    QCOMPARE(elementText(target, "Watermark"), QString("logo_png"));
    QCOMPARE(QDir(dir.filePath("target")).entryList(QDir::Files, QDir::Name),
             QStringList({"config.xml", "logo_png"}));
}

// Reads the configuration and its image through Qt's resource system, where relative file names
// must resolve within the resource too.
void tst_TrimmedCopyConfigData::fromCompiledResource()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath("config.xml"),
              "<Installer><Name>Demo</Name><Logo>images/logo.png</Logo>"
              "<RemoteRepositories/></Installer>");
    writeFile(dir.filePath("images/logo.png"), "logo bytes");
    // The files get the prefix /installer-config here and are registered under /metadata next,
    // which together give the path used for the source below.
    const QString rcc = compileResource(dir.path(), "/installer-config", {"config.xml", "images/logo.png"});
    QVERIFY(!rcc.isEmpty());
    // Held by pointer so that it can be released in the middle of the test.
    std::unique_ptr<ResourceRegistration> registration(new ResourceRegistration(rcc, "/metadata"));
    QVERIFY(registration->isRegistered());

    const QString target = dir.filePath("offline/config.xml");
    QTest::ignoreMessage(QtDebugMsg, "Removed dom element from target file: RemoteRepositories");
    trimmedCopyConfigData(":/metadata/installer-config/config.xml", target, RemovedTags);
    // With the resource gone, the checks below can succeed only from the files on disk.
    registration.reset();

    // The copy of a read-only resource is made writable for the owner.
    QVERIFY(QFileInfo(target).isWritable());
    QCOMPARE(elementText(target, "Logo"), QString("images_logo_png"));
    QCOMPARE(elementText(target, "RemoteRepositories"), QString("<missing>"));
    QCOMPARE(readAll(dir.filePath("offline/images_logo_png")), QByteArray("logo bytes"));
}

// Each row gives the exact message of the error expected. The placeholders are needed because the
// directory name differs on each run.
void tst_TrimmedCopyConfigData::failures_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("targetFile"); // relative to the temporary directory
    QTest::addColumn<QString>("message"); // %1 source, %2 target, %3 the temporary directory

    QTest::newRow("existing target") << QByteArray("<Installer><Name>Demo</Name></Installer>")
                                     << "out/config.xml"
                                     << "Cannot copy file \"%1\" to \"%2\": Destination file exists";
    // "blocker" is an ordinary file, so no directory can be created beneath it.
    QTest::newRow("target directory cannot be made")
        << QByteArray("<Installer><Name>Demo</Name></Installer>") << "blocker/out/config.xml"
        << "Cannot create directory \"%3/blocker/out\".";
    // Two different files whose flat names are the same cannot both be copied.
    QTest::newRow("flat names collide")
        << QByteArray("<Installer><Logo>a/b.png</Logo><Banner>a_b.png</Banner></Installer>")
        << "flat/config.xml"
        << "Cannot copy file \"%3/a_b.png\" to \"%3/flat/a_b_png\".";
}

// Writes the files for all rows each time; a row uses those its configuration and target refer to.
void tst_TrimmedCopyConfigData::failures()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, targetFile);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath("config.xml");
    writeFile(source, config);
    writeFile(dir.filePath("out/config.xml"), "old");
    writeFile(dir.filePath("blocker"), "a file where a directory should be");
    writeFile(dir.filePath("a/b.png"), "first");
    writeFile(dir.filePath("a_b.png"), "second");
    const QString target = dir.filePath(targetFile);
    try {
        trimmedCopyConfigData(source, target, RemovedTags);
        // Reached only if nothing was thrown. It records the failure and leaves the test.
        QFAIL("no error");
    } catch (const Error &error) {
        // Fills in the paths of this run, so the whole message can be compared and not just a
        // part.
        message.replace("%1", source).replace("%2", target).replace("%3", dir.path());
        QCOMPARE(error.messageText(), message);
    }
    // Holds in each row, and matters most for the existing target: the refused copy must leave the
    // old content in place.
    QCOMPARE(readAll(dir.filePath("out/config.xml")), QByteArray("old"));
}

// The configuration is first copied and then rewritten with indentation. This makes the second
// step run out of space, which must end in an error and not in a cut-off file passing as success.
void tst_TrimmedCopyConfigData::reportsFailedWrite()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Many unindented elements: the copy fits on the small disk, the indented rewrite does not.
    QByteArray config = "<Installer>\n";
    // Each line has 9 bytes, so the file has 3000 * 9 + 25 = 27025. Indenting adds 4 blanks per
    // line, which makes about 39000.
    for (int i = 0; i < 3000; ++i)
        config += "<X>y</X>\n";
    config += "</Installer>\n";
    const QString source = dir.filePath("config.xml");
    writeFile(source, config);

    const QString mountPoint = dir.filePath("disk");
    QVERIFY(QDir().mkdir(mountPoint));
    // Declared after the temporary directory and so destroyed before it: the disk is unmounted
    // first and the directory can then be deleted.
    TmpfsMount disk(mountPoint);
    if (!disk.isMounted())
        QSKIP("cannot mount a tmpfs here");

    // Leave 8 pages (32 KiB) free: enough for the 27 KB copy, too little for the ~39 KB rewrite.
    writeFile(mountPoint + "/filler", QByteArray(1024 * 1024 - 32 * 1024, 'f'));
    const QString target = mountPoint + "/config.xml";
    try {
        trimmedCopyConfigData(source, target, RemovedTags);
        QFAIL("no error");
    } catch (const Error &error) {
        // Only the beginning is compared, because the reason after the colon is text from the
        // system. It also shows that the rewrite failed and not the copy before it, which has a
        // different message.
        QVERIFY2(error.messageText().startsWith(
                     QString("Cannot write installer configuration to %1: ").arg(target)),
                 qPrintable(error.messageText()));
    }
}

// Runs the tests with a core application only; reading XML and resources needs no GUI.
QTEST_GUILESS_MAIN(tst_TrimmedCopyConfigData)

#include "tst_trimmedcopyconfigdata.moc"
