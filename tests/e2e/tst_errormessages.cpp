#include "exampleproduct.h"
#include "httpserver.h"
#include "testhelpers.h"

#include <QtTest>

#include <sys/mount.h>
#include <unistd.h>

// What the installer and the maintenance tool print when something fails, as a user reads it on a
// terminal: each failure once, labelled as an error, saying what failed and where, and the source
// file of the message only with --verbose.
class tst_ErrorMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void failure_data();
    void failure();
    void cleanup();

private:
    // An installer of one or two small components built from packages made here; its path.
    QString buildInstaller(const QString &name, const QByteArray &dependency, const QByteArray &script);
    QString prepare(const QString &kind, QStringList *arguments);

    ExampleProduct m_product;
    std::unique_ptr<HttpServer> m_server;
    QString m_tool;
    QString m_mounted; // a file system this test mounted, unmounted after each row
};

namespace {

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
        && file.write(data) == data.size();
}

// Only "a.part" is installed by default, so that a circle is met from it.
void addPackage(const QString &packages, const QString &name, const QByteArray &extra)
{
    const QString directory = packages + QLatin1Char('/') + name;
    const QByteArray isDefault = name == QLatin1String("a.part") ? "true" : "false";
    QVERIFY(writeFile(directory + QLatin1String("/meta/package.xml"),
                      "<Package><DisplayName>" + name.toUtf8()
                          + "</DisplayName><Description>d</Description><Version>1.0</Version>"
                            "<ReleaseDate>2026-01-01</ReleaseDate><Default>"
                          + isDefault + "</Default>" + extra + "</Package>\n"));
    QVERIFY(writeFile(directory + QLatin1String("/data/") + name + QLatin1String(".txt"), name.toUtf8()));
}

// Builds a copy of the repository with the documentation's data archive changed by change.
bool copyRepository(const QString &from, const QString &to, const std::function<void(QByteArray *)> &change,
                    bool newChecksum)
{
    if (!ExampleProduct::copyTree(from, to))
        return false;
    const QString archive = to + QLatin1String("/com.example.doc/1.0doc.7z");
    QFile file(archive);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    change(&bytes);
    if (!file.resize(0) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    if (bytes.isEmpty())
        return QFile::remove(archive);
    return !newChecksum || ExampleProduct::rewriteChecksum(archive);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Flips 8 bytes of a 7z archive's first packed stream, the members' data, which follows the 32 bytes
// of the start header; the headers stay whole, so the damage shows when the data is decompressed.
void flipPackedData(QByteArray *bytes)
{
    for (int i = 40; i < 48 && i < bytes->size(); ++i)
        (*bytes)[i] = char(bytes->at(i) ^ 0x5a);
}

int occurrences(const QString &text, const QString &part)
{
    return text.count(part);
}

} // namespace

void tst_ErrorMessages::initTestCase()
{
    // Most runs here are root's, whose installations write into the system's data directory.
    const QString isolated = privateSystemDataDirectory();
    QVERIFY2(isolated.isEmpty(), qPrintable(isolated));
    QVERIFY(m_product.prepare());
    // The children's only warning would otherwise be the missing runtime directory.
    const QString runtime = m_product.path(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    const QString examples = QStringLiteral(OMBRIX_EXAMPLES_DIR);
    const QString built = m_product.buildInstaller(examples, QStringLiteral(OMBRIX_BASE_BINARY));
    QVERIFY2(built.isEmpty(), qPrintable(built));
    const ExampleProduct::Result installed = m_product.run(
        m_product.path(QStringLiteral("ExampleNotesInstaller")),
        {QStringLiteral("install"), QStringLiteral("--root"), m_product.path(QStringLiteral("product")),
         QStringLiteral("--accept-licenses"), QStringLiteral("--confirm-command")},
        {}, false);
    QVERIFY2(installed.exitCode == 0, qPrintable(installed.output));
    m_tool = m_product.path(QStringLiteral("product/ExampleNotesMaintenance"));

    const ExampleProduct::Result repository
        = m_product.build({QStringLiteral("repository"), m_product.path(QStringLiteral("repositories/good")),
                           examples + QLatin1String("/product/packages")});
    QVERIFY2(repository.exitCode == 0, qPrintable(repository.output));
    const QString good = m_product.path(QStringLiteral("repositories/good"));
    const QString root = m_product.path(QStringLiteral("repositories"));
    QVERIFY(copyRepository(
        good, root + QLatin1String("/missing"), [](QByteArray *bytes) { bytes->clear(); }, false));
    QVERIFY(copyRepository(
        good, root + QLatin1String("/mismatch"),
        [](QByteArray *bytes) { (*bytes)[bytes->size() / 2] = char(bytes->at(bytes->size() / 2) ^ 0x5a); },
        false));
    // Cut short or damaged with a checksum that fits: the download passes, the archive cannot be read.
    QVERIFY(copyRepository(
        good, root + QLatin1String("/truncated"), [](QByteArray *bytes) { bytes->chop(20); }, true));
    QVERIFY(copyRepository(good, root + QLatin1String("/damaged"), flipPackedData, true));
    m_server = std::make_unique<HttpServer>(root);
    QVERIFY(m_server->isRunning());
}

QString tst_ErrorMessages::buildInstaller(const QString &name, const QByteArray &dependency,
                                          const QByteArray &script)
{
    const QString packages = m_product.path(name + QLatin1String("-packages"));
    addPackage(packages, QStringLiteral("a.part"),
               dependency.isEmpty() ? QByteArray() : "<Dependencies>b.part</Dependencies>");
    if (!dependency.isEmpty())
        addPackage(packages, QStringLiteral("b.part"), "<Dependencies>" + dependency + "</Dependencies>");
    if (!script.isEmpty()) {
        writeFile(packages + QLatin1String("/a.part/meta/installscript.qs"), script);
        addPackage(packages, QStringLiteral("a.part"), "<Script>installscript.qs</Script>");
    }
    const QString config = m_product.path(name + QLatin1String("-config.xml"));
    writeFile(config,
              "<Installer><Name>Parts</Name><Version>1.0</Version><TargetDir>@HomeDir@/Parts"
              "</TargetDir><MaintenanceToolName>PartsMaintenance</MaintenanceToolName></Installer>\n");
    const QString installer = m_product.path(name);
    const ExampleProduct::Result result = m_product.build(
        {QStringLiteral("installer"), config, packages, QStringLiteral(OMBRIX_BASE_BINARY), installer});
    return result.exitCode == 0 ? installer : QString();
}

// Makes what the case needs; the program to run, with its arguments in arguments.
QString tst_ErrorMessages::prepare(const QString &kind, QStringList *arguments)
{
    const QStringList installInto = {
        QStringLiteral("install"), QStringLiteral("--root"), m_product.path(kind + QLatin1String("-target")),
        QStringLiteral("--accept-licenses"), QStringLiteral("--confirm-command")};
    if (kind == QLatin1String("circular")) {
        *arguments = installInto;
        return buildInstaller(kind, "a.part", QByteArray());
    }
    if (kind == QLatin1String("script")) {
        *arguments = installInto;
        return buildInstaller(kind, QByteArray(),
                              "function Component() { }\n"
                              "Component.prototype.createOperations = function() {\n"
                              "    component.createOperations();\n"
                              "    missingFunction();\n"
                              "};\n");
    }
    if (kind == QLatin1String("damaged installer")) {
        const QString copy = m_product.path(QStringLiteral("DamagedInstaller"));
        QFile::remove(copy);
        QFile file(copy);
        if (!QFile::copy(m_product.path(QStringLiteral("ExampleNotesInstaller")), copy)
            || !file.open(QIODevice::ReadWrite) || !file.seek(file.size() - 64)
            || file.write(QByteArray(64, '\0')) != 64) {
            return QString();
        }
        *arguments = installInto;
        return copy;
    }
    if (kind == QLatin1String("damaged payload")) {
        // The application's archive as the repository holds it is the one in the payload, byte for byte.
        const QByteArray archive
            = readFile(m_product.path(QStringLiteral("repositories/good/com.example.app/1.0share.7z")));
        const QString copy = m_product.path(QStringLiteral("DamagedPayloadInstaller"));
        QByteArray installer = readFile(m_product.path(QStringLiteral("ExampleNotesInstaller")));
        const int at = installer.indexOf(archive);
        if (archive.isEmpty() || at < 0)
            return QString();
        QByteArray damaged = archive;
        flipPackedData(&damaged);
        installer.replace(at, damaged.size(), damaged);
        QFile::remove(copy);
        if (!writeFile(copy, installer)
            || !QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::ExeOwner))
            return QString();
        *arguments = installInto + QStringList {QStringLiteral("--default-answer")};
        return copy;
    }
    if (kind == QLatin1String("own file system") || kind == QLatin1String("full disk")) {
        // Asked for no confirmation without a terminal, the installer stops after the space check.
        m_mounted = m_product.path(QStringLiteral("volume"));
        if (!QDir().mkpath(m_mounted)
            || ::mount("none", QFile::encodeName(m_mounted).constData(), "tmpfs", 0,
                       kind == QLatin1String("full disk") ? "size=64k" : "size=4m")
                != 0) {
            m_mounted.clear();
            return QString();
        }
        if (kind == QLatin1String("full disk")) {
            // One free block, the space check passed over: the extraction meets the full disk.
            if (!writeFile(m_mounted + QLatin1String("/filler"), QByteArray(60 * 1024, '\0')))
                return QString();
            *arguments = installInto
                + QStringList {QStringLiteral("--default-answer"), QStringLiteral("--no-size-checking")};
            (*arguments)[2] = m_mounted + QLatin1String("/target");
            return m_product.path(QStringLiteral("ExampleNotesInstaller"));
        }
        *arguments = QStringList {QStringLiteral("install"), QStringLiteral("--root"),
                                  m_mounted + QLatin1String("/target"), QStringLiteral("--accept-licenses")};
        return m_product.path(QStringLiteral("ExampleNotesInstaller"));
    }
    if (kind == QLatin1String("no repository")) {
        *arguments = QStringList {QStringLiteral("check-updates"), QStringLiteral("--set-temp-repository"),
                                  m_server->url() + QLatin1String("/none")};
        return m_tool;
    }
    // The maintenance tool adds the documentation from one of the served repositories, the questions
    // answered as they come or with their defaults.
    *arguments = QStringList {QStringLiteral("install"), QStringLiteral("com.example.doc"),
                              QStringLiteral("--set-temp-repository"),
                              m_server->url() + QLatin1Char('/') + kind.section(QLatin1Char(','), 0, 0),
                              QStringLiteral("--confirm-command")};
    if (kind.endsWith(QLatin1String(", default answers")))
        arguments->append(QStringLiteral("--default-answer"));
    return m_tool;
}

void tst_ErrorMessages::failure_data()
{
    QTest::addColumn<QString>("kind"); // what prepare() makes
    QTest::addColumn<bool>("verbose");
    QTest::addColumn<QStringList>("error"); // one of these said exactly once, as an error
    QTest::addColumn<QStringList>("absent"); // none of these is printed
    QTest::addColumn<QStringList>("also"); // each of these is printed too

    // Errors only, no source places, no empty reasons.
    const QStringList plain = {QStringLiteral(".cpp:"), QStringLiteral("Warning: "), QStringLiteral(": : .")};
    // Met from either side, the circle is the same.
    const QString circle
        = QStringLiteral("Critical: Circular dependency between components: %1 -> %2 -> %1.");
    const QStringList circular = {circle.arg(QLatin1String("a.part"), QLatin1String("b.part")),
                                  circle.arg(QLatin1String("b.part"), QLatin1String("a.part"))};
    QTest::newRow("circular dependency") << "circular" << false << circular << plain << QStringList();
    QTest::newRow("source locations with --verbose")
        << "circular" << true << QStringList {circular.at(0) + " (", circular.at(1) + " ("}
        << QStringList {QStringLiteral("Warning: ")} << QStringList();
    QTest::newRow("script error") << "script" << false
                                  << QStringList {"Critical: Error in the script function createOperations "
                                                  "(\":/metadata/a.part/installscript.qs\", "
                                                  "line 4): ReferenceError: missingFunction is not defined"}
                                  << plain + QStringList {QStringLiteral("clearing the cache")}
                                  << QStringList();
    QTest::newRow("archive not found")
        << "missing" << false
        << QStringList {"Critical: Cannot download archive %1/missing/com.example.doc/1.0doc.7z: the server "
                        "answered 404"}
        << plain + QStringList {QStringLiteral("Update aborted!")} << QStringList();
    QTest::newRow("repository not found")
        << "no repository" << false
        << QStringList {"Cannot fetch Updates.xml from repository %1/none: the server answered 404"} << plain
        << QStringList();
    // The same bytes come again on every attempt: the mismatch is said once, as the run's failure.
    const QString mismatch
        = QStringLiteral("Critical: Cannot fetch archives: Hash verification while downloading failed: the "
                         "archive %1/mismatch/com.example.doc/1.0doc.7z does not match its checksum");
    const QStringList saidOnce = plain
        + QStringList {QStringLiteral("temporary"), QStringLiteral("Retry count"),
                       QStringLiteral("Critical: Hash verification")};
    QTest::newRow("checksum mismatch")
        << "mismatch" << false << QStringList {mismatch} << saidOnce << QStringList();
    QTest::newRow("checksum mismatch, default answers")
        << "mismatch, default answers" << false << QStringList {mismatch} << saidOnce << QStringList();
    // An archive that cannot be read is damaged, not a disk that cannot be written, and the message
    // says where the damage lies.
    const QStringList notTheDisk = plain
        + QStringList {QStringLiteral(": ."), QStringLiteral("to disk"),
                       QStringLiteral("installationErrorWithCancel : Installer Error : Error")};
    const QString repositoryDamaged = QStringLiteral("The repository holds a damaged archive.");
    QTest::newRow("damaged archive")
        << "truncated" << false
        << QStringList {"Critical: Error during installation process (com.example.doc):\nError while "
                        "extracting archive \"installer://com.example.doc/1.0doc.7z\": Cannot read entry "
                        "header: the archive ends early"}
        << notTheDisk << QStringList {repositoryDamaged};
    QTest::newRow("damaged archive, checksum fits")
        << "damaged" << false
        << QStringList {"Critical: Error during installation process (com.example.doc):\nError while "
                        "extracting archive \"installer://com.example.doc/1.0doc.7z\": Cannot read entry \""}
        << notTheDisk << QStringList {"\" from the archive: ", repositoryDamaged};
    QTest::newRow("damaged payload archive")
        << "damaged payload" << false
        << QStringList {"Critical: Error during installation process (com.example.app):\nError while "
                        "extracting archive \"installer://com.example.app/1.0share.7z\": Cannot read entry "
                        "\""}
        << notTheDisk
        << QStringList {"\" from the archive: ",
                        "The installer is damaged. Download or build the installer again."};
    // A disk that cannot be written keeps saying so.
    QTest::newRow("full disk") << "full disk" << false << QStringList {"No space left on device"}
                               << plain
            + QStringList {QStringLiteral("damaged"), QStringLiteral("from the archive")}
                               << QStringList();
    // Not a failure of its own: the space check names the volume the target lies on.
    QTest::newRow("target on its own file system")
        << "own file system" << false << QStringList {"Install volume mount point: \"%2\""} << QStringList()
        << QStringList();
    QTest::newRow("damaged installer")
        << "damaged installer" << false
        << QStringList {"DamagedInstaller\" is damaged or incomplete: the installer data at its end is "
                        "missing (No marker "
                        "found, stopped after 1.00 MB.) Download or build the installer again."}
        << plain << QStringList();
}

void tst_ErrorMessages::failure()
{
    QFETCH(QString, kind);
    QFETCH(bool, verbose);
    QFETCH(QStringList, error);
    QFETCH(QStringList, absent);
    QFETCH(QStringList, also);

    if ((kind == QLatin1String("own file system") || kind == QLatin1String("full disk")) && ::geteuid() != 0)
        QSKIP("Mounting a file system needs root.");
    QStringList arguments;
    const QString program = prepare(kind, &arguments);
    QVERIFY2(!program.isEmpty(), qPrintable(kind));
    if (verbose)
        arguments.append(QStringLiteral("--verbose"));
    const ExampleProduct::Result result = m_product.run(program, arguments, {}, false);
    QVERIFY2(result.exitCode > 0, qPrintable(result.output));

    int said = 0;
    for (QString text : qAsConst(error))
        said += occurrences(
            result.output,
            text.replace(QLatin1String("%1"), m_server->url()).replace(QLatin1String("%2"), m_mounted));
    QVERIFY2(said == 1, qPrintable(result.output.right(4000)));
    for (const QString &text : absent)
        QVERIFY2(!result.output.contains(text), qPrintable(text + QLatin1String(" in:\n") + result.output));
    for (const QString &text : also)
        QVERIFY2(result.output.contains(text),
                 qPrintable(text + QLatin1String(" missing in:\n") + result.output));
}

void tst_ErrorMessages::cleanup()
{
    if (!m_mounted.isEmpty())
        QVERIFY(::umount(QFile::encodeName(m_mounted).constData()) == 0);
    m_mounted.clear();
}

QTEST_GUILESS_MAIN(tst_ErrorMessages)

#include "tst_errormessages.moc"
