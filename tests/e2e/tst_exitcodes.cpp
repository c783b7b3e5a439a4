/*
 * Runs each command from a Markdown guide's table and compares its exit code with the one in the
 * table. A row's first cell serves three ways: as the test's data tag, as the key to the extra
 * conditions in cases(), and as the source of the command line. initTestCase() must come first,
 * since it builds the installers and repositories and makes one shared installation. For each row
 * guideTable() prepares target, server and disk, fills in the placeholders and calls run(), which
 * feeds the process answers or a signal and returns its exit code and output. Rows meant to change
 * an installation get a new one, so the shared one stays usable for later rows and for the cache
 * test.
 */
#include "exampleproduct.h"
#include "httpserver.h"
#include "testhelpers.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <memory>

// The table of exit codes in docs/product-authors.md, row by row: each row's command is run as it is
// written there, against the example product built with the executable, as a user runs it (a
// terminal where a question is answered), and must end with the row's exit code. A row without a
// case here, or a case without a row, fails the test.
class tst_ExitCodes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the test functions and skips them if it fails, so they can rely on
    // the installers, the repositories and m_shared being there.
    void initTestCase();
    void guideTable_data();
    void guideTable();
    void casesMatchTheGuide();
    void cacheHeldByAnotherInstallation();

private:
    // What a row needs beyond its command.
    struct Case
    {
        enum Target { Shared, Fresh, NoTarget };
        // Version10 serves what is already installed, so nothing is newer; Version11 serves an
        // update. NoAnswer has no directory because a silent socket stands in for the server.
        enum Served { NothingServed, Version10, Version11, NoAnswer, DamagedArchive };
        // CtrlCAtQuestion is typed as a control character on a terminal; the three Term values are
        // sent to the process with kill().
        enum Signal { NoSignal, CtrlCAtQuestion, TermAfterCommit, TermWhileFetching, TermInWizard };
        Target target = Shared;
        Served served = NothingServed;
        Signal signal = NoSignal;
        // Anything here also makes run() start the command on a terminal. Each answer needs its
        // newline, which stands for the Enter key.
        QByteArray answers; // typed on a terminal
        bool brokenScript = false; // the installer whose script adds an unknown operation
        // Needs root for the mount; without it the row is skipped.
        bool fullDisk = false; // the target on a file system with one free block
        bool nothingWritten = false; // the file system holding the target left as it was
        enum TargetHolds { Nothing, AFile, AFileInside };
        TargetHolds targetHolds = Nothing; // before the run: T is a file, or a directory holding one
        // Left empty, the output is not checked.
        QString outputHas; // standard output and error together

        // The repository directory the server serves; empty when no repository is served.
        QString repository() const
        {
            // Without a default label, a compiler that warns about unhandled enumerators points
            // here when a new Served value is added.
            switch (served) {
            case Version10:
                return QStringLiteral("repository-1.0");
            case Version11:
                return QStringLiteral("repository-1.1");
            case DamagedArchive:
                return QStringLiteral("repository-damaged");
            case NothingServed:
            case NoAnswer:
                break;
            }
            return QString();
        }
    };
    struct Result
    {
        // run() also returns -3 when the fifo or the process could not be set up. A process that
        // exits normally reports 0 to 255 here, so a negative value cannot be taken for a code
        // from the guide.
        int exitCode = -1; // -1 timed out, -2 crashed
        QString output;
    };

    static QHash<QString, Case> cases();
    static QList<QPair<QString, int>> guideRows();
    // The names in the directory but the single-instance lock a first run of the tool leaves.
    static QString entries(const QString &directory);
    QString freshInstallation(const QString &name);
    Result run(const QStringList &command, const Case &cell);
    // The caller takes the process into a unique_ptr, which ends it at the end of the scope; the
    // test object is its parent as well, and deleting the child first detaches it.
    QProcess *start(const QStringList &command, bool terminal, const QProcessEnvironment &extra);

    ExampleProduct m_product;
    QString m_installer;
    QString m_brokenInstaller;
    QString m_shared;
    // Counts up for row directories and for fifo names alike, so neither repeats within a run of
    // the test.
    int m_fresh = 0;
};

// The keys must equal the guide's first cells character for character, backticks and trailing
// remarks included, because guideTable() looks a row up by its whole text. Cases are built by
// copying a similar one and changing what differs, so a change to a base case reaches its copies.
QHash<QString, tst_ExitCodes::Case> tst_ExitCodes::cases()
{
    QHash<QString, Case> all;
    // insert() replaces an entry with the same key, so of two cases with identical row text the
    // later one counts.
    const auto add = [&all](const char *row, Case cell) { all.insert(QString::fromUtf8(row), cell); };
    Case none;
    none.target = Case::NoTarget;
    Case fresh;
    fresh.target = Case::Fresh;
    // Stays on the shared installation: the served version is the installed one, so an update
    // finds nothing to change.
    Case served10;
    served10.served = Case::Version10;
    // Starts from fresh because the update row really changes the installation it runs on.
    Case served11 = fresh;
    served11.served = Case::Version11;

    add("`I --help`", none);
    add("`I --version`", none);
    add("`I --start-updater --start-uninstaller`", none);
    add("`I install --root T --accept-licenses --confirm-command`", fresh);
    Case reject = fresh;
    reject.answers = "Reject\n";
    add("`I install --root T --confirm-command`, the license answered `Reject`", reject);
    Case declineInstall = fresh;
    declineInstall.answers = "No\n";
    add("`I install --root T --accept-licenses`, the confirmation answered `No`", declineInstall);
    add("`I install --root / --accept-licenses --confirm-command`", none);
    add("`I install com.example.nothing --root T --accept-licenses --confirm-command`", fresh);
    Case broken = fresh;
    broken.brokenScript = true;
    broken.outputHas = QStringLiteral("NoSuchOperation");
    add("`I install --root T --accept-licenses --confirm-command --default-answer`, a component script adds "
        "an "
        "operation that does not exist",
        broken);
    add("`I list`", none);
    add("`I create-offline com.example.app`", none);
    add("`M install com.example.app`", Case());
    // The documentation component is not part of a default installation, so adding it changes the
    // target and needs a fresh one. The rollback check for the damaged archive relies on the same
    // fact.
    Case addDoc = fresh;
    addDoc.served = Case::Version10;
    add("`M install com.example.doc --set-temp-repository URL --confirm-command`", addDoc);
    // A failure whose question is answered Cancel fails the run, whoever answered.
    Case damaged = fresh;
    damaged.served = Case::DamagedArchive;
    damaged.outputHas = QStringLiteral("Error during installation process (com.example.doc)");
    add("`M install com.example.doc --set-temp-repository URL --confirm-command --default-answer`, the "
        "served archive damaged (its checksum rewritten to match)",
        damaged);
    // The copy keeps the damaged repository and the expected error text; the typed answer moves
    // the run to a terminal, where the question is asked of a user.
    Case damagedTyped = damaged;
    damagedTyped.answers = "Cancel\n";
    add("`M install com.example.doc --set-temp-repository URL --confirm-command`, the served archive "
        "damaged, the error's question answered `Cancel`",
        damagedTyped);
    Case fullDisk = fresh;
    fullDisk.fullDisk = true;
    fullDisk.outputHas = QStringLiteral("No space left on device");
    add("`I install --root T --accept-licenses --confirm-command --no-size-checking`, T on a full disk, "
        "standard input at its end",
        fullDisk);
    // The maintenance tool alone outweighs the free block: the space check says so before the run.
    Case tooSmall = fullDisk;
    // The 4.00 KB follow from guideTable(): a file system of 64 KiB less a filler of 60 KiB.
    // Changing either size there changes this text. The string stops before the required size,
    // which depends on the build.
    tooSmall.outputHas
        = QStringLiteral("Critical: Not enough disk space to store all selected components! 4.00 KB are "
                         "available, while the minimum required is ");
    tooSmall.nothingWritten = true;
    add("`I install --root T --accept-licenses --confirm-command`, T on a disk too small for the maintenance "
        "tool",
        tooSmall);
    // A run that ends at the target's check says why as an error.
    Case targetFile = fresh;
    // The expected text stops at the opening quote, as the path after it differs from run to run.
    // The same case serves T/sub and T/, since both meet the file T.
    targetFile.targetHolds = Case::AFile;
    targetFile.outputHas = QStringLiteral("Critical: A part of the installation path is a file: \"");
    add("`I install --root T/sub --accept-licenses --confirm-command`, T a file", targetFile);
    add("`I install --root T/ --accept-licenses --confirm-command`, T a file", targetFile);
    Case notEmpty = fresh;
    notEmpty.targetHolds = Case::AFileInside;
    notEmpty.outputHas = QStringLiteral("Critical: Nothing was installed: the target directory \"");
    add("`I install --root T --accept-licenses --confirm-command --default-answer`, T a directory that holds "
        "a file",
        notEmpty);
    add("`M update --set-temp-repository URL --confirm-command`, a newer version served", served11);
    add("`M update --set-temp-repository URL --confirm-command`, nothing newer served", served10);
    add("`M remove com.example.tools --confirm-command`", fresh);
    // Uses the shared installation although the command would remove something: the answer No must
    // leave it as it was, which guideTable() checks for exit code 3.
    Case declineRemove;
    declineRemove.answers = "No\n";
    add("`M remove com.example.tools`, the confirmation answered `No`", declineRemove);
    add("`M remove`", Case());
    add("`M remove com.example.nothing --confirm-command`", Case());
    add("`M purge --confirm-command`", fresh);
    Case declinePurge;
    declinePurge.answers = "No\n";
    add("`M purge`, the confirmation answered `No`", declinePurge);
    Case listing;
    listing.outputHas = QStringLiteral("<package name=\"com.example.app\"");
    add("`M list`", listing);
    // The quotes in this row are for the reader's shell; guideTable() strips them, as no shell
    // splits the words here.
    Case badExpression;
    badExpression.outputHas = QStringLiteral("Invalid regular expression");
    add("`M list '['`", badExpression);
    // Only the expected output differs from the listing case, and it is replaced at once, here and
    // in the next case.
    Case unknownOption = listing;
    unknownOption.outputHas = QStringLiteral("Unknown option: bogus");
    add("`M list --bogus`", unknownOption);
    Case missingValue = listing;
    missingValue.outputHas = QStringLiteral("Missing value after '--root'.");
    add("`M list --root`", missingValue);
    Case search = served10;
    search.outputHas = QStringLiteral("<availablepackages>");
    add("`M search --set-temp-repository URL`", search);
    Case noMatch = served10;
    noMatch.outputHas = QStringLiteral("No matching packages found.");
    add("`M search com.example.nothing --set-temp-repository URL`", noMatch);
    Case updates;
    updates.served = Case::Version11;
    updates.outputHas = QStringLiteral("<update name=");
    add("`M check-updates --set-temp-repository URL`, a newer version served", updates);
    Case noUpdates = served10;
    noUpdates.outputHas = QStringLiteral("There are currently no updates available.");
    add("`M check-updates --set-temp-repository URL`, nothing newer served", noUpdates);
    // The address is written out instead of URL, so the words reach the program as they are and no
    // server is started for this row.
    add("`M check-updates --set-temp-repository http://127.0.0.1:1`", Case());
    add("`M clear-cache`", Case());
    Case ctrlC;
    ctrlC.signal = Case::CtrlCAtQuestion;
    ctrlC.outputHas = QStringLiteral("canceling; nothing was changed");
    add("`M remove com.example.tools`, Ctrl-C at the confirmation question", ctrlC);
    Case wizard = none;
    wizard.signal = Case::TermInWizard;
    wizard.outputHas = QStringLiteral("canceling; nothing was changed");
    add("`I --verbose` (the wizard), `SIGTERM` while it shows a page", wizard);
    Case whileFetching;
    whileFetching.served = Case::NoAnswer;
    whileFetching.signal = Case::TermWhileFetching;
    whileFetching.outputHas = QStringLiteral("canceling; nothing was changed");
    add("`M check-updates --set-temp-repository URL`, `SIGTERM` while the repository does not answer",
        whileFetching);
    // Needs a fresh installation because the removal is expected to be carried out in spite of the
    // signal.
    Case afterCommit = fresh;
    afterCommit.signal = Case::TermAfterCommit;
    add("`M remove com.example.tools --confirm-command`, `SIGTERM` after the commit point", afterCommit);
    return all;
}

// The rows of the exit-code table: the first cell, and the exit code in the last.
QList<QPair<QString, int>> tst_ExitCodes::guideRows()
{
    // OMBRIX_GUIDE is a path set when the test is compiled. The heading below must match the
    // guide's text exactly, numbering included.
    const QString guide = QString::fromUtf8(readAll(QStringLiteral(OMBRIX_GUIDE)));
    const int section = guide.indexOf(QLatin1String("## 7. The commands and their exit codes"));
    // The space after the two signs matters: a heading with three of them does not match, so
    // subsections stay within the section.
    const int next = guide.indexOf(QLatin1String("\n## "), section + 1);
    const QStringList lines = guide.mid(section, next - section).split(QLatin1Char('\n'));
    QList<QPair<QString, int>> rows;
    for (const QString &line : lines) {
        // Leaves out prose, the table's header and its separator line, as a command row begins
        // with a code span.
        if (!line.startsWith(QLatin1String("| `")))
            continue;
        // For "| `M list` | lists | 0 |" the pieces are "| `M list`", "lists" and "0 |". Dropping
        // two characters at the front of the first and at the end of the last gives the key "`M
        // list`" and the number 0. A row must therefore end in " |" with nothing after it, and a
        // command must not contain " | ".
        const QStringList cells = line.split(QLatin1String(" | "));
        bool ok = false;
        const int code = cells.constLast().chopped(2).trimmed().toInt(&ok);
        // -100 marks a last cell that is not a number. It differs from the negative values of
        // run(), so such a row cannot pass, and casesMatchTheGuide() reports it by name.
        rows.append({cells.constFirst().mid(2), ok ? code : -100});
    }
    return rows;
}

QString tst_ExitCodes::entries(const QString &directory)
{
    // entryList() sorts by name by default, so two listings of an unchanged directory compare
    // equal as strings. Hidden files are left out, and a directory that does not exist gives an
    // empty string.
    QStringList names = QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Without this, the first run of the tool in an installation would look like a change to the
    // target.
    names.removeAll(QStringLiteral("ExampleNotesMaintenance.lock"));
    return names.join(QLatin1Char(' '));
}

void tst_ExitCodes::initTestCase()
{
    QVERIFY(m_product.prepare());
    const QString examples = QStringLiteral(OMBRIX_EXAMPLES_DIR);
    const QString base = QStringLiteral(OMBRIX_BASE_BINARY);
    // The build helpers return an error text, empty on success, which is why each result is tested
    // with isEmpty().
    QString failure = m_product.buildInstaller(examples, base);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    m_installer = m_product.path(QStringLiteral("ExampleNotesInstaller"));
    failure = m_product.buildUpdateRepositories(examples);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    // The same product whose application script asks for an operation that does not exist.
    const QString broken = m_product.path(QStringLiteral("broken-packages"));
    // Works on a copy, so that the example sources stay as they are for the regular installer.
    QVERIFY(ExampleProduct::copyTree(examples + QLatin1String("/product/packages"), broken));
    const QString script = broken + QLatin1String("/com.example.app/meta/installscript.qs");
    QByteArray text = readAll(script);
    // If the script no longer contains this call, nothing is replaced and the installer comes out
    // sound; the row then fails because its output lacks NoSuchOperation.
    text.replace("component.createOperations();",
                 "component.createOperations();\n    component.addOperation(\"NoSuchOperation\", \"x\");");
    QVERIFY(writeFixture(script, text));
    m_brokenInstaller = m_product.path(QStringLiteral("BrokenInstaller"));
    const ExampleProduct::Result built = m_product.build(
        {QStringLiteral("installer"), examples + QLatin1String("/product/config/config.xml"), broken, base,
         m_brokenInstaller});
    QVERIFY2(built.exitCode == 0, qPrintable(built.output));

    // The documentation's archive cut short, with a checksum that fits: it downloads, and cannot be
    // extracted.
    const QString damaged = m_product.path(QStringLiteral("repository-damaged"));
    // Copies the finished 1.0 repository, so it has to come after buildUpdateRepositories().
    QVERIFY(ExampleProduct::copyTree(m_product.path(QStringLiteral("repository-1.0")), damaged));
    const QString archive = damaged + QLatin1String("/com.example.doc/1.0doc.7z");
    const QByteArray cut = readAll(archive).chopped(20);
    QVERIFY(writeFixture(archive, cut));
    // With the old checksum the run would already fail on the download, and the extraction error
    // the two damaged rows expect would not appear.
    QVERIFY(ExampleProduct::rewriteChecksum(archive));

    m_shared = freshInstallation(QStringLiteral("shared"));
    QVERIFY(!m_shared.isEmpty());
}

// A new installation of the default components; its target, or empty when the install failed.
QString tst_ExitCodes::freshInstallation(const QString &name)
{
    // The installation gets a parent directory of its own, so a row can compare what lies beside
    // the target without seeing other rows' files.
    const QString target = m_product.path(name + QLatin1String("/ExampleNotes"));
    const ExampleProduct::Result result
        = m_product.run(m_installer,
                        {QStringLiteral("install"), QStringLiteral("--root"), target,
                         QStringLiteral("--accept-licenses"), QStringLiteral("--confirm-command")});
    if (result.exitCode != 0) {
        qWarning().noquote() << result.output;
        return QString();
    }
    return target;
}

QProcess *tst_ExitCodes::start(const QStringList &command, bool terminal, const QProcessEnvironment &extra)
{
    auto *process = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All runs started here share one home outside the user's own. That also gives two
    // installations the same cache directory, which cacheHeldByAnotherInstallation() depends on.
    const QString home = m_product.home();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QLatin1String("/.local/share"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QLatin1String("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QLatin1String("/.cache"));
    // The signal's name in what the run says comes from the C library, in the child's language.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Inserted last, so a caller's value wins over the ones set above.
    env.insert(extra);
    process->setProcessEnvironment(env);
    // One stream for both outputs, so that run() can wait for a message and a row can look for its
    // text without knowing which one it was written to.
    process->setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments = command;
    if (terminal) {
        // The program replaces the shell that script starts, so Ctrl-C reaches the program alone.
        QStringList quoted {QStringLiteral("exec")};
        // Plain single quotes are enough as long as no word contains one; guideTable() has already
        // taken off the quotes written in the guide.
        for (const QString &word : command)
            quoted.append(QLatin1Char('\'') + word + QLatin1Char('\''));
        // script gives the command a pseudo-terminal: -q drops its own messages, -e passes on the
        // command's exit code, and the transcript goes to /dev/null.
        arguments = QStringList {QStringLiteral("script"), QStringLiteral("-qec"),
                                 quoted.join(QLatin1Char(' ')), QStringLiteral("/dev/null")};
    }
    // Root passes most file permission checks, so as root the program is run under an unprivileged
    // id instead. setpriv replaces itself with the command, so processId() still names the program
    // when run() sends a signal. Files the program needs must be open to that id, which is why the
    // fifo and the mount point get wide permissions.
    if (::geteuid() == 0) {
        arguments = QStringList {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                                 QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")}
            + arguments;
    }
    // start() takes the list by reference, so it sees the list without its first entry whichever
    // argument is evaluated first.
    process->start(arguments.takeFirst(), arguments);
    return process;
}

tst_ExitCodes::Result tst_ExitCodes::run(const QStringList &command, const Case &cell)
{
    QProcessEnvironment extra;
    QString fifo;
    if (cell.signal == Case::TermAfterCommit) {
        // The run stops at its commit point until the test has sent the signal.
        fifo = m_product.path(QStringLiteral("commit-%1.fifo").arg(++m_fresh));
        // The umask narrows the mode given to mkfifo(), so chmod() sets it again; the program may
        // run under another user id than the test.
        if (::mkfifo(QFile::encodeName(fifo).constData(), 0666) != 0
            || ::chmod(QFile::encodeName(fifo).constData(), 0666) != 0)
            return {-3, QStringLiteral("cannot make ") + fifo};
        extra.insert(QStringLiteral("OMBRIX_INTERRUPTION_POINT"), QStringLiteral("commit"));
        extra.insert(QStringLiteral("OMBRIX_INTERRUPTION_FIFO"), fifo);
    }
    if (cell.signal == Case::TermWhileFetching) {
        // Ended by the signal with the request still open, the run leaves the network objects of
        // the unanswered request to the end of the process; the leak check would turn 3 into 1.
        const QString asan = qEnvironmentVariable("ASAN_OPTIONS");
        // Options already set are kept: "a=1" becomes "a=1:detect_leaks=0", and an empty value
        // gives "detect_leaks=0" without a leading colon.
        extra.insert(QStringLiteral("ASAN_OPTIONS"),
                     asan + QLatin1String(asan.isEmpty() ? "" : ":") + QLatin1String("detect_leaks=0"));
    }
    // The SIGTERM cases stay off the terminal, because there processId() would be that of script
    // and the signal would miss the program.
    const bool terminal = !cell.answers.isEmpty() || cell.signal == Case::CtrlCAtQuestion;
    std::unique_ptr<QProcess> process(start(command, terminal, extra));
    if (!process->waitForStarted())
        return {-3, process->errorString()};
    QByteArray output;
    if (!cell.answers.isEmpty()) {
        // The answer is written before the question is asked; it waits in the terminal's input
        // until the program reads it. The channel closes after the pending bytes are written.
        process->write(cell.answers);
        process->closeWriteChannel();
    } else if (cell.signal == Case::CtrlCAtQuestion) {
        // Ends when the question shows, when the process ends or after 120 seconds without output.
        // A question that never came is not reported here but shows in the row's exit code or
        // output.
        while (!output.contains("Yes|No") && process->waitForReadyRead(120000))
            output += process->readAll();
        // The terminal turns this byte into SIGINT for the program in its foreground. The wait is
        // needed because QProcess buffers writes and no event loop is running to send them.
        process->write("\x03");
        process->waitForBytesWritten();
    } else if (cell.signal == Case::TermWhileFetching || cell.signal == Case::TermInWizard) {
        // The wizard says its language once its start-up is done (offscreen, as the tests run).
        const QByteArray moment = cell.signal == Case::TermInWizard
            ? QByteArray("Language:")
            : QByteArray("Fetching latest update information");
        // Sending the signal at once could hit the program before it has set up its handling; the
        // awaited text shows that it has reached the state the row describes.
        while (!output.contains(moment) && process->waitForReadyRead(120000))
            output += process->readAll();
        ::kill(pid_t(process->processId()), SIGTERM);
    } else if (cell.signal == Case::TermAfterCommit) {
        // Opening a fifo for writing blocks until the other end is opened for reading, so this
        // returns once the run has reached its commit point. The signal has to go out before the
        // close: closing ends the program's wait, and it might finish before a later signal
        // arrived.
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
        if (writer < 0)
            return {-3, QStringLiteral("cannot open ") + fifo};
        ::kill(pid_t(process->processId()), SIGTERM);
        ::close(writer);
    } else {
        // Standard input is at its end from the start, so a question the row does not provide for
        // cannot wait for an answer.
        process->closeWriteChannel();
    }
    if (!process->waitForFinished(300000)) {
        // The second wait lets the killed process end before its remaining output is read and the
        // object is destroyed.
        process->kill();
        process->waitForFinished();
        return {-1, QString::fromLocal8Bit(output + process->readAll())};
    }
    output += process->readAll();
    // A program that dies of the signal instead of handling it also ends up here, so the SIGTERM
    // rows pass only if it exits by itself with the row's code.
    if (process->exitStatus() != QProcess::NormalExit)
        return {-2, QString::fromLocal8Bit(output)};
    return {process->exitCode(), QString::fromLocal8Bit(output)};
}

void tst_ExitCodes::guideTable_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("exitCode");
    const QList<QPair<QString, int>> rows = guideRows();
    // The values must be streamed in the order the columns were added. The row's text doubles as
    // its tag, so a failure names the command.
    for (const auto &row : rows)
        QTest::newRow(qPrintable(row.first)) << row.first << row.second;
}

void tst_ExitCodes::guideTable()
{
    QFETCH(QString, row);
    QFETCH(int, exitCode);
    const QHash<QString, Case> all = cases();
    // Must precede value(), which would return a default case for an unknown row and so run it
    // without its conditions.
    QVERIFY2(all.contains(row), "the guide has a row that the test does not run");
    const Case cell = all.value(row);

    std::unique_ptr<HttpServer> server;
    // A server that takes connections and never answers them: the fetch waits until canceled.
    QTcpServer silent;
    if (cell.served == Case::NoAnswer) {
        QVERIFY(silent.listen(QHostAddress::LocalHost));
    } else if (cell.served != Case::NothingServed) {
        // Declared at function level above, so the server lives until the command has ended.
        server = std::make_unique<HttpServer>(m_product.path(cell.repository()));
        QVERIFY(server->isRunning());
    }
    QString target = m_shared;
    // The path is the one freshInstallation() builds from "row-N", so a disk or file prepared here
    // lies where the command will look. The directory itself is not made yet.
    if (cell.target == Case::Fresh)
        target = m_product.path(QStringLiteral("row-%1/ExampleNotes").arg(++m_fresh));
    // One free block: the space check refuses it, or, passed over, the extraction meets the full disk.
    std::unique_ptr<TmpfsMount> disk;
    if (cell.fullDisk) {
        if (::geteuid() != 0)
            QSKIP("mounting a small file system needs root");
        // The mount goes on the target's parent, so the target itself does not exist and the
        // program has to create it.
        const QString mountPoint = QFileInfo(target).absolutePath();
        QVERIFY(QDir().mkpath(mountPoint));
        disk = std::make_unique<TmpfsMount>(mountPoint, QStringLiteral("64k"));
        QVERIFY(disk->isMounted());
        // Opens the new file system to everyone, as the program runs under an unprivileged id when
        // the test is root.
        QVERIFY(QFile::setPermissions(mountPoint, QFileDevice::Permissions(0x7777)));
        // 60 KiB of the 64 KiB are filled, which leaves 4 KiB. It must come after the mount, or
        // the filler would end up hidden beneath it.
        QVERIFY(writeFixture(mountPoint + QLatin1String("/filler"), QByteArray(60 * 1024, '\0')));
    }
    if (cell.targetHolds == Case::AFile)
        QVERIFY(QDir().mkpath(QFileInfo(target).path()) && writeFixture(target, "a file"));
    if (cell.targetHolds == Case::AFileInside)
        QVERIFY(QDir().mkpath(target) && writeFixture(target + QLatin1String("/notes.txt"), "a file"));
    // Takes the text between the first two backticks: "`M purge`, the confirmation answered `No`"
    // gives "M purge". The rest of the cell is a remark that counts for the lookup alone. The
    // split is at every space, so an argument in the guide cannot contain one.
    const QString command = row.section(QLatin1Char('`'), 1, 1);
    QStringList words = command.split(QLatin1Char(' '));
    const QString program = words.takeFirst();
    const bool maintenance = program == QLatin1String("M");
    if (maintenance && cell.target == Case::Fresh) {
        // m_fresh still holds the number used for target above, because run() raises it later.
        // Raising it here would put the installation in another directory than the one prepared.
        target = freshInstallation(QStringLiteral("row-%1").arg(m_fresh));
        QVERIFY(!target.isEmpty());
    }
    for (QString &word : words) {
        // mid(1) keeps what follows the T: "T" becomes the target, "T/sub" the target plus "/sub",
        // and "T/" keeps its slash, which that row is about.
        if (word == QLatin1String("T") || word.startsWith(QLatin1String("T/")))
            word = target + word.mid(1);
        else if (word == QLatin1String("URL") && silent.isListening())
            word = QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort());
        else if (word == QLatin1String("URL"))
            word = server ? server->url() : word;
        else if (word.startsWith(QLatin1Char('\'')) && word.endsWith(QLatin1Char('\'')))
            word = word.mid(1, word.size() - 2);
    }
    QString executable = cell.brokenScript ? m_brokenInstaller : m_installer;
    if (maintenance)
        executable = target + QLatin1String("/ExampleNotesMaintenance");
    // Both listings are taken after all preparation, so a difference found later comes from the
    // command.
    const QString before = entries(target);
    const QString around = entries(QFileInfo(target).absolutePath());

    const Result result = run(QStringList {executable} + words, cell);
    QVERIFY2(result.exitCode == exitCode,
             qPrintable(QStringLiteral("exit code %1, output ends:\n%2")
                            .arg(result.exitCode)
                            .arg(result.output.right(3000))));
    if (!cell.outputHas.isEmpty())
        QVERIFY2(result.output.contains(cell.outputHas), qPrintable(result.output.right(3000)));

    // What the row's result says happened to the target.
    const QString components = QString::fromLocal8Bit(readAll(target + QLatin1String("/components.xml")));
    // Exit code 3 stands for a run that was called off, so an installer must have left no
    // maintenance tool behind.
    if (exitCode == 3 && program == QLatin1String("I") && cell.target == Case::Fresh)
        QVERIFY2(!QFileInfo::exists(target + QLatin1String("/ExampleNotesMaintenance")), "nothing installed");
    // Applies to the shared installation too, so a canceled row that altered it fails here rather
    // than upsetting later rows.
    if (exitCode == 3 && maintenance) {
        QCOMPARE(entries(target), before);
        QVERIFY2(components.contains(QLatin1String("com.example.tools")), "nothing removed");
    }
    if (cell.served == Case::DamagedArchive)
        QVERIFY2(!components.contains(QLatin1String("com.example.doc")), "rolled back");
    if (cell.fullDisk || cell.targetHolds != Case::Nothing)
        QVERIFY2(!QFileInfo::exists(target + QLatin1String("/ExampleNotesMaintenance")), "nothing left");
    // The target's parent is the small file system, which held just "filler" before the run and
    // must hold just that afterwards.
    if (cell.nothingWritten) {
        QCOMPARE(entries(QFileInfo(target).absolutePath()), around);
        QVERIFY2(!QFileInfo::exists(target), "no target made");
    }
    if (cell.targetHolds == Case::AFile)
        QVERIFY2(QFileInfo(target).isFile(), "the file kept");
    // Past the commit point the removal is completed and the signal merely reported. "Terminated"
    // is the C library's name for SIGTERM, in the language start() sets.
    if (cell.signal == Case::TermAfterCommit) {
        QVERIFY2(!components.contains(QLatin1String("com.example.tools")), qPrintable(components));
        QVERIFY2(result.output.contains(QLatin1String("Received Terminated after the")),
                 qPrintable(result.output));
    }
}

// Every case belongs to a row of the guide's table.
void tst_ExitCodes::casesMatchTheGuide()
{
    QStringList rows;
    const QList<QPair<QString, int>> guide = guideRows();
    for (const auto &row : guide) {
        // A row with an unreadable exit code is reported here as a fault of the table, apart from
        // the wrong exit code it causes in guideTable().
        QVERIFY2(row.second != -100, qPrintable(row.first));
        rows.append(row.first);
    }
    const QStringList keys = cases().keys();
    // guideTable() finds rows without a case; this is the other direction, which catches a case
    // left behind when a row is reworded or dropped.
    for (const QString &key : keys)
        QVERIFY2(rows.contains(key), qPrintable(QStringLiteral("not in the guide: ") + key));
}

// While the maintenance tool of one installation runs (held at its confirmation question), the tool
// of a second installation of the same product waits for their shared metadata cache instead of
// failing, and checks for updates once the first one has ended; given no time to wait, it goes on
// with a cache of its own.
void tst_ExitCodes::cacheHeldByAnotherInstallation()
{
    const QString second = freshInstallation(QStringLiteral("second"));
    QVERIFY(!second.isEmpty());
    HttpServer server(m_product.path(QStringLiteral("repository-1.0")));
    QVERIFY(server.isRunning());
    // Used for both update checks below, so they differ in the environment alone.
    const QStringList checkUpdates {second + QLatin1String("/ExampleNotesMaintenance"),
                                    QStringLiteral("check-updates"), QStringLiteral("--set-temp-repository"),
                                    server.url()};
    // Runs on a terminal so that the confirmation is asked. As long as it is not answered, this
    // process stays alive and holds the cache.
    std::unique_ptr<QProcess> first(start({m_shared + QLatin1String("/ExampleNotesMaintenance"),
                                           QStringLiteral("remove"), QStringLiteral("com.example.tools")},
                                          true, QProcessEnvironment()));
    QByteArray firstOutput;
    while (!firstOutput.contains("Yes|No") && first->waitForReadyRead(120000))
        firstOutput += first->readAll();
    QVERIFY2(firstOutput.contains("Yes|No"), firstOutput.constData());

    // Given no time to wait, a tool goes on at once with a cache of its own.
    QProcessEnvironment noWait;
    noWait.insert(QStringLiteral("OBX_CACHE_LOCK_WAIT"), QStringLiteral("0"));
    // Has to run while the first tool still waits at its question; afterwards the cache would be
    // free and nothing would need a replacement.
    std::unique_ptr<QProcess> impatient(start(checkUpdates, false, noWait));
    QVERIFY(impatient->waitForFinished(120000));
    const QByteArray impatientOutput = impatient->readAll();
    QVERIFY2(impatient->exitCode() == 0 && impatientOutput.contains("cache of its own")
                 && impatientOutput.contains("There are currently no updates available."),
             impatientOutput.constData());

    std::unique_ptr<QProcess> waiting(start(checkUpdates, false, QProcessEnvironment()));
    QByteArray waitingOutput;
    // The first tool is released only after this message has been seen, which proves that the
    // second one really met the held cache.
    while (!waitingOutput.contains("Waiting for another") && waiting->waitForReadyRead(120000))
        waitingOutput += waiting->readAll();
    QVERIFY2(waitingOutput.contains("Waiting for another"), waitingOutput.constData());

    first->write("No\n");
    first->closeWriteChannel();
    QVERIFY(first->waitForFinished(120000));
    // Declining ends with 3 and leaves the shared installation as it was.
    QCOMPARE(first->exitCode(), 3);
    QVERIFY(waiting->waitForFinished(120000));
    waitingOutput += waiting->readAll();
    QVERIFY2(waiting->exitCode() == 0 && waitingOutput.contains("There are currently no updates available."),
             waitingOutput.constData());
    // Rules out that the tool gave up waiting and succeeded with a separate cache, as the
    // impatient one did.
    QVERIFY2(!waitingOutput.contains("cache of its own"), waitingOutput.constData());
}

// Gives the test a QCoreApplication, which processes and sockets need, without asking for a
// display.
QTEST_GUILESS_MAIN(tst_ExitCodes)

#include "tst_exitcodes.moc"
