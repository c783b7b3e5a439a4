/*
 * Provides the wizard frame shared by the installer and the maintenance tool: window style, button
 * row, sizing and the way a run ends. The constructor applies the settings, wires wizard and core
 * together in connectToCore(), saves the button texts and registers the wizard as the core's gui
 * object, which the destructor takes back. From then on the core's signals drive page changes,
 * while the wizard's signals report page, finish, cancel and interrupt to the core. Closing goes
 * through reject() to cancelButtonClicked(), which picks between accepting, rejecting and
 * interrupting; rejectWithoutPrompt() goes round it.
 */
#include "packagemanagergui.h"

#include "component.h"
#include "dialogcredentialprompter.h"
#include "fileutils.h"
#include "globals.h"
#include "messageboxhandler.h"
#include "packagemanagergui_p.h"
#include "packagemanagerpage.h"
#include "pagelistwidget.h"
#include "settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace Ombrix {

// The core is used without a null check and must outlive the wizard, whose destructor still calls
// it.
PackageManagerGui::PackageManagerGui(PackageManagerCore *core, QWidget *parent)
    : QWizard(parent, Qt::WindowFlags())
    , m_core(core)
    , d(new Private(core))
{
    DialogCredentialPrompter::install(); // fetches and repository tests may ask for credentials
    const Settings &settings = m_core->settings();
    const QString title = m_core->value(QStringLiteral("Title"));
    setWindowTitle(m_core->isInstaller() ? tr("%1 Setup").arg(title) : tr("Maintain %1").arg(title));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowIcon(QIcon(settings.installerWindowIcon()));
    // The background picture is set only when the page list is off; otherwise the side widget
    // built below fills that role.
    if (!settings.wizardShowPageList()) {
        QString background = settings.background();
        replaceHighDpiImage(background);
        setPixmap(QWizard::BackgroundPixmap, QPixmap(background));
    }

    setWizardStyle(QWizard::ModernStyle);
    setSizeGripEnabled(true);
    // The modern style set above stays in force when the settings name none.
    if (!settings.wizardStyle().isEmpty())
        setWizardStyle(getStyle(settings.wizardStyle()));
    applyStyleSheet();

    setOption(QWizard::NoBackButtonOnStartPage);
    setOption(QWizard::NoBackButtonOnLastPage);
    if (settings.wizardShowPageList())
        createSideWidget();

    connectToCore();
    // Saved before the derived wizards add their pages, because a page may replace a text and
    // later ask for the default back, as the introduction page does with Cancel.
    takeDefaultButtonTexts();
    m_core->setGuiObject(this);
    // Delayed because setMaxSize() needs the size of the window frame, which is known only once
    // the window has been shown.
    QTimer::singleShot(30, this, &PackageManagerGui::setMaxSize);
}

// Another wizard may have registered itself in the meantime, and its registration must stay.
PackageManagerGui::~PackageManagerGui()
{
    if (m_core->guiObject() == this)
        m_core->setGuiObject(nullptr);
}

PackageManagerCore *PackageManagerGui::packageManagerCore() const
{
    return m_core;
}

// An unset, missing or unreadable sheet leaves the style as it is, the last two with a warning in
// the log. A sheet that loads applies to the whole application, dialogs included, and its bytes
// are read as Latin-1.
void PackageManagerGui::applyStyleSheet()
{
    const QString path = m_core->settings().styleSheet();
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.exists()) {
        qCWarning(lcDeveloperBuild) << "A style sheet file is specified, but it does not exist.";
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcDeveloperBuild) << "The specified style sheet file can not be opened.";
        return;
    }
    qApp->setStyleSheet(QString::fromLatin1(file.readAll().constData()));
}

void PackageManagerGui::createSideWidget()
{
    auto *side = new QWidget(this);
    side->setObjectName(QStringLiteral("SideWidget"));
    auto *layout = new QVBoxLayout(side);
    m_pageListWidget = new PageListWidget(side);

    QString pixmapPath = m_core->settings().pageListPixmap();
    if (!pixmapPath.isEmpty()) {
        replaceHighDpiImage(pixmapPath);
        const QPixmap pixmap(pixmapPath);
        auto *label = new QLabel(side);
        label->setObjectName(QStringLiteral("PageListPixmapLabel"));
        label->setPixmap(pixmap);
        // Keeps the layout from squeezing the label and cutting off the picture.
        label->setMinimumWidth(pixmap.width());
        layout->addWidget(label);
    }
    layout->addWidget(m_pageListWidget);
    setSideWidget(side);
}

void PackageManagerGui::connectToCore()
{
    PackageManagerCore *core = m_core;
    connect(this, &QDialog::rejected, core, &PackageManagerCore::setCanceled);
    connect(this, &PackageManagerGui::interrupted, core, &PackageManagerCore::interrupt);
    // Queued, so the page changes only after the core's emitting code has returned to the event
    // loop. A direct call would run next() in the middle of that code.
    connect(core, &PackageManagerCore::installationFinished, this, &PackageManagerGui::showFinishedPage,
            Qt::QueuedConnection);
    connect(core, &PackageManagerCore::uninstallationFinished, this, &PackageManagerGui::showFinishedPage,
            Qt::QueuedConnection);
    // Slots run in connection order, so the wizard reacts to a page change before the core does.
    // The Finish button below follows the same order.
    connect(this, &QWizard::currentIdChanged, this, &PackageManagerGui::currentPageChanged);
    connect(this, &QWizard::currentIdChanged, core, &PackageManagerCore::currentPageChanged);
    QAbstractButton *finish = button(QWizard::FinishButton);
    connect(finish, &QAbstractButton::clicked, this, &PackageManagerGui::finishButtonClicked);
    connect(finish, &QAbstractButton::clicked, core, &PackageManagerCore::finishButtonClicked);
    // event() emits languageChanged before the base class has handled the event; queued delivery
    // makes both receivers run after it.
    connect(this, &PackageManagerGui::languageChanged, core, &PackageManagerCore::languageChanged,
            Qt::QueuedConnection);
    connect(this, &PackageManagerGui::languageChanged, this, &PackageManagerGui::onLanguageChanged,
            Qt::QueuedConnection);
    connect(core, &PackageManagerCore::wizardPageInsertionRequested, this,
            &PackageManagerGui::wizardPageInsertionRequested);
    connect(core, &PackageManagerCore::wizardPageRemovalRequested, this,
            &PackageManagerGui::wizardPageRemovalRequested);
    connect(core, &PackageManagerCore::wizardWidgetInsertionRequested, this,
            &PackageManagerGui::wizardWidgetInsertionRequested);
    connect(core, &PackageManagerCore::wizardWidgetRemovalRequested, this,
            &PackageManagerGui::wizardWidgetRemovalRequested);
    connect(core, &PackageManagerCore::wizardPageVisibilityChangeRequested, this,
            &PackageManagerGui::wizardPageVisibilityChangeRequested, Qt::QueuedConnection);
    connect(core, &PackageManagerCore::setValidatorForCustomPageRequested, this,
            &PackageManagerGui::setValidatorForCustomPageRequested);
    connect(core, &PackageManagerCore::setAutomatedPageSwitchEnabled, this,
            &PackageManagerGui::setAutomatedPageSwitchEnabled);
    connect(this, &QWizard::customButtonClicked, this, &PackageManagerGui::customButtonClicked);
}

// The comparison is case-sensitive and an unknown name gives the modern style: "Classic" selects
// ClassicStyle, but "classic" ends up as ModernStyle.
QWizard::WizardStyle PackageManagerGui::getStyle(const QString &name)
{
    if (name == QLatin1String("Classic"))
        return QWizard::ClassicStyle;
    if (name == QLatin1String("Modern"))
        return QWizard::ModernStyle;
    if (name == QLatin1String("Mac"))
        return QWizard::MacStyle;
    if (name == QLatin1String("Aero"))
        return QWizard::AeroStyle;
    return QWizard::ModernStyle;
}

// The maximum applies to the area inside the frame, so the frame's height has to come off the
// screen's. With 1040 pixels available and a window 730 high with its frame and 700 without, the
// limit is 1040 - 730 + 700 = 1010.
void PackageManagerGui::setMaxSize()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    setMaximumSize(available.width(), available.height() - frameGeometry().height() + geometry().height());
}

void PackageManagerGui::setSilent(bool silent)
{
    d->silent = silent;
    setVisible(!silent);
}

bool PackageManagerGui::isSilent() const
{
    return d->silent;
}

// The loop runs over the consecutive ids of the standard buttons, Back to Help. Custom buttons lie
// beyond them, so defaultButtonText() returns an empty string for those.
void PackageManagerGui::takeDefaultButtonTexts()
{
    for (int id = QWizard::BackButton; id <= QWizard::HelpButton; ++id)
        d->defaultButtonTexts.insert(id, buttonText(QWizard::WizardButton(id)));
}

QString PackageManagerGui::defaultButtonText(int wizardButton) const
{
    return d->defaultButtonTexts.value(wizardButton);
}

void PackageManagerGui::onLanguageChanged()
{
    d->defaultButtonTexts.clear();
    takeDefaultButtonTexts();
}

bool PackageManagerGui::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        emit languageChanged();
    return QWizard::event(event);
}

void PackageManagerGui::showEvent(QShowEvent *event)
{
    // A spontaneous show comes from the window system, as when a minimised window is restored, and
    // must not undo a size the user has chosen.
    if (!event->spontaneous()) {
        if (wizardStyle() == QWizard::ClassicStyle || wizardStyle() == QWizard::ModernStyle) {
            const QList<int> ids = pageIds();
            for (int id : ids) {
                // The classic and modern styles draw the page header only for a page with a
                // subtitle, so a blank one keeps the header and its title visible.
                if (page(id)->subTitle().isEmpty())
                    page(id)->setSubTitle(QStringLiteral(" "));
            }
        }
        const Settings &settings = m_core->settings();
        // Zero means not configured and keeps the current size as the minimum. A default size
        // counts only above the minimum: a minimum width of 500 with a default of 800 opens at
        // 800, while a minimum of 900 leaves that default without effect.
        setMinimumSize(settings.wizardMinimumWidth() ? settings.wizardMinimumWidth() : width(),
                       settings.wizardMinimumHeight() ? settings.wizardMinimumHeight() : height());
        if (minimumWidth() < settings.wizardDefaultWidth())
            resize(settings.wizardDefaultWidth(), height());
        if (minimumHeight() < settings.wizardDefaultHeight())
            resize(width(), settings.wizardDefaultHeight());
    }
    QWizard::showEvent(event);
    // Queued so that showing the window is finished before a message box may open over it and the
    // wizard may close.
    if (!event->spontaneous())
        QMetaObject::invokeMethod(this, &PackageManagerGui::dependsOnLocalInstallerBinary,
                                  Qt::QueuedConnection);
}

void PackageManagerGui::dependsOnLocalInstallerBinary()
{
    if (m_core->settings().dependsOnLocalInstallerBinary() && !m_core->localInstallerBinaryUsed()) {
        MessageBoxHandler::critical(MessageBoxHandler::currentBestSuitParent(),
                                    QStringLiteral("Installer_Needs_To_Be_Local_Error"), tr("Error"),
                                    tr("It is not possible to install from network location.\n"
                                       "Please copy the installer to a local drive"),
                                    QMessageBox::Ok);
        // The installation cannot go on from here, so the wizard closes without the cancel
        // question.
        rejectWithoutPrompt();
    }
}

void PackageManagerGui::setModified(bool value)
{
    d->modified = value;
}

void PackageManagerGui::setAutomatedPageSwitchEnabled(bool request)
{
    d->autoSwitchPage = request;
}

bool PackageManagerGui::isAutomatedPageSwitchEnabled() const
{
    return d->autoSwitchPage;
}

// With automatic switching off, the user stays on the page to read it and goes on by hand. Cancel
// is disabled then, as the run has already finished.
void PackageManagerGui::showFinishedPage()
{
    if (d->autoSwitchPage)
        next();
    else if (QAbstractButton *cancel = button(QWizard::CancelButton))
        cancel->setEnabled(false);
}

// Button row and the Settings button

void PackageManagerGui::updateButtonLayout()
{
    // Each of the 12 slots stands for a fixed place from left to right, and unused slots are
    // dropped at the end. With the Settings button on, Cancel on the right and no Help, the row is
    // custom button 1, stretch, Back, Next, Commit, Finish, Cancel. With Settings off, the stretch
    // moves to the front and pushes the others to the right.
    QVector<QWizard::WizardButton> row(12, QWizard::NoButton);
    if (testOption(QWizard::HaveHelpButton) && !testOption(QWizard::HelpButtonOnRight))
        row[0] = QWizard::HelpButton;
    row[1] = QWizard::Stretch;
    if (testOption(QWizard::HaveCustomButton1)) {
        row[1] = QWizard::CustomButton1;
        row[2] = QWizard::Stretch;
    }
    if (testOption(QWizard::HaveCustomButton2))
        row[3] = QWizard::CustomButton2;
    if (testOption(QWizard::HaveCustomButton3))
        row[4] = QWizard::CustomButton3;
    if (!testOption(QWizard::NoCancelButton)) {
        if (testOption(QWizard::CancelButtonOnLeft))
            row[5] = QWizard::CancelButton;
        else
            row[10] = QWizard::CancelButton;
    }
    row[6] = QWizard::BackButton;
    row[7] = QWizard::NextButton;
    row[8] = QWizard::CommitButton;
    row[9] = QWizard::FinishButton;
    if (testOption(QWizard::HaveHelpButton) && testOption(QWizard::HelpButtonOnRight))
        row[11] = QWizard::HelpButton;

    setOption(QWizard::NoBackButtonOnLastPage);
    setOption(QWizard::NoBackButtonOnStartPage);
    QList<QWizard::WizardButton> layout;
    for (QWizard::WizardButton button : qAsConst(row)) {
        if (button != QWizard::NoButton)
            layout.append(button);
    }
    setButtonLayout(layout);
}

// Returns early when nothing changes. The option has to be set before updateButtonLayout(), which
// reads it to place the button.
void PackageManagerGui::switchSettingsButton(bool show)
{
    if (show == d->showSettingsButton)
        return;
    setOption(QWizard::HaveCustomButton1, show);
    setButtonText(QWizard::CustomButton1, tr("&Settings"));
    button(QWizard::CustomButton1)
        ->setToolTip(tr("Specify proxy settings and configure repositories for add-on components."));
    updateButtonLayout();
    d->showSettingsButton = show;
}

// Storing the value makes this choice final for the pages: "0" is not empty either, so
// requestSettingsButtonByInstaller() does nothing as long as the value stays set.
void PackageManagerGui::showSettingsButton(bool show)
{
    m_core->setValue(QStringLiteral("ShowSettingsButton"), show ? QStringLiteral("1") : QStringLiteral("0"));
    switchSettingsButton(show);
}

// A page's request counts only while ShowSettingsButton has no value.
void PackageManagerGui::requestSettingsButtonByInstaller(bool request)
{
    if (m_core->value(QStringLiteral("ShowSettingsButton")).isEmpty())
        switchSettingsButton(request);
}

void PackageManagerGui::setSettingsButtonEnabled(bool enable)
{
    if (QAbstractButton *settings = button(QWizard::CustomButton1))
        settings->setEnabled(enable);
}

void PackageManagerGui::customButtonClicked(int which)
{
    if (which == QWizard::CustomButton1 && d->showSettingsButton)
        emit settingsButtonClicked();
}

// Cancel and closing

QString PackageManagerGui::cancelQuestion(bool *interrupt) const
{
    // Interrupting needs a page that allows it and a run that is neither canceled nor failed; in
    // other cases the question is about quitting. The flag goes back to the caller so that its
    // action matches the question the user answered.
    const auto *page = qobject_cast<const PackageManagerPage *>(currentPage());
    const PackageManagerCore::Status status = m_core->status();
    *interrupt = page && page->isInterruptible() && status != PackageManagerCore::Canceled
        && status != PackageManagerCore::Failure;
    if (*interrupt) {
        return m_core->isUninstaller() ? tr("Do you want to cancel the removal process?")
                                       : tr("Do you want to cancel the installation process?");
    }
    if (m_core->isUninstaller())
        return tr("Do you want to quit the uninstaller application?");
    if (m_core->isMaintainer())
        return tr("Do you want to quit the maintenance application?");
    return tr("Do you want to quit the installer application?");
}

// QDialog's accept() and reject() are called by qualified name on purpose: the reject() of this
// class leads back into this method and would ask again without end.
void PackageManagerGui::cancelButtonClicked()
{
    const int id = currentId();
    if (id == PackageManagerCore::InstallationFinished) {
        // The run is over: closing its last page, by the window's close button too, ends it as Finish
        // does, with its own status (and so its log and exit code), never as a canceled run.
        m_core->setNeedsHardRestart(false);
        QDialog::accept();
        return;
    }
    // The first page closes without a question, after dropping any request for a hard restart.
    if (id == PackageManagerCore::Introduction) {
        m_core->setNeedsHardRestart(false);
        QDialog::reject();
        return;
    }
    bool interrupt = false;
    const QString question = cancelQuestion(&interrupt);
    const QMessageBox::StandardButton answer = MessageBoxHandler::question(
        MessageBoxHandler::currentBestSuitParent(), QStringLiteral("cancelInstallation"),
        tr("%1 Question").arg(m_core->value(QStringLiteral("Title"))), question,
        QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // Interrupting leaves the wizard open while the core is told to stop. Rejecting closes it, and
    // the rejected signal reaches the core's setCanceled().
    if (interrupt)
        emit interrupted();
    else
        QDialog::reject();
}

// Cancel, Escape and the window's close button all arrive here, so they are handled alike.
void PackageManagerGui::reject()
{
    cancelButtonClicked();
}

// Still emits rejected, so the core's setCanceled() runs here as well.
void PackageManagerGui::rejectWithoutPrompt()
{
    QDialog::reject();
}

} // namespace Ombrix
