#include "../repositories/metadatafixtures.h"
#include "introductionpage.h"
#include "repository.h"
#include "wizardfixture.h"

#include <QLabel>
#include <QRadioButton>
#include <QtTest>

using namespace Ombrix;
using namespace WizardFixture;

namespace {

// A wizard whose introduction page is the real one, over a core whose only repository is served from
// a local directory ("valid": an index with one package, "broken": a directory without an index,
// "none": no repository).
struct IntroductionFixture
{
    // installed: names of packages in the record of installed components.
    IntroductionFixture(const QString &mode, const QString &repository, const QStringList &installed = {})
        : fixture(mode)
    {
        if (!installed.isEmpty()) {
            QByteArray record = "<Packages><ApplicationName>Fixture</ApplicationName>"
                                "<ApplicationVersion>1.0.0</ApplicationVersion>";
            for (const QString &name : installed) {
                record += "<Package><Name>" + name.toUtf8() + "</Name><Title>" + name.toUtf8()
                    + "</Title><Version>1.0</Version><LastUpdateDate>2024-03-01</LastUpdateDate></Package>";
            }
            const QString file
                = fixture.writeFile(QStringLiteral("target/components.xml"), record + "</Packages>");
            fixture.core.setValue(QStringLiteral("TargetDir"), QFileInfo(file).absolutePath());
            PackageManagerCorePrivate::get(&fixture.core)->m_localPackageHub->setFileName(file);
        }
        const QString dir = fixture.dir.filePath(QStringLiteral("repository"));
        QDir().mkpath(dir);
        if (repository == QLatin1String("valid")) {
            QVERIFY(Fixtures::writeFile(dir + QLatin1String("/Updates.xml"),
                                        Fixtures::updatesXml("<PackageUpdate><Name>Remote</Name><Version>1.0"
                                                             "</Version><ReleaseDate>2024-01-01</ReleaseDate>"
                                                             "</PackageUpdate>")));
        }
        if (repository != QLatin1String("none"))
            fixture.core.settings().setDefaultRepositories({Repository(QUrl::fromLocalFile(dir), true)});
        wizard = fixture.createWizard();
        page = wizard->replacePage<IntroductionPage>(PackageManagerCore::Introduction);
        wizard->restart();
    }

    QString errorText() const { return page->findChild<QLabel *>(QStringLiteral("ErrorLabel"))->text(); }

    Fixture fixture;
    TestWizard *wizard = nullptr;
    IntroductionPage *page = nullptr;
};

} // namespace

class tst_IntroductionPage : public QObject
{
    Q_OBJECT

private slots:
    void validatePage_data();
    void validatePage();
    void fetchOncePerPass();
    void quitButtonText();
    void maintenanceModeChoice_data();
    void maintenanceModeChoice();
};

void tst_IntroductionPage::validatePage_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("repository");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("next");

    const QStringList installed = {"Local"};
    const int ready = PackageManagerCore::ReadyForInstallation;
    const int target = PackageManagerCore::TargetDirectory;
    QTest::newRow("uninstaller") << "uninstaller"
                                 << "none" << QStringList() << true << "" << ready;
    QTest::newRow("installer, no repository")
        << "installer"
        << "none" << QStringList() << false
        << "<font color=\"red\">At least one valid and enabled repository required for this action to "
           "succeed.</font>"
        << target;
    QTest::newRow("installer") << "installer"
                               << "valid" << QStringList() << true << "" << target;
    QTest::newRow("installer, fetch fails") << "installer"
                                            << "broken" << QStringList() << false << "*" << target;
    QTest::newRow("package manager, remote fails")
        << "packagemanager"
        << "broken" << installed << true << "* Only local package management available.</font>" << target;
    QTest::newRow("updater, no updates")
        << "updater"
        << "valid" << installed << false << "<b>No updates available.</b>" << target;
}

void tst_IntroductionPage::validatePage()
{
    QFETCH(QString, mode);
    QFETCH(QString, repository);
    QFETCH(QStringList, installed);
    QFETCH(bool, complete);
    QFETCH(QString, error);
    QFETCH(int, next);

    IntroductionFixture intro(mode, repository, installed);
    QSignalSpy fetched(&intro.fixture.core, &PackageManagerCore::metaJobInfoMessage);
    QCOMPARE(intro.page->validatePage(), complete);
    QCOMPARE(intro.page->isComplete(), complete);
    QCOMPARE(intro.wizard->button(QWizard::NextButton)->isEnabled(), complete);
    if (error == QLatin1String("*"))
        QVERIFY2(!intro.errorText().isEmpty(), "the fetch error is shown");
    else if (error.startsWith(QLatin1Char('*')))
        QVERIFY2(intro.errorText().endsWith(error.mid(1)), qPrintable(intro.errorText()));
    else
        QCOMPARE(intro.errorText(), error);
    if (mode == QLatin1String("uninstaller"))
        QVERIFY(fetched.isEmpty());
    QCOMPARE(intro.page->nextId(), next);
}

void tst_IntroductionPage::fetchOncePerPass()
{
    IntroductionFixture intro(QStringLiteral("installer"), QStringLiteral("valid"));
    QSignalSpy reset(&intro.fixture.core, &PackageManagerCore::startAllComponentsReset);
    QVERIFY(intro.page->validatePage());
    const int fetches = reset.count();
    QVERIFY(fetches > 0);
    QVERIFY(intro.page->validatePage());
    QCOMPARE(reset.count(), fetches);

    emit intro.fixture.core.coreNetworkSettingsChanged();
    QVERIFY(intro.page->validatePage());
    QVERIFY(reset.count() > fetches);
}

void tst_IntroductionPage::quitButtonText()
{
    IntroductionFixture intro(QStringLiteral("installer"), QStringLiteral("valid"));
    QCOMPARE(intro.wizard->button(QWizard::CancelButton)->text(), QStringLiteral("&Quit"));
    QVERIFY(intro.page->settingsButtonRequested());
    intro.wizard->next();
    QCOMPARE(intro.wizard->currentId(), int(PackageManagerCore::TargetDirectory));
    QCOMPARE(intro.wizard->button(QWizard::CancelButton)->text(),
             intro.wizard->defaultButtonText(QWizard::CancelButton));
}

void tst_IntroductionPage::maintenanceModeChoice_data()
{
    QTest::addColumn<QString>("repository");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("maintainerToolsEnabled");
    QTest::newRow("valid repository") << "valid"
                                      << "PackageManagerRadioButton" << true;
    QTest::newRow("no repository") << "none"
                                   << "UninstallerRadioButton" << false;
}

void tst_IntroductionPage::maintenanceModeChoice()
{
    QFETCH(QString, repository);
    QFETCH(QString, checked);
    QFETCH(bool, maintainerToolsEnabled);
    IntroductionFixture intro(QStringLiteral("uninstaller"), repository);
    auto *radio = intro.page->findChild<QRadioButton *>(checked);
    QVERIFY(radio->isChecked());
    QCOMPARE(intro.fixture.core.isPackageManager(), maintainerToolsEnabled);
    QCOMPARE(intro.fixture.core.isUninstaller(), !maintainerToolsEnabled);
    QCOMPARE(intro.page->findChild<QRadioButton *>(QStringLiteral("UpdaterRadioButton"))->isEnabled(),
             maintainerToolsEnabled);
    QCOMPARE(intro.page->findChild<QRadioButton *>(QStringLiteral("PackageManagerRadioButton"))->isEnabled(),
             maintainerToolsEnabled);
    QVERIFY(intro.page->findChild<QRadioButton *>(QStringLiteral("UninstallerRadioButton"))->isEnabled());
}

QTEST_MAIN(tst_IntroductionPage)

#include "tst_introductionpage.moc"
