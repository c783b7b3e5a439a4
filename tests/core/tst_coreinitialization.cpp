/*
 * Builds a core in-process under chosen rights and checks which values its variables hold once it
 * is constructed. Both tests go through makeCore, which installs a rights provider for the whole
 * process before it creates the core. targetDir runs a data table with the installer marker, while
 * the other test first writes a settings file and then starts the core as a maintenance tool.
 */
#include "adminrightsprovider.h"
#include "binarycontent.h"
#include "packagemanagercore.h"
#include "packagemanagercore_p.h"

#include <QtTest>

using namespace Ombrix;

// Initialisation of the engine with a configuration that names an administrator target directory.
class tst_CoreInitialization : public QObject
{
    Q_OBJECT

private slots:
    void targetDir_data();
    void targetDir();
    void userVariablesWinOverStoredOnes();
};

namespace {

std::unique_ptr<PackageManagerCore> makeCore(qint64 marker, bool admin, const QHash<QString, QString> &params)
{
    auto rights = std::make_unique<InProcessAdminRights>();
    rights->setHasAdminRights(admin);
    // The provider must be in place first, or the core would be constructed under the rights left
    // by an earlier row.
    AdminRightsProvider::setInstance(std::move(rights));
    return std::make_unique<PackageManagerCore>(marker, QList<OperationBlob>(), QString(), "socket", "key",
                                                Protocol::Mode::Production, params);
}

} // namespace

void tst_CoreInitialization::targetDir_data()
{
    QTest::addColumn<bool>("admin");
    QTest::addColumn<QString>("userTargetDir");
    QTest::addColumn<QString>("expected"); // %1: the home directory

    QTest::newRow("administrator") << true << QString() << "/opt/App";
    QTest::newRow("administrator overrides the user's choice") << true << "/srv/mine"
                                                               << "/opt/App";
    QTest::newRow("user") << false << QString() << "%1/Plain";
    QTest::newRow("user's choice") << false << "/srv/mine"
                                   << "/srv/mine";
}

void tst_CoreInitialization::targetDir()
{
    QFETCH(bool, admin);
    QFETCH(QString, userTargetDir);
    QFETCH(QString, expected);

    QHash<QString, QString> params;
    // Without a choice the key stays out of the map, so the core gets no user variable instead of
    // an empty one.
    if (!userTargetDir.isEmpty())
        params.insert("TargetDir", userTargetDir);
    auto core = makeCore(InstallerMarker, admin, params);
    // Only the "user" row holds %1; for the other rows arg returns the text unchanged and Qt
    // merely logs a warning.
    QCOMPARE(core->value("TargetDir"), expected.arg(QDir::homePath()));
}

void tst_CoreInitialization::userVariablesWinOverStoredOnes()
{
    // A maintenance tool reads its settings file beside its executable.
    const QString iniPath = QCoreApplication::applicationDirPath() + "/maintenancetool.ini";
    // Runs after the core is destroyed, since it is declared earlier, and also when a failed check
    // returns early.
    const auto removeIni = qScopeGuard([&iniPath] { QFile::remove(iniPath); });
    {
        // The inner block ends this object's life, which writes the file to disk before the core
        // below is built.
        QSettings ini(iniPath, QSettings::IniFormat);
        ini.setValue("Variables",
                     QVariantMap {{"TargetDir", "/stored/target"},
                                  {"Custom", "stored"},
                                  {"OnlyStored", "@RELOCATABLE_PATH@/bin"}});
    }

    auto core = makeCore(PackageManagerMarker, false, {{"Custom", "user"}});
    QCOMPARE(core->value("Custom"), QString("user"));
    QCOMPARE(core->value("TargetDir"), QCoreApplication::applicationDirPath());
    QCOMPARE(core->value("OnlyStored"), QCoreApplication::applicationDirPath() + "/bin");
}

QTEST_GUILESS_MAIN(tst_CoreInitialization)
#include "tst_coreinitialization.moc"
