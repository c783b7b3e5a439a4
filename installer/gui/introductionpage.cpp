/*
 * Builds the opening page and turns a press of Next into a fetch of the component tree through the
 * core. A checked radio button goes through switchMode(), which resets the page, changes the
 * core's mode and announces it; validatePage() then picks fetchUpdates() or fetchAllPackages() by
 * that mode. Those two record their outcome through setComplete() and the error label, and
 * validatePage() returns isComplete(). The two fetched flags let a repeated Next reuse a tree
 * until resetFetchedState() clears them, and m_offlineMaintenanceTool keeps the radio buttons that
 * need a repository disabled.
 */
#include "introductionpage.h"

#include "errors.h"
#include "packagemanagercore.h"
#include "packagemanagergui.h"
#include "repository.h"
#include "settings.h"

#include <QDebug>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Ombrix {

// The widgets are created first and the core's progress signals connected last, since slots such
// as setMessage() and onProgressChanged() use their widgets without a null check.
IntroductionPage::IntroductionPage(PackageManagerCore *core)
    : PackageManagerPage(core)
{
    setObjectName(QStringLiteral("IntroductionPage"));
    setColoredTitle(tr("Welcome"));

    auto *layout = new QVBoxLayout(this);
    setLayout(layout);

    m_msgLabel = new QLabel(this);
    m_msgLabel->setWordWrap(true);
    m_msgLabel->setObjectName(QStringLiteral("MessageLabel"));
    m_msgLabel->setText(tr("Welcome to the %1 Setup.").arg(productName()));

    // Adding the radio buttons to this inner widget's layout makes them its children. Radio
    // buttons with the same parent exclude each other, so checking one unchecks the one before.
    auto *widget = new QWidget(this);
    auto *boxLayout = new QVBoxLayout(widget);

    m_packageManager = new QRadioButton(tr("&Add or remove components"), this);
    m_packageManager->setObjectName(QStringLiteral("PackageManagerRadioButton"));
    boxLayout->addWidget(m_packageManager);
    connect(m_packageManager, &QAbstractButton::toggled, this, &IntroductionPage::setPackageManager);

    m_updateComponents = new QRadioButton(tr("&Update components"), this);
    m_updateComponents->setObjectName(QStringLiteral("UpdaterRadioButton"));
    boxLayout->addWidget(m_updateComponents);
    connect(m_updateComponents, &QAbstractButton::toggled, this, &IntroductionPage::setUpdater);

    m_removeAllComponents = new QRadioButton(tr("&Remove all components"), this);
    m_removeAllComponents->setObjectName(QStringLiteral("UninstallerRadioButton"));
    boxLayout->addWidget(m_removeAllComponents);
    connect(m_removeAllComponents, &QAbstractButton::toggled, this, &IntroductionPage::setUninstaller);
    // Checking the button switches the mode first and passes true here second, in connection
    // order. Unchecking it passes false here, while switchMode() ignores that same signal.
    connect(m_removeAllComponents, &QAbstractButton::toggled, core,
            &PackageManagerCore::setCompleteUninstallation);

    boxLayout->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_label = new QLabel(this);
    m_label->setWordWrap(true);
    m_label->setObjectName(QStringLiteral("InformationLabel"));
    m_label->setText(tr("Retrieving information from remote installation sources..."));
    boxLayout->addWidget(m_label);

    m_progressBar = new QProgressBar(this);
    // A range of 0 to 0 makes the bar a busy indicator until setTotalProgress() supplies a real
    // maximum.
    m_progressBar->setRange(0, 0);
    m_progressBar->setObjectName(QStringLiteral("InformationProgressBar"));
    boxLayout->addWidget(m_progressBar);

    boxLayout->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_errorLabel = new QLabel(this);
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setObjectName(QStringLiteral("ErrorLabel"));
    boxLayout->addWidget(m_errorLabel);

    layout->addWidget(m_msgLabel);
    layout->addWidget(widget);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));

    connect(core, &PackageManagerCore::metaJobProgress, this, &IntroductionPage::onProgressChanged);
    connect(core, &PackageManagerCore::metaJobTotalProgress, this, &IntroductionPage::setTotalProgress);
    connect(core, &PackageManagerCore::metaJobInfoMessage, this, &IntroductionPage::setMessage);
    connect(core, &PackageManagerCore::coreNetworkSettingsChanged, this,
            &IntroductionPage::onCoreNetworkSettingsChanged);

    m_updateComponents->setEnabled(!m_offlineMaintenanceTool);
}

void IntroductionPage::setMessage(const QString &msg)
{
    m_label->setText(msg);
}

void IntroductionPage::onProgressChanged(int progress)
{
    m_progressBar->setValue(progress);
}

// With a total of 200, a later progress of 50 fills a quarter of the bar; a total of 0 brings back
// the busy indicator.
void IntroductionPage::setTotalProgress(int totalProgress)
{
    if (m_progressBar)
        m_progressBar->setRange(0, totalProgress);
}

void IntroductionPage::setText(const QString &text)
{
    m_msgLabel->setText(text);
}

// Colours the text by the core's status at the moment of the call: red for Failure, the default
// text colour otherwise. Callers that want red in another state wrap the message in a font tag,
// which takes precedence over the palette. An empty string clears the label.
void IntroductionPage::setErrorMessage(const QString &error)
{
    QPalette palette;
    const PackageManagerCore::Status status = packageManagerCore()->status();
    if (status == PackageManagerCore::Failure)
        palette.setBrush(QPalette::WindowText, Qt::red);
    else
        palette.setBrush(QPalette::WindowText, palette.windowText().color());
    m_errorLabel->setText(error);
    m_errorLabel->setPalette(palette);
}

// One repository that is both enabled and valid is enough; an empty set gives false.
// MaintenanceGui makes the same test when it chooses its pages.
bool IntroductionPage::validRepositoriesAvailable() const
{
    const QSet<Repository> repositories = packageManagerCore()->settings().repositories();
    for (const Repository &repository : repositories) {
        if (repository.isEnabled() && repository.isValid())
            return true;
    }
    return false;
}

// Also lifts the forced-update state, so that entering() no longer disables the add-or-remove
// button.
void IntroductionPage::resetFetchedState()
{
    m_updatesFetched = false;
    m_allPackagesFetched = false;
    m_forceUpdate = false;
}

// The welcome text and the error label are left out, so an error stays readable whichever of the
// show and hide methods below runs.
void IntroductionPage::showWidgets(bool show)
{
    m_label->setVisible(show);
    m_progressBar->setVisible(show);
    m_packageManager->setVisible(show);
    m_updateComponents->setVisible(show);
    m_removeAllComponents->setVisible(show);
}

void IntroductionPage::showAll()
{
    showWidgets(true);
}

void IntroductionPage::hideAll()
{
    showWidgets(false);
}

void IntroductionPage::showMetaInfoUpdate()
{
    showWidgets(false);
    m_label->setVisible(true);
    m_progressBar->setVisible(true);
}

void IntroductionPage::showMaintenanceTools()
{
    showWidgets(true);
    m_label->setVisible(false);
    m_progressBar->setVisible(false);
}

// The offline flag outranks the argument: with enable true and m_offlineMaintenanceTool true, only
// the remove button becomes usable, as removal needs no repository.
void IntroductionPage::setMaintenanceToolsEnabled(bool enable)
{
    m_packageManager->setEnabled(enable && !m_offlineMaintenanceTool);
    m_updateComponents->setEnabled(enable && !m_offlineMaintenanceTool);
    m_removeAllComponents->setEnabled(enable);
}

// Leaves the remove button as it is, unlike setMaintenanceToolsEnabled().
void IntroductionPage::setMaintainerToolsEnabled(bool enable)
{
    m_packageManager->setEnabled(enable && !m_offlineMaintenanceTool);
    m_updateComponents->setEnabled(enable && !m_offlineMaintenanceTool);
}

// Checks the radio button that matches the core's mode. An uninstaller is moved to package manager
// mode when a usable repository exists and isUserSetBinaryMarker() is false; otherwise it stays on
// complete removal. In other modes nothing changes.
void IntroductionPage::initializePage()
{
    PackageManagerCore *core = packageManagerCore();
    const bool repositoriesAvailable = validRepositoriesAvailable();
    if (core->isPackageManager()) {
        m_packageManager->setChecked(true);
        return;
    }
    if (core->isUpdater()) {
        m_updateComponents->setChecked(true);
        return;
    }
    if (!core->isUninstaller())
        return;

    // setChecked() emits toggled when the state changes, so checking the button is what switches
    // the core, by way of setPackageManager().
    if (!core->isUserSetBinaryMarker() && repositoriesAvailable) {
        m_packageManager->setChecked(true);
    } else {
        m_removeAllComponents->setChecked(true);
        // Set directly as well, because a button that is already checked emits no toggled signal.
        core->setCompleteUninstallation(true);
    }
    // The toggle above may have run entering() with the old flag and so enabled the tools; the
    // flag and the buttons are therefore brought up to date after it.
    m_offlineMaintenanceTool = !repositoriesAvailable;
    setMaintainerToolsEnabled(repositoriesAvailable);
}

// Brings the page back to its starting state. switchMode() calls it too, so a change of mode
// clears the messages and makes the page complete again.
void IntroductionPage::entering()
{
    setComplete(true);
    showWidgets(false);
    setMessage(QString());
    setErrorMessage(QString());
    setButtonText(QWizard::CancelButton, tr("&Quit"));
    m_progressBar->setValue(0);
    m_progressBar->setRange(0, 0);

    PackageManagerCore *core = packageManagerCore();
    if (core->isUninstaller() || core->isMaintainer()) {
        showMaintenanceTools();
        setMaintenanceToolsEnabled(true);
    }
    // Must follow setMaintenanceToolsEnabled(true), which would enable the button again.
    if (m_forceUpdate)
        m_packageManager->setEnabled(false);
    setSettingsButtonRequested(!core->isOfflineOnly());
}

void IntroductionPage::leaving()
{
    m_progressBar->setValue(0);
    m_progressBar->setRange(0, 0);
    // The Quit text set in entering() is meant for this page only, so the wizard's stored default
    // text is put back.
    if (PackageManagerGui *wizard = gui())
        setButtonText(QWizard::CancelButton, wizard->defaultButtonText(QWizard::CancelButton));
}

// An uninstaller goes straight to the ready page; validatePage() lets it through without a fetch,
// so there is no tree to select from.
int IntroductionPage::nextId() const
{
    if (packageManagerCore()->isUninstaller())
        return PackageManagerCore::ReadyForInstallation;
    return PackageManagerPage::nextId();
}

// A thrown Error is logged and becomes false, the same result as a fetch that reports failure, so
// the callers have a single failure path.
bool IntroductionPage::fetchRemoteTree()
{
    // Called from the Next button: nothing may be thrown through the wizard.
    try {
        return packageManagerCore()->fetchRemotePackagesTree();
    } catch (const Error &error) {
        qCritical().noquote() << error.messageText();
    }
    return false;
}

// Fetches until one attempt succeeds, then reuses the tree. An empty tree counts as fetched: the
// page stays incomplete with the no-updates message, yet the result is true. The return value
// therefore tells whether the fetch worked, not whether the page is complete.
bool IntroductionPage::fetchUpdates()
{
    PackageManagerCore *core = packageManagerCore();
    if (!m_updatesFetched) {
        m_updatesFetched = fetchRemoteTree();
        if (!m_updatesFetched) {
            setErrorMessage(core->error());
            return false;
        }
    }
    if (core->components(PackageManagerCore::Root).isEmpty())
        setErrorMessage(QStringLiteral("<b>%1</b>").arg(tr("No updates available.")));
    else
        setComplete(true);
    return true;
}

// A remote failure in package manager mode falls back to the local tree. That completes the page
// but leaves m_allPackagesFetched false, so the next call tries the remote tree again. Without a
// fallback the page stays incomplete and shows the error.
bool IntroductionPage::fetchAllPackages()
{
    PackageManagerCore *core = packageManagerCore();
    if (m_allPackagesFetched) {
        setComplete(true);
        return true;
    }
    m_allPackagesFetched = fetchRemoteTree();
    if (m_allPackagesFetched) {
        setComplete(true);
        return true;
    }

    // Taken before the local fetch, so that the message reports the remote failure.
    QString error = core->error();
    bool localFetched = false;
    if (core->isPackageManager() && core->status() != PackageManagerCore::ForceUpdate) {
        try {
            localFetched = core->fetchLocalPackagesTree();
        } catch (const Error &fetchError) {
            qCritical().noquote() << fetchError.messageText();
        }
        if (localFetched) {
            error = QLatin1String("<font color=\"red\">") + error
                + tr(" Only local package management available.") + QLatin1String("</font>");
        }
    } else if (core->status() == PackageManagerCore::ForceUpdate) {
        // The ampersand only marks the shortcut key: "&Update components" becomes "Update
        // components" inside the sentence.
        QString updaterText = m_updateComponents->text();
        updaterText.remove(QLatin1Char('&'));
        error = tr("There is an important update available. Please select '%1' first").arg(updaterText);
        // entering() reads this flag and keeps the add-or-remove button disabled until
        // resetFetchedState().
        m_forceUpdate = true;
        // The mode switch clears the error label; the message follows it.
        QMetaObject::invokeMethod(m_updateComponents, "setChecked", Qt::QueuedConnection, Q_ARG(bool, true));
        // Both queued calls run in posting order after validatePage() has returned, so its
        // setMaintenanceToolsEnabled(true) cannot undo what entering() disables.
        QMetaObject::invokeMethod(
            this, [this, error] { setErrorMessage(error); }, Qt::QueuedConnection);
    }
    setErrorMessage(error);
    setComplete(localFetched);
    return localFetched;
}

// Runs on Next, and the wizard moves on only if the page ended up complete. The results of the
// fetch methods are not used here, since they have already recorded the outcome through
// setComplete().
bool IntroductionPage::validatePage()
{
    PackageManagerCore *core = packageManagerCore();
    if (core->isUninstaller())
        return true;

    setComplete(false);
    setErrorMessage(QString());
    // Only an offline-only installer may go on without a repository. An online installer whose two
    // repositories are both disabled, for example, stops here with the message.
    if (!(core->isInstaller() && core->isOfflineOnly()) && !validRepositoriesAvailable()) {
        setErrorMessage(QLatin1String("<font color=\"red\">")
                        + tr("At least one valid and enabled repository required for this action to succeed.")
                        + QLatin1String("</font>"));
        return isComplete();
    }

    // During the fetch the Settings button is disabled, and for a maintenance tool the radio
    // buttons too, so the user cannot change the repositories or the mode half way. Both are
    // restored below whether or not the fetch worked.
    PackageManagerGui *wizard = gui();
    if (wizard)
        wizard->setSettingsButtonEnabled(false);
    const bool maintainer = core->isMaintainer();
    if (maintainer) {
        showAll();
        setMaintenanceToolsEnabled(false);
    } else {
        showMetaInfoUpdate();
    }

    if (core->isUpdater())
        fetchUpdates();
    else
        fetchAllPackages();

    if (maintainer) {
        showMaintenanceTools();
        setMaintenanceToolsEnabled(true);
    } else {
        hideAll();
    }
    if (wizard)
        wizard->setSettingsButtonEnabled(true);
    return isComplete();
}

// toggled fires for the button that loses the check as well as for the one that gains it, and only
// the latter may switch the mode. The page is reset before the core changes; the signal and the
// page list update come after the change so that they see the new mode. The three slots below
// differ only in the core method they pass.
void IntroductionPage::switchMode(bool value, void (PackageManagerCore::*setMode)())
{
    if (!value)
        return;
    entering();
    PackageManagerGui *wizard = gui();
    if (wizard)
        wizard->requestSettingsButtonByInstaller(true);
    (packageManagerCore()->*setMode)();
    emit packageManagerCoreTypeChanged();
    if (wizard)
        wizard->updatePageListWidget();
}

void IntroductionPage::setPackageManager(bool value)
{
    switchMode(value, &PackageManagerCore::setPackageManager);
}

void IntroductionPage::setUpdater(bool value)
{
    switchMode(value, &PackageManagerCore::setUpdater);
}

void IntroductionPage::setUninstaller(bool value)
{
    switchMode(value, &PackageManagerCore::setUninstaller);
}

// New settings can make a fetched tree outdated, so the flags are cleared in every mode; the rest
// concerns a maintenance tool only. With no usable repository left the remove button gets checked,
// and its toggled signal switches the core to uninstaller mode.
void IntroductionPage::onCoreNetworkSettingsChanged()
{
    resetFetchedState();
    PackageManagerCore *core = packageManagerCore();
    if (!core->isUninstaller() && !core->isMaintainer())
        return;
    m_offlineMaintenanceTool = !validRepositoriesAvailable();
    setMaintainerToolsEnabled(!m_offlineMaintenanceTool);
    m_removeAllComponents->setChecked(m_offlineMaintenanceTool);
}

} // namespace Ombrix
