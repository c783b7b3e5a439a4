/*
 * Collects the licenses of the components about to be installed and holds the wizard back until
 * the check box is ticked. On each entry the licenses are merged by name, handed to the core, read
 * back in the core's order as list items and then cleared from the core. An item carries its
 * license text as data, so selecting it fills the text browser without asking the core again. The
 * check box holds the acceptance, and its toggled signal makes the wizard ask isComplete() again.
 */
#include "licenseagreementpage.h"

#include "component.h"
#include "packagemanagercore.h"
#include "qdesktopservicesproxy.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWizard>

namespace Ombrix {

// Clicking the acceptance label toggles the check box, as clicking the box does.
class LicenseAgreementPage::ClickForwarder : public QObject
{
public:
    // The check box is the parent, so the filter is deleted along with the button it clicks.
    explicit ClickForwarder(QCheckBox *checkBox)
        : QObject(checkBox)
        , m_checkBox(checkBox)
    { }

protected:
    // click() acts like a click by the user, so toggled is emitted and the page's completeness is
    // updated. The release event is consumed here; other events go on to the label.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            m_checkBox->click();
            return true;
        }
        return QObject::eventFilter(object, event);
    }

private:
    QCheckBox *const m_checkBox;
};

LicenseAgreementPage::LicenseAgreementPage(PackageManagerCore *core)
    : PackageManagerPage(core)
{
    setPixmap(QWizard::WatermarkPixmap, QPixmap());
    setObjectName(QStringLiteral("LicenseAgreementPage"));
    setColoredTitle(tr("License Agreement"));

    m_licenseListWidget = new QListWidget(this);
    m_licenseListWidget->setObjectName(QStringLiteral("LicenseListWidget"));
    connect(m_licenseListWidget, &QListWidget::currentItemChanged, this,
            &LicenseAgreementPage::currentItemChanged);

    m_textBrowser = new QTextBrowser(this);
    m_textBrowser->setReadOnly(true);
    // With openLinks off, a click on a link does nothing but emit anchorClicked, which leads to
    // openLicenseUrl(). If it were on, the external-links option below would let the browser open
    // web links by itself, past that method.
    m_textBrowser->setOpenLinks(false);
    m_textBrowser->setOpenExternalLinks(true);
    m_textBrowser->setObjectName(QStringLiteral("LicenseTextBrowser"));
    m_textBrowser->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    connect(m_textBrowser, &QTextBrowser::anchorClicked, this, &LicenseAgreementPage::openLicenseUrl);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_licenseListWidget);
    splitter->addWidget(m_textBrowser);
    // Spare height is shared one to three, so of 400 extra pixels about 100 go to the list and 300
    // to the text.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);

    // The box has no text of its own, since a check box does not wrap long text. The label beside
    // it does, and the event filter makes the two act as one control.
    m_acceptCheckBox = new QCheckBox(this);
    m_acceptCheckBox->setShortcut(QKeySequence(tr("Alt+A", "Agree license")));
    m_acceptCheckBox->setObjectName(QStringLiteral("AcceptLicenseCheckBox"));
    connect(m_acceptCheckBox, &QAbstractButton::toggled, this, &QWizardPage::completeChanged);

    m_acceptLabel = new QLabel(this);
    m_acceptLabel->setWordWrap(true);
    m_acceptLabel->setObjectName(QStringLiteral("AcceptLicenseLabel"));
    m_acceptLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_acceptLabel->installEventFilter(new ClickForwarder(m_acceptCheckBox));

    auto *gridLayout = new QGridLayout;
    gridLayout->setColumnStretch(1, 1);
    gridLayout->addWidget(m_acceptCheckBox, 0, 0);
    gridLayout->addWidget(m_acceptLabel, 0, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    layout->addLayout(gridLayout);
}

bool LicenseAgreementPage::isComplete() const
{
    return m_acceptCheckBox->isChecked();
}

void LicenseAgreementPage::entering()
{
    // The page can be entered more than once, and items from an earlier visit would otherwise
    // remain in the list.
    m_licenseListWidget->clear();
    m_textBrowser->setHtml(QString());
    m_licenseListWidget->setVisible(false);

    PackageManagerCore *core = packageManagerCore();
    // The core keeps the first license of a name; here a later component's license replaces it.
    QHash<QString, QVariantMap> licenses;
    // The license name is the key, so two components that bring a license of the same name produce
    // one list item, not two.
    const QList<Component *> components = core->orderedComponentsToInstall();
    for (const Component *component : components) {
        const QHash<QString, QVariantMap> own = component->licenses();
        for (auto it = own.cbegin(); it != own.cend(); ++it)
            licenses.insert(it.key(), it.value());
    }
    core->addLicenseItem(licenses);
    createLicenseWidgets();

    const int count = m_licenseListWidget->count();
    if (count > 0) {
        // A single license needs no list to choose from, but its item must still become current,
        // because that signal loads the text. With no license the list stays hidden and the
        // browser empty.
        m_licenseListWidget->setVisible(count > 1);
        m_licenseListWidget->setCurrentItem(m_licenseListWidget->item(0));
    }
    // Must come after createLicenseWidgets(), which reads the core's collection. Without it,
    // licenses of components deselected since would turn up again on the next visit.
    core->clearLicenses();
    updateUi();
}

void LicenseAgreementPage::openLicenseUrl(const QUrl &url)
{
    QDesktopServicesProxy::openSafeUrl(url);
}

// current is null when the list loses its current item; the browser then keeps its text, which is
// why entering() empties it separately. setText() detects by itself whether a license is HTML or
// plain text.
void LicenseAgreementPage::currentItemChanged(QListWidgetItem *current)
{
    if (current)
        m_textBrowser->setText(current->data(Qt::UserRole).toString());
}

// Constructing an item with the list as its parent appends it and gives the list ownership, so
// clear() also deletes it.
void LicenseAgreementPage::createLicenseWidgets()
{
    const QList<QPair<QString, QString>> licenses = packageManagerCore()->orderedLicenses();
    for (const QPair<QString, QString> &license : licenses) {
        auto *item = new QListWidgetItem(license.first, m_licenseListWidget);
        item->setData(Qt::UserRole, license.second);
    }
}

// Counts the list items, so it must run after the list is filled. A count of 0 takes the plural
// wording too.
void LicenseAgreementPage::updateUi()
{
    QString subTitle;
    if (m_licenseListWidget->count() == 1) {
        subTitle = tr("Please read the following license agreement. You must accept the terms contained in "
                      "this agreement before continuing with the installation.");
        m_acceptLabel->setText(tr("I accept the license."));
    } else {
        subTitle = tr("Please read the following license agreements. You must accept the terms contained "
                      "in these agreements before continuing with the installation.");
        m_acceptLabel->setText(tr("I accept the licenses."));
    }
    m_licenseListWidget->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setColoredSubTitle(subTitle);
}

} // namespace Ombrix
