#include "operationdocument.h"
#include "packagemanagercore.h"
#include "packagemanagercore_p.h"
#include "testhelpers.h"
#include "testoperation.h"
#include "undotrash.h"
#include "updateoperation.h"

#include <QtTest>

#include <limits>

using namespace Ombrix;
using ZelUpdater::UpdateOperation;

namespace {

// Arguments before the first marker belong to perform, those after it to undo.
const QString Marker = "UNDOOPERATION";

void setStatus(PackageManagerCore *core, PackageManagerCore::Status status)
{
    // Reaches into the core's private part, so that a status can be set without running an
    // installation.
    PackageManagerCorePrivate::get(core)->setStatus(status);
}

// A saved operation whose one value holds the given stream bytes.
QString savedWithValue(const QString &type, const QByteArray &stream)
{
    // The argument "new" differs from the "kept" that the tests set beforehand, so a refused load
    // that had already replaced the arguments would be noticed.
    return "<operation><arguments><argument>new</argument></arguments><values><value name=\"v\" type=\""
        + type + "\">" + QString::fromLatin1(stream.toBase64()) + "</value></values></operation>";
}

// The stream form's head of a variant: its type and a cleared null flag.
QByteArray variantHead(quint32 type)
{
    // Pads the hexadecimal type to eight digits, which gives four bytes with the highest first, as
    // QDataStream writes them, and adds one zero byte for the flag. Type 9 becomes 00 00 00 09 00.
    return QByteArray::fromHex(QByteArray::number(type, 16).rightJustified(8, '0') + "00");
}

QByteArray number32(quint32 n)
{
    // Same byte order as in variantHead(): 4096 is 1000 in hexadecimal, padded to 00001000, and
    // becomes the bytes 00 00 10 00. The tests use it for counts, lengths and integers alike.
    return QByteArray::fromHex(QByteArray::number(n, 16).rightJustified(8, '0'));
}

} // namespace

class tst_UpdateOperation : public QObject
{
    Q_OBJECT

private slots:
    void argumentSplit_data();
    void argumentSplit();
    void undoArgumentsAfterFailure_data();
    void undoArgumentsAfterFailure();
    void checkArgumentCount_data();
    void checkArgumentCount();
    void argumentKeyValue();
    void errorFields();
    void freshOperation();
    void deleteFileNowOrLater();
    void deleteFileNowOrLaterFails();
    void deleteFileNowOrLaterKeepsWhatTheTrashCannot();
    void delayedDeletionHandedToCore();
    void variableReplacement();
    void savedFormGolden();
    void savedFormRelocation_data();
    void savedFormRelocation();
    void savedFormIllFormed();
    void savedValueRoundTrip_data();
    void savedValueRoundTrip();
    void savedValueDamaged_data();
    void savedValueDamaged();
    void savedValueOfOtherType_data();
    void savedValueOfOtherType();
};

void tst_UpdateOperation::argumentSplit_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("perform");
    QTest::addColumn<QStringList>("undo");
    QTest::newRow("no marker") << QStringList {"a", "b"} << QStringList {"a", "b"} << QStringList();
    // A second marker is an ordinary undo argument and is passed on with the rest.
    QTest::newRow("first marker counts")
        << QStringList {"a", Marker, "x", Marker, "y"} << QStringList {"a"} << QStringList {"x", Marker, "y"};
    QTest::newRow("nothing after marker") << QStringList {"a", Marker} << QStringList {"a"} << QStringList();
    QTest::newRow("marker first") << QStringList {Marker, "x"} << QStringList() << QStringList {"x"};
    QTest::newRow("marker is case-sensitive") << QStringList {"a", "undooperation", "x"}
                                              << QStringList {"a", "undooperation", "x"} << QStringList();
}

void tst_UpdateOperation::argumentSplit()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, perform);
    QFETCH(QStringList, undo);
    TestOperation operation;
    operation.setArguments(arguments);
    // There is no core here, so no status can hold the undo arguments back;
    // undoArgumentsAfterFailure covers that.
    QCOMPARE(operation.parsePerformOperationArguments(), perform);
    QCOMPARE(operation.parseUndoOperationArguments(), undo);
}

void tst_UpdateOperation::undoArgumentsAfterFailure_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("undo");
    // After a failed or canceled run the undo arguments are withheld, and the caller gets an empty
    // list as if there had been no marker.
    QTest::newRow("failure") << int(PackageManagerCore::Failure) << QStringList();
    QTest::newRow("canceled") << int(PackageManagerCore::Canceled) << QStringList();
    QTest::newRow("running") << int(PackageManagerCore::Running) << QStringList {"x"};
    QTest::newRow("success") << int(PackageManagerCore::Success) << QStringList {"x"};
}

void tst_UpdateOperation::undoArgumentsAfterFailure()
{
    QFETCH(int, status);
    QFETCH(QStringList, undo);
    PackageManagerCore core;
    setStatus(&core, PackageManagerCore::Status(status));
    TestOperation operation(&core);
    operation.setArguments({"a", Marker, "x"});
    QCOMPARE(operation.parseUndoOperationArguments(), undo);
    // The status affects the undo half alone; the perform half is the same in all four rows.
    QCOMPARE(operation.parsePerformOperationArguments(), QStringList {"a"});
}

void tst_UpdateOperation::checkArgumentCount_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("message"); // empty: the count is accepted

    // The largest int means no upper limit and selects the "at least" wording.
    const int unlimited = std::numeric_limits<int>::max();
    QTest::newRow("exactly") << 2 << 2 << QStringList {"a", "b", "c"} << ""
                             << "Invalid arguments in Fake: 3 arguments given, exactly 2 arguments expected.";
    // The maximum is one more than the minimum, so the two numbers are joined with "or". A wider
    // span, as in the "range" row, uses "to".
    QTest::newRow("or") << 2 << 3 << QStringList {"a", "b", "c", "d"} << ""
                        << "Invalid arguments in Fake: 4 arguments given, 2 or 3 arguments expected.";
    // Here too the maximum is one above the minimum, but a minimum of 0 takes precedence: the text
    // is "not more than 1" rather than "0 or 1".
    QTest::newRow("not more than")
        << 0 << 1 << QStringList {"a", "b"} << ""
        << "Invalid arguments in Fake: 2 arguments given, not more than 1 arguments "
           "expected.";
    QTest::newRow("at least")
        << 1 << unlimited << QStringList() << ""
        << "Invalid arguments in Fake: 0 arguments given, at least 1 arguments expected.";
    QTest::newRow("range") << 2 << 5 << QStringList {"a"} << ""
                           << "Invalid arguments in Fake: 1 arguments given, 2 to 5 arguments expected.";
    QTest::newRow("with description")
        << 1 << 1 << QStringList() << "<file>"
        << "Invalid arguments in Fake: 0 arguments given, exactly 1 arguments expected in the form: <file>.";
    QTest::newRow("inside the range") << 1 << 3 << QStringList {"a", "b"} << ""
                                      << "";
    // Four entries are given, but one stands before the marker, so the count is 1 and fits.
    QTest::newRow("undo arguments do not count") << 1 << 1 << QStringList {"a", Marker, "b", "c"} << ""
                                                 << "";
}

void tst_UpdateOperation::checkArgumentCount()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QStringList, arguments);
    QFETCH(QString, description);
    QFETCH(QString, message);

    TestOperation operation;
    operation.setArguments(arguments);
    const bool accepted = operation.checkArgumentCount(minimum, maximum, description);
    QCOMPARE(accepted, message.isEmpty());
    // An accepted count must leave the error fields untouched, not just return true.
    QCOMPARE(operation.error(),
             accepted ? int(UpdateOperation::NoError) : int(UpdateOperation::InvalidArguments));
    QCOMPARE(operation.errorString(), message);
}

void tst_UpdateOperation::argumentKeyValue()
{
    TestOperation operation;
    // Two entries share the key "name", while "names" merely starts with it. "empty" has no value,
    // and "late" stands behind the marker.
    operation.setArguments({"name=first", "other=x", "name=second", "names=z", "empty=", Marker, "late=1"});

    QTest::ignoreMessage(
        QtWarningMsg,
        "There are multiple keys in the arguments calling Fake. Only the first found name is "
        "used: name=first; other=x; name=second; names=z; empty=; UNDOOPERATION; late=1");
    QCOMPARE(operation.argumentKeyValue("name", "default"), QString("first"));
    // The search covers the whole list, including what follows the marker, unlike
    // parsePerformOperationArguments().
    QCOMPARE(operation.argumentKeyValue("late"), QString("1"));
    // A key that is present with nothing after the equals sign yields an empty text, not the
    // default.
    QCOMPARE(operation.argumentKeyValue("empty", "default"), QString(""));
    // Keys must match in full; "nam" is a prefix of several entries and still gives the default.
    QCOMPARE(operation.argumentKeyValue("nam", "default"), QString("default"));
}

void tst_UpdateOperation::errorFields()
{
    TestOperation operation;
    operation.setErrorString("earlier text");
    // Setting a code without a text keeps the text from before.
    operation.setError(UpdateOperation::OperationError);
    QCOMPARE(operation.error(), int(UpdateOperation::OperationError));
    QCOMPARE(operation.errorString(), QString("earlier text"));
    // A text that is passed replaces the old one even when it is empty, in contrast to leaving it
    // out.
    operation.setError(UpdateOperation::NoError, "");
    QCOMPARE(operation.errorString(), QString());
}

void tst_UpdateOperation::freshOperation()
{
    PackageManagerCore core;
    TestOperation operation(&core);
    // An operation made with a core holds the pointer as a value named "installer" from the start,
    // which is why the saved form has to skip it.
    QCOMPARE(operation.value("installer").value<PackageManagerCore *>(), &core);
    QCOMPARE(operation.packageManager(), &core);
    QCOMPARE(operation.group(), UpdateOperation::Install);
    QCOMPARE(operation.sizeHint(), quint64(1));
    QCOMPARE(operation.error(), int(UpdateOperation::NoError));

    operation.setArguments({"a", "b"});
    QCOMPARE(operation.operationCommand(), QString("Fake a b"));

    // The core reference is never saved; reading a saved form drops it with every other value.
    const QString saved = documentText(operationDocument(operation));
    // The operation does have a value, the core reference, so the "values" element is written but
    // stays empty. Once that value is dropped below, there are none and the element is left out
    // altogether.
    QCOMPARE(saved,
             QString("<operation>\n <arguments>\n  <argument>a</argument>\n  <argument>b</argument>\n"
                     " </arguments>\n <values/>\n</operation>\n"));
    QVERIFY(operation.fromXml(saved));
    QVERIFY(!operation.hasValue("installer"));
    QCOMPARE(documentText(operationDocument(operation)),
             QString("<operation>\n <arguments>\n  <argument>a</argument>\n  <argument>b</argument>\n"
                     " </arguments>\n</operation>\n"));

    operation.clear();
    QVERIFY(operation.arguments().isEmpty());
}

void tst_UpdateOperation::deleteFileNowOrLater()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("file.txt");
    QVERIFY(writeFixture(path, QByteArray()));

    TestOperation operation;
    // An empty path and a missing file both count as deleted, so callers need not check for
    // existence first.
    QVERIFY(operation.deleteFileNowOrLater(QString()));
    QVERIFY(operation.deleteFileNowOrLater(dir.filePath("missing")));
    QVERIFY(operation.deleteFileNowOrLater(path));
    QVERIFY(!QFile::exists(path));
    // The file could be removed at once, so nothing is left over for later.
    QVERIFY(operation.filesForDelayedDeletion().isEmpty());
}

void tst_UpdateOperation::deleteFileNowOrLaterFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pinned.txt");
    QVERIFY(writeFixture(path, QByteArray()));
    // The immutable attribute blocks removing as well as renaming the file, even for root. Setting
    // it needs privileges and a file system that supports it, hence the skip.
    if (QProcess::execute("chattr", {"+i", path}) != 0)
        QSKIP("chattr +i is not available here");

    TestOperation operation;
    QString error;
    const bool deleted = operation.deleteFileNowOrLater(path, &error);
    // Must run before the first check: a failing QVERIFY returns from the function, and the
    // temporary directory could not be removed while the file is pinned.
    QProcess::execute("chattr", {"-i", path});

    QVERIFY(!deleted);
    QVERIFY(QFile::exists(path));
    QVERIFY(operation.filesForDelayedDeletion().isEmpty());
    // The failure is reported through the return value and the text passed out; the operation's
    // own error fields stay as they were.
    QCOMPARE(operation.error(), int(UpdateOperation::NoError));
    // A file that cannot be removed is next renamed into the temporary directory, and it is this
    // second step that the message reports. The new name is the old one followed by a dot and six
    // word characters. Both paths are escaped because a dot in them would otherwise match any
    // character.
    const QRegularExpression expected("^Renaming file \"" + QRegularExpression::escape(path) + "\" to \""
                                      + QRegularExpression::escape(QDir::tempPath())
                                      + "/pinned\\.txt\\.\\w{6}\" failed: .+$");
    QVERIFY2(expected.match(error).hasMatch(), qPrintable(error));
}

// While a road's trash is open, a file it cannot keep (its folder gone here, as a full disk would
// leave it) stays where it is: a rollback could not give back a file removed instead.
void tst_UpdateOperation::deleteFileNowOrLaterKeepsWhatTheTrashCannot()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("old.txt");
    QVERIFY(writeFixture(path, "old"));
    const QString trash = dir.filePath("tool.trash");
    Ombrix::UndoTrash *undo = Ombrix::UndoTrash::instance();
    QVERIFY(undo->open(trash));
    // The trash is a single instance shared by the tests of this program. The guard closes it even
    // when a check below returns early; otherwise later deletions would still go through it.
    const auto closed = qScopeGuard([undo] { undo->close(); });
    // Takes away the folders inside the trash while it stays open. rmdir() succeeds on empty
    // folders alone, so this must come before anything is put in them.
    for (const QString &folder : QDir(trash).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QVERIFY(QDir(trash).rmdir(folder));

    TestOperation operation;
    QString error;
    QVERIFY(!operation.deleteFileNowOrLater(path, &error));
    QCOMPARE(readAll(path), QByteArray("old"));
    QVERIFY(operation.filesForDelayedDeletion().isEmpty());
    QVERIFY2(error.startsWith("Cannot keep \"" + path + "\" in the undo trash"), qPrintable(error));
    // The text handed out is the trash's own error, unchanged.
    QCOMPARE(undo->errorString(), error);
    // A missing file needs no backup, so it still counts as deleted with an unusable trash.
    QVERIFY(operation.deleteFileNowOrLater(dir.filePath("missing")));
}

void tst_UpdateOperation::delayedDeletionHandedToCore()
{
    PackageManagerCore core;
    {
        // The inner scope ends the operation's life while the core is still there. Registered
        // paths stay with the operation until its destructor passes them to the core, so the
        // core's list is empty inside the scope and filled after it.
        TestOperation operation(&core);
        operation.registerForDelayedDeletion({"/tmp/a", "/tmp/b"});
        QCOMPARE(core.filesForDelayedDeletion(), QStringList());
    }
    QCOMPARE(core.filesForDelayedDeletion(), QStringList({"/tmp/a", "/tmp/b"}));
}

void tst_UpdateOperation::variableReplacement()
{
    PackageManagerCore core;
    // A variable ending in "_OLD" and the one with the same name without the ending form a pair: a
    // path equal to the first is replaced by the second.
    core.setValue("TargetDir_OLD", "/old/app");
    core.setValue("TargetDir", "/new/app");
    core.setValue("Lonely_OLD", "/lonely");
    TestOperation operation(&core);

    // The path is cleaned before comparing: "/old//app/" becomes "/old/app", which equals
    // TargetDir_OLD, and the result is "/new/app".
    QString moved = "/old//app/";
    QVERIFY(operation.variableReplacement(&moved));
    QCOMPARE(moved, QString("/new/app"));

    QString other = "/elsewhere";
    QVERIFY(!operation.variableReplacement(&other));
    QCOMPARE(other, QString("/elsewhere"));

    // Matches Lonely_OLD, but there is no variable Lonely to replace it with, so the text stays
    // and the result is false.
    QString lonely = "/lonely";
    QVERIFY(!operation.variableReplacement(&lonely));
    QCOMPARE(lonely, QString("/lonely"));

    TestOperation withoutCore;
    QString path = "/old/app";
    QVERIFY(!withoutCore.variableReplacement(&path));
}

void tst_UpdateOperation::savedFormGolden()
{
    PackageManagerCore core;
    core.setValue("TargetDir", "/opt/app");
    TestOperation operation(&core);
    // Covers a path below the target, the target itself, a sibling that shares its first letters,
    // a path that needs cleaning, a relative path that must not be cleaned, the marker, and
    // characters that need escaping.
    operation.setArguments({"/opt/app/bin/tool", "/opt/app", "/opt/apple/x", "/opt/app//lib/../bin",
                            "not//clean/../path", Marker, "a&b<c>\"d\""});
    operation.setValue("path", "/opt/app/share/x");
    operation.setValue("flag", false);
    operation.setValue("files", QStringList {"/opt/app/a", "/b"});
    operation.setValue("count", 3);
    operation.setValue("component", "Comp");

    const QString golden = QString::fromUtf8(readAll(QFINDTESTDATA("data/golden-operation.xml")));
    // Stops here when the data file was not found or is empty, rather than showing a long
    // difference between texts.
    QVERIFY(!golden.isEmpty());
    QCOMPARE(documentText(operationDocument(operation)), golden);

    // The maintenance tool reads it back below its own directory.
    const QString dir = QCoreApplication::applicationDirPath();
    TestOperation restored(&core);
    QVERIFY(restored.fromXml(golden));
    // The target directory given to the core plays no part in reading: relocatable paths resolve
    // to the program's directory. "/opt/app//lib/../bin" returns as "/bin" below it, while
    // "/opt/apple/x" and the relative path return as they were.
    QCOMPARE(restored.arguments(),
             QStringList({dir + "/bin/tool", dir, "/opt/apple/x", dir + "/bin", "not//clean/../path", Marker,
                          "a&b<c>\"d\""}));
    QVERIFY(!restored.hasValue("installer"));
    QCOMPARE(restored.value("path"), QVariant(dir + "/share/x"));
    // The type is checked separately because the text "false" also converts to false, and a flag
    // restored as a string would pass the next check.
    QCOMPARE(restored.value("flag").type(), QVariant::Bool);
    QCOMPARE(restored.value("flag").toBool(), false);
    QCOMPARE(restored.value("count"), QVariant(3));
    QCOMPARE(restored.value("files"), QVariant(QStringList {dir + "/a", "/b"}));
    QCOMPARE(restored.value("component"), QVariant("Comp"));
}

void tst_UpdateOperation::savedFormRelocation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withCore");
    QTest::addColumn<QString>("targetDir");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("restored"); // %1: the directory the maintenance tool runs from

    QTest::newRow("below target") << "Fake" << true << "/opt/app"
                                  << "/opt/app/bin/tool"
                                  << "@RELOCATABLE_PATH@/bin/tool"
                                  << "%1/bin/tool";
    QTest::newRow("target itself") << "Fake" << true << "/opt/app"
                                   << "/opt/app"
                                   << "@RELOCATABLE_PATH@"
                                   << "%1";
    // "/opt/apple" begins with the letters of "/opt/app" but has no separator after them, so it
    // lies outside the target. Replacing by letters alone would turn it into the placeholder
    // followed by "le".
    QTest::newRow("sibling sharing the prefix") << "Fake" << true << "/opt/app"
                                                << "/opt/apple"
                                                << "/opt/apple"
                                                << "/opt/apple";
    QTest::newRow("cleaned") << "Fake" << true << "/opt/app"
                             << "/opt/app//lib/../bin"
                             << "@RELOCATABLE_PATH@/bin"
                             << "%1/bin";
    // Arguments of Execute may be command-line text and are saved without cleaning, so the odd
    // separators remain after the placeholder. Reading cleans a path that starts with the
    // placeholder, and the result is the same as in the row above.
    QTest::newRow("execute not cleaned") << "Execute" << true << "/opt/app"
                                         << "/opt/app//lib/../bin"
                                         << "@RELOCATABLE_PATH@//lib/../bin"
                                         << "%1/bin";
    // Without a core there is no target directory to compare with, so the path is saved as it is.
    QTest::newRow("no core") << "Fake" << false << ""
                             << "/opt/app/x"
                             << "/opt/app/x"
                             << "/opt/app/x";
    // An empty text is the start of any path, so an empty target must count as none; otherwise
    // each argument would get the placeholder in front.
    QTest::newRow("empty target") << "Fake" << true << ""
                                  << "/opt/app/x"
                                  << "/opt/app/x"
                                  << "/opt/app/x";
    // White space is written as given, but the reader drops a text that consists of nothing else,
    // so the argument comes back empty.
    QTest::newRow("white space only") << "Fake" << true << "/opt/app"
                                      << "   "
                                      << "   "
                                      << "";
}

void tst_UpdateOperation::savedFormRelocation()
{
    QFETCH(QString, name);
    QFETCH(bool, withCore);
    QFETCH(QString, targetDir);
    QFETCH(QString, argument);
    QFETCH(QString, saved);
    QFETCH(QString, restored);

    PackageManagerCore core;
    core.setValue("TargetDir", targetDir);
    TestOperation operation(withCore ? &core : nullptr, name);
    operation.setArguments({argument});
    const QString text = documentText(operationDocument(operation));
    QVERIFY2(text.contains("<argument>" + saved + "</argument>"), qPrintable(text));

    // The reader has a core in every row, so a difference between rows comes from how the text was
    // written.
    TestOperation reader(&core, name);
    QVERIFY(reader.fromXml(text));
    const QString directory = QCoreApplication::applicationDirPath();
    QCOMPARE(reader.arguments(), QStringList {QString(restored).replace("%1", directory)});
}

void tst_UpdateOperation::savedFormIllFormed()
{
    TestOperation operation;
    operation.setArguments({"kept"});
    operation.setValue("kept", 1);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^Error parsing xml error= \".+\" line= 1 column= \\d+$"));
    QVERIFY(!operation.fromXml("<operation><arguments>"));
    // Parsing fails before anything is applied, so arguments and values from earlier are still in
    // place.
    QCOMPARE(operation.arguments(), QStringList {"kept"});
    QVERIFY(operation.hasValue("kept"));

    // An argument nested far deeper than any saved form would overflow the stack of the DOM parser.
    QTest::ignoreMessage(QtWarningMsg,
                         "Error parsing xml error= \"elements nested deeper than 256 levels\" "
                         "line= 1 column= 2572");
    // The first two tags take 22 characters and each further one 10. Levels 1 to 256 are those two
    // and 254 "argument" elements, which end at 22 + 2540 = 2562. The next tag goes one level too
    // deep and ends at 2572, the column in the message.
    const QString deep = "<operation><arguments>" + QString("<argument>").repeated(30000);
    QVERIFY(!operation.fromXml(deep));
    QCOMPARE(operation.arguments(), QStringList {"kept"});

    // Well-formed but without anything usable: accepted, and the operation is left empty.
    QVERIFY(operation.fromXml("<other><argument>x</argument></other>"));
    // A successful load replaces the former content instead of adding to it, even when it brings
    // nothing.
    QVERIFY(operation.arguments().isEmpty());
    QVERIFY(!operation.hasValue("kept"));
}

void tst_UpdateOperation::savedValueRoundTrip_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text"); // the element's text; empty: not checked

    // Bytes that are not plain text go through the stream form: five bytes of variant head, four
    // of length and the three themselves. Those 12 bytes make 16 characters in base64.
    QTest::newRow("binary bytes") << QVariant(QByteArray("\x00\x01\xff", 3)) << "AAAADAAAAAADAAH/";
    // Written as plain text these two spaces would be lost, because the reader drops a text of
    // white space alone, as in the "white space only" row of savedFormRelocation_data().
    QTest::newRow("white space bytes") << QVariant(QByteArray("  ")) << "";
    QTest::newRow("text bytes") << QVariant(QByteArray("plain text")) << "plain text";
    QTest::newRow("empty bytes") << QVariant(QByteArray("")) << "";
    QTest::newRow("numbers") << QVariant(QVariantList {1, 2u, qlonglong(-3), qulonglong(4), 2.5, true}) << "";
    // Nesting puts maps, lists, a string list with an empty entry, a zero byte and an invalid
    // variant inside each other, so that each level has to keep its own type.
    QTest::newRow("nested map") << QVariant(
        QVariantMap {{"a", QVariantList {QString("x"), QStringList {"y", ""}, QByteArray("\x00", 1)}},
                     {"b", QVariantMap {{"c", QVariant()}}}})
                                << "";
    QTest::newRow("empty string list") << QVariant(QStringList()) << "";
}

void tst_UpdateOperation::savedValueRoundTrip()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);

    TestOperation operation;
    operation.setValue("v", value);
    const QDomDocument saved = operationDocument(operation);
    // There is no core and so no "installer" value; "v" is the first and only element to look at.
    if (!text.isEmpty())
        QCOMPARE(saved.documentElement().firstChildElement("values").firstChildElement("value").text(), text);

    TestOperation restored;
    QVERIFY(restored.fromXml(documentText(saved)));
    // Comparing values alone is not enough, since QVariant may convert before it compares.
    QCOMPARE(restored.value("v").type(), value.type());
    QCOMPARE(restored.value("v"), value);
}

void tst_UpdateOperation::savedValueDamaged_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("stream");

    // Repeated rather than appended 30000 times: each "+=" of a concatenation reserves the exact new
    // size, which copies the whole list every time (minutes under the sanitizers).
    QByteArray deepList = QByteArray(variantHead(QMetaType::QVariantList) + number32(1)).repeated(30000);
    // Each of the 30000 levels is a list holding one element, 9 bytes in all, and this integer is
    // the innermost element. The stream is complete and well formed, so depth is the one reason to
    // refuse it.
    deepList += variantHead(QMetaType::Int) + number32(7);

    // The count promises about 268 million elements and no byte follows. A reader that reserved
    // room by the count would ask for far too much memory before noticing.
    QTest::newRow("list count 0x10000000")
        << "QVariantList" << variantHead(QMetaType::QVariantList) + number32(0x10000000);
    // The count is the largest signed 32-bit number, while a single empty string follows.
    QTest::newRow("string list count beyond the data")
        << "QStringList" << variantHead(QMetaType::QStringList) + number32(0x7fffffff) + number32(0);
    QTest::newRow("map count beyond the data")
        << "QVariantMap" << variantHead(QMetaType::QVariantMap) + number32(0x10000000) + QByteArray(16, 'a');
    // The count of the list is right; it is the string inside that claims 4096 bytes with none
    // behind it. Lengths have to be checked at each level, not just at the top.
    QTest::newRow("string longer than the data") << "QVariantList"
                                                 << variantHead(QMetaType::QVariantList) + number32(1)
            + variantHead(QMetaType::QString) + number32(4096);
    // String lengths in the stream count bytes and a character takes two, so a length of 1 is
    // wrong even though that one byte is there.
    QTest::newRow("odd string length")
        << "QStringList" << variantHead(QMetaType::QStringList) + number32(1) + number32(1) + "x";
    QTest::newRow("bytes longer than the data") << "QVariantList"
                                                << variantHead(QMetaType::QVariantList) + number32(1)
            + variantHead(QMetaType::QByteArray) + number32(0x7ffffff0) + "abc";
    QTest::newRow("list nested 30000 deep") << "QVariantList" << deepList;
    // A QVariant stream can hold this type, but it is not among those the operations save.
    QTest::newRow("type never saved") << "QVariantList"
                                      << variantHead(QMetaType::QVariantList) + number32(1)
            + variantHead(QMetaType::QDateTime) + QByteArray(13, '\0');
    // A user type is followed by its name, and the length of 5 includes the closing zero byte. The
    // reader must refuse it rather than look up a type by a name taken from the data.
    QTest::newRow("user type") << "QVariantList"
                               << variantHead(QMetaType::QVariantList) + number32(1)
            + variantHead(QMetaType::User) + number32(5) + QByteArray("QUrl", 5) + number32(0);
    // An empty list is valid by itself; the one byte after it makes the value damaged, so the
    // stream has to be used up exactly.
    QTest::newRow("trailing bytes") << "QStringList"
                                    << variantHead(QMetaType::QStringList) + number32(0) + "x";
    // Three bytes are left of a head of five, so not even the type can be read.
    QTest::newRow("truncated") << "QVariantList" << variantHead(QMetaType::QVariantList).left(3);
}

void tst_UpdateOperation::savedValueDamaged()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, stream);

    TestOperation operation;
    operation.setArguments({"kept"});
    operation.setValue("kept", 1);
    QTest::ignoreMessage(QtWarningMsg, "Damaged value \"v\" in operation \"Fake\"");
    QVERIFY(!operation.fromXml(savedWithValue(type, stream)));
    // The arguments come before the broken value in the text, yet "new" has not been taken over:
    // the load applies everything or nothing.
    QCOMPARE(operation.arguments(), QStringList {"kept"});
    QCOMPARE(operation.value("kept"), QVariant(1));
    QVERIFY(!operation.hasValue("v"));
}

// Types whose text converts but that the operations never save: written back they would not read.
void tst_UpdateOperation::savedValueOfOtherType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");

    // The number is 2 to the power of 40, which does not fit into 32 bits. Reading it as an int
    // would lose the value, so the type is refused instead.
    QTest::newRow("long") << "long"
                          << "1099511627776";
    QTest::newRow("const long") << "const long"
                                << "1099511627776";
    QTest::newRow("short") << "short"
                           << "7";
    QTest::newRow("date") << "QDate"
                          << "2020-01-01";
}

void tst_UpdateOperation::savedValueOfOtherType()
{
    QFETCH(QString, type);
    QFETCH(QString, text);

    TestOperation operation;
    QTest::ignoreMessage(QtWarningMsg, "Damaged value \"v\" in operation \"Fake\"");
    // The texts themselves are valid for their types, so a refusal can come from the type name
    // alone. The whole load fails, rather than just skipping the value.
    QVERIFY(!operation.fromXml("<operation><arguments/><values><value name=\"v\" type=\"" + type + "\">"
                               + text + "</value></values></operation>"));
    QVERIFY(!operation.hasValue("v"));
}

QTEST_GUILESS_MAIN(tst_UpdateOperation)
#include "tst_updateoperation.moc"
