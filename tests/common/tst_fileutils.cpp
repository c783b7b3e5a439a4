/*
 * Tests the file helpers of the Ombrix namespace, from string functions such as prefix replacement
 * to calls that create, copy, move and remove real entries. The disk tests each work in a fresh
 * QTemporaryDir, and errorOf() turns a thrown Error into text to compare. Failures that even root
 * meets are made with chattr +i. Another user's view comes from starting this executable again
 * through setpriv, where main() removes files instead of running tests. An open64() defined here
 * lets one test plant a link just as a name is opened, steered by plantArmed and plantTarget.
 */
#include "errors.h"
#include "fileutils.h"
#include "testhelpers.h"

#include <QtTest>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Ombrix;

namespace {

// While armed, the first open of a name ending in ".1" finds a link planted there just before, as a
// local attacker racing a name check would leave it.
std::atomic<bool> plantArmed {false};
// Where the planted link points. It must be filled before plantArmed is set, because open64()
// reads it from then on.
char plantTarget[PATH_MAX];

// As first argument it turns this executable into the child that startAsNobody() runs; main()
// looks for it before Qt Test sees the arguments.
const char childRole[] = "--remove-files";
// Serves as group number too in setOwnerAndMode(). startAsNobody() spells the same number out in
// its setpriv arguments, so the two must change together.
const uid_t nobody = 65534;

// The message of the Ombrix::Error the call throws; a null text when it throws none.
template<typename Function>
QString errorOf(Function call)
{
    // Only Ombrix::Error is turned into text; an exception of another type passes through to the
    // calling test.
    try {
        call();
    } catch (const Error &error) {
        return error.messageText();
    }
    return QString();
}

// Takes the text from the system, so that the expected messages follow the C library's wording and
// are not spelled out in the tests.
QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Creates the file or replaces its content. A failed check returns from this helper only: the
// failure is recorded, but the calling test function goes on.
void writeFile(const QString &path, const QByteArray &data = "data")
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(data), data.size());
}

// The mode of the entry itself, a link not followed, with the set-ID and sticky bits. A missing
// entry gives 0, which removeFilesAsNobody() expects for a removed file.
mode_t modeOf(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Unlike QFileInfo::exists() this does not follow links, so a dangling link counts as existing.
bool exists(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

// Gives the entry to the user and to the group of the same number. lchown() acts on a link itself
// but chmod() follows it, so path has to be a real file or directory. The mode is set last, as a
// change of owner may clear set-ID bits.
void setOwnerAndMode(const QString &path, uid_t owner, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(::lchown(name.constData(), owner, owner) == 0);
    QVERIFY(::chmod(name.constData(), mode) == 0);
}

// Sets the immutable attribute for its lifetime: not even root may remove or rename the entry.
class Immutable
{
public:
    // execute() gives 0 only when chattr ran and succeeded. A missing program, a user without the
    // right or a file system without the attribute all leave m_set false, and the tests then skip.
    explicit Immutable(const QString &path)
        : m_path(path)
        , m_set(QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0)
    { }
    // While the attribute is set the temporary directory cannot be removed. The tests therefore
    // declare the guard after their QTemporaryDir: locals are destroyed in reverse order, so the
    // attribute goes first.
    ~Immutable()
    {
        if (m_set)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
    }
    bool isSet() const { return m_set; }

private:
    // A copy would take the attribute away as soon as the first of the two objects is destroyed.
    Q_DISABLE_COPY(Immutable)
    const QString m_path;
    const bool m_set;
};

// Runs removeFiles(dir) in a copy of this test executable as nobody.
QProcess *startAsNobody(const QString &dir)
{
    // The caller owns the process and gets it after the wait, so exit code and error output can be
    // read at once.
    auto *process = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // Turns off the leak check at exit in builds with AddressSanitizer. Its report and exit code
    // would be mixed with the child's own, which removeFilesAsNobody() compares exactly.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    process->setProcessEnvironment(env);
    // setpriv switches user and group, drops the supplementary groups and then executes this same
    // program with childRole and dir, the two arguments main() checks for.
    process->start(QStringLiteral("setpriv"),
                   {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                    QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                    QLatin1String(childRole), dir});
    process->waitForFinished();
    return process;
}

} // namespace

// Stands in front of the C library's open64() for calls that resolve to this symbol, and hands
// each one on to the real function. Apart from planting the link while armed it changes nothing.
extern "C" int open64(const char *path, int flags, ...)
{
    mode_t mode = 0;
    // The caller passes a mode only with these flags, and reading it otherwise would be undefined.
    // O_TMPFILE consists of several bits, one of them shared with O_DIRECTORY, so all of them have
    // to match.
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    const size_t length = std::strlen(path);
    // The order of the conditions matters: exchange() comes last, so opens of other names leave
    // the hook armed, and the first matching one disarms it in a single atomic step. The length
    // check keeps the comparison inside the string. A name such as "base.tmp.aB3xY.1" matches.
    if (length > 2 && std::strcmp(path + length - 2, ".1") == 0 && plantArmed.exchange(false))
        ::symlink(plantTarget, path);
    using Open = int (*)(const char *, int, ...);
    // RTLD_NEXT finds the next definition after this one; an ordinary lookup by name could come
    // back here and recurse without end. The static keeps the result for later calls.
    static const Open realOpen = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "open64"));
    return realOpen(path, flags, mode);
}

// Qt Test runs a slot that has a partner ending in _data once for each row the partner adds. The
// tests that need chattr or setpriv skip themselves when these do not work on the machine.
class tst_FileUtils : public QObject
{
    Q_OBJECT

private slots:
    void humanReadableSize_data();
    void humanReadableSize();
    void replacePath_data();
    void replacePath();
    void urls_data();
    void urls();
    void fileSizeOfLink();
    void defaultFilePermissions_data();
    void defaultFilePermissions();
    void isPlainPathSegment_data();
    void isPlainPathSegment();
    void hasParentDirectoryComponent_data();
    void hasParentDirectoryComponent();
    void controlCharacters_data();
    void controlCharacters();
    void pathExists_data();
    void pathExists();
    void isInsideDirectory_data();
    void isInsideDirectory();
    void createDirectory_data();
    void createDirectory();
    void copyDirectoryContents();
    void intoOwnSubdirectory_data();
    void intoOwnSubdirectory();
    void removeFiles_data();
    void removeFiles();
    void removeFilesLeavesLinkTargetAlone();
    void removeFilesAsNobody_data();
    void removeFilesAsNobody();
    void removeDirectory();
    void removeDirectoryThreaded_data();
    void removeDirectoryThreaded();
    void generateTemporaryFileName_data();
    void generateTemporaryFileName();
    void temporaryNameSkipsPlantedLink_data();
    void temporaryNameSkipsPlantedLink();
    void tempPathDeleter();
};

void tst_FileUtils::humanReadableSize_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << qint64(0) << 2 << "0.00 bytes";
    QTest::newRow("below a kilobyte") << qint64(1023) << 2 << "1023.00 bytes";
    QTest::newRow("one kilobyte") << qint64(1024) << 2 << "1.00 KB";
    QTest::newRow("one and a half") << qint64(1536) << 2 << "1.50 KB";
    QTest::newRow("one megabyte") << qint64(1024 * 1024) << 2 << "1.00 MB";
    // 1536 / 1024 = 1.5, which is rounded to 2, not cut to 1.
    QTest::newRow("no decimals") << qint64(1536) << 0 << "2 KB";
    // 2^63 - 1 bytes fall just short of 8 * 2^60 and round up to 8.00, so the units have to reach
    // as far as EB.
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << 2 << "8.00 EB";
}

void tst_FileUtils::humanReadableSize()
{
    QFETCH(qint64, size);
    QFETCH(int, precision);
    QFETCH(QString, expected);
    QCOMPARE(Ombrix::humanReadableSize(size, precision), expected);
}

// With clean set, path and both prefixes count in their cleaned form; without it they are used
// letter for letter. In both cases a match has to end at a component border, and no match gives
// the path back.
void tst_FileUtils::replacePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("clean");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty path") << ""
                                << "/opt/app"
                                << "/x" << false << "";
    QTest::newRow("empty prefix") << "/opt/app/x"
                                  << ""
                                  << "/y" << false << "/opt/app/x";
    QTest::newRow("below prefix") << "/opt/app/x"
                                  << "/opt/app"
                                  << "/new" << false << "/new/x";
    QTest::newRow("prefix itself") << "/opt/app"
                                   << "/opt/app"
                                   << "/new" << false << "/new";
    // "/opt/app" starts this path as text, but the next character is "l" and not a separator, so
    // nothing is replaced.
    QTest::newRow("longer name") << "/opt/apple"
                                 << "/opt/app"
                                 << "/new" << false << "/opt/apple";
    QTest::newRow("longer name below") << "/opt/application/x"
                                       << "/opt/app"
                                       << "/new" << true << "/opt/application/x";
    QTest::newRow("case differs") << "/Opt/app/x"
                                  << "/opt/app"
                                  << "/new" << true << "/Opt/app/x";
    QTest::newRow("trailing separator cleaned") << "/a/b/c"
                                                << "/a/b/"
                                                << "/x" << true << "/x/c";
    // As passed, the prefix includes its slash, so only "c" is left and is joined to "/x". In the
    // row above cleaning makes the prefix "/a/b", which leaves "/c" and gives "/x/c".
    QTest::newRow("trailing separator as passed") << "/a/b/c"
                                                  << "/a/b/"
                                                  << "/x" << false << "/xc";
    // Cleaning makes the path "/a/b/c" and the replacement "/x"; what is left after the prefix is
    // "/c".
    QTest::newRow("dot components cleaned") << "/a/./b/../b//c"
                                            << "/a/b"
                                            << "/x/" << true << "/x/c";
    // The prefix takes the leading slash with it: "opt/app" is left, and the slash at the end of
    // "/x/" joins it again.
    QTest::newRow("root prefix") << "/opt/app"
                                 << "/"
                                 << "/x/" << false << "/x/opt/app";
}

void tst_FileUtils::replacePath()
{
    QFETCH(QString, path);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, clean);
    QFETCH(QString, expected);
    QCOMPARE(Ombrix::replacePath(path, before, after, clean), expected);
    // replaceCleanedPrefix() expects both prefixes cleaned by its caller, while the path goes in
    // as it is; it must agree with replacePath() on each of these rows.
    if (clean && !before.isEmpty()) {
        QCOMPARE(Ombrix::replaceCleanedPrefix(path, QDir::cleanPath(before), QDir::cleanPath(after)),
                 expected);
    }
}

void tst_FileUtils::urls_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("path");
    QTest::newRow("file") << QUrl::fromLocalFile("/tmp/a b") << true << "/tmp/a b";
    QTest::newRow("file upper case") << QUrl("FILE:///tmp/y") << true << "/tmp/y";
    QTest::newRow("no scheme") << QUrl("/tmp/a%20b") << true << "/tmp/a b";
    // Not local, yet the path is no longer a URL: the scheme name is dropped and the leading ":"
    // is how Qt marks its compiled-in resources. The web address in the next row comes back whole.
    QTest::newRow("resource") << QUrl("resource://metadata/") << false << "://metadata/";
    QTest::newRow("web") << QUrl("https://example.org/a?b=1") << false << "https://example.org/a?b=1";
}

void tst_FileUtils::urls()
{
    QFETCH(QUrl, url);
    QFETCH(bool, local);
    QFETCH(QString, path);
    QCOMPARE(isLocalUrl(url), local);
    QCOMPARE(pathFromUrl(url), path);
}

void tst_FileUtils::fileSizeOfLink()
{
    QTemporaryDir dir;
    writeFile(dir.filePath("target"), QByteArray(1000, 'x'));
    // The size of a link is the length of the text it stores, 6 for "target" and 7 for "missing",
    // not the 1000 bytes behind it. The relative names keep these lengths independent of the
    // temporary path.
    QVERIFY(QFile::link("target", dir.filePath("link")));
    QVERIFY(QFile::link("missing", dir.filePath("dangling")));
    QCOMPARE(fileSize(QFileInfo(dir.filePath("target"))), qint64(1000));
    QCOMPARE(fileSize(QFileInfo(dir.filePath("link"))), qint64(qstrlen("target")));
    QCOMPARE(fileSize(QFileInfo(dir.filePath("dangling"))), qint64(qstrlen("missing")));
}

// The modes are octal Unix modes. The wanted column holds a DefaultFilePermissions value as int,
// and the test casts it back.
void tst_FileUtils::defaultFilePermissions_data()
{
    QTest::addColumn<bool>("directory");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("after");

    QTest::newRow("private file made readable") << false << 0600 << int(NonExecutable) << 0644;
    QTest::newRow("executable file made plain") << false << 0755 << int(NonExecutable) << 0644;
    QTest::newRow("file already right") << false << 0644 << int(NonExecutable) << 0644;
    QTest::newRow("private directory opened") << true << 0700 << int(Executable) << 0755;
    // Bits beyond the permissions are not compared: a right directory keeps its set-group-ID bit.
    QTest::newRow("set-group-ID directory already right") << true << 02755 << int(Executable) << 02755;
}

void tst_FileUtils::defaultFilePermissions()
{
    QFETCH(bool, directory);
    QFETCH(int, before);
    QFETCH(int, wanted);
    QFETCH(int, after);

    QTemporaryDir dir;
    const QString path = dir.filePath("entry");
    if (directory)
        QVERIFY(QDir().mkdir(path));
    else
        writeFile(path, "data");
    // chmod() is not subject to the umask, so the entry starts with exactly this mode whatever it
    // was created with.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(before)), 0);

    QVERIFY(setDefaultFilePermissions(path, DefaultFilePermissions(wanted)));
    // Read with stat(), because Qt's permission flags have no place for the set-group-ID bit one
    // row looks for.
    struct stat status;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 07777), after);

    QVERIFY(!setDefaultFilePermissions(dir.filePath("missing"), NonExecutable));
}

void tst_FileUtils::isPlainPathSegment_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("name") << "license.txt" << true;
    QTest::newRow("dots inside") << "LICENSE..txt" << true;
    QTest::newRow("leading dot") << ".hidden" << true;
    QTest::newRow("blank") << " " << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("parent") << "../x" << false;
    QTest::newRow("absolute") << "/etc" << false;
    QTest::newRow("trailing slash") << "a/" << false;
    // A backslash is legal in a Unix file name but refused all the same, so a name with Windows
    // separators does not pass as one segment.
    QTest::newRow("backslash") << "..\\x" << false;
    // A C string ends at the NUL: the system would see this name as "a", not as what was checked.
    QTest::newRow("NUL") << QStringLiteral("a") + QChar(QChar::Null) + QStringLiteral("b") << false;
}

void tst_FileUtils::isPlainPathSegment()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(Ombrix::isPlainPathSegment(name), plain);
}

void tst_FileUtils::hasParentDirectoryComponent_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("parent");
    QTest::newRow("dot dot") << ".." << true;
    QTest::newRow("leading") << "../a" << true;
    QTest::newRow("inside") << "a/../b" << true;
    QTest::newRow("trailing") << "a/.." << true;
    QTest::newRow("absolute") << "/a/../b" << true;
    // Only a component that is exactly ".." counts, not one that contains, starts or ends with two
    // dots.
    QTest::newRow("dots in a name") << "a..b/..c/d.." << false;
    QTest::newRow("dot") << "./a" << false;
    QTest::newRow("plain") << "a/b" << false;
    QTest::newRow("empty") << "" << false;
    // The backslash does not separate components here, so this is a single odd name;
    // isPlainPathSegment() is the stricter of the two and refuses it.
    QTest::newRow("backslash") << "..\\a" << false;
}

void tst_FileUtils::hasParentDirectoryComponent()
{
    QFETCH(QString, path);
    QFETCH(bool, parent);
    QCOMPARE(Ombrix::hasParentDirectoryComponent(path), parent);
}

void tst_FileUtils::controlCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown"); // equal to name when it has none
    QTest::newRow("plain") << "read me.txt"
                           << "read me.txt";
    QTest::newRow("carriage return") << "read\rme"
                                     << "read?me";
    QTest::newRow("line feed and tab") << "a\nb\tc"
                                       << "a?b?c";
    // Just the escape character is replaced, one "?" for one character; the rest of the terminal
    // sequence stays as ordinary text.
    QTest::newRow("escape") << "\x1b[1m"
                            << "?[1m";
    QTest::newRow("delete") << "a\x7f"
                            << "a?";
    // U+0085 is a control character in Unicode, but only the ASCII ones are replaced, so it stays.
    QTest::newRow("beyond ASCII") << QString::fromUtf8("caf\xc3\xa9 \xc2\x85")
                                  << QString::fromUtf8("caf\xc3\xa9 \xc2\x85");
}

void tst_FileUtils::controlCharacters()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    // The first answer is derived from the table: a name holds a control character exactly when
    // its shown form differs from it.
    QCOMPARE(Ombrix::hasControlCharacter(name), name != shown);
    QCOMPARE(Ombrix::shownControlCharacters(name), shown);
}

void tst_FileUtils::pathExists_data()
{
    QTest::addColumn<QString>("path"); // below the fixture directory; null: the empty path
    QTest::addColumn<bool>("exists");
    QTest::newRow("file") << "file" << true;
    QTest::newRow("directory") << "dir" << true;
    QTest::newRow("link to a file") << "link" << true;
    QTest::newRow("link to a directory") << "dirlink" << true;
    QTest::newRow("dangling link") << "dangling" << true;
    // Following this link would never end, so it exists only for a check that looks at the entry
    // itself.
    QTest::newRow("link to itself") << "loop" << true;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("below a missing directory") << "missing/x" << false;
    QTest::newRow("below a file") << "file/x" << false;
    // A link further up the path does have to be followed, and this one leads nowhere.
    QTest::newRow("below a dangling link") << "dangling/x" << false;
    QTest::newRow("empty path") << QString() << false;
}

void tst_FileUtils::pathExists()
{
    QFETCH(QString, path);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    writeFile(dir.filePath("file"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dir")));
    QVERIFY(QFile::link("file", dir.filePath("link")));
    QVERIFY(QFile::link("dir", dir.filePath("dirlink")));
    QVERIFY(QFile::link("missing", dir.filePath("dangling")));
    QVERIFY(QFile::link("loop", dir.filePath("loop")));
    // The null path is passed on as it is; joined to the fixture directory it would name that
    // directory, which exists.
    QCOMPARE(Ombrix::pathExists(path.isNull() ? QString() : dir.filePath(path)), exists);
}

// The answer is strict, a directory is not inside itself, and needs nothing on disk: most of these
// paths are just text.
void tst_FileUtils::isInsideDirectory_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<bool>("inside");
    QTest::newRow("child") << "/opt/app/bin"
                           << "/opt/app" << true;
    QTest::newRow("deeper") << "/opt/app/a/b"
                            << "/opt/app" << true;
    QTest::newRow("itself") << "/opt/app"
                            << "/opt/app" << false;
    QTest::newRow("name prefix") << "/opt/apple"
                                 << "/opt/app" << false;
    QTest::newRow("shorter name") << "/opt/ap"
                                  << "/opt/app" << false;
    QTest::newRow("parent") << "/opt"
                            << "/opt/app" << false;
    QTest::newRow("sibling") << "/opt/other/app"
                             << "/opt/app" << false;
    // The root already ends in a slash; a check that always appended one would look for "//" and
    // miss this.
    QTest::newRow("below the root") << "/opt"
                                    << "/" << true;
    QTest::newRow("the root itself") << "/"
                                     << "/" << false;
    QTest::newRow("trailing slash") << "/opt/app/x"
                                    << "/opt/app/" << true;
    QTest::newRow("trailing slash, itself") << "/opt/app/"
                                            << "/opt/app/" << false;
    QTest::newRow("relative") << "meta/a"
                              << "meta" << true;
    QTest::newRow("relative name prefix") << "metadata"
                                          << "meta" << false;
    // The empty text starts any path, but nothing counts as inside it.
    QTest::newRow("empty directory") << "/opt"
                                     << "" << false;
}

void tst_FileUtils::isInsideDirectory()
{
    QFETCH(QString, path);
    QFETCH(QString, directory);
    QFETCH(bool, inside);
    QCOMPARE(Ombrix::isInsideDirectory(path, directory), inside);
}

void tst_FileUtils::createDirectory_data()
{
    QTest::addColumn<bool>("withParents");
    QTest::addColumn<QString>("existing"); // "dir" or "file" at "a", or nothing
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("error"); // 0: success
    QTest::newRow("mkdir") << false << ""
                           << "a" << 0;
    QTest::newRow("mkdir existing") << false << "dir"
                                    << "a" << EEXIST;
    QTest::newRow("mkdir missing parent") << false << ""
                                          << "a/b" << ENOENT;
    QTest::newRow("mkpath") << true << ""
                            << "a/b/c" << 0;
    // mkpath() accepts a directory that is already there, where mkdir() fails with EEXIST. The
    // next row shows that a file in that place is still an error.
    QTest::newRow("mkpath existing") << true << "dir"
                                     << "a" << 0;
    QTest::newRow("mkpath over a file") << true << "file"
                                        << "a" << EEXIST;
    // Here the file stands where a parent is needed, hence ENOTDIR in place of EEXIST.
    QTest::newRow("mkpath below a file") << true << "file"
                                         << "a/b" << ENOTDIR;
}

void tst_FileUtils::createDirectory()
{
    QFETCH(bool, withParents);
    QFETCH(QString, existing);
    QFETCH(QString, path);
    QFETCH(int, error);
    QTemporaryDir dir;
    if (existing == "dir")
        QVERIFY(QDir(dir.path()).mkdir("a"));
    else if (existing == "file")
        writeFile(dir.filePath("a"));

    const QString target = dir.filePath(path);
    const QString message = errorOf([&] { withParents ? mkpath(target) : mkdir(target); });
    if (error == 0) {
        QCOMPARE(message, QString());
        QVERIFY(QFileInfo(target).isDir());
    } else {
        QCOMPARE(message, QString("Cannot create directory \"%1\": %2").arg(target, errorText(error)));
    }
}

void tst_FileUtils::copyDirectoryContents()
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    for (const char *path : {"src/.hiddendir", "src/sub", "outside"})
        QVERIFY(root.mkpath(path));
    // Each file holds its own relative path, so a copy that lands in the wrong place shows by its
    // content.
    for (const char *path :
         {"src/file.txt", "src/.hidden", "src/.hiddendir/inner", "src/sub/nested.txt", "outside/o.txt"})
        writeFile(dir.filePath(path), path);
    QVERIFY(QFile::link("file.txt", dir.filePath("src/filelink")));
    QVERIFY(QFile::link("../outside", dir.filePath("src/linkdir")));
    // These two lead back to "src" and to "src/sub"; a copy that followed them would go round
    // without end.
    QVERIFY(QFile::link("..", dir.filePath("src/sub/up")));
    QVERIFY(QFile::link(".", dir.filePath("src/sub/self")));

    // Neither "dst" nor "deeper" exists yet, so the copy has to make the whole destination path.
    Ombrix::copyDirectoryContents(dir.filePath("src"), dir.filePath("dst/deeper"));

    const QDir dst(dir.filePath("dst/deeper"));
    QCOMPARE(readAll(dst.filePath("file.txt")), QByteArray("src/file.txt"));
    QCOMPARE(readAll(dst.filePath("sub/nested.txt")), QByteArray("src/sub/nested.txt"));
    // Hidden entries are left out of the copy, files and directories alike.
    QVERIFY(!exists(dst.filePath(".hidden")));
    QVERIFY(!exists(dst.filePath(".hiddendir")));
    // Links to files and to directories outside are followed...
    QVERIFY(!QFileInfo(dst.filePath("filelink")).isSymLink());
    QCOMPARE(readAll(dst.filePath("filelink")), QByteArray("src/file.txt"));
    QVERIFY(!QFileInfo(dst.filePath("linkdir")).isSymLink());
    QCOMPARE(readAll(dst.filePath("linkdir/o.txt")), QByteArray("outside/o.txt"));
    // ...links back up the tree are taken over as they are.
    QCOMPARE(QFile::symLinkTarget(dst.filePath("sub/up")), dst.path());
    // The link still says ".", so its target is now the copied "sub"; a link rewritten to an
    // absolute path would point into the source.
    QCOMPARE(QFile::symLinkTarget(dst.filePath("sub/self")), dst.filePath("sub"));

    // The same copy again must stop at a file that is already there and not overwrite it.
    const QString message = errorOf([&] { Ombrix::copyDirectoryContents(dir.filePath("src"), dst.path()); });
    QCOMPARE(message,
             QString("Cannot copy file from \"%1\" to \"%2\": Destination file exists")
                 .arg(dir.filePath("src/file.txt"), dst.filePath("file.txt")));

    // A file in the place of a parent makes the destination impossible to create, and the call
    // fails before it copies anything.
    writeFile(dir.filePath("blocker"));
    QCOMPARE(errorOf([&] { Ombrix::copyDirectoryContents(dir.filePath("src"), dir.filePath("blocker/x")); }),
             QString("Cannot create directory \"%1\".").arg(dir.filePath("blocker/x")));
}

void tst_FileUtils::intoOwnSubdirectory_data()
{
    QTest::addColumn<bool>("move");
    QTest::newRow("copy") << false;
    QTest::newRow("move") << true;
}

void tst_FileUtils::intoOwnSubdirectory()
{
    QFETCH(bool, move);
    QTemporaryDir dir;
    const QDir src(dir.filePath("src"));
    QVERIFY(src.mkpath("sub"));
    QVERIFY(src.mkpath("target"));
    writeFile(src.filePath("a.txt"));
    writeFile(src.filePath("sub/b.txt"));
    QVERIFY(QFile::link("..", src.filePath("sub/up")));

    // The destination lies inside the source. It must not be taken for content to copy, or it
    // would go on filling itself; the check for "target/target" below would show that.
    const QDir target(src.filePath("target"));
    if (move)
        moveDirectoryContents(src.path(), target.path());
    else
        Ombrix::copyDirectoryContents(src.path(), target.path());

    QVERIFY(QFileInfo(target.filePath("a.txt")).isFile());
    QVERIFY(QFileInfo(target.filePath("sub/b.txt")).isFile());
    QVERIFY(QFileInfo(target.filePath("sub/up")).isSymLink());
    QVERIFY(!exists(target.filePath("target")));
    // After a copy the source entries are still there, after a move they are gone. "src/sub",
    // checked last, stays as a directory either way.
    QCOMPARE(exists(src.filePath("a.txt")), !move);
    QCOMPARE(exists(src.filePath("sub/up")), !move);
    QVERIFY(QFileInfo(src.filePath("sub")).isDir());
}

void tst_FileUtils::removeFiles_data()
{
    QTest::addColumn<bool>("immutable");
    QTest::addColumn<bool>("ignoreErrors");
    QTest::newRow("read-only file") << false << false;
    QTest::newRow("undeletable file, errors ignored") << true << true;
    QTest::newRow("undeletable file, errors thrown") << true << false;
}

void tst_FileUtils::removeFiles()
{
    QFETCH(bool, immutable);
    QFETCH(bool, ignoreErrors);
    QTemporaryDir dir;
    const QDir root(dir.path());
    for (const char *path : {"a.txt", ".hidden", "blocked", "sub/inner"}) {
        QVERIFY(root.mkpath(QFileInfo(dir.filePath(path)).path()));
        writeFile(dir.filePath(path));
    }
    // Without write permission on the file it must still go: on Unix, removing an entry takes
    // rights on its directory.
    QVERIFY(::chmod(QFile::encodeName(dir.filePath("blocked")).constData(), 0444) == 0);
    QVERIFY(QFile::link("a.txt", dir.filePath("link")));
    QVERIFY(QFile::link("missing", dir.filePath("dangling")));

    // Set only after the fixture is complete, as an immutable file refuses changes of mode and
    // content as well.
    const QScopedPointer<Immutable> guard(immutable ? new Immutable(dir.filePath("blocked")) : nullptr);
    if (guard && !guard->isSet())
        QSKIP("chattr +i is not available here");
    // An immutable entry gives EPERM even to root; missing rights on the directory would give
    // EACCES, as in removeFilesAsNobody().
    const QString expected = immutable
        ? QString("Cannot remove file \"%1\": %2").arg(dir.filePath("blocked"), errorText(EPERM))
        : QString();
    // Has to be announced before the call. Qt Test then also fails the test if the warning does
    // not come.
    if (immutable && ignoreErrors)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(expected));

    const QString message = errorOf([&] { Ombrix::removeFiles(dir.path(), ignoreErrors); });
    QCOMPARE(message, ignoreErrors ? QString() : expected);
    if (!message.isNull())
        return; // the entries after the failing one stay; their order is the file system's

    // removeFiles() does not go into directories: "sub" and its file stay. The list below is
    // sorted by name, so "blocked" belongs in front.
    QStringList expectedLeft {"sub"};
    if (immutable)
        expectedLeft.prepend("blocked");
    // QDir lists dangling links only with QDir::System; without it a leftover one would be missed.
    QCOMPARE(
        root.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
        expectedLeft);
    QVERIFY(exists(dir.filePath("sub/inner")));
}

void tst_FileUtils::removeFilesLeavesLinkTargetAlone()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("locked"));
    writeFile(dir.filePath("target"));
    QVERIFY(::chmod(QFile::encodeName(dir.filePath("target")).constData(), 0444) == 0);
    QVERIFY(QFile::link("../target", dir.filePath("locked/link")));
    // An immutable directory does not let go of its entries, so removing the link fails although
    // nothing is wrong with the link itself.
    Immutable guard(dir.filePath("locked"));
    if (!guard.isSet())
        QSKIP("chattr +i is not available here");

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot remove file .*link"));
    Ombrix::removeFiles(dir.filePath("locked"), true);
    QVERIFY(QFileInfo(dir.filePath("locked/link")).isSymLink());
    // chmod() on the link would follow it, so an attempt to make the entry writable first would
    // show here as a changed mode outside the directory.
    QCOMPARE(modeOf(dir.filePath("target")), mode_t(0444));
}

void tst_FileUtils::removeFilesAsNobody_data()
{
    QTest::addColumn<uid_t>("dirOwner");
    QTest::addColumn<int>("dirMode");
    QTest::addColumn<bool>("link"); // the entry is a link to a file of nobody beside the directory
    QTest::addColumn<uid_t>("fileOwner");
    QTest::addColumn<bool>("removed");
    // nobody has no write permission in root's directory, so the removal fails with EACCES.
    QTest::newRow("root's file") << uid_t(0) << 0755 << false << uid_t(0) << false;
    // The directory forbids writing, but nobody owns it and may change its mode; the removal has
    // to do so to succeed.
    QTest::newRow("own read-only directory") << nobody << 0555 << false << nobody << true;
    // nobody owns the file behind the link and could change its mode, but that would not help to
    // remove the link. The file must keep 0444.
    QTest::newRow("link to own read-only file") << uid_t(0) << 0755 << true << nobody << false;
}

void tst_FileUtils::removeFilesAsNobody()
{
    QFETCH(uid_t, dirOwner);
    QFETCH(int, dirMode);
    QFETCH(bool, link);
    QFETCH(uid_t, fileOwner);
    QFETCH(bool, removed);

    QTemporaryDir dir;
    // QTemporaryDir makes the directory for its owner alone; nobody has to be able to pass through
    // it.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    // Removing files from a missing directory must succeed and do nothing, so a failure of this
    // first child means that the switch of user does not work here.
    const QScopedPointer<QProcess> probe(startAsNobody(dir.filePath("missing")));
    if (probe->exitStatus() != QProcess::NormalExit || probe->exitCode() != 0)
        QSKIP("cannot run this test as nobody through setpriv");

    const QString work = dir.filePath("work");
    const QString entry = dir.filePath("work/entry");
    const QString file = link ? dir.filePath("beside") : entry;
    QVERIFY(QDir(dir.path()).mkdir("work"));
    writeFile(file);
    setOwnerAndMode(file, fileOwner, 0444);
    if (link)
        QVERIFY(QFile::link(file, entry));
    setOwnerAndMode(work, dirOwner, mode_t(dirMode));

    const QScopedPointer<QProcess> child(startAsNobody(work));
    QCOMPARE(child->exitStatus(), QProcess::NormalExit);
    // main() prints the message followed by a line break, which trimmed() takes off. Anything else
    // on the child's error output makes the comparison fail.
    const QString message = QString::fromLocal8Bit(child->readAllStandardError()).trimmed();
    QCOMPARE(message,
             removed ? QString() : QString("Cannot remove file \"%1\": %2").arg(entry, errorText(EACCES)));
    QCOMPARE(child->exitCode(), removed ? 0 : 1);
    QCOMPARE(exists(entry), !removed);
    // modeOf() gives 0 for a file that is gone. After a failure the mode has to be as it was, also
    // for the file behind the link.
    QCOMPARE(modeOf(file), removed ? mode_t(0) : mode_t(0444));
}

void tst_FileUtils::removeDirectory()
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    for (const char *path : {"top/sub/.hidden/deep", "top/empty", "outside"})
        QVERIFY(root.mkpath(path));
    for (const char *path : {"top/a", "top/.h", "top/sub/b", "top/sub/.hidden/deep/c", "outside/keep"})
        writeFile(dir.filePath(path));
    QVERIFY(QFile::link("../../outside", dir.filePath("top/sub/linkdir")));

    Ombrix::removeDirectory(dir.filePath("top"));
    QVERIFY(!exists(dir.filePath("top")));
    QVERIFY(exists(dir.filePath("outside/keep")));

    // Neither a directory already gone nor an empty path is an error; an exception from either
    // call would fail the test.
    Ombrix::removeDirectory(dir.filePath("top"));
    Ombrix::removeDirectory(QString());
}

void tst_FileUtils::removeDirectoryThreaded_data()
{
    QTest::addColumn<bool>("ignoreErrors");
    QTest::newRow("errors thrown") << false;
    QTest::newRow("errors ignored") << true;
}

void tst_FileUtils::removeDirectoryThreaded()
{
    QFETCH(bool, ignoreErrors);
    QTemporaryDir dir;
    const QString top = dir.filePath("top");
    QVERIFY(QDir(dir.path()).mkpath("top/stuck"));
    QVERIFY(QDir(dir.path()).mkpath("top/gone/deeper"));
    writeFile(dir.filePath("top/gone/file"));
    Immutable guard(dir.filePath("top/stuck"));
    if (!guard.isSet())
        QSKIP("chattr +i is not available here");

    // When errors are thrown this is the one that arrives. When they are ignored the work goes on,
    // and "top" then fails as well with ENOTEMPTY, because "stuck" is still in it; both come as
    // warnings.
    const QString stuck
        = QString("Cannot remove directory \"%1\": %2").arg(dir.filePath("top/stuck"), errorText(EPERM));
    if (ignoreErrors) {
        QTest::ignoreMessage(QtWarningMsg, qPrintable(stuck));
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(QString("Cannot remove directory \"%1\": %2").arg(top, errorText(ENOTEMPTY))));
    }
    QCOMPARE(errorOf([&] { Ombrix::removeDirectoryThreaded(top, ignoreErrors); }),
             ignoreErrors ? QString() : stuck);
    QVERIFY(exists(dir.filePath("top/stuck")));
    // Checked only when errors are ignored: after a thrown error it is left open how much of the
    // rest was removed.
    if (ignoreErrors)
        QVERIFY(!exists(dir.filePath("top/gone")));
}

void tst_FileUtils::generateTemporaryFileName_data()
{
    QTest::addColumn<QString>("templatePath"); // below a fresh directory; empty: no template
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("error");
    // The path is escaped because the temporary directory may contain characters that mean
    // something in a pattern.
    QTest::newRow("no template") << "" << QString("^%1/.+$").arg(QRegularExpression::escape(QDir::tempPath()))
                                 << 0;
    // The name is the template, ".tmp.", five random characters and a counter that starts at 1,
    // for example "base.tmp.aB3xY.1".
    QTest::newRow("template") << "base"
                              << "/base\\.tmp\\.[a-zA-Z0-9]{5}\\.1$" << 0;
    QTest::newRow("missing directory") << "missing/base"
                                       << "" << ENOENT;
}

void tst_FileUtils::generateTemporaryFileName()
{
    QFETCH(QString, templatePath);
    QFETCH(QString, pattern);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString fullTemplate = templatePath.isEmpty() ? QString() : dir.filePath(templatePath);
    QString name;
    const QString message = errorOf([&] { name = Ombrix::generateTemporaryFileName(fullTemplate); });
    if (error != 0) {
        QCOMPARE(
            message,
            QString("Cannot open temporary file for template %1: %2").arg(fullTemplate, errorText(error)));
        return;
    }
    QCOMPARE(message, QString());
    QVERIFY2(QRegularExpression(pattern).match(name).hasMatch(), qPrintable(name));
    // Only a name is handed out: nothing may be left at it, and the caller creates the file.
    QVERIFY(!exists(name));
}

void tst_FileUtils::temporaryNameSkipsPlantedLink_data()
{
    QTest::addColumn<bool>("victimExists");
    QTest::newRow("link to a file") << true;
    QTest::newRow("dangling link") << false;
}

void tst_FileUtils::temporaryNameSkipsPlantedLink()
{
    QFETCH(bool, victimExists);
    QTemporaryDir dir;
    const QString victim = dir.filePath("victim");
    if (victimExists)
        writeFile(victim, "precious");
    // The target is in place before the hook is armed, since the next open of a name ending in
    // ".1" uses it.
    qstrncpy(plantTarget, QFile::encodeName(victim).constData(), sizeof(plantTarget));
    plantArmed = true;

    const QString name = Ombrix::generateTemporaryFileName(dir.filePath("base"));
    // Still armed would mean that no open went through the hook, and then the checks below would
    // say nothing about a planted link.
    QVERIFY(!plantArmed);
    // The planted link takes the first name, so the counter has to move on to 2. Replacing that
    // last digit by 1 below gives the link's own path.
    QVERIFY2(name.endsWith(".2"), qPrintable(name));
    QVERIFY(!exists(name));
    QVERIFY(QFileInfo(name.left(name.size() - 1) + "1").isSymLink());
    // Opening the first name through the link would create a missing victim or could empty an
    // existing one; neither may happen.
    QCOMPARE(exists(victim), victimExists);
    if (victimExists)
        QCOMPARE(readAll(victim), QByteArray("precious"));
}

void tst_FileUtils::tempPathDeleter()
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    QVERIFY(root.mkpath("tree/deeper"));
    QVERIFY(root.mkpath("outside"));
    for (const char *path : {"file", "tree/deeper/x", "outside/keep", "unregistered"})
        writeFile(dir.filePath(path));
    QVERIFY(QFile::link("outside", dir.filePath("linkdir")));

    {
        TempPathDeleter deleter(dir.filePath("file"));
        deleter.add(dir.filePath("tree"));
        deleter.add(QStringList {dir.filePath("linkdir"), dir.filePath("missing")});
        // The count is of registered paths, not of entries on disk: "missing" is one of the four
        // although nothing is there.
        QCOMPARE(deleter.paths().size(), 4);

        // A path that was never registered is left alone, so a wrong argument deletes nothing.
        deleter.releaseAndDelete(dir.filePath("unregistered"));
        QVERIFY(exists(dir.filePath("unregistered")));

        deleter.releaseAndDelete(dir.filePath("file"));
        QVERIFY(!exists(dir.filePath("file")));
        QCOMPARE(deleter.paths().size(), 3);
        QVERIFY(!deleter.paths().contains(dir.filePath("file")));
    }
    // The end of the block destroyed the deleter, which removed what was still registered: the
    // tree with its content, and the link without the directory it leads to.
    QVERIFY(!exists(dir.filePath("tree")));
    QVERIFY(!exists(dir.filePath("linkdir")));
    QVERIFY(exists(dir.filePath("outside/keep")));

    // A path that cannot be removed is reported, never thrown.
    writeFile(dir.filePath("stuck"));
    Immutable guard(dir.filePath("stuck"));
    if (!guard.isSet())
        QSKIP("chattr +i is not available here");
    // The pattern holds the full signature of releaseAndDelete(), so renaming it or changing its
    // parameters breaks this test. It also shows that releaseAndDeleteAll() works through that
    // method.
    QTest::ignoreMessage(
        QtCriticalMsg,
        QRegularExpression("^void Ombrix::TempPathDeleter::releaseAndDelete\\(const QString&\\) "
                           "Exception caught: .*Cannot remove file .*stuck"));
    TempPathDeleter(dir.filePath("stuck")).releaseAndDeleteAll();
    QVERIFY(exists(dir.filePath("stuck")));
}

// Written out because the program has two roles. The child is recognised first, before Qt Test can
// read its arguments as options. It tells its parent the result by the exit code, 0 or 1, and the
// message on the error output.
int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], childRole) == 0) {
        QCoreApplication app(argc, argv);
        try {
            Ombrix::removeFiles(QString::fromLocal8Bit(argv[2]));
        } catch (const Error &error) {
            std::fprintf(stderr, "%s\n", error.messageText().toLocal8Bit().constData());
            return 1;
        }
        return 0;
    }
    QCoreApplication app(argc, argv);
    tst_FileUtils test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fileutils.moc"
