// The commit journal that a start of the maintenance tool finds beside it: whatever it says, nothing
// changes outside the installation, nor in the working directory, and inside the installation only
// the files a commit of it writes. In the input "@I@" stands for the installation's directory and
// "@O@" for another one beside it, so that absolute lines can name either.
#include "fuzzsupport.h"
#include "maintenancetoolfiles.h"
#include "roadcommit.h"

#include <QDir>

using namespace Ombrix;

namespace {

const QStringList FixtureFiles = {QStringLiteral("Tool"),
                                  QStringLiteral("Tool.new"),
                                  QStringLiteral("Tool.dat"),
                                  QStringLiteral("components.xml"),
                                  QStringLiteral("components.xml.new"),
                                  QStringLiteral("c2"),
                                  QStringLiteral("s1"),
                                  QStringLiteral("s1.new")};

void writeFixture(const QString &directory)
{
    for (const QString &name : FixtureFiles)
        FuzzSupport::writeFile(directory + QLatin1Char('/') + name, name.toUtf8());
}

// A fault must not reach beyond the scratch directory: an input with a line that leads out of it is
// passed over.
bool staysInScratch(const QByteArray &journal, const QString &workingDirectory)
{
    const QString scratch = FuzzSupport::scratchDirectory() + QLatin1Char('/');
    const QList<QByteArray> lines = journal.split('\n');
    for (QByteArray line : lines) {
        if (line.startsWith('-'))
            line.remove(0, 1);
        if (line.isEmpty())
            continue;
        const QString path
            = QDir::cleanPath(QDir(workingDirectory).absoluteFilePath(QFile::decodeName(line)));
        if (!path.startsWith(scratch))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString base = FuzzSupport::freshDirectory(QStringLiteral("run"));
    const QString installation = base + QLatin1String("/installation");
    const QString outside = base + QLatin1String("/outside");
    const QString work = base + QLatin1String("/work");
    for (const QString &directory : {installation, outside, work})
        writeFixture(directory);

    QByteArray journal(reinterpret_cast<const char *>(data), int(size));
    journal.replace("@I@", QFile::encodeName(installation)).replace("@O@", QFile::encodeName(outside));
    if (!staysInScratch(journal, work))
        return 0;
    const QString tool = installation + QLatin1String("/Tool");
    FuzzSupport::writeFile(MaintenanceToolFiles::commitJournal(tool), journal);

    const QMap<QString, QByteArray> before = FuzzSupport::snapshot(base);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(work);
    RoadCommit::recover(
        tool,
        {tool, installation + QLatin1String("/components.xml"), installation + QLatin1String("/Tool.dat")});
    QDir::setCurrent(previous);

    // Only the tool, its data file, the record and their staged files may have changed.
    QMap<QString, QByteArray> after = FuzzSupport::snapshot(base);
    QMap<QString, QByteArray> expected = before;
    for (const QString &name :
         {QStringLiteral("Tool"), QStringLiteral("Tool.dat"), QStringLiteral("components.xml")}) {
        for (const QString &file : {name, QString(name + QLatin1String(".new"))}) {
            const QString key = QLatin1String("installation/") + file;
            expected.remove(key);
            after.remove(key);
        }
    }
    expected.remove(QLatin1String("installation/Tool.commit"));
    after.remove(QLatin1String("installation/Tool.commit"));
    if (after != expected) {
        QString changed;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            if (after.value(it.key()) != it.value())
                changed += it.key() + QLatin1Char(' ');
        }
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (!expected.contains(it.key()))
                changed += it.key() + QLatin1Char(' ');
        }
        FuzzSupport::fail("the journal changed what is not the installation's commit", changed);
    }
    return 0;
}
