/*
 * Builds one offline payload and lets CreateLocalRepositoryOperation turn it into a repository on
 * disk. initTestCase, which Qt Test runs ahead of the other slots, compiles the metadata into a
 * resource, registers it in this process, and writes an installer file carrying a data archive.
 * The remaining slots share both, so m_dir has to live as long as the test object. They check the
 * files produced, the refusal in package manager mode, and an undo that works from the "files"
 * value and may stop half-way.
 */
#include "binarycontent.h"
#include "binaryformat.h"
#include "createlocalrepositoryoperation.h"
#include "fileio.h"
#include "packagemanagercore.h"
#include "testhelpers.h"

#include <QDirIterator>
#include <QProcess>
#include <QResource>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Ombrix;

namespace {

// Keys are paths relative to root, and missing parent directories are created on the way. The
// first file that cannot be written ends the loop, leaving the earlier ones in place.
bool writeTree(const QString &root, const QMap<QString, QByteArray> &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QDir().mkpath(QFileInfo(root + '/' + it.key()).absolutePath());
        if (!writeFixture(root + '/' + it.key(), it.value()))
            return false;
    }
    return true;
}

bool runTool(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    // The wait also returns false for a program that never started, so a missing tool, a time-out
    // of 60 s and a non-zero exit code all give false. The output argument is filled on success
    // only.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

// Every path below root, relative.
QStringList tree(const QString &root)
{
    QStringList paths;
    // Hidden entries are included so that leftovers show up. Directories appear by bare name,
    // without a trailing slash.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(QDir(root).relativeFilePath(it.next()));
    paths.sort();
    return paths;
}

const QByteArray Index = "<Updates>\n"
                         " <PackageUpdate><Name>A</Name><Version>1.0</Version></PackageUpdate>\n"
                         " <PackageUpdate><Name>B</Name><Version>2.0</Version></PackageUpdate>\n"
                         "</Updates>\n";

} // namespace

class tst_CreateLocalRepositoryOperation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void createAndUndo();
    void notOffline();
    void undoKeepsWhatIsLeft();

private:
    QTemporaryDir m_dir;
    QString m_installer;
};

// The offline payload: its resource (metadata and the offline flag, compiled with rcc) and an
// installer file carrying A's data archive.
void tst_CreateLocalRepositoryOperation::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString resources = m_dir.filePath("resources");
    // Besides the two packages this holds entries that must not reach the repository, such as
    // installer-config, config/extra.txt and resources.qrc. A/pages/page.ui sits in a subdirectory
    // of its package and is expected as a loose file, not only inside an archive.
    const QMap<QString, QByteArray> files {
        {"metadata/Updates.xml", Index},
        {"metadata/A/package.xml", "<Package><Name>A</Name></Package>\n"},
        {"metadata/A/installscript.qs", "function Component() {}\n"},
        {"metadata/A/pages/page.ui", "<ui/>\n"},
        {"metadata/B/package.xml", "<Package><Name>B</Name></Package>\n"},
        {"metadata/installer-config/config.xml", "<Installer/>\n"},
        {"metadata/config/extra.txt", "installer only\n"},
        {"metadata/resources.qrc", "<RCC/>\n"},
        {"config/config-internal.ini", "[General]\nofflineOnly=true\n"},
    };
    QVERIFY(writeTree(resources, files));
    // The resource list is generated from the same map, so a file added there is compiled in
    // without a second edit.
    QByteArray qrc = "<RCC><qresource prefix=\"/\">\n";
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        qrc += "<file>" + it.key().toUtf8() + "</file>\n";
    qrc += "</qresource></RCC>\n";
    QVERIFY(writeFixture(resources + "/payload.qrc", qrc));
    const QString rcc = m_dir.filePath("payload.rcc");
    QVERIFY(runTool("/usr/lib/qt5/bin/rcc", {"-binary", resources + "/payload.qrc", "-o", rcc}));
    // Registration makes the files readable under ":/" for this whole process, which is where the
    // later slots get their metadata from.
    QVERIFY(QResource::registerResource(rcc));

    const QString data = m_dir.filePath("1.0data.7z");
    // These 5000 bytes are no real archive. That is enough, because the data file is only copied
    // and compared, never unpacked here.
    QVERIFY(writeFixture(data, QByteArray(5000, 'd')));
    // The collection's name becomes the package directory and the resource's name the file in it,
    // giving A/1.0data.7z.
    ResourceCollection collection("A");
    collection.appendResource(QSharedPointer<Resource>::create(data, QByteArray("1.0data.7z")));
    ResourceCollectionManager manager;
    manager.insertCollection(collection);
    m_installer = m_dir.filePath("installer");
    QFile installer(m_installer);
    openForWrite(&installer);
    // One hundred filler bytes come first, so the appended content does not begin at the start of
    // the file.
    installer.write(QByteArray(100, 'x'));
    BinaryContent::writeBinaryContent(&installer, {}, manager, InstallerMarker, ExecutableCookie);
}

void tst_CreateLocalRepositoryOperation::createAndUndo()
{
    QTemporaryDir dir;
    // Neither directory of this path exists yet. The operation has to record the topmost one it
    // creates, "target", so that undo can remove the whole branch.
    const QString repository = dir.filePath("target/repository");
    PackageManagerCore core;
    core.setInstaller();
    CreateLocalRepositoryOperation operation(&core);
    operation.setArguments({m_installer, repository});
    QSignalSpy progress(&operation, &CreateLocalRepositoryOperation::progressChanged);

    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    // The stored path gets a trailing slash that the argument did not have.
    QCOMPARE(operation.value("local-repo").toString(), repository + '/');
    QCOMPARE(operation.value("createddir").toString(), dir.filePath("target"));
    QCOMPARE(progress.first().first().toDouble(), 0.0);
    QCOMPARE(progress.last().first().toDouble(), 1.0);

    const QStringList expected {"A", "A/1.0data.7z", "A/1.0meta.7z", "A/pages", "A/pages/page.ui",
                                "B", "B/2.0meta.7z", "Updates.xml"};
    QCOMPARE(tree(repository), expected);
    QCOMPARE(readAll(repository + "/Updates.xml"), Index);
    QCOMPARE(readAll(repository + "/A/1.0data.7z"), QByteArray(5000, 'd'));
    QByteArray listing;
    // The metadata archive is real and is listed with an outside tool. Its entries keep the
    // package directory in front, as in A/package.xml.
    QVERIFY(runTool("bsdtar", {"-tf", repository + "/A/1.0meta.7z"}, &listing));
    QVERIFY2(listing.contains("A/installscript.qs") && listing.contains("A/package.xml"),
             listing.constData());

    // Sorted because the order of writing is not what is checked. The value names files only; the
    // directories A and A/pages are absent from it.
    QStringList written = operation.value("files").toStringList();
    written.sort();
    QCOMPARE(written,
             QStringList({repository + "/A/1.0data.7z", repository + "/A/1.0meta.7z",
                          repository + "/A/pages/page.ui", repository + "/B/2.0meta.7z",
                          repository + "/Updates.xml"}));

    QVERIFY2(operation.undoOperation(), qPrintable(operation.errorString()));
    QVERIFY(!QFileInfo::exists(dir.filePath("target")));
    // A finished undo empties the list, so nothing is left for another run.
    QCOMPARE(operation.value("files").toStringList(), QStringList());
}

void tst_CreateLocalRepositoryOperation::notOffline()
{
    QTemporaryDir dir;
    const QString repository = dir.filePath("repository");
    PackageManagerCore core;
    // The same installer file and resource as in the successful test, but the core is in package
    // manager mode, and that alone makes the operation refuse.
    core.setPackageManager();
    CreateLocalRepositoryOperation operation(&core);
    operation.setArguments({m_installer, repository});
    QSignalSpy progress(&operation, &CreateLocalRepositoryOperation::progressChanged);
    QVERIFY(!operation.performOperation());
    QCOMPARE(operation.error(), int(Operation::OperationError));
    QCOMPARE(operation.errorString(),
             QString("Installer at \"%1\" needs to be an offline one.").arg(m_installer));
    QCOMPARE(operation.value("files").toStringList(), QStringList());
    // Progress reaches 1.0 on failure too, so a listener is not left with an unfinished bar.
    QCOMPARE(progress.last().first().toDouble(), 1.0);
    QVERIFY(!QFileInfo::exists(repository));
}

// A file already gone counts as removed; one that cannot be removed stops undo and stays listed with
// the rest for the next try.
void tst_CreateLocalRepositoryOperation::undoKeepsWhatIsLeft()
{
    QTemporaryDir dir;
    const QString repository = dir.filePath("repository");
    PackageManagerCore core;
    core.setInstaller();
    CreateLocalRepositoryOperation operation(&core);
    operation.setArguments({m_installer, repository});
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));

    const QStringList written = operation.value("files").toStringList();
    QVERIFY(QFile::remove(written.first()));
    const QString stuck = written.at(1);
    // The immutable flag stops even root from removing the file, which plain permissions would not
    // do. Setting it needs rights and a file system that supports it, hence the skip.
    if (!runTool("chattr", {"+i", stuck}))
        QSKIP("chattr +i is not available here");
    const bool undone = operation.undoOperation();
    // Cleared before any check can leave the function; otherwise the temporary directory could not
    // be deleted.
    runTool("chattr", {"-i", stuck});
    QVERIFY(!undone);
    QCOMPARE(operation.error(), int(Operation::InvalidArguments));
    QCOMPARE(operation.errorString(), QString("Cannot remove file \"%1\".").arg(stuck));
    // The first entry was already missing and is dropped from the list. The stuck file and
    // everything after it remain, in their old order.
    QCOMPARE(operation.value("files").toStringList(), written.mid(1));

    // With the flag gone the same operation object finishes from its shortened list, and the
    // repository directory goes too.
    QVERIFY2(operation.undoOperation(), qPrintable(operation.errorString()));
    QVERIFY(!QFileInfo::exists(repository));
}

QTEST_GUILESS_MAIN(tst_CreateLocalRepositoryOperation)

#include "tst_createlocalrepositoryoperation.moc"
