/*
 * Tests the operations that put desktop entries, shortcuts and icons into a user's data
 * directories. Each slot gets a new XdgSandbox, so the paths it uses lie below a directory of its
 * own. The usual sequence is to set the arguments, call backup to save what is in the way,
 * perform, undo, and compare listings from before and after. Setting the "directory" value
 * beforehand fixes the destination instead of having it searched for. The later tests let several
 * installations write the same file and remove them in different orders, where each undo must
 * respect what the others still need.
 */
#include "adminrightsprovider.h"
#include "createdesktopentryoperation.h"
#include "createshortcutoperation.h"
#include "installeroperationutils.h"
#include "installiconsoperation.h"
#include "operationdocument.h"
#include "packagemanagercore.h"
#include "packagemanagercore_p.h"
#include "testhelpers.h"
#include "testoperation.h"
#include "writtenfilestamp.h"
#include "xdgsandbox.h"

#include <QtTest>

#include <memory>
#include <vector>

using namespace Ombrix;
using ZelUpdater::UpdateOperation;

namespace {

// Every entry below root, relative, sorted; directories end in "/".
QStringList listing(const QString &root)
{
    QStringList entries;
    // The System filter makes links with a missing target show up too, which matters to the tests
    // that place such links.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString name = QDir(root).relativeFilePath(it.filePath());
        // isDir follows links, so a link to a directory has to be excluded explicitly or it would
        // be listed with a slash like a real one.
        entries << (it.fileInfo().isDir() && !it.fileInfo().isSymLink() ? name + '/' : name);
    }
    entries.sort();
    return entries;
}

// A failed check in here returns from this helper only. The test is marked as failed, but its
// calling function carries on.
void createFile(const QString &path, const QByteArray &content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(writeFixture(path, content));
}

// Goes through the core's private part, so a test can put the core in a running or canceled state
// without starting an installation.
void setStatus(PackageManagerCore *core, PackageManagerCore::Status status)
{
    PackageManagerCorePrivate::get(core)->setStatus(status);
}

// The "[Desktop Entry]" header is missing on purpose of the format: the operation writes it in
// front of these lines itself.
const QString Contents = "Type=Application\nName=Editor\nExec=editor %F\nIcon=acme-editor";

} // namespace

class tst_DesktopOperations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dataDirectoryCandidates_data();
    void dataDirectoryCandidates();
    void entryDirectory_data();
    void entryDirectory();
    void absoluteEntryPath();
    void entryContents_data();
    void entryContents();
    void entryAcceptedByValidator();
    void replacedEntryRestored();
    void undoTwiceKeepsOriginal_data();
    void undoTwiceKeepsOriginal();
    void missingBackupOnlyWarns();
    void failedBackupKeepsEntry();
    void savedDirectoryReused();
    void twoInstallationsShareEntry_data();
    void twoInstallationsShareEntry();
    void threeInstallationsShareFile_data();
    void threeInstallationsShareFile();
    void restoredHomeStillOurs_data();
    void restoredHomeStillOurs();

    void shortcutArguments_data();
    void shortcutArguments();
    void shortcutDirectories();
    void shortcutRestoresExistingFile();
    void shortcutKeepsUsersFile_data();
    void shortcutKeepsUsersFile();

    void iconNames_data();
    void iconNames();
    void existingIconRestored();
    void iconsCanceled();
    void iconsEmptySource();
    void iconsFailureUndoesItself();
    void twoInstallationsShareIcon_data();
    void twoInstallationsShareIcon();

private:
    std::unique_ptr<XdgSandbox> m_sandbox;
};

void tst_DesktopOperations::init()
{
    // Created per test function, so environment changes and files of one test do not carry over
    // into the next one's sandbox.
    m_sandbox = std::make_unique<XdgSandbox>();
}

void tst_DesktopOperations::cleanup()
{
    // Qt Test calls this after a failed or skipped test as well, so the sandbox ends with its test
    // and not with the test object.
    m_sandbox.reset();
}

void tst_DesktopOperations::dataDirectoryCandidates_data()
{
    QTest::addColumn<bool>("admin");
    QTest::addColumn<bool>("helperActive");
    QTest::addColumn<QStringList>("expected"); // "@" stands for the sandbox

    const QStringList user {"@/a", "@/b", "@/home/.local/share"};
    QTest::newRow("user") << false << false << user;
    // Administrator rights put the system directory in front of the user's own ones, so it is
    // tried first.
    QTest::newRow("administrator") << true << false << QStringList("/usr/local/share") + user;
    // A running privileged helper has the same effect although the process itself has no
    // administrator rights.
    QTest::newRow("privileged helper") << false << true << QStringList("/usr/local/share") + user;
}

void tst_DesktopOperations::dataDirectoryCandidates()
{
    QFETCH(bool, admin);
    QFETCH(bool, helperActive);
    QFETCH(QStringList, expected);

    auto rights = std::make_unique<InProcessAdminRights>();
    rights->setHasAdminRights(admin);
    // Set in each row: being able to gain rights is not the same as having them, so the "user" row
    // must still come out without the system directory.
    rights->setCanElevate(true);
    rights->setActive(helperActive);
    AdminRightsProvider::setInstance(std::move(rights));
    // The provider is shared by the whole process. The guard takes this one out again even when
    // the comparison below fails and returns early.
    const auto restoreRights = qScopeGuard([] { AdminRightsProvider::setInstance(nullptr); });
    // The variable is read as a list. The double colon and the trailing one give empty elements,
    // which must be dropped: "@/a::@/b:" yields @/a and @/b, followed by the default below the
    // home directory.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_sandbox->path() + "/a::" + m_sandbox->path() + "/b:"));
    QCOMPARE(Ombrix::dataDirectoryCandidates(), expected.replaceInStrings("@", m_sandbox->path()));
}

void tst_DesktopOperations::entryDirectory_data()
{
    QTest::addColumn<QString>("dataHome"); // XDG_DATA_HOME, "@" standing for the sandbox; null: unset
    // "x": x is a file; "x/applications|": a read-only directory; "x->y": a link to the sandbox's y
    QTest::addColumn<QStringList>("blocked");
    QTest::addColumn<QString>("expected"); // the applications directory, relative to the sandbox

    // The empty element between the two colons must not turn into a candidate directory.
    const QString both = "@/a::@/b";
    QTest::newRow("first usable") << both << QStringList() << "a/applications";
    QTest::newRow("first is a file") << both << QStringList {"a"} << "b/applications";
    // The directory exists here but cannot be written to, so testing for existence alone would
    // choose the wrong one.
    QTest::newRow("first read-only") << both << QStringList {"a/applications|"} << "b/applications";
    // With both listed directories unusable, the search ends at the default below the home
    // directory.
    QTest::newRow("both blocked") << both << QStringList {"a", "b"} << "home/.local/share/applications";
    QTest::newRow("unset") << QString() << QStringList() << "home/.local/share/applications";
    // The directory is usable, only the entry's own name is taken by a link to nowhere. That must
    // not drive the search on to the next directory, and the write must not pass through the link.
    QTest::newRow("link at the entry")
        << both << QStringList {"a/applications/acme-editor.desktop->victim"} << "a/applications";
}

void tst_DesktopOperations::entryDirectory()
{
    QFETCH(QString, dataHome);
    QFETCH(QStringList, blocked);
    QFETCH(QString, expected);

    // A null string means that the variable is absent, which differs from a variable that is set
    // to nothing.
    if (dataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.replace('@', m_sandbox->path())));
    for (const QString &entry : blocked) {
        if (entry.contains("->")) {
            // Text before the arrow is the link and text after it the target; QFile::link takes
            // them the other way round. For "a/applications/acme-editor.desktop->victim" the link
            // is created in a/applications and victim stays missing.
            const QString link = m_sandbox->path(entry.section("->", 0, 0));
            QVERIFY(QDir().mkpath(QFileInfo(link).path()));
            QVERIFY(QFile::link(m_sandbox->path(entry.section("->", 1)), link));
        } else if (entry.endsWith('|')) {
            const QString dir = m_sandbox->path(entry.chopped(1));
            QVERIFY(QDir().mkpath(dir));
            // Read and execute remain, so the directory can be entered and listed while creating a
            // file in it fails.
            QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner));
        } else {
            // A regular file under the directory's name keeps the applications directory from
            // being created below it.
            createFile(m_sandbox->path(entry), "in the way");
        }
    }
    const QStringList before = listing(m_sandbox->path());

    // As root the system directory would be tried first; an ordinary user never sees it. The file
    // permissions are those of nobody too.
    auto rights = std::make_unique<InProcessAdminRights>();
    rights->setHasAdminRights(false);
    AdminRightsProvider::setInstance(std::move(rights));
    const auto restoreRights = qScopeGuard([] { AdminRightsProvider::setInstance(nullptr); });
    // Root would write into the read-only directory regardless of its permissions, so the blocked
    // rows only mean something under an ordinary user. The obstacles are set up before the switch.
    AsNobody nobody(m_sandbox->path());
    if (!nobody.isActive())
        QSKIP("cannot switch to the user nobody");
    CreateDesktopEntryOperation operation;
    operation.setArguments({"acme-editor.desktop", Contents});
    operation.backup();
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));

    const QString directory = m_sandbox->path(expected);
    // The directory found by the search is recorded on the operation, so undo does not have to
    // search again.
    QCOMPARE(operation.value("directory").toString(), directory);
    QVERIFY(QFileInfo(directory + "/acme-editor.desktop").isFile());
    // The file must stand in the link's place. Following the link would have created victim and
    // left the link as it was.
    QVERIFY(!QFileInfo(directory + "/acme-editor.desktop").isSymLink());
    QVERIFY(!QFileInfo::exists(m_sandbox->path("victim")));
    QVERIFY(operation.undoOperation());
    // Only directories the walk created remain; no probe file is left behind anywhere.
    for (const QString &entry : listing(m_sandbox->path()))
        QVERIFY2(before.contains(entry) || entry.endsWith('/'), qPrintable(entry));
}

void tst_DesktopOperations::absoluteEntryPath()
{
    const QString path = m_sandbox->path("elsewhere/acme-editor.desktop");
    // The parent is created first, so the listing comparison at the end concerns the entry alone.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    const QStringList before = listing(m_sandbox->path());

    CreateDesktopEntryOperation operation;
    operation.setArguments({path, Contents});
    operation.backup();
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    QVERIFY(QFileInfo(path).isFile());
    // An absolute path bypasses the search, so no directory is recorded for it.
    QVERIFY(!operation.hasValue("directory"));
    QVERIFY(operation.undoOperation());
    QCOMPARE(listing(m_sandbox->path()), before);
}

void tst_DesktopOperations::entryContents_data()
{
    QTest::addColumn<QString>("contents");
    QTest::addColumn<QByteArray>("expected");

    // The header goes in front and one newline is added at the end.
    QTest::newRow("two lines") << "Name=Editor\nType=Application"
                               << QByteArray("[Desktop Entry]\nName=Editor\nType=Application\n");
    // The final newline is added without looking at what is there, so contents that already end in
    // one give an empty last line.
    QTest::newRow("trailing newline") << "Name=Editor\n" << QByteArray("[Desktop Entry]\nName=Editor\n\n");
    // The literal is split because a hexadecimal escape takes in every hex digit that follows:
    // written in one piece, the "d" of "diteur" would become part of \x89.
    QTest::newRow("utf-8") << QString::fromUtf8("Name=\xc3\x89"
                                                "diteur")
                           << QByteArray("[Desktop Entry]\nName=\xc3\x89"
                                         "diteur\n");
}

void tst_DesktopOperations::entryContents()
{
    QFETCH(QString, contents);
    QFETCH(QByteArray, expected);

    const QString path = m_sandbox->path("acme-editor.desktop");
    CreateDesktopEntryOperation operation;
    operation.setArguments({path, contents});
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    QCOMPARE(readAll(path), expected);
    // Qt keeps the owner's bits in the highest hex digit and those of the current user, group and
    // others in the three below. The mask drops the first, so 0x0755 reads like the familiar mode
    // 755.
    QCOMPARE(QFileInfo(path).permissions() & 0x0fff, QFileDevice::Permissions(0x0755));
}

void tst_DesktopOperations::entryAcceptedByValidator()
{
    if (QStandardPaths::findExecutable("desktop-file-validate").isEmpty())
        QSKIP("desktop-file-validate is not installed");
    const QString path = m_sandbox->path("acme-editor.desktop");
    CreateDesktopEntryOperation operation;
    operation.setArguments({path, Contents + "\nCategories=Utility;TextEditor;\nMimeType=text/plain;"});
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));

    QProcess validator;
    // Both output streams are joined, so a complaint counts wherever the validator prints it.
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start("desktop-file-validate", {path});
    QVERIFY(validator.waitForFinished(60000));
    const QByteArray output = validator.readAll();
    QVERIFY2(validator.exitCode() == 0, output.constData());
    // An exit code of zero is not sufficient here: a mere warning or hint fails the test too.
    QVERIFY2(output.isEmpty(), output.constData());
}

void tst_DesktopOperations::replacedEntryRestored()
{
    const QString directory = m_sandbox->path("applications");
    const QString path = directory + "/acme-editor.desktop";
    createFile(path, "[Desktop Entry]\nName=Old\n");
    // Permissions unlike the 755 of a written entry, so the end of the test can tell whether undo
    // restored them along with the content.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));

    CreateDesktopEntryOperation operation;
    operation.setValue("directory", directory);
    operation.setArguments({"acme-editor.desktop", Contents});
    operation.backup();
    const QString backup = operation.value("backupOfExistingDesktopEntry").toString();
    // The backup lies beside the entry and its name begins with the entry's full name. The tests
    // for shared files look for ".tmp." to find such leftovers.
    QVERIFY(backup.startsWith(path + ".tmp."));
    QCOMPARE(readAll(backup), QByteArray("[Desktop Entry]\nName=Old\n"));
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    QVERIFY(readAll(path).contains("Name=Editor"));

    QVERIFY(operation.undoOperation());
    QCOMPARE(readAll(path), QByteArray("[Desktop Entry]\nName=Old\n"));
    // Content and mode both return: 0x0600 is the read and write permission set above.
    QCOMPARE(QFileInfo(path).permissions() & 0x0fff, QFileDevice::Permissions(0x0600));
    // The backup has been used up, so the directory holds just the original.
    QCOMPARE(listing(directory), QStringList {"acme-editor.desktop"});
}

void tst_DesktopOperations::undoTwiceKeepsOriginal_data()
{
    QTest::addColumn<bool>("stamped"); // false: a perform cut short before it stamped its entry
    QTest::newRow("stamped") << true;
    QTest::newRow("unstamped") << false;
}

// An undo cut short and run again by a repair leaves the original that the first run restored.
void tst_DesktopOperations::undoTwiceKeepsOriginal()
{
    QFETCH(bool, stamped);
    const QString directory = m_sandbox->path("applications");
    const QString path = directory + "/acme-editor.desktop";
    createFile(path, "[Desktop Entry]\nName=Old\n");

    CreateDesktopEntryOperation operation;
    operation.setValue("directory", directory);
    operation.setArguments({"acme-editor.desktop", Contents});
    operation.backup();
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    // Without the stamp the operation has no record of what it wrote, as after a perform that
    // ended between writing the entry and recording it.
    if (!stamped)
        operation.clearValue("writtenDesktopEntry");

    // Round one removes the new entry and puts the original back. Round two has no backup left and
    // must not mistake the original for the operation's own entry, with or without a stamp.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(operation.undoOperation());
        QCOMPARE(readAll(path), QByteArray("[Desktop Entry]\nName=Old\n"));
        QCOMPARE(listing(directory), QStringList {"acme-editor.desktop"});
    }
}

void tst_DesktopOperations::missingBackupOnlyWarns()
{
    const QString path = m_sandbox->path("acme-editor.desktop");
    createFile(path, "[Desktop Entry]\nName=Old\n");
    CreateDesktopEntryOperation operation;
    operation.setArguments({path, Contents});
    operation.backup();
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    // Takes the saved original away between perform and undo.
    QVERIFY(QFile::remove(operation.value("backupOfExistingDesktopEntry").toString()));

    MessageCapture capture;
    QVERIFY(operation.undoOperation());
    // The operation's own entry is still removed. The original cannot come back, which is reported
    // in the log and does not turn undo into a failure.
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(capture.messages().join('\n').contains("Cannot restore original desktop entry at"));
}

void tst_DesktopOperations::failedBackupKeepsEntry()
{
    const QString directory = m_sandbox->path("applications");
    QVERIFY(QDir().mkpath(directory));
    TmpfsMount mount(directory);
    if (!mount.isMounted())
        QSKIP("cannot mount a memory file system");
    // The copy of an entry larger than half the disk does not fit beside it.
    const QByteArray old = "[Desktop Entry]\nComment=" + QByteArray(700 * 1024, 'x') + '\n';
    // The file is created after mounting, so that it lies on the small file system.
    createFile(directory + "/acme-editor.desktop", old);

    CreateDesktopEntryOperation operation;
    operation.setArguments({directory + "/acme-editor.desktop", Contents});
    operation.backup();
    // backup reports its trouble through the error string, and callers go on to perform
    // regardless.
    QVERIFY(operation.errorString().startsWith("Cannot backup file"));
    // Perform has to refuse after a failed backup, since writing now would destroy the only copy
    // of the old entry.
    QVERIFY(!operation.performOperation());
    QCOMPARE(operation.error(), int(UpdateOperation::OperationError));
    QVERIFY(readAll(directory + "/acme-editor.desktop") == old);
}

void tst_DesktopOperations::savedDirectoryReused()
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_sandbox->path("first")));
    CreateDesktopEntryOperation operation;
    // The directory is set by hand to the place the variable points to, which makes it the
    // recorded one.
    operation.setValue("directory", m_sandbox->path("first/applications"));
    QVERIFY(QDir().mkpath(m_sandbox->path("first/applications")));
    operation.setArguments({"acme-editor.desktop", Contents});
    operation.backup();
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));

    // A later run, with other XDG directories, undoes the entry where it was written.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_sandbox->path("second")));
    CreateDesktopEntryOperation restored;
    // The new object knows only what the stored form carries, as after a restart of the program.
    QVERIFY(restored.fromXml(operationDocument(operation)));
    QVERIFY(restored.undoOperation());
    QVERIFY(!QFileInfo::exists(m_sandbox->path("first/applications/acme-editor.desktop")));
    // Undo does not even create the directories named by the changed variable, because the
    // recorded one is taken first.
    QVERIFY(!QFileInfo::exists(m_sandbox->path("second")));
}

void tst_DesktopOperations::shortcutArguments_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the sandbox
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("remaining");

    // Settings of the form name=value are taken out of the list before the arguments are counted,
    // so these four entries count as two.
    QTest::newRow("settings do not count")
        << QStringList {"/usr/bin/editor", "@/link", "iconPath=/x.png", "description=Edit"} << true
        << QStringList {"/usr/bin/editor", "@/link"};
    QTest::newRow("target arguments") << QStringList {"/usr/bin/editor", "@/link", "--new"} << true
                                      << QStringList {"/usr/bin/editor", "@/link", "--new"};
    // Only the first iconPath is taken as a setting. The second stays in the list as the third
    // argument and would be passed on to the target.
    QTest::newRow("second setting counts")
        << QStringList {"/usr/bin/editor", "@/link", "iconPath=/a.png", "iconPath=/b.png"} << true
        << QStringList {"/usr/bin/editor", "@/link", "iconPath=/b.png"};
    // The setting does not make up for a missing link location: once it is removed a single
    // argument is left, one fewer than required.
    QTest::newRow("one argument") << QStringList {"/usr/bin/editor", "iconId=3"} << false
                                  << QStringList {"/usr/bin/editor"};
    // At most three arguments may remain after the settings are removed: target, link location and
    // one string of target arguments.
    QTest::newRow("four arguments") << QStringList {"/usr/bin/editor", "@/link", "--new", "extra"} << false
                                    << QStringList {"/usr/bin/editor", "@/link", "--new", "extra"};
}

void tst_DesktopOperations::shortcutArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, valid);
    QFETCH(QStringList, remaining);
    arguments.replaceInStrings("@", m_sandbox->path());
    remaining.replaceInStrings("@", m_sandbox->path());

    CreateShortcutOperation operation;
    operation.setArguments(arguments);
    operation.backup();
    QCOMPARE(operation.performOperation(), valid);
    // The shortened list is what the operation reports afterwards, in the failing rows too.
    QCOMPARE(operation.arguments(), remaining);
    if (!valid) {
        QCOMPARE(operation.error(), int(UpdateOperation::InvalidArguments));
        // The beginning of the message depends on how many arguments the row leaves, so only the
        // fixed ending is compared.
        QVERIFY2(operation.errorString().endsWith(
                     "expected in the form: <target> <link location> [target arguments] "
                     "[\"workingDirectory=...\"] [\"iconPath=...\"] [\"iconId=...\"] [\"description=...\"]."),
                 qPrintable(operation.errorString()));
    }
}

void tst_DesktopOperations::shortcutDirectories()
{
    const QString link = m_sandbox->path("menu/acme/tools/editor.desktop");
    CreateShortcutOperation operation;
    operation.setArguments({"/usr/bin/editor", link});
    operation.backup();
    // backup has already noted which directories are missing. The deepest comes first, so undo can
    // remove them in list order and find each one empty.
    QCOMPARE(operation.value("createddirs").toStringList(),
             QStringList({m_sandbox->path("menu/acme/tools"), m_sandbox->path("menu/acme"),
                          m_sandbox->path("menu")}));
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    QVERIFY(QFileInfo(m_sandbox->path("menu/acme/tools")).isDir());
    // Perform prepares the directories but writes no shortcut file here.
    QVERIFY(!QFileInfo::exists(link));

    QVERIFY(operation.undoOperation());
    QVERIFY(!QFileInfo::exists(m_sandbox->path("menu")));
}

void tst_DesktopOperations::shortcutRestoresExistingFile()
{
    const QString link = m_sandbox->path("menu/editor.desktop");
    createFile(link, "the user's own shortcut");
    // A neighbour that must survive: the directory was there before and is not the operation's to
    // remove.
    createFile(m_sandbox->path("menu/other"), "stays");
    const QStringList before = listing(m_sandbox->path());

    CreateShortcutOperation operation;
    operation.setArguments({"/usr/bin/editor", link, "iconId=1"});
    operation.backup();
    // The directory menu exists already, so none is recorded for removal.
    QVERIFY(operation.value("createddirs").toStringList().isEmpty());
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    // After perform the place is free. The user's file is only set aside and returns with undo.
    QVERIFY(!QFileInfo::exists(link));

    QVERIFY(operation.undoOperation());
    QCOMPARE(readAll(link), QByteArray("the user's own shortcut"));
    // Equal listings mean that no copy of the file stays behind under another name.
    QCOMPARE(listing(m_sandbox->path()), before);
}

void tst_DesktopOperations::iconNames_data()
{
    QTest::addColumn<QString>("source"); // below the source directory
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("destination"); // below the icons directory

    // The part before the first dash is exchanged: "xy-editor" becomes "acme-editor".
    QTest::newRow("prefix replaces up to the dash") << "hicolor/48x48/apps/xy-editor.png"
                                                    << "acme"
                                                    << "hicolor/48x48/apps/acme-editor.png";
    // Without a dash the whole base name gives way, so editor.png becomes acme.png and only the
    // suffix survives.
    QTest::newRow("no dash") << "hicolor/48x48/apps/editor.png"
                             << "acme"
                             << "hicolor/48x48/apps/acme.png";
    // The suffix starts at the first dot, which keeps ".svg.gz" whole, and later dashes are left
    // alone: "xy-doc-x" becomes "acme-doc-x".
    QTest::newRow("complete suffix") << "hicolor/scalable/mimetypes/xy-doc-x.svg.gz"
                                     << "acme"
                                     << "hicolor/scalable/mimetypes/acme-doc-x.svg.gz";
    QTest::newRow("no prefix") << "hicolor/48x48/apps/xy-editor.png"
                               << ""
                               << "hicolor/48x48/apps/xy-editor.png";
}

void tst_DesktopOperations::iconNames()
{
    QFETCH(QString, source);
    QFETCH(QString, prefix);
    QFETCH(QString, destination);

    const QString sourceDir = m_sandbox->path("target/icons");
    const QString iconsDir = m_sandbox->path("data/icons");
    createFile(sourceDir + '/' + source, "PNG");
    // The icons directory itself exists beforehand, so it appears neither among the created
    // directories nor among those that undo removes.
    QVERIFY(QDir().mkpath(iconsDir));

    InstallIconsOperation operation;
    operation.setValue("directory", iconsDir);
    QSignalSpy output(&operation, &InstallIconsOperation::outputTextChanged);
    // The prefix is optional, and the row without one passes a single argument instead of an empty
    // second one.
    operation.setArguments(prefix.isEmpty() ? QStringList {sourceDir} : QStringList {sourceDir, prefix});
    operation.backup();
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));

    QCOMPARE(readAll(iconsDir + '/' + destination), QByteArray("PNG"));
    // Icons are moved, not copied, and the emptied source tree is removed with them. Undo
    // therefore has to rebuild it.
    QVERIFY(!QFileInfo::exists(sourceDir));
    const QString dirs = QFileInfo(source).path();
    // For hicolor/48x48/apps the sections give hicolor/48x48 and hicolor. The order runs from the
    // deepest upwards, so that each directory is empty when its turn to be removed comes.
    QCOMPARE(operation.value("createddirectories").toStringList(),
             QStringList({iconsDir + '/' + dirs, iconsDir + '/' + dirs.section('/', 0, 1),
                          iconsDir + '/' + dirs.section('/', 0, 0)}));
    // Three created directories and one icon make four messages.
    QCOMPARE(output.count(), 4);
    // The message for the icon uses its original file name, even where a prefix gave the installed
    // file another.
    QCOMPARE(output.last().first().toString(), iconsDir + '/' + source);

    QVERIFY(operation.undoOperation());
    // The icon returns under its old name, not the prefixed one.
    QCOMPARE(readAll(sourceDir + '/' + source), QByteArray("PNG"));
    QCOMPARE(listing(iconsDir), QStringList());
}

void tst_DesktopOperations::existingIconRestored()
{
    const QString sourceDir = m_sandbox->path("target/icons");
    const QString iconsDir = m_sandbox->path("data/icons");
    createFile(sourceDir + "/hicolor/48x48/apps/xy-editor.png", "new");
    createFile(iconsDir + "/hicolor/48x48/apps/acme-editor.png", "old");
    const QStringList before = listing(iconsDir);

    InstallIconsOperation operation;
    operation.setValue("directory", iconsDir);
    operation.setArguments({sourceDir, "acme"});
    // No backup call precedes this: the icon operation saves a file it replaces while performing.
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    QCOMPARE(readAll(iconsDir + "/hicolor/48x48/apps/acme-editor.png"), QByteArray("new"));
    const QStringList backups = operation.value("backupfiles").toStringList();
    // One replaced icon adds two strings to this list, and the second is the path of the saved
    // copy.
    QCOMPARE(backups.count(), 2);
    QVERIFY(backups.at(1).startsWith(iconsDir + "/hicolor/48x48/apps/acme-editor.png.tmp."));
    // The existing icon's directories were all there, so none is recorded and undo must leave them
    // standing.
    QVERIFY(operation.value("createddirectories").toStringList().isEmpty());

    QVERIFY(operation.undoOperation());
    QCOMPARE(readAll(iconsDir + "/hicolor/48x48/apps/acme-editor.png"), QByteArray("old"));
    QCOMPARE(listing(iconsDir), before);
    // The new icon goes back to the source under its first name while the old one takes its place
    // again.
    QCOMPARE(readAll(sourceDir + "/hicolor/48x48/apps/xy-editor.png"), QByteArray("new"));
}

void tst_DesktopOperations::iconsCanceled()
{
    const QString sourceDir = m_sandbox->path("target/icons");
    const QString iconsDir = m_sandbox->path("data/icons");
    createFile(sourceDir + "/hicolor/48x48/apps/xy-editor.png", "PNG");
    QVERIFY(QDir().mkpath(iconsDir));

    PackageManagerCore core;
    // The core has to count as running first, so that the later change to Canceled is what stops
    // the operation.
    setStatus(&core, PackageManagerCore::Running);
    InstallIconsOperation operation(&core);
    operation.setValue("directory", iconsDir);
    operation.setArguments({sourceDir});
    // The user cancels while the first directory is being made.
    connect(&operation, &InstallIconsOperation::outputTextChanged, &core,
            [&core]() { setStatus(&core, PackageManagerCore::Canceled); });
    // Cancelling is not an error for the operation: it stops early and still returns true.
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));

    // The first message comes with the directory hicolor. The two levels below it and the icon
    // itself are never started.
    QCOMPARE(listing(iconsDir), QStringList {"hicolor/"});
    QCOMPARE(readAll(sourceDir + "/hicolor/48x48/apps/xy-editor.png"), QByteArray("PNG"));
    // A partly finished operation can be undone like a complete one, which removes the single
    // directory it made.
    QVERIFY(operation.undoOperation());
    QCOMPARE(listing(iconsDir), QStringList());
}

void tst_DesktopOperations::iconsEmptySource()
{
    InstallIconsOperation operation;
    // A prefix is given, so the number of arguments is fine and only the empty first one can be
    // the reason for the refusal.
    operation.setArguments({"", "acme"});
    QVERIFY(!operation.performOperation());
    QCOMPARE(operation.error(), int(UpdateOperation::InvalidArguments));
    QCOMPARE(operation.errorString(), QString("Invalid Argument: source directory must not be empty."));
}

void tst_DesktopOperations::iconsFailureUndoesItself()
{
    const QString sourceDir = m_sandbox->path("target/icons");
    const QString iconsDir = m_sandbox->path("data/icons");
    createFile(sourceDir + "/a-first.png", "first");
    createFile(sourceDir + "/hicolor/48x48/apps/xy-editor.png", "PNG");
    // The icon needs hicolor/48x48 as a directory, but a regular file has that name, so perform
    // fails at that step.
    createFile(iconsDir + "/hicolor/48x48", "a file where a directory belongs");
    const QStringList iconsBefore = listing(iconsDir);
    const QStringList sourceBefore = listing(sourceDir);

    InstallIconsOperation operation;
    operation.setValue("directory", iconsDir);
    operation.setArguments({sourceDir});
    MessageCapture capture;
    QVERIFY(!operation.performOperation());
    QVERIFY2(operation.errorString().startsWith(
                 QString("Cannot create directory \"%1\": ").arg(iconsDir + "/hicolor/48x48")),
             qPrintable(operation.errorString()));
    // undoOperation is not called here: perform itself must reverse what it had done, in both
    // trees, before it returns false.
    QCOMPARE(listing(iconsDir), iconsBefore);
    QCOMPARE(listing(sourceDir), sourceBefore);
}

// Two installations of one product write the same entry name; undo touches the entry only while it
// still holds what its own installation wrote, and no backup of a removed installation comes back.
void tst_DesktopOperations::twoInstallationsShareEntry_data()
{
    QTest::addColumn<bool>("firstRemovedFirst");
    QTest::newRow("first removed first") << true;
    QTest::newRow("second removed first") << false;
}

void tst_DesktopOperations::twoInstallationsShareEntry()
{
    QFETCH(bool, firstRemovedFirst);
    const QString directory = m_sandbox->path("applications");
    QVERIFY(QDir().mkpath(directory));
    const QString path = directory + "/acme-editor.desktop";
    CreateDesktopEntryOperation first;
    CreateDesktopEntryOperation second;
    first.setValue("directory", directory);
    second.setValue("directory", directory);
    // The Exec lines differ, so the entry on disk shows whose it is.
    first.setArguments({"acme-editor.desktop", "Type=Application\nName=Editor\nExec=/opt/one/editor"});
    second.setArguments({"acme-editor.desktop", "Type=Application\nName=Editor\nExec=/opt/two/editor"});
    // The order matters: the second backup runs when the first entry is already in place, so what
    // it saves is the first installation's entry and not a user's file.
    for (CreateDesktopEntryOperation *operation : {&first, &second}) {
        operation->backup();
        QVERIFY2(operation->performOperation(), qPrintable(operation->errorString()));
    }

    // If the first goes first, the entry holds the second's text and is left alone. If the second
    // goes first, its own entry is removed and the saved one of the first returns.
    QVERIFY((firstRemovedFirst ? first : second).undoOperation());
    QCOMPARE(listing(directory), QStringList {"acme-editor.desktop"});
    // The entry left is the remaining installation's own.
    QVERIFY(readAll(path).contains(firstRemovedFirst ? "/opt/two/" : "/opt/one/"));
    QVERIFY((firstRemovedFirst ? second : first).undoOperation());
    // Removing the first installation first leaves the second holding a backup of an entry nobody
    // owns any more; that must not reappear.
    QCOMPARE(listing(directory), QStringList());
}

void tst_DesktopOperations::twoInstallationsShareIcon_data()
{
    // Uses the rows of the desktop entry test, which register themselves in the table of the test
    // being prepared.
    twoInstallationsShareEntry_data();
}

void tst_DesktopOperations::twoInstallationsShareIcon()
{
    QFETCH(bool, firstRemovedFirst);
    const QString iconsDir = m_sandbox->path("data/icons");
    QVERIFY(QDir().mkpath(iconsDir));
    const QString icon = iconsDir + "/hicolor/48x48/apps/acme-editor.png";
    InstallIconsOperation first;
    InstallIconsOperation second;
    for (InstallIconsOperation *operation : {&first, &second}) {
        // The sources are separate, since performing moves the icons out of them.
        const QString source = m_sandbox->path(operation == &first ? "one/icons" : "two/icons");
        createFile(source + "/hicolor/48x48/apps/xy-editor.png", "PNG"); // the same icon in both
        operation->setValue("directory", iconsDir);
        operation->setArguments({source, "acme"});
        QVERIFY2(operation->performOperation(), qPrintable(operation->errorString()));
    }

    QVERIFY((firstRemovedFirst ? first : second).undoOperation());
    // Identical content means the file alone cannot show who wrote it last, yet the icon has to
    // stay as long as one installation remains.
    QVERIFY2(QFileInfo::exists(icon), qPrintable(listing(iconsDir).join(' ')));
    // The saved copy of the other installation's icon is dropped or used at the first removal,
    // whichever installation goes.
    QVERIFY2(!listing(iconsDir).join(' ').contains(".tmp."), qPrintable(listing(iconsDir).join(' ')));
    QVERIFY((firstRemovedFirst ? second : first).undoOperation());
    // Once both are gone neither the icon nor a backup of it remains, since both names contain
    // ".png".
    QVERIFY2(!listing(iconsDir).join(' ').contains(".png"), qPrintable(listing(iconsDir).join(' ')));
}

namespace {

// One installation's desktop entry or icon operation on the shared place, driven as the core does.
struct SharedFileInstallation
{
    // Sets the operation up without running it; backup and perform are left to the test. For a
    // desktop entry the source path goes unused and the content becomes the second argument.
    SharedFileInstallation(bool icon, const QString &place, const QString &source, const QByteArray &content)
    {
        if (icon) {
            auto *icons = new InstallIconsOperation;
            // The source file has the prefix "xy", which the argument "acme" replaces, so every
            // installation ends up at the path that sharedFile returns.
            createFile(source + "/hicolor/48x48/apps/xy-editor.png", content);
            icons->setValue("directory", place);
            icons->setArguments({source, "acme"});
            operation.reset(icons);
        } else {
            auto *entry = new CreateDesktopEntryOperation;
            entry->setValue("directory", place);
            entry->setArguments({"acme-editor.desktop", QString::fromUtf8(content)});
            operation.reset(entry);
        }
    }
    // Held as the common base type, so the tests drive both kinds with the same calls. The struct
    // owns the operation.
    std::unique_ptr<UpdateOperation> operation;
};

QString sharedFile(bool icon, const QString &place)
{
    return place + (icon ? "/hicolor/48x48/apps/acme-editor.png" : "/acme-editor.desktop");
}

QStringList backupsIn(const QString &directory)
{
    // Searches the whole tree below the directory and returns relative names.
    return listing(directory).filter(".tmp.");
}

} // namespace

// Three installations write one place; removed in any order, each remaining one keeps its file (the
// latest installed one's is in place), and no backup is left once all are gone. Desktop entries of
// several targets differ; their icons are alike.
void tst_DesktopOperations::threeInstallationsShareFile_data()
{
    QTest::addColumn<bool>("icon");
    QTest::addColumn<QList<int>>("removalOrder");
    for (const bool icon : {false, true}) {
        const char *kind = icon ? "icon" : "entry";
        // The numbers are installation indexes counted from zero, so {1, 2, 0} removes the middle
        // one, then the latest, then the oldest.
        QTest::addRow("%s, second, third, first", kind) << icon << QList<int> {1, 2, 0};
        QTest::addRow("%s, first, second, third", kind) << icon << QList<int> {0, 1, 2};
        QTest::addRow("%s, third, second, first", kind) << icon << QList<int> {2, 1, 0};
        // Takes away the middle one first and the oldest next, so the latest must be left without
        // any backup to fall back on.
        QTest::addRow("%s, second, first, third", kind) << icon << QList<int> {1, 0, 2};
    }
}

void tst_DesktopOperations::threeInstallationsShareFile()
{
    QFETCH(bool, icon);
    QFETCH(QList<int>, removalOrder);
    const QString place = m_sandbox->path(icon ? "data/icons" : "applications");
    QVERIFY(QDir().mkpath(place));
    const QString path = sharedFile(icon, place);
    const QString directory = QFileInfo(path).path();
    std::vector<std::unique_ptr<SharedFileInstallation>> installations;
    QList<QByteArray> contents;
    for (int i = 0; i < 3; ++i) {
        // Entries differ by the index in their Exec line, whereas the icons are byte for byte the
        // same. For icons the count of backups is therefore the more telling check.
        const QByteArray content = icon
            ? QByteArray("PNG")
            : "Type=Application\nName=Editor\nExec=/opt/" + QByteArray::number(i) + "/editor";
        // The expected file content includes the header and the final newline that the operation
        // adds around the given text.
        contents.append(icon ? content : "[Desktop Entry]\n" + content + '\n');
        installations.push_back(std::make_unique<SharedFileInstallation>(
            icon, place, m_sandbox->path(QStringLiteral("source%1").arg(i)), content));
        // A plain pointer for the calls below; the object belongs to the installation in the
        // vector, which keeps it alive until its undo.
        UpdateOperation *operation = installations.back()->operation.get();
        operation->backup();
        QVERIFY2(operation->performOperation(), qPrintable(operation->errorString()));
    }

    // Removing an index keeps the others in ascending order, so last() is the most recently
    // installed one that is left.
    QList<int> remaining {0, 1, 2};
    for (const int removed : qAsConst(removalOrder)) {
        QVERIFY(installations.at(size_t(removed))->operation->undoOperation());
        remaining.removeOne(removed);
        if (remaining.isEmpty())
            break;
        // With the order 1, 2, 0: after removing 1 the file still holds the text of 2. After
        // removing 2 it must hold that of 0, although the backup made by 2 had saved the text of
        // 1, which is gone by then.
        QCOMPARE(readAll(path), contents.at(remaining.last()));
        // Every remaining installation except the one whose file is in place needs one saved copy:
        // one after the first removal, none after the second.
        QCOMPARE(backupsIn(directory).count(), remaining.count() - 1);
    }
    // After the last removal there is no owner left, so neither the file nor a copy of an earlier
    // one may stay.
    QVERIFY2(!QFileInfo::exists(path), qPrintable(listing(place).join(' ')));
    QCOMPARE(backupsIn(place), QStringList());
}

void tst_DesktopOperations::restoredHomeStillOurs_data()
{
    QTest::addColumn<bool>("icon");
    QTest::addColumn<bool>("oldStamp"); // recorded as "<device>:<inode>:<sha1>" by an earlier version
    QTest::newRow("entry") << false << false;
    QTest::newRow("icon") << true << false;
    QTest::newRow("entry, old stamp") << false << true;
    QTest::newRow("icon, old stamp") << true << true;
}

// A home copied away and back holds new inodes: the files are still recognised by their content,
// and undo takes them back.
void tst_DesktopOperations::restoredHomeStillOurs()
{
    QFETCH(bool, icon);
    QFETCH(bool, oldStamp);
    const QString place = m_sandbox->path(icon ? "data/icons" : "applications");
    QVERIFY(QDir().mkpath(place));
    SharedFileInstallation installation(icon, place, m_sandbox->path("source"),
                                        "Type=Application\nName=Editor");
    UpdateOperation *operation = installation.operation.get();
    operation->backup();
    QVERIFY2(operation->performOperation(), qPrintable(operation->errorString()));
    const QString path = sharedFile(icon, place);
    // Imitates an older record by putting a device and an inode in front of the present stamp.
    // They need not match the file, as recognition has to rest on the content part.
    if (oldStamp) {
        const QString key = icon ? "writtenfiles" : "writtenDesktopEntry";
        const QString stamp = "2049:123456:" + writtenFileStamp(path);
        // The two operations store their stamps differently: icons keep a list in which a path is
        // followed by its stamp, the desktop entry keeps a single string.
        operation->setValue(key, icon ? QVariant(QStringList {path, stamp}) : QVariant(stamp));
    }

    const QString copy = m_sandbox->path("copy");
    // The renamed original stays on disk while cp writes the new files, so their inodes cannot be
    // the old ones. It is deleted only afterwards.
    QVERIFY(QDir().rename(place, copy));
    QProcess cp;
    // The destination does not exist after the rename, so cp creates it as the copy itself instead
    // of placing the copy inside it.
    cp.start("cp", {"-a", copy, place});
    QVERIFY(cp.waitForFinished() && cp.exitCode() == 0);
    QVERIFY(QDir(copy).removeRecursively());

    QVERIFY(operation->undoOperation());
    // An undo that relied on the inode would take the file for somebody else's and leave it in
    // place.
    QVERIFY2(!QFileInfo::exists(path), qPrintable(listing(place).join(' ')));
    QCOMPARE(backupsIn(place), QStringList());
}

// The user's own file at the shortcut's place outlives any number of installations that prepared
// it, whatever order they go in.
void tst_DesktopOperations::shortcutKeepsUsersFile_data()
{
    QTest::addColumn<bool>("firstRemovedFirst");
    QTest::newRow("first removed first") << true;
    QTest::newRow("second removed first") << false;
}

void tst_DesktopOperations::shortcutKeepsUsersFile()
{
    QFETCH(bool, firstRemovedFirst);
    const QString directory = m_sandbox->path("applications");
    const QString link = directory + "/tally-shortcut.desktop";
    createFile(link, "the user's own shortcut");
    CreateShortcutOperation first;
    CreateShortcutOperation second;
    // By the time the second installation calls backup, the first has already set the user's file
    // aside, so the second finds the place empty.
    for (CreateShortcutOperation *operation : {&first, &second}) {
        operation->setArguments({"/opt/tally/tally", link});
        operation->backup();
        QVERIFY2(operation->performOperation(), qPrintable(operation->errorString()));
    }

    // If the first goes first, the user's file is back while the second is still installed, and
    // the second undo must not remove it.
    QVERIFY((firstRemovedFirst ? first : second).undoOperation());
    QVERIFY((firstRemovedFirst ? second : first).undoOperation());
    QCOMPARE(readAll(link), QByteArray("the user's own shortcut"));
    // Only the shortcut is listed, so no saved copy outlives the two removals.
    QCOMPARE(listing(directory), QStringList {"tally-shortcut.desktop"});
}

QTEST_GUILESS_MAIN(tst_DesktopOperations)

#include "tst_desktopoperations.moc"
