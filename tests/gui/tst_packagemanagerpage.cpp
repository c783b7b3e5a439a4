/*
 * Checks what a single page contributes to the wizard: where it leads next, its titles and images,
 * its completeness, its place in the page list, validation by script and the lookup of widgets.
 * Tests that need navigation, focus or the page list take a page inside a full wizard. The others
 * put a PlaceholderPage on the stack over the fixture's core, with no wizard around it. In both
 * cases the Fixture comes first, because the page works with the core it holds.
 */
#include "component.h"
#include "wizardfixture.h"

#include <QListWidget>
#include <QVBoxLayout>
#include <QtTest>

using namespace Ombrix;
using namespace WizardFixture;

class tst_PackageManagerPage : public QObject
{
    Q_OBJECT

private slots:
    void licensePageSkip_data();
    void licensePageSkip();
    void coloredTitles_data();
    void coloredTitles();
    void setComplete();
    void images_data();
    void images();
    void showOnPageList();
    void validatorComponent();
    void insertAndFindWidget();
};

void tst_PackageManagerPage::licensePageSkip_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("components");
    QTest::addColumn<QStringList>("licensed");
    // This column decides whether the wizard gets a page after the license page at all, which is
    // the case where skipping has no target.
    QTest::addColumn<bool>("readyPage"); // false: the license page is the last one
    QTest::addColumn<int>("next");

    const int license = PackageManagerCore::LicenseCheck;
    const int ready = PackageManagerCore::ReadyForInstallation;
    // One licensed component among those to be installed is enough to bring up the license page.
    QTest::newRow("installer, license to accept")
        << "installer" << QStringList {"A[Checked=true]", "B[Checked=true]"} << QStringList {"B"} << true
        << license;
    QTest::newRow("installer, no license")
        << "installer" << QStringList {"A[Checked=true]"} << QStringList() << true << ready;
    // B has a license but is not checked, so it will not be installed and its terms need no
    // acceptance.
    QTest::newRow("installer, licensed component not chosen")
        << "installer" << QStringList {"A[Checked=true]", "B"} << QStringList {"B"} << true << ready;
    // With no page after the license page, skipping it leads to -1, the id QWizard uses for "no
    // next page".
    QTest::newRow("installer, license page last")
        << "installer" << QStringList {"A[Checked=true]"} << QStringList() << false << -1;
    // A is already installed, so its license does not count again; B is new but has none. In the
    // next row B is licensed as well, and the page is shown.
    QTest::newRow("package manager, only installed components licensed")
        << "packagemanager"
        << QStringList {"A[CurrentState=Installed;InstalledVersion=1.0;Checked=true]", "B[Checked=true]"}
        << QStringList {"A"} << true << ready;
    QTest::newRow("package manager, new licensed component")
        << "packagemanager"
        << QStringList {"A[CurrentState=Installed;InstalledVersion=1.0;Checked=true]", "B[Checked=true]"}
        << QStringList {"A", "B"} << true << license;
    QTest::newRow("uninstaller") << "uninstaller" << QStringList {"A[Checked=true]"} << QStringList {"A"}
                                 << true << ready;
}

void tst_PackageManagerPage::licensePageSkip()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, components);
    QFETCH(QStringList, licensed);
    QFETCH(bool, readyPage);
    QFETCH(int, next);

    Fixture fixture(mode);
    fixture.components.addAll(components);
    const QString licenseDir = fixture.dir.path() + QLatin1Char('/');
    QVERIFY(!fixture.writeFile(QStringLiteral("license.txt"), "Terms").isEmpty());
    for (const QString &name : qAsConst(licensed)) {
        // The map leads from the license name to its properties. Just the file is given, as the
        // order of licenses plays no part in this test.
        fixture.components.component(name)->loadLicenses(
            licenseDir, {{QStringLiteral("License"), QVariantMap {{QStringLiteral("file"), "license.txt"}}}});
    }
    QList<int> pages = {PackageManagerCore::Introduction, PackageManagerCore::ComponentSelection,
                        PackageManagerCore::LicenseCheck};
    if (readyPage)
        pages.append(PackageManagerCore::ReadyForInstallation);
    TestWizard *wizard = fixture.createWizard(pages);
    // The page before the license page has to be current, because its nextId() is what decides
    // about the skip.
    QVERIFY(wizard->goTo(PackageManagerCore::ComponentSelection));

    // The spy starts after the navigation, so that calculations made on the way here are not
    // counted as caused by nextId().
    QSignalSpy calculated(&fixture.core, &PackageManagerCore::aboutCalculateComponentsToInstall);
    QCOMPARE(wizard->currentPage()->nextId(), next);
    // An uninstaller skips the page without calculating anything.
    QCOMPARE(calculated.isEmpty(), mode == QLatin1String("uninstaller"));
}

void tst_PackageManagerPage::coloredTitles_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("title");
    QTest::newRow("configured colour") << QByteArray("<TitleColor>#ff0000</TitleColor>")
                                       << "<center><font color=\"#ff0000\">Hello</font></center>";
    QTest::newRow("no colour") << QByteArray() << "<center><font color=\"\">Hello</font></center>";
}

void tst_PackageManagerPage::coloredTitles()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, title);
    Fixture fixture(QStringLiteral("installer"), config);
    PlaceholderPage page(&fixture.core, PackageManagerCore::Introduction);
    // Both setters get the same text and must wrap it in the same markup. Without a configured
    // colour the attribute stays, but empty.
    page.setColoredTitle(QStringLiteral("Hello"));
    page.setColoredSubTitle(QStringLiteral("Hello"));
    QCOMPARE(page.title(), title);
    QCOMPARE(page.subTitle(), title);
}

void tst_PackageManagerPage::setComplete()
{
    Fixture fixture;
    TestWizard *wizard = fixture.createWizard();
    wizard->show();
    QVERIFY(wizard->goTo(PackageManagerCore::TargetDirectory));
    PackageManagerPage *page = wizard->placeholder(PackageManagerCore::TargetDirectory);
    QAbstractButton *next = wizard->button(QWizard::NextButton);
    QSignalSpy changed(page, &QWizardPage::completeChanged);

    // The focus is moved away first; otherwise Next might have held it already and the check below
    // would prove nothing.
    wizard->button(QWizard::CancelButton)->setFocus();
    page->setComplete(true); // no change, still announced and focused
    QCOMPARE(changed.count(), 1);
    // focusWidget() names the child that last received the focus within this window, so the check
    // does not depend on the window being active on the desktop.
    QCOMPARE(wizard->focusWidget(), next);

    page->setComplete(false);
    QCOMPARE(changed.count(), 2);
    QVERIFY(!page->isComplete());
    QVERIFY(!next->isEnabled());
    page->setComplete(true);
    QVERIFY(next->isEnabled());
}

void tst_PackageManagerPage::images_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<bool>("watermark");
    QTest::addColumn<int>("bannerWidth"); // 0: the page's width
    // The watermark is left out while the page list is shown, as both would use the left side of
    // the wizard. The last row turns the list off and gets the watermark.
    QTest::newRow("page list, no width") << QByteArray() << false << 0;
    QTest::newRow("configured width")
        << QByteArray("<WizardDefaultWidth>300</WizardDefaultWidth>") << false << 300;
    QTest::newRow("no page list") << QByteArray("<WizardShowPageList>false</WizardShowPageList>") << true
                                  << 0;
}

void tst_PackageManagerPage::images()
{
    QFETCH(QByteArray, config);
    QFETCH(bool, watermark);
    QFETCH(int, bannerWidth);
    Fixture fixture(QStringLiteral("installer"), config);
    // The picture is five times as wide as it is high. The banner check below relies on that
    // ratio.
    QImage image(100, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString path = fixture.dir.filePath(QStringLiteral("image.png"));
    QVERIFY(image.save(path));
    // All three keys point to the same picture and are set before the page is made, since its
    // pixmaps are read right after construction.
    for (const char *key : {"Watermark", "Banner", "Logo"})
        fixture.core.setValue(QLatin1String(key), path);

    PlaceholderPage page(&fixture.core, PackageManagerCore::Introduction);
    QCOMPARE(!page.pixmap(QWizard::WatermarkPixmap).isNull(), watermark);
    QCOMPARE(page.pixmap(QWizard::LogoPixmap).width(), 100);
    // The banner is scaled to the configured width, or to the page's own if none is given, and
    // keeps its proportions: a width of 300 gives a height of 300 / 5 = 60. The logo keeps its 100
    // pixels.
    QCOMPARE(page.pixmap(QWizard::BannerPixmap).width(), bannerWidth ? bannerWidth : page.width());
    QCOMPARE(page.pixmap(QWizard::BannerPixmap).height(), page.pixmap(QWizard::BannerPixmap).width() / 5);

    // A path to a file that does not exist gives a null pixmap, not an error.
    fixture.core.setValue(QStringLiteral("Banner"), fixture.dir.filePath(QStringLiteral("missing.png")));
    QVERIFY(page.wizardPixmap(QStringLiteral("Banner")).isNull());
}

void tst_PackageManagerPage::showOnPageList()
{
    Fixture fixture;
    TestWizard *wizard = fixture.createWizard();
    PackageManagerPage *page = wizard->placeholder(PackageManagerCore::TargetDirectory);
    QSignalSpy changed(page, &PackageManagerPage::showOnPageListChanged);
    wizard->updatePageListWidget();
    QCOMPARE(wizard->pageListWidget()->count(), 7);

    // Pages are on the list from the start, so setting true again is no change and must not be
    // announced.
    page->setShowOnPageList(true);
    QCOMPARE(changed.count(), 0);
    page->setShowOnPageList(false);
    QCOMPARE(changed.count(), 1);
    // The list has gone from 7 entries to 6 without another updatePageListWidget() call, so the
    // change itself must refresh it.
    QCOMPARE(wizard->pageListWidget()->count(), 6);
}

void tst_PackageManagerPage::validatorComponent()
{
    Fixture fixture;
    Component *component = fixture.components.add(QStringLiteral("A"));
    // The script has one validator that depends on a core value, so that the test can switch its
    // answer, and one that throws.
    const QString script = fixture.writeFile(
        QStringLiteral("A/installscript.qs"),
        "function Component() {}\n"
        "Component.prototype.accept = function() { return installer.value(\"Accept\") == \"yes\"; }\n"
        "Component.prototype.broken = function() { throw new Error(\"validator broke\"); }\n");
    component->evaluateComponentScript(script);
    PlaceholderPage page(&fixture.core, PackageManagerCore::TargetDirectory);
    // With no component assigned there is nobody to ask, and the page counts as valid.
    QVERIFY(page.validatePage());

    page.setValidatePageComponent(component);
    component->setValidatorCallbackName(QStringLiteral("accept"));
    // The value "Accept" is not set yet, so the comparison with "yes" in the script is false and
    // the page is refused.
    QVERIFY(!page.validatePage());
    fixture.core.setValue(QStringLiteral("Accept"), QStringLiteral("yes"));
    QVERIFY(page.validatePage());

    // A throwing validator keeps the page and is reported, never thrown through the wizard.
    component->setValidatorCallbackName(QStringLiteral("broken"));
    // A pattern is used because the logged message may hold more than the error text. The test
    // fails if the message does not appear.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("validator broke")));
    QVERIFY(!page.validatePage());
}

void tst_PackageManagerPage::insertAndFindWidget()
{
    Fixture fixture;
    PlaceholderPage page(&fixture.core, PackageManagerCore::TargetDirectory);
    // The widgets sit one level below the page, in a child with its own layout, so the lookup has
    // to go deeper than the page's direct children.
    auto *box = new QWidget(&page);
    auto *layout = new QVBoxLayout(box);
    auto *first = new QWidget(box);
    first->setObjectName(QStringLiteral("First"));
    auto *second = new QWidget(box);
    layout->addWidget(first);
    layout->addWidget(second);
    QCOMPARE(page.findWidget(QStringLiteral("First")), first);
    QCOMPARE(page.findWidget(QStringLiteral("None")), nullptr);

    auto *inserted = new QWidget;
    // The offset counts from the named widget: First is at index 0, so 0 + 1 puts the new widget
    // at 1 and moves the second one to 2. The layout gives it a parent, which then deletes it.
    page.insertWidget(inserted, QStringLiteral("First"), 1);
    QCOMPARE(layout->indexOf(inserted), 1);
    QCOMPARE(layout->indexOf(second), 2);

    QWidget orphan;
    // If the name is not found, the widget is left alone without a parent, so it still belongs to
    // the caller.
    page.insertWidget(&orphan, QStringLiteral("None"));
    QCOMPARE(orphan.parentWidget(), nullptr);
}

QTEST_MAIN(tst_PackageManagerPage)

#include "tst_packagemanagerpage.moc"
