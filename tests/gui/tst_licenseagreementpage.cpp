/*
 * Checks how the license page collects, orders and shows licenses, and how accepting them unlocks
 * the Next button. LicenseFixture turns short text entries into license files and a chain of
 * checked components, then puts a real LicenseAgreementPage into a test wizard. A test builds that
 * fixture, moves the wizard to the page with goTo and reads the page's child widgets by object
 * name. The link test also installs a LinkCatcher as the https handler, so that no browser is
 * started.
 */
#include "component.h"
#include "licenseagreementpage.h"
#include "wizardfixture.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QListWidget>
#include <QTextBrowser>
#include <QtTest>

#include <unistd.h>

using namespace Ombrix;
using namespace WizardFixture;

namespace {

// A wizard whose license page is the real one, over checked components with licenses given as
// "Component|License|priority|text".
struct LicenseFixture
{
    // Entries are grouped by component first, because loadLicenses takes all the licenses of one
    // component in a single map. An entry needs all four fields, and its text must not contain a
    // "|", since anything after a fourth separator is dropped.
    explicit LicenseFixture(const QStringList &licenses)
    {
        QHash<QString, QHash<QString, QVariant>> byComponent;
        for (const QString &entry : licenses) {
            // "A|Ten|10|ten" becomes component A with license Ten, priority "10" (still a string)
            // and the text "ten" in the file A-Ten.txt.
            const QStringList parts = entry.split(QLatin1Char('|'));
            // The component is part of the file name so that two components can carry a license of
            // the same name with different texts, as A-Common.txt and B-Common.txt do.
            const QString file = parts.at(0) + QLatin1Char('-') + parts.at(1) + QLatin1String(".txt");
            fixture.writeFile(file, parts.at(3).toUtf8());
            byComponent[parts.at(0)].insert(
                parts.at(1),
                QVariantMap {{QStringLiteral("file"), file}, {QStringLiteral("priority"), parts.at(2)}});
        }
        // QHash returns its keys in no fixed order, so they are sorted before the dependency chain
        // is built from them.
        QStringList names = byComponent.keys();
        names.sort();
        QString previous;
        // For A and B this adds "A[Checked=true]" and then "B[Checked=true;Dependencies=A]".
        for (const QString &name : qAsConst(names)) {
            // Each component depends on the one before, so they install in name order.
            Component *component = fixture.components.add(
                name + QLatin1String("[Checked=true")
                + (previous.isEmpty() ? QString() : QLatin1String(";Dependencies=") + previous)
                + QLatin1Char(']'));
            component->loadLicenses(fixture.dir.path() + QLatin1Char('/'), byComponent.value(name));
            previous = name;
        }
        // The components are complete before the wizard exists, and the placeholder for the
        // license page is swapped before a test navigates to it.
        wizard = fixture.createWizard();
        page = wizard->replacePage<LicenseAgreementPage>(PackageManagerCore::LicenseCheck);
    }

    QListWidget *list() const { return page->findChild<QListWidget *>(QStringLiteral("LicenseListWidget")); }
    QStringList names() const
    {
        // Rows are read from top to bottom, so comparing the result checks the order as well as
        // the names.
        QStringList result;
        for (int i = 0; i < list()->count(); ++i)
            result.append(list()->item(i)->text());
        return result;
    }
    QCheckBox *accept() const
    {
        return page->findChild<QCheckBox *>(QStringLiteral("AcceptLicenseCheckBox"));
    }
    QString text() const
    {
        return page->findChild<QTextBrowser *>(QStringLiteral("LicenseTextBrowser"))->toPlainText();
    }

    // The fixture owns the wizard, so the two raw pointers below are valid only as long as it
    // lives.
    Fixture fixture;
    TestWizard *wizard = nullptr;
    LicenseAgreementPage *page = nullptr;
};

// Records the links handed to the desktop.
class LinkCatcher : public QObject
{
    Q_OBJECT

public:
    // The handler is global to the process and is called by method name, which is why open has to
    // be a slot taking a QUrl.
    LinkCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    // Without this, a later https link would still be sent to the destroyed object.
    ~LinkCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

// QtTest runs the private slots as tests and calls the slot with the "_data" suffix first to get
// the rows for its partner.
class tst_LicenseAgreementPage : public QObject
{
    Q_OBJECT

private slots:
    void order_data();
    void order();
    void singleAndSeveral_data();
    void singleAndSeveral();
    void acceptance();
    void links();
};

void tst_LicenseAgreementPage::order_data()
{
    QTest::addColumn<QStringList>("licenses");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("firstText");
    // As strings "9" is greater than "10", because the first character decides. With the greater
    // priority first, Nine leads, while a numeric comparison in the same direction would put Ten
    // on top.
    QTest::newRow("priority as text")
        << QStringList {"A|Ten|10|ten", "B|Nine|9|nine"} << QStringList {"Nine", "Ten"} << "nine";
    // All three share priority 1, so the name has to decide. The entries are given out of order,
    // and the text shown first belongs to the first name, Alpha.
    QTest::newRow("names without regard to case")
        << QStringList {"A|bravo|1|b", "A|Alpha|1|a", "A|charlie|1|c"}
        << QStringList {"Alpha", "bravo", "charlie"} << "a";
    // B depends on A and so comes later in the install order. The shared name yields one row, and
    // it carries B's text.
    QTest::newRow("later component wins")
        << QStringList {"A|Common|1|from A", "B|Common|1|from B"} << QStringList {"Common"} << "from B";
}

void tst_LicenseAgreementPage::order()
{
    QFETCH(QStringList, licenses);
    QFETCH(QStringList, names);
    QFETCH(QString, firstText);
    LicenseFixture license(licenses);
    QVERIFY(license.wizard->goTo(PackageManagerCore::LicenseCheck));
    QCOMPARE(license.names(), names);
    QCOMPARE(license.text(), firstText);
    QVERIFY(license.fixture.core.sortedLicenses().isEmpty()); // collected and emptied again
}

void tst_LicenseAgreementPage::singleAndSeveral_data()
{
    QTest::addColumn<QStringList>("licenses");
    QTest::addColumn<bool>("listShown");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("subTitle");
    QTest::newRow("one")
        << QStringList {"A|Only|1|only text"} << false << "I accept the license."
        << "Please read the following license agreement. You must accept the terms contained "
           "in this agreement before continuing with the installation.";
    QTest::newRow("two")
        << QStringList {"A|One|1|1", "A|Two|1|2"} << true << "I accept the licenses."
        << "Please read the following license agreements. You must accept the terms contained "
           "in these agreements before continuing with the installation.";
}

void tst_LicenseAgreementPage::singleAndSeveral()
{
    QFETCH(QStringList, licenses);
    QFETCH(bool, listShown);
    QFETCH(QString, label);
    QFETCH(QString, subTitle);
    LicenseFixture license(licenses);
    // isVisible() is true only if the parents are shown too. Without this call the list would
    // count as hidden in both rows.
    license.wizard->show();
    QVERIFY(license.wizard->goTo(PackageManagerCore::LicenseCheck));
    QCOMPARE(license.list()->isVisible(), listShown);
    QCOMPARE(license.page->findChild<QLabel *>(QStringLiteral("AcceptLicenseLabel"))->text(), label);
    // The fixture configures no title colour, hence the empty color attribute around the expected
    // text.
    QCOMPARE(license.page->subTitle(),
             QStringLiteral("<center><font color=\"\">%1</font></center>").arg(subTitle));
}

void tst_LicenseAgreementPage::acceptance()
{
    LicenseFixture license({"A|Only|1|terms"});
    license.wizard->show();
    QVERIFY(license.wizard->goTo(PackageManagerCore::LicenseCheck));
    QAbstractButton *next = license.wizard->button(QWizard::NextButton);
    QVERIFY(!next->isEnabled());

    // A click on the label toggles the box.
    QLabel *label = license.page->findChild<QLabel *>(QStringLiteral("AcceptLicenseLabel"));
    // Three clicks take the box on, off and on again, so it ends checked for the revisit below.
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(license.accept()->isChecked());
    QVERIFY(next->isEnabled());
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(!next->isEnabled());
    QTest::mouseClick(label, Qt::LeftButton);

    // Kept across visits.
    license.wizard->back();
    // Entering the page a second time must not reset the box, or Next would be locked again.
    license.wizard->next();
    QCOMPARE(license.wizard->currentId(), int(PackageManagerCore::LicenseCheck));
    QVERIFY(license.accept()->isChecked());
    QVERIFY(next->isEnabled());
}

void tst_LicenseAgreementPage::links()
{
    LicenseFixture license({"A|Only|1|<a href=\"https://example.org/terms\">terms</a>"});
    QVERIFY(license.wizard->goTo(PackageManagerCore::LicenseCheck));
    LinkCatcher catcher;
    QTextBrowser *browser = license.page->findChild<QTextBrowser *>(QStringLiteral("LicenseTextBrowser"));

    MessageLog log;
    // The signal is emitted directly, which reaches the page's link handling without having to hit
    // the anchor with the mouse. A file link would never reach the catcher, registered for https
    // alone, so the log message is the evidence that it was refused.
    emit browser->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    QVERIFY(MessageLog::contains(QStringLiteral("only http, https and mailto links are opened")));
    emit browser->anchorClicked(QUrl(QStringLiteral("https://example.org/terms")));
    // The expected result depends on who runs the test: as root the https link is refused with a
    // message and the list stays empty, otherwise the catcher receives exactly that one URL.
    if (::geteuid() == 0) {
        QVERIFY(MessageLog::contains(QStringLiteral("with administrator rights")));
        QCOMPARE(catcher.opened, QList<QUrl>());
    } else {
        QCOMPARE(catcher.opened, QList<QUrl>({QUrl(QStringLiteral("https://example.org/terms"))}));
    }
    QCOMPARE(license.text(), QStringLiteral("terms")); // the view keeps the license
}

// The macro supplies main() with an application object. The moc output is included below it
// because the Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(tst_LicenseAgreementPage)

#include "tst_licenseagreementpage.moc"
