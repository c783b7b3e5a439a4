/*
 * Drives the wizard's target directory page as a user or a control script would, and checks its
 * proposal, its warning, the questions asked on leaving it and its directory dialog. A test builds
 * a TargetFixture, calls createPage and moves the wizard with goTo before it reads or edits the
 * page. Answers to message boxes are registered before the step that may ask, and a MessageLog
 * created just before that step is read afterwards. The HOME variable belongs to the whole
 * process, so cleanup puts it back after each test.
 */
#include "targetdirectorypage.h"
#include "wizardfixture.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace Ombrix;
using namespace WizardFixture;

namespace {

// A wizard whose target directory page is the real one.
struct TargetFixture
{
    explicit TargetFixture(const QByteArray &config = QByteArray())
        : fixture(QStringLiteral("installer"), config)
    {
        // The blank in the name matters: proposal expects "My Product" where blanks are allowed
        // and "MyProduct" where they are not.
        fixture.core.setValue(QStringLiteral("ProductName"), QStringLiteral("My Product"));
    }

    // Has to run before warning() and field(), which dereference page. The wizard is created first
    // because the real page replaces the one it holds under the same id.
    TargetDirectoryPage *createPage()
    {
        wizard = fixture.createWizard();
        page = wizard->replacePage<TargetDirectoryPage>(PackageManagerCore::TargetDirectory);
        return page;
    }

    // Child widgets are found by object name, so the names here and in field() must be the ones
    // the page gives its widgets.
    QString warning() const { return page->findChild<QLabel *>(QStringLiteral("WarningLabel"))->text(); }
    QLineEdit *field() const
    {
        return page->findChild<QLineEdit *>(QStringLiteral("TargetDirectoryLineEdit"));
    }

    Fixture fixture;
    // Both pointers are null until createPage has run, and this struct never deletes what they
    // point to.
    TestWizard *wizard = nullptr;
    TargetDirectoryPage *page = nullptr;
};

// The message log holds the one box with the identifier, or none when it is empty.
void verifyAskedBox(const QString &box)
{
    // A failing check returns from this helper only, not from the test that called it, so the
    // callers make it their last statement.
    const QStringList boxes = MessageLog::boxes();
    if (box.isEmpty()) {
        QCOMPARE(boxes, QStringList());
    } else {
        // The size is checked first because first() needs a non-empty list.
        QCOMPARE(boxes.size(), 1);
        // The separator is part of the prefix, so a longer identifier that merely begins with the
        // expected one does not match.
        QVERIFY2(boxes.first().startsWith(box + QLatin1String(" : ")), qPrintable(boxes.first()));
    }
}

// Plays the user at the directory dialog: records its title, mode and starting directory, then
// chooses the directory, or cancels when it is null.
class DirectoryDialogAnswerer : public QObject
{
public:
    explicit DirectoryDialogAnswerer(const QString &choice)
        : m_choice(choice)
    {
        // The filter sits on the application because the page creates the dialog itself, and the
        // test has no pointer to it beforehand.
        qApp->installEventFilter(this);
    }
    ~DirectoryDialogAnswerer() override { qApp->removeEventFilter(this); }

    // These describe the dialog shown last, while asked counts every showing, so the test can tell
    // one dialog from several.
    QString title;
    QString start;
    bool directoriesOnly = false;
    int asked = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sees the events of all the application's objects; anything but the Show of a
        // file dialog passes through untouched.
        auto *dialog = qobject_cast<QFileDialog *>(watched);
        if (!dialog || event->type() != QEvent::Show)
            return false;
        ++asked;
        title = dialog->windowTitle();
        start = dialog->directory().absolutePath();
        // Either way of restricting a dialog to directories counts, the file mode or the option.
        directoriesOnly
            = dialog->fileMode() == QFileDialog::Directory || dialog->testOption(QFileDialog::ShowDirsOnly);
        // The dialog may be gone by the time the queued call runs; the QPointer is null then and
        // the call does nothing.
        const QPointer<QFileDialog> guard(dialog);
        const QString choice = m_choice;
        // At Show the dialog is only just opening. Queuing the answer lets that finish and has the
        // event loop deliver it later. With this as the context object, the call is dropped if the
        // answerer is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [guard, choice] {
                if (!guard)
                    return;
                // Only a null string means Cancel; an empty but non-null one would go on to the
                // selection below.
                if (choice.isNull()) {
                    guard->reject();
                    return;
                }
                guard->setDirectory(choice);
                guard->selectFile(choice);
                // QFileDialog::accept() is protected, so it is called by name through the
                // meta-object.
                QMetaObject::invokeMethod(guard, "accept");
            },
            Qt::QueuedConnection);
        // The dialog still has to handle its own Show event.
        return false;
    }

private:
    const QString m_choice;
};

} // namespace

class tst_TargetDirectoryPage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void proposal_data();
    void proposal();
    void warningAfterEditing();
    void forbiddenTargets_data();
    void forbiddenTargets();
    void existingTarget_data();
    void existingTarget();
    void leavingStoresTargetDir();
    void directoryDialog_data();
    void directoryDialog();
    void hiddenPage_data();
    void hiddenPage();

private:
    // Read when the test object is constructed, before a test has changed the variable.
    QByteArray m_home = qgetenv("HOME");
};

// Qt Test runs this after each data row as well, also after a failed one, so a HOME set by
// proposal does not reach the next test.
void tst_TargetDirectoryPage::cleanup()
{
    qputenv("HOME", m_home);
}

void tst_TargetDirectoryPage::proposal_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("home"); // below the fixture's directory
    QTest::addColumn<QString>("targetDir"); // the value TargetDir; %1: the home directory
    QTest::addColumn<QString>("proposal"); // %1: the home directory

    const QByteArray noSpaces = "<AllowSpaceInPath>false</AllowSpaceInPath>";
    QTest::newRow("spaces allowed") << QByteArray() << "my home"
                                    << ""
                                    << "%1/My Product";
    // Dropping the blank from the product name is not enough here, because the home path itself
    // holds one. The expected proposal therefore leaves the home directory and becomes
    // "/MyProduct".
    QTest::newRow("no spaces, home with a blank") << noSpaces << "my home"
                                                  << ""
                                                  << "/MyProduct";
    // Only the product name has to lose its blank. The row relies on the fixture's own directory
    // having no blank in its path, or it would be the same case as the row above.
    QTest::newRow("no spaces, plain home") << noSpaces << "home"
                                           << ""
                                           << "%1/MyProduct";
    // A TargetDir that is already set wins over the proposal and keeps its blank, even though the
    // configuration forbids blanks.
    QTest::newRow("value given") << noSpaces << "home"
                                 << "%1/chosen dir"
                                 << "%1/chosen dir";
}

void tst_TargetDirectoryPage::proposal()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, home);
    QFETCH(QString, targetDir);
    QFETCH(QString, proposal);
    TargetFixture target;
    // The row's fragment is placed inside a minimal Installer element; an empty one leaves the
    // blank setting at its default.
    target.fixture.useConfig(
        "<?xml version=\"1.0\"?>\n<Installer><Name>Fixture</Name><Version>1.0.0</Version>" + config
        + "</Installer>\n");
    const QString homePath = target.fixture.dir.filePath(home);
    QDir().mkpath(homePath);
    // HOME is set before the page is entered, since the expected proposal lies below it.
    qputenv("HOME", homePath.toLocal8Bit());
    // For the rows with an empty value arg() finds no %1 and returns the text unchanged, so
    // TargetDir is set but empty and the page has to propose a directory.
    target.fixture.core.setValue(QStringLiteral("TargetDir"), targetDir.arg(homePath));
    target.createPage();
    QVERIFY(target.wizard->goTo(PackageManagerCore::TargetDirectory));
    QCOMPARE(target.page->targetDir(), proposal.arg(homePath));
}

void tst_TargetDirectoryPage::warningAfterEditing()
{
    TargetFixture target;
    target.createPage();
    target.wizard->show();
    QVERIFY(target.wizard->goTo(PackageManagerCore::TargetDirectory));
    QAbstractButton *next = target.wizard->button(QWizard::NextButton);
    // The proposed directory is acceptable, so a disabled button further down can only come from
    // the edits.
    QVERIFY(next->isEnabled());

    // Created after goTo, so that signals emitted while the page is entered are not counted.
    QSignalSpy changed(target.page, &QWizardPage::completeChanged);
    // Two edits in a row without the event loop running between them: the check must be put off by
    // the second and see only the final, empty text.
    target.field()->setText(QStringLiteral("relative/path"));
    target.field()->setText(QString());
    QCOMPARE(changed.count(), 0); // one check, 200 ms after the last edit
    QVERIFY(changed.wait());
    QCOMPARE(changed.count(), 1);
    // The warning is the one for an empty path, not one for the relative path typed before it.
    QCOMPARE(target.warning(),
             QStringLiteral("The installation path cannot be empty, please specify a valid directory."));
    QVERIFY(!next->isEnabled());

    // A valid path must clear the warning and enable Next again. The directory does not exist yet,
    // which is no obstacle.
    target.field()->setText(target.fixture.dir.filePath(QStringLiteral("fresh")));
    QVERIFY(changed.wait());
    QCOMPARE(target.warning(), QString());
    QVERIFY(next->isEnabled());
}

void tst_TargetDirectoryPage::forbiddenTargets_data()
{
    QTest::addColumn<QString>("path"); // %1: the home directory; %2: a regular file
    QTest::newRow("root") << "/";
    QTest::newRow("home") << "%1";
    QTest::newRow("system directory") << "/usr";
    QTest::newRow("relative") << "somewhere";
    // A directory cannot be created below a regular file, so this path can never become a target.
    QTest::newRow("below a file") << "%2/target";
}

void tst_TargetDirectoryPage::forbiddenTargets()
{
    QFETCH(QString, path);
    TargetFixture target;
    const QString file = target.fixture.dir.filePath(QStringLiteral("file"));
    QVERIFY(writeFixture(file, "data"));
    target.createPage();
    QVERIFY(target.wizard->goTo(PackageManagerCore::TargetDirectory));
    // replace() leaves a path without a marker as it is, such as "/usr", while "%2/target" becomes
    // the path of the fixture's file followed by "/target".
    target.page->setTargetDir(QString(path).replace("%1", QDir::homePath()).replace("%2", file));
    MessageLog log;
    QVERIFY(!target.page->validatePage());
    QVERIFY(!target.warning().isEmpty());
    QCOMPARE(MessageLog::boxes(), QStringList()); // refused before any question
}

void tst_TargetDirectoryPage::existingTarget_data()
{
    QTest::addColumn<QString>("removeTargetDir");
    QTest::addColumn<QString>("content"); // "installation", "files", "file" (the target is a file)
    // Carried as an int and cast back to a button in existingTarget.
    QTest::addColumn<int>("answer"); // to "OverwriteTargetDirectory"
    QTest::addColumn<QString>("box"); // empty: none asked
    QTest::addColumn<bool>("accepted");

    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    // The answer column plays no part here: an installation found in the directory is reported in
    // a box of its own and refused.
    QTest::newRow("another installation") << "true"
                                          << "installation" << yes << "TargetDirectoryInUse" << false;
    QTest::newRow("files, Yes") << "true"
                                << "files" << yes << "OverwriteTargetDirectory" << true;
    QTest::newRow("files, No") << "TRUE"
                               << "files" << no << "OverwriteTargetDirectory" << false;
    QTest::newRow("a file") << "1"
                            << "file" << yes << "WrongTargetDirectory" << false;
    // With a false value neither files nor an installation hold the user up. The prepared answer
    // is No, so a question asked by mistake would also turn the result to refused. The rows below
    // show that "FALSE", "0" and an empty value count as false too.
    QTest::newRow("not removed: false") << "false"
                                        << "files" << no << "" << true;
    QTest::newRow("not removed: FALSE") << "FALSE"
                                        << "installation" << no << "" << true;
    QTest::newRow("not removed: 0") << "0"
                                    << "files" << no << "" << true;
    QTest::newRow("not removed: empty") << ""
                                        << "files" << no << "" << true;
}

void tst_TargetDirectoryPage::existingTarget()
{
    QFETCH(QString, removeTargetDir);
    QFETCH(QString, content);
    QFETCH(int, answer);
    QFETCH(QString, box);
    QFETCH(bool, accepted);
    TargetFixture target;
    const QString dir = target.fixture.dir.filePath(QStringLiteral("existing"));
    if (content == QLatin1String("file")) {
        QVERIFY(writeFixture(dir, "data"));
    } else {
        QVERIFY(QDir().mkpath(dir));
        // Both kinds of directory get this file, so the maintenance tool's name alone tells an
        // installation from plain files.
        QVERIFY(writeFixture(dir + QLatin1String("/readme.txt"), "data"));
        if (content == QLatin1String("installation"))
            QVERIFY(writeFixture(
                dir + QLatin1Char('/') + target.fixture.core.settings().maintenanceToolName(), "x"));
    }
    target.fixture.core.setValue(QStringLiteral("RemoveTargetDir"), removeTargetDir);
    // All three boxes get an answer in every row, so that an unexpected one is answered too and
    // then shows up in verifyAskedBox.
    WizardFixture::answer(QStringLiteral("OverwriteTargetDirectory"), QMessageBox::StandardButton(answer));
    WizardFixture::answer(QStringLiteral("TargetDirectoryInUse"), QMessageBox::Ok);
    WizardFixture::answer(QStringLiteral("WrongTargetDirectory"), QMessageBox::Ok);
    target.createPage();
    // Never shown: a silent or scripted run is checked as well.
    QVERIFY(target.wizard->goTo(PackageManagerCore::TargetDirectory));
    QVERIFY(!target.page->isVisible());
    target.page->setTargetDir(dir);

    MessageLog log;
    QCOMPARE(target.page->validatePage(), accepted);
    verifyAskedBox(box);
}

void tst_TargetDirectoryPage::leavingStoresTargetDir()
{
    TargetFixture target;
    target.createPage();
    QVERIFY(target.wizard->goTo(PackageManagerCore::TargetDirectory));
    const QString chosen = target.fixture.dir.filePath(QStringLiteral("chosen"));
    // The blanks around the path must be gone both from targetDir() and from the value stored when
    // the page is left. The directory does not exist, so there is nothing to ask about.
    target.page->setTargetDir(QLatin1String("  ") + chosen + QLatin1String(" "));
    QCOMPARE(target.page->targetDir(), chosen);
    target.wizard->next();
    QCOMPARE(target.fixture.core.value(QStringLiteral("TargetDir")), chosen);
}

void tst_TargetDirectoryPage::directoryDialog_data()
{
    QTest::addColumn<QString>("choice"); // below the fixture's directory; null: Cancel
    QTest::addColumn<bool>("changed");
    QTest::newRow("another directory") << "other dir" << true;
    QTest::newRow("canceled") << QString() << false;
    // Accepting the directory already in the field must not count as an edit: QLineEdit emits
    // textChanged only when the text differs.
    QTest::newRow("the same directory") << "start" << false;
}

void tst_TargetDirectoryPage::directoryDialog()
{
    QFETCH(QString, choice);
    QFETCH(bool, changed);
    TargetFixture target;
    const QString start = target.fixture.dir.filePath(QStringLiteral("start"));
    QVERIFY(QDir().mkpath(start));
    QVERIFY(QDir().mkpath(target.fixture.dir.filePath(QStringLiteral("other dir"))));
    target.createPage();
    target.wizard->show();
    QVERIFY(target.wizard->goTo(PackageManagerCore::TargetDirectory));
    target.page->setTargetDir(start);
    // Created after setTargetDir, so that only a change made through the dialog is counted.
    QSignalSpy edited(target.field(), &QLineEdit::textChanged);

    // The answerer must exist before the click. A null choice is passed on as null, because a path
    // built from it would no longer read as Cancel.
    DirectoryDialogAnswerer answerer(choice.isNull() ? QString() : target.fixture.dir.filePath(choice));
    // The checks below read the answerer at once, so they count on click() returning only after
    // the dialog has been closed.
    target.page->findChild<QPushButton *>(QStringLiteral("BrowseDirectoryButton"))->click();
    QCOMPARE(answerer.asked, 1);
    QCOMPARE(answerer.title, QStringLiteral("Select Installation Folder"));
    QCOMPARE(answerer.start, start);
    QVERIFY(answerer.directoriesOnly);
    QCOMPARE(edited.count(), changed ? 1 : 0);
    QCOMPARE(target.page->targetDir(),
             changed ? QDir::toNativeSeparators(target.fixture.dir.filePath(choice)) : start);
}

void tst_TargetDirectoryPage::hiddenPage_data()
{
    // The target holds "installation" or "files", is not there ("none"), or is the home directory.
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("removeTargetDir");
    QTest::addColumn<QString>("box"); // empty: none asked
    QTest::addColumn<bool>("accepted");

    QTest::newRow("another installation") << "installation"
                                          << "true"
                                          << "TargetDirectoryInUse" << false;
    QTest::newRow("files, the question answered No") << "files"
                                                     << "true"
                                                     << "OverwriteTargetDirectory" << false;
    QTest::newRow("home directory") << "home"
                                    << "true"
                                    << "WrongTargetDirectory" << false;
    // The home directory is refused whatever RemoveTargetDir says, unlike another installation,
    // which the last row accepts when nothing is to be removed.
    QTest::newRow("home directory, not removed") << "home"
                                                 << "false"
                                                 << "WrongTargetDirectory" << false;
    QTest::newRow("fresh directory") << "none"
                                     << "true"
                                     << "" << true;
    QTest::newRow("another installation, not removed") << "installation"
                                                       << "false"
                                                       << "" << true;
}

// A control script that hides the page and sets the directory itself gets the same checks before the
// installation starts, on the ready page's Next.
void tst_TargetDirectoryPage::hiddenPage()
{
    QFETCH(QString, content);
    QFETCH(QString, removeTargetDir);
    QFETCH(QString, box);
    QFETCH(bool, accepted);
    TargetFixture target;
    QString dir = target.fixture.dir.filePath(QStringLiteral("existing"));
    // The home directory is only named as the target; nothing is written into it.
    if (content == QLatin1String("home")) {
        dir = QDir::homePath();
    } else if (content != QLatin1String("none")) {
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(writeFixture(dir + QLatin1String("/readme.txt"), "data"));
        if (content == QLatin1String("installation"))
            QVERIFY(writeFixture(
                dir + QLatin1Char('/') + target.fixture.core.settings().maintenanceToolName(), "x"));
    }
    // The question is always answered No here, so the row with plain files must end in a refusal.
    WizardFixture::answer(QStringLiteral("OverwriteTargetDirectory"), QMessageBox::No);
    WizardFixture::answer(QStringLiteral("TargetDirectoryInUse"), QMessageBox::Ok);
    WizardFixture::answer(QStringLiteral("WrongTargetDirectory"), QMessageBox::Ok);
    target.createPage();
    const QByteArray script = "function Controller() {\n"
                              "    installer.setDefaultPageVisible(Ombrix.TargetDirectory, false);\n"
                              "    installer.setValue(\"TargetDir\", \""
        + dir.toUtf8()
        + "\");\n"
          "    installer.setValue(\"RemoveTargetDir\", \""
        + removeTargetDir.toUtf8() + "\");\n}\n";
    // An exception from loading the script becomes a test failure that shows its message.
    try {
        target.fixture.loadControlScript(script);
    } catch (const Error &error) {
        QFAIL(qPrintable(error.messageText()));
    }
    // The page may disappear only once the event loop has run, so the check is repeated until it
    // holds or times out.
    QTRY_VERIFY(!target.wizard->page(PackageManagerCore::TargetDirectory));
    QVERIFY(target.wizard->goTo(PackageManagerCore::ReadyForInstallation));

    MessageLog log;
    target.wizard->next();
    // A refusal keeps the wizard on the ready page. The cast is needed because currentId() is an
    // int and QCOMPARE wants both sides of one type.
    QCOMPARE(
        target.wizard->currentId(),
        int(accepted ? PackageManagerCore::PerformInstallation : PackageManagerCore::ReadyForInstallation));
    verifyAskedBox(box);
}

// Creates a QApplication, which the widgets in these tests need. The moc file is included below
// because the Q_OBJECT classes are defined in this source file.
QTEST_MAIN(tst_TargetDirectoryPage)

#include "tst_targetdirectorypage.moc"
