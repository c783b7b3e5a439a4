/*
 * Checks the resource compiler at three levels. runRcc() is called within the test and its output
 * compared byte for byte with that of a reference rcc; the built program is run to check exit
 * codes, messages and generated projects; and createDefaultResourceFile() is called as the step
 * that compiles a whole directory. Program runs get the temporary directory as their working
 * directory, so relative names such as p.qrc resolve there. Registered resources and the current
 * directory belong to the whole process, so tests unregister what they registered and check that
 * the directory is unchanged.
 */
#include "toolstestutils.h"

#include "errors.h"
#include "rccproject.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QResource>
#include <QTemporaryDir>
#include <QtTest>

using FileTable = QMap<QString, QByteArray>;

class tst_Rcc : public QObject
{
    Q_OBJECT

private slots:
    void binaryMatchesReference_data();
    void binaryMatchesReference();
    void optionErrors_data();
    void optionErrors();
    void projectStructureErrors_data();
    void projectStructureErrors();
    void projectListsDirectory();
    void projectRefusesControlCharacters_data();
    void projectRefusesControlCharacters();
    void compileStep();
    void compileStepFailureRestoresWorkingDirectory();

private:
    // Not a slot, so Qt Test does not run it by itself; compileStep() calls it.
    void checkCompiledProject(const QStringList &entries);
    static QByteArray noise(int size, quint32 seed);
};

// Gives bytes that hardly compress but are the same in every run, because the seed fixes the
// sequence. The array may start uninitialized since the loop writes each byte.
QByteArray tst_Rcc::noise(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray data(size, Qt::Uninitialized);
    for (char &c : data)
        c = char(generator.bounded(256));
    return data;
}

// Lists the files in one resource without prefix or language. Names go in unescaped, so they must
// not contain characters with a meaning in XML, such as & or <.
static QString plainProject(const QStringList &files)
{
    QString project = QStringLiteral("<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource>\n");
    for (const QString &file : files)
        project += QStringLiteral("<file>") + file + QStringLiteral("</file>\n");
    return project + QStringLiteral("</qresource>\n</RCC>\n");
}

// A row gives the files to create, the project text and extra options in our program's spelling,
// with a single dash.
void tst_Rcc::binaryMatchesReference_data()
{
    QTest::addColumn<FileTable>("files");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QStringList>("options");

    QTest::newRow("empty project") << FileTable() << QStringLiteral("<RCC><qresource/></RCC>")
                                   << QStringList();
    const FileTable one {{QStringLiteral("a.txt"), "hello"}};
    QTest::newRow("one file") << one << plainProject({QStringLiteral("./a.txt")}) << QStringList();

    // 1000 equal bytes shrink far above the threshold; noise does not shrink; text with some
    // repetition lands between 0 and 70 percent.
    QByteArray text;
    // Each round adds 24 hex digits and the six characters of the line ending text, so 40 rounds
    // make 1200 bytes. The digits vary but use only 16 values, which is why the text shrinks
    // moderately.
    for (int i = 0; i < 40; ++i)
        text += noise(12, quint32(i)).toHex() + " line\n";
    // The mixture covers content that shrinks a lot, a little or not at all, as well as an empty
    // file, in directories up to two deep.
    const FileTable nested {
        {QStringLiteral("a.txt"), "hello"},
        {QStringLiteral("config/config.xml"), QByteArray(1000, 'a')},
        {QStringLiteral("installer-config/config.xml"), "<Installer/>"},
        {QStringLiteral("installer-config/images/noise.bin"), noise(4000, 7)},
        {QStringLiteral("meta/A/text.txt"), text},
        {QStringLiteral("meta/B/empty.txt"), QByteArray()},
        {QStringLiteral("meta/B/installscript.qs"), QByteArray(300, 'x') + noise(200, 3)},
    };
    QStringList nestedList;
    for (auto it = nested.cbegin(); it != nested.cend(); ++it)
        nestedList << QStringLiteral("./") + it.key();
    QTest::newRow("nested tree") << nested << plainProject(nestedList) << QStringList();
    QTest::newRow("nested tree, no compression")
        << nested << plainProject(nestedList) << QStringList {QStringLiteral("-no-compress")};
    // With the limit lowered to 10 percent, files that shrink only moderately are stored
    // compressed as well, which the default leaves as they are.
    QTest::newRow("nested tree, threshold 10")
        << nested << plainProject(nestedList)
        << QStringList {QStringLiteral("-threshold"), QStringLiteral("10")};

    QStringList many;
    FileTable manyFiles;
    // The files are spread over seven directories, so number 299 becomes d5/f299.txt. They are
    // listed by number, not by directory, so neighbours in the project belong to different
    // directories.
    for (int i = 0; i < 300; ++i) {
        const QString name = QStringLiteral("d%1/f%2.txt").arg(i % 7).arg(i);
        manyFiles.insert(name, QByteArray::number(i));
        many << name;
    }
    QTest::newRow("three hundred files") << manyFiles << plainProject(many) << QStringList();
    // The same file appears in two resources under different names. The row combines a prefix
    // without a leading slash, an alias that climbs upwards and a root, so the paths have to be
    // cleaned up exactly as the reference does.
    QTest::newRow("prefix, alias and language")
        << one
        << QStringLiteral(
               "<RCC><qresource prefix=\"p\" lang=\"de_DE\"><file alias=\"../../x.txt\">a.txt</file>"
               "</qresource><qresource><file alias=\"b/a.txt\">a.txt</file></qresource></RCC>")
        << QStringList {QStringLiteral("-root"), QStringLiteral("/r")};
}

// Both compilers read the same project file, and the bytes they write have to agree. The result is
// then loaded through QResource, which checks it independently of the reference.
void tst_Rcc::binaryMatchesReference()
{
    QFETCH(FileTable, files);
    QFETCH(QString, project);
    QFETCH(QStringList, options);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY(writeTree(dir.filePath(it.key()), it.value()));
    QVERIFY(writeFixture(dir.filePath(QStringLiteral("p.qrc")), project.toUtf8()));

    const QString ours = dir.filePath(QStringLiteral("ours.rcc"));
    const QString reference = dir.filePath(QStringLiteral("reference.rcc"));
    // The list begins with a program name, as the arguments of main() do; the options start after
    // it.
    QCOMPARE(OmbrixTools::runRcc(
                 QStringList {QStringLiteral("rcc"), QStringLiteral("-binary")} + options
                 + QStringList {QStringLiteral("-o"), ours, dir.filePath(QStringLiteral("p.qrc"))}),
             0);
    // The reference is told to write format version 1. Later versions of the format also store
    // modification times.
    QStringList referenceArguments {QStringLiteral("-binary"), QStringLiteral("--format-version"),
                                    QStringLiteral("1")};
    // The reference takes long options with two dashes, so -threshold becomes --threshold. Values
    // such as 10 or /r do not start with a dash and pass unchanged.
    for (const QString &option : options)
        referenceArguments << (option.startsWith(QLatin1Char('-')) ? QLatin1Char('-') + option : option);
    QCOMPARE(runProgram(
                 referenceRcc(),
                 referenceArguments
                     + QStringList {QStringLiteral("-o"), reference, dir.filePath(QStringLiteral("p.qrc"))}),
             0);
    QCOMPARE(readAll(ours).toHex(), readAll(reference).toHex());

    // What was written must load and read back through the resource system.
    QVERIFY(QResource::registerResource(ours, QStringLiteral("/golden")));
    // Only a plain file element makes the path in the resource equal to the key in the table. The
    // row with aliases has attributes in that tag, so it is not read back, and neither is the
    // empty project.
    if (project.contains(QLatin1String("<file>"))) {
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QFile file(QStringLiteral(":/golden/") + it.key());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(it.key()));
            QCOMPARE(file.readAll(), it.value());
        }
    }
    // Unregistering needs the same file and root as registering, and succeeds only when nothing
    // uses the resource any more. The files opened above are closed by then, as each lives for one
    // round of the loop.
    QVERIFY(QResource::unregisterResource(ours, QStringLiteral("/golden")));
}

// The usage column tells the two kinds of failure apart: mistakes on the command line are followed
// by the usage text, while problems with files, and the version request, are not.
void tst_Rcc::optionErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("usage");

    // The message is empty because only the usage text is expected here, and a search for an empty
    // text succeeds.
    QTest::newRow("nothing") << QStringList() << QString() << true;
    QTest::newRow("-o last") << QStringList {QStringLiteral("-o")}
                             << QStringLiteral("ombrixrcc: Missing output name") << true;
    QTest::newRow("-name last") << QStringList {QStringLiteral("-name")}
                                << QStringLiteral("Missing target name") << true;
    QTest::newRow("-root last") << QStringList {QStringLiteral("-root")}
                                << QStringLiteral("Missing root path") << true;
    // The project is named as well, so a missing input cannot be the reason for the failure.
    QTest::newRow("-root relative") << QStringList {QStringLiteral("-root"), QStringLiteral("foo"),
                                                    QStringLiteral("p.qrc")}
                                    << QStringLiteral("Root must start with a /") << true;
    QTest::newRow("-compress last") << QStringList {QStringLiteral("-compress")}
                                    << QStringLiteral("Missing compression level") << true;
    QTest::newRow("-threshold last") << QStringList {QStringLiteral("-threshold")}
                                     << QStringLiteral("Missing compression threshold") << true;
    // The unknown option ends the run even though a valid one follows it.
    QTest::newRow("unknown") << QStringList {QStringLiteral("-x"), QStringLiteral("-project")}
                             << QStringLiteral("Unknown option: '-x'") << true;
    QTest::newRow("help") << QStringList {QStringLiteral("-help"), QStringLiteral("p.qrc")} << QString()
                          << true;
    QTest::newRow("missing input") << QStringList {QStringLiteral("-binary"), QStringLiteral("nope.qrc")}
                                   << QStringLiteral("ombrixrcc: File does not exist 'nope.qrc'") << false;
    QTest::newRow("version") << QStringList {QStringLiteral("-version")}
                             << QStringLiteral("Qt Resource Compiler version " QT_VERSION_STR) << false;
    // The project is fine and only the output cannot be opened, since its directories do not exist
    // and are not created.
    QTest::newRow("unreadable output")
        << QStringList {QStringLiteral("-binary"), QStringLiteral("-o"), QStringLiteral("no/such/dir/x.rcc"),
                        QStringLiteral("p.qrc")}
        << QStringLiteral("Unable to open no/such/dir/x.rcc for writing") << false;
}

// Every row, help and version included, has to end with exit code 1, nothing on standard output
// and the text on the error stream.
void tst_Rcc::optionErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFETCH(bool, usage);

    QTemporaryDir dir;
    QVERIFY(writeFixture(dir.filePath(QStringLiteral("a.txt")), "a"));
    // The project is valid and its file exists, so rows that name it fail for their options or
    // output only.
    QVERIFY(writeFixture(dir.filePath(QStringLiteral("p.qrc")),
                         plainProject({QStringLiteral("a.txt")}).toUtf8()));
    QByteArray out;
    QByteArray err;
    QCOMPARE(runProgram(QStringLiteral(OMBRIX_RCC_PROGRAM), arguments, dir.path(), &out, &err), 1);
    QVERIFY(out.isEmpty());
    QVERIFY2(err.contains(message.toLocal8Bit()), err.constData());
    // Compared with the expected value rather than just required, so usage text that appears where
    // it should not fails too.
    QCOMPARE(err.contains("Usage: "), usage);
    QCOMPARE(err.startsWith("Qt resource compiler\n"), usage);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.rcc"))));
}

// Each row breaks the project in one way. The messages name the tags as <RCC>, <RESOURCE> and
// <FILE>, whatever the spelling in the project.
void tst_Rcc::projectStructureErrors_data()
{
    QTest::addColumn<QByteArray>("project");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("file directly in RCC")
        << QByteArray("<RCC>\n  <file>a.txt</file></RCC>")
        << QByteArray("RCC Parse Error: 'p.qrc' Line: 2 Column: 8 [unexpected <FILE> tag]");
    QTest::newRow("qresource outside RCC")
        << QByteArray("<qresource/>") << QByteArray("[unexpected <RESOURCE> tag]");
    QTest::newRow("RCC inside RCC") << QByteArray("<RCC><RCC/></RCC>") << QByteArray("[expected <RCC> tag]");
    QTest::newRow("unknown element") << QByteArray("<RCC><qresource><files/></qresource></RCC>")
                                     << QByteArray("[unexpected tag: files]");
    // Blanks and line breaks between elements are accepted, as the generated projects show; the
    // letter x is what makes this an error.
    QTest::newRow("text between elements")
        << QByteArray("<RCC><qresource> x <file>a.txt</file></qresource></RCC>")
        << QByteArray("[unexpected text]");
    // Only the beginning is compared, because the rest of the message is the XML parser's own
    // wording.
    QTest::newRow("not well formed") << QByteArray("<RCC><qresource></RCC>")
                                     << QByteArray("RCC Parse Error: 'p.qrc'");
    // This project is well formed and correctly nested, so the message is not a parse error but
    // names the file that cannot be found.
    QTest::newRow("missing file") << QByteArray("<RCC><qresource><file>nope.txt</file></qresource></RCC>")
                                  << QByteArray("RCC: Error in 'p.qrc': Cannot find file 'nope.txt'");
}

// The file a.txt exists, so rows that mention it fail for the structure alone. A failed run must
// not leave an output file behind.
void tst_Rcc::projectStructureErrors()
{
    QFETCH(QByteArray, project);
    QFETCH(QByteArray, message);

    QTemporaryDir dir;
    QVERIFY(writeFixture(dir.filePath(QStringLiteral("a.txt")), "a"));
    QVERIFY(writeFixture(dir.filePath(QStringLiteral("p.qrc")), project));
    QByteArray err;
    QCOMPARE(runProgram(QStringLiteral(OMBRIX_RCC_PROGRAM),
                        {QStringLiteral("-binary"), QStringLiteral("-o"), QStringLiteral("x.rcc"),
                         QStringLiteral("p.qrc")},
                        dir.path(), nullptr, &err),
             1);
    QVERIFY2(err.contains(message), err.constData());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.rcc"))));

    // Listing ignores the same errors.
    QCOMPARE(runProgram(QStringLiteral(OMBRIX_RCC_PROGRAM),
                        {QStringLiteral("-list"), QStringLiteral("p.qrc")}, dir.path()),
             0);
}

// The directory holds what a generated project should list, and also a hidden file, an empty
// directory and a link, none of which may appear in it.
void tst_Rcc::projectListsDirectory()
{
    QTemporaryDir dir;
    QVERIFY(writeTree(dir.filePath(QStringLiteral("b.txt")), "b"));
    QVERIFY(writeTree(dir.filePath(QStringLiteral("A.txt")), "a"));
    QVERIFY(writeTree(dir.filePath(QStringLiteral("sub/c&<d>.txt")), "c"));
    QVERIFY(writeTree(dir.filePath(QStringLiteral(".hidden")), "h"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("empty"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("b.txt")), dir.filePath(QStringLiteral("link.txt"))));

    QCOMPARE(runProgram(QStringLiteral(OMBRIX_RCC_PROGRAM),
                        {QStringLiteral("-project"), QStringLiteral("-o"), QStringLiteral("p.qrc")},
                        dir.path()),
             0);
    // The entries are sorted with capitals first, so A.txt precedes b.txt. The project lists
    // itself, as its file is already there when the directory is read. The special characters of
    // the last name are written as XML entities.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("p.qrc"))),
             QByteArray("<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource>\n"
                        "<file>./A.txt</file>\n<file>./b.txt</file>\n<file>./p.qrc</file>\n"
                        "<file>./sub/c&amp;&lt;d&gt;.txt</file>\n</qresource>\n</RCC>\n"));

    QByteArray out;
    QCOMPARE(runProgram(QStringLiteral(OMBRIX_RCC_PROGRAM),
                        {QStringLiteral("-list"), QStringLiteral("p.qrc")}, dir.path(), &out),
             0);
    QCOMPARE(out.split('\n').size(), 6); // four files, two directory nodes, the end
    // Listing reads the project back, so the entities have turned into the real characters of the
    // name again.
    QVERIFY(out.contains("sub/c&<d>.txt\n"));
}

void tst_Rcc::projectRefusesControlCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("carriage return") << QStringLiteral("sub/read\rme.txt");
    QTest::newRow("line feed") << QStringLiteral("read\nme.txt");
    // The hex escape ends before the m, which is not a hex digit, so the character is 0x1b.
    QTest::newRow("escape") << QStringLiteral("read\x1bme.txt");
    // A hex escape takes in all hex digits that follow, here 01b, so the directory is named s and
    // the one character 0x1b. The file below it has an ordinary name.
    QTest::newRow("directory") << QStringLiteral("s\x01b/readme.txt");
}

// A resource project is read back as XML, which cannot name such a file: the project is refused
// with the name, rather than compiled into a resource that lacks it.
void tst_Rcc::projectRefusesControlCharacters()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(writeTree(dir.filePath(QStringLiteral("a.txt")), "a"));
    // The second file carries the control character in its own name or in that of its directory,
    // next to an ordinary file that alone would give a valid project.
    QVERIFY(writeTree(dir.filePath(name), "r"));
    QByteArray out;
    QByteArray error;
    QCOMPARE(runProgram(QStringLiteral(OMBRIX_RCC_PROGRAM),
                        {QStringLiteral("-project"), QStringLiteral("-o"), QStringLiteral("p.qrc")},
                        dir.path(), &out, &error),
             1);
    QVERIFY2(error.contains("has a control character"), error.constData());
    QString shown = QStringLiteral("./") + name;
    // The message shows control characters as question marks, so the expected text is converted
    // the same way. The directory row becomes ./s?/readme.txt and is then cut to ./s?.
    for (QChar &c : shown) {
        if (c.unicode() < 0x20)
            c = QLatin1Char('?');
    }
    // The first entry of such a name is the one named: here the directory.
    shown.truncate(shown.indexOf(QLatin1Char('/'), shown.indexOf(QLatin1Char('?'))));
    QVERIFY2(error.contains(shown.toUtf8()), error.constData());
}

// Compiles a directory of ordinary files, a hidden one and two links that lead outside it. Only
// the two ordinary files may end up in the resource.
void tst_Rcc::compileStep()
{
    QTemporaryDir dir;
    // The output and the targets of the links lie in a second directory, so that neither belongs
    // to what is compiled.
    QTemporaryDir out;
    QVERIFY(writeTree(dir.filePath(QStringLiteral("a/b.txt")), "bee"));
    QVERIFY(writeTree(dir.filePath(QStringLiteral("x&y.txt")), "amp"));
    QVERIFY(writeTree(dir.filePath(QStringLiteral(".hidden")), "h"));
    QVERIFY(writeTree(out.filePath(QStringLiteral("outside/secret.txt")), "secret"));
    QVERIFY(QFile::link(out.filePath(QStringLiteral("outside/secret.txt")),
                        dir.filePath(QStringLiteral("filelink"))));
    QVERIFY(QFile::link(out.filePath(QStringLiteral("outside")), dir.filePath(QStringLiteral("dirlink"))));

    const QString before = QDir::currentPath();
    const QString binary = out.filePath(QStringLiteral("meta.rcc"));
    const QSharedPointer<Ombrix::Resource> resource
        = OmbrixTools::createDefaultResourceFile(dir.path(), binary);
    // The working directory is shared by the whole process, so the step has to leave it as it
    // found it, or relative paths used later would resolve elsewhere.
    QCOMPARE(QDir::currentPath(), before);
    // The returned object stands for the file just written, with the path as given and the size on
    // disk.
    QCOMPARE(resource->name(), binary.toUtf8());
    QCOMPARE(resource->size(), QFileInfo(binary).size());
    // The compiled directory itself is unchanged: no generated project is left in it, and hidden
    // files are listed so that one would be noticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList({QStringLiteral(".hidden"), QStringLiteral("filelink"), QStringLiteral("x&y.txt")}));

    QVERIFY(QResource::registerResource(binary, QStringLiteral("/step")));
    QStringList entries;
    for (QDirIterator it(QStringLiteral(":/step"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        entries << it.next();
    // The iterator promises no order, so the paths are sorted before they are compared with a
    // fixed list.
    entries.sort();
    // A failed comparison in the helper returns from the helper only. The test is still marked as
    // failed, and the resource is unregistered below either way.
    checkCompiledProject(entries);
    QVERIFY(QResource::unregisterResource(binary, QStringLiteral("/step")));
}

// The directory's files and nothing else: the generated project, whose name differs from build to
// build, is not among them.
void tst_Rcc::checkCompiledProject(const QStringList &entries)
{
    QCOMPARE(entries, QStringList({QStringLiteral(":/step/a/b.txt"), QStringLiteral(":/step/x&y.txt")}));
}

// An error must not leave the process in another directory. Two failures are tried: an output that
// cannot be created and a source directory that does not exist.
void tst_Rcc::compileStepFailureRestoresWorkingDirectory()
{
    QTemporaryDir dir;
    QVERIFY(writeTree(dir.filePath(QStringLiteral("a.txt")), "a"));
    const QString before = QDir::currentPath();
    QVERIFY_EXCEPTION_THROWN(OmbrixTools::createDefaultResourceFile(
                                 dir.path(), dir.filePath(QStringLiteral("no/such/dir/out.rcc"))),
                             Ombrix::Error);
    QCOMPARE(QDir::currentPath(), before);
    // The generated project must be gone after a failure too, so a.txt is still the only file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList(QStringLiteral("a.txt")));

    QVERIFY_EXCEPTION_THROWN(OmbrixTools::createDefaultResourceFile(dir.filePath(QStringLiteral("missing")),
                                                                    dir.filePath(QStringLiteral("out.rcc"))),
                             Ombrix::Error);
    QCOMPARE(QDir::currentPath(), before);
}

QTEST_GUILESS_MAIN(tst_Rcc)

#include "tst_rcc.moc"
