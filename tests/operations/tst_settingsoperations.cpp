/*
 * Runs the two settings operations against real INI files and reads the files back after perform
 * and after undo. SettingsOperation takes key=value arguments and works on a file in a temporary
 * directory; GlobalSettingsOperation takes positional arguments whose count selects the store, so
 * its organization rows need the sandbox that initTestCase creates. store() prepares a file or
 * plays the user who edits it, and storedValue() reads one key. An invalid QVariant stands for a
 * missing key throughout.
 */
#include "globalsettingsoperation.h"
#include "operationdocument.h"
#include "packagemanagercore.h"
#include "settingsoperation.h"
#include "testhelpers.h"
#include "xdgsandbox.h"

#include <QtTest>

#include <memory>

using namespace Ombrix;
using ZelUpdater::UpdateOperation;

namespace {

QVariant storedValue(const QString &path, const QString &key)
{
    // A missing file or key gives an invalid variant, so comparing with QVariant() checks that a
    // key is gone.
    return QSettings(path, QSettings::IniFormat).value(key);
}

void store(const QString &path, const QString &key, const QVariant &value)
{
    // The destructor writes pending changes, so the value is in the file when the function
    // returns.
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(key, value);
}

} // namespace

class tst_SettingsOperations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void settingsArguments_data();
    void settingsArguments();
    void settingsMethods_data();
    void settingsMethods();
    void settingsUndoRemovesFileAndDirectories();
    void settingsPlaceholders();
    void settingsOnFullDisk();

    void globalArguments_data();
    void globalArguments();
    void globalStores_data();
    void globalStores();
    void globalUndo_data();
    void globalUndo();
    void globalUndoArguments();

private:
    // Created before the first settings object: Qt reads the settings paths once.
    std::unique_ptr<XdgSandbox> m_sandbox;
};

void tst_SettingsOperations::initTestCase()
{
    m_sandbox = std::make_unique<XdgSandbox>();
}

void tst_SettingsOperations::cleanupTestCase()
{
    m_sandbox.reset();
}

void tst_SettingsOperations::settingsArguments_data()
{
    // An "@" stands for the temporary directory, in the arguments as well as in the expected
    // message.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message"); // empty: valid

    QTest::newRow("remove without value") << QStringList {"path=@/a.ini", "method=remove", "key=k"} << "";
    QTest::newRow("set without value") << QStringList {"path=@/a.ini", "method=set", "key=k"}
                                       << "Missing argument(s) \"value\" calling Settings with arguments "
                                          "\"path=@/a.ini; method=set; key=k\".";
    QTest::newRow("several missing")
        << QStringList {"method=set", "value=v"}
        << "Missing argument(s) \"path; key\" calling Settings with arguments \"method=set; value=v\".";
    // Method names are case-sensitive: "Set" is refused although "set" is supported.
    QTest::newRow("capital method")
        << QStringList {"path=@/a.ini", "method=Set", "key=k", "value=v"}
        << "Current method argument calling \"Settings\" with arguments \"path=@/a.ini; method=Set; key=k; "
           "value=v\" "
           "is not supported. Please use set, remove, add_array_value, or remove_array_value.";
}

void tst_SettingsOperations::settingsArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QTemporaryDir dir;
    SettingsOperation operation;
    operation.setArguments(arguments.replaceInStrings("@", dir.path()));
    QCOMPARE(operation.performOperation(), message.isEmpty());
    // Undo is called even after a refused perform and must refuse the same arguments. The error
    // fields checked below are therefore read after both calls, and no file may have appeared.
    QCOMPARE(operation.undoOperation(), message.isEmpty());
    if (!message.isEmpty()) {
        QCOMPARE(operation.error(), int(UpdateOperation::InvalidArguments));
        QCOMPARE(operation.errorString(), message.replace("@", dir.path()));
        QVERIFY(!QFileInfo::exists(dir.filePath("a.ini")));
    }
}

void tst_SettingsOperations::settingsMethods_data()
{
    QTest::addColumn<QVariant>("before"); // invalid: no such key
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariant>("performed");
    QTest::addColumn<QVariant>("undone");

    const QVariant none;
    QTest::newRow("set new") << none << "set" << QVariant("v") << none;
    QTest::newRow("set existing removes on undo") << QVariant("old") << "set" << QVariant("v") << none;
    QTest::newRow("remove is not undone") << QVariant("old") << "remove" << none << none;
    QTest::newRow("add to missing") << none << "add_array_value" << QVariant("v") << none;
    // Adding turns the single string into a list of two, and undo brings back "old".
    QTest::newRow("add to string") << QVariant("old") << "add_array_value"
                                   << QVariant(QStringList {"old", "v"}) << QVariant("old");
    QTest::newRow("add to list") << QVariant(QStringList {"a", "b"}) << "add_array_value"
                                 << QVariant(QStringList {"a", "b", "v"}) << QVariant(QStringList {"a", "b"});
    // One occurrence goes, not both: a, v, v becomes a, v. Undo does not put it back.
    QTest::newRow("remove from list") << QVariant(QStringList {"a", "v", "v"}) << "remove_array_value"
                                      << QVariant(QStringList {"a", "v"}) << QVariant(QStringList {"a", "v"});
}

void tst_SettingsOperations::settingsMethods()
{
    QFETCH(QVariant, before);
    QFETCH(QString, method);
    QFETCH(QVariant, performed);
    QFETCH(QVariant, undone);

    QTemporaryDir dir;
    const QString path = dir.filePath("app.ini");
    // Checked again at the end, to show that neighbouring keys are untouched. It also keeps the
    // file from running out of keys, a case that settingsUndoRemovesFileAndDirectories covers.
    store(path, "other/key", "stays");
    // Storing an invalid variant would still create the key, so a row without an old value skips
    // this.
    if (before.isValid())
        store(path, "group/key", before);

    SettingsOperation operation;
    operation.setArguments({"path=" + path, "method=" + method, "key=group/key", "value=v"});
    operation.backup();
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    QCOMPARE(storedValue(path, "group/key"), performed);
    QVERIFY(operation.undoOperation());
    QCOMPARE(storedValue(path, "group/key"), undone);
    QCOMPARE(storedValue(path, "other/key"), QVariant("stays"));
}

void tst_SettingsOperations::settingsUndoRemovesFileAndDirectories()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("existing"));
    const QString path = dir.filePath("existing/acme/editor/app.ini");

    SettingsOperation first;
    first.setArguments({"path=" + path, "method=set", "key=a", "value=1"});
    QVERIFY2(first.performOperation(), qPrintable(first.errorString()));
    // The topmost directory that was created is recorded. "existing" was there before, so it is
    // "existing/acme" and not the deeper "editor".
    QCOMPARE(first.value("createddir").toString(), dir.filePath("existing/acme"));
    SettingsOperation second;
    second.setArguments({"path=" + path, "method=add_array_value", "key=b", "value=2"});
    QVERIFY2(second.performOperation(), qPrintable(second.errorString()));

    // Undone last first: the file stays while a key is left, then goes with the created directories.
    QVERIFY(second.undoOperation());
    QCOMPARE(storedValue(path, "a"), QVariant("1"));
    // This takes the last key, so the file goes and with it everything from "existing/acme" down.
    // The directory that was there before stays.
    QVERIFY(first.undoOperation());
    QVERIFY(!QFileInfo::exists(dir.filePath("existing/acme")));
    QVERIFY(QFileInfo(dir.filePath("existing")).isDir());
}

void tst_SettingsOperations::settingsPlaceholders()
{
    QTemporaryDir dir;
    PackageManagerCore core;
    core.setValue("ConfigDir", dir.filePath("first"));
    core.setValue("Greeting", "hello");
    SettingsOperation operation(&core);
    const QStringList arguments {"path=@ConfigDir@/app.ini", "method=set", "key=k", "value=@Greeting@"};
    operation.setArguments(arguments);
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    QCOMPARE(storedValue(dir.filePath("first/app.ini"), "k"), QVariant("hello"));
    // The operation keeps its arguments with the placeholders unresolved. If perform stored the
    // resolved text, the undo below would still look in "first".
    QCOMPARE(operation.arguments(), arguments);

    // The run that undoes resolves the placeholders with its own variables.
    store(dir.filePath("second/app.ini"), "k", "hello");
    core.setValue("ConfigDir", dir.filePath("second"));
    QVERIFY(operation.undoOperation());
    // The file held a single key, so undoing the set removes the file too. The copy in "first"
    // keeps its value, which shows that undo followed the new ConfigDir.
    QVERIFY(!QFileInfo::exists(dir.filePath("second/app.ini")));
    QCOMPARE(storedValue(dir.filePath("first/app.ini"), "k"), QVariant("hello"));
}

// A value that never reached the disk is a failed step, not a stored one.
void tst_SettingsOperations::settingsOnFullDisk()
{
    QTemporaryDir dir;
    // Declared after dir and so destroyed before it, while the mount point still exists.
    TmpfsMount mount(dir.path(), QStringLiteral("4k"));
    if (!mount.isMounted())
        QSKIP("cannot mount a small file system here");
    QFile filler(dir.filePath("filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    // These 4096 bytes equal the whole size asked for in the mount, so nothing is left for the
    // settings file.
    filler.write(QByteArray(4096, 'x'));
    filler.close();
    const QString path = dir.filePath("app.ini");

    SettingsOperation operation;
    // With 8192 characters the value alone is twice the size of the file system, so the write
    // could not fit even without the filler.
    operation.setArguments({"path=" + path, "method=set", "key=a", "value=" + QString(8192, 'v')});
    QVERIFY(!operation.performOperation());
    QCOMPARE(operation.error(), int(UpdateOperation::OperationError));
    QCOMPARE(operation.errorString(), QString("Cannot write settings file \"%1\".").arg(path));
}

void tst_SettingsOperations::globalArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("two") << QStringList {
        "key", "value"} << "Invalid arguments in GlobalConfig: 2 arguments given, 3 to 5 arguments expected.";
    QTest::newRow("six")
        << QStringList {"SystemScope", "acme", "editor", "key", "value", "more"}
        << "Invalid arguments in GlobalConfig: 6 arguments given, 3 to 5 arguments expected.";
}

void tst_SettingsOperations::globalArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    GlobalSettingsOperation operation;
    operation.setArguments(arguments);
    QVERIFY(!operation.performOperation());
    QCOMPARE(operation.error(), int(UpdateOperation::InvalidArguments));
    QCOMPARE(operation.errorString(), message);
    // A fresh operation is used so that the message must come from undo itself and cannot be left
    // over from perform.
    GlobalSettingsOperation undo;
    undo.setArguments(arguments);
    QVERIFY(!undo.undoOperation());
    QCOMPARE(undo.errorString(), message);
}

void tst_SettingsOperations::globalStores_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the sandbox
    QTest::addColumn<QString>("file"); // the settings file written, relative to the sandbox

    // Three arguments are a file path, key and value. Four are organization, application, key and
    // value in the user's settings, and five put a scope word in front of those.
    QTest::newRow("file") << QStringList {"@/files/editor.conf", "group/key", "v"} << "files/editor.conf";
    QTest::newRow("user") << QStringList {"acme", "editor", "group/key", "v"} << "config/acme/editor.conf";
    QTest::newRow("system scope") << QStringList {"SystemScope", "acme", "editor", "group/key", "v"}
                                  << "system-config/acme/editor.conf";
    // Differs from the scope word in case alone: it is accepted, but the value lands in the user's
    // settings.
    QTest::newRow("other scope word")
        << QStringList {"systemscope", "acme", "editor", "group/key", "v"} << "config/acme/editor.conf";
}

void tst_SettingsOperations::globalStores()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);

    GlobalSettingsOperation operation;
    operation.setArguments(arguments.replaceInStrings("@", m_sandbox->path()));
    operation.backup();
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    const QString path = m_sandbox->path(file);
    QCOMPARE(storedValue(path, "group/key"), QVariant("v"));
    // No old value is recorded for a key that did not exist, which is how undo can tell removing
    // from restoring.
    QVERIFY(!operation.hasValue("oldvalue"));

    // A key that did not exist is removed again.
    QVERIFY(operation.undoOperation());
    QCOMPARE(storedValue(path, "group/key"), QVariant());
    // Undo removed the key but left the file, so remove() has something to delete. The "user" and
    // "other scope word" rows write the same path, and the second must not start with the file of
    // the first.
    QVERIFY(QFile::remove(path));
}

void tst_SettingsOperations::globalUndo_data()
{
    QTest::addColumn<QVariant>("before"); // invalid: no such key
    QTest::addColumn<QVariant>("userValue"); // invalid: untouched after perform
    QTest::addColumn<QVariant>("undone");

    // Undo acts while the key still holds the value that perform wrote. With "installed" in place
    // "old" comes back; after a change to "mine" the user's value stays, whether or not there was
    // an old one.
    QTest::newRow("old value restored") << QVariant("old") << QVariant() << QVariant("old");
    QTest::newRow("user change kept") << QVariant("old") << QVariant("mine") << QVariant("mine");
    QTest::newRow("user change of new key kept") << QVariant() << QVariant("mine") << QVariant("mine");
}

void tst_SettingsOperations::globalUndo()
{
    QFETCH(QVariant, before);
    QFETCH(QVariant, userValue);
    QFETCH(QVariant, undone);

    QTemporaryDir dir;
    const QString path = dir.filePath("editor.conf");
    if (before.isValid())
        store(path, "key", before);
    GlobalSettingsOperation operation;
    operation.setArguments({path, "key", "installed"});
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    QCOMPARE(storedValue(path, "key"), QVariant("installed"));
    // Perform records the old value by itself, since backup() is not called here. For a new key
    // both sides are invalid.
    QCOMPARE(operation.value("oldvalue"), before);
    if (userValue.isValid())
        store(path, "key", userValue);

    // The maintenance tool undoes the saved operation in a later run.
    GlobalSettingsOperation restored;
    // The undo works from the saved arguments and values alone, so "oldvalue" has to survive the
    // document for the first row to pass.
    QVERIFY(restored.fromXml(operationDocument(operation)));
    QVERIFY(restored.undoOperation());
    QCOMPARE(storedValue(path, "key"), undone);
}

void tst_SettingsOperations::globalUndoArguments()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("editor.conf");
    GlobalSettingsOperation operation;
    // The list has five entries, but the three before the marker are what perform uses: path, key
    // and value. Counting all five would select the form with a scope word. Because something
    // follows the marker, undo reports success and leaves the value installed.
    operation.setArguments({path, "key", "installed", "UNDOOPERATION", "anything"});
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    QVERIFY(operation.undoOperation());
    QCOMPARE(storedValue(path, "key"), QVariant("installed"));
}

QTEST_GUILESS_MAIN(tst_SettingsOperations)

#include "tst_settingsoperations.moc"
