/*
 * Starts one of three core operations when the page is entered and follows it through the core's
 * signals. entering prepares the button, title and image and schedules the operation; the started
 * slots turn progress polling on, and the finished slots turn it off and choose between automatic
 * and manual continuation. That choice hangs on whether the log is open: isAutoSwitching derives
 * from it, and toggling the log passes the new value to the core. leaving resets the button text
 * and stops both timers.
 */
#include "performinstallationpage.h"

#include "loggingutils.h"
#include "packagemanagercore.h"
#include "packagemanagergui.h"
#include "performinstallationform.h"
#include "progresscoordinator.h"
#include "settings.h"

#include <QAbstractButton>

namespace Ombrix {

PerformInstallationPage::PerformInstallationPage(PackageManagerCore *core)
    : PackageManagerPage(core)
    , m_performInstallationForm(new PerformInstallationForm(core, this))
{
    setPixmap(QWizard::WatermarkPixmap, QPixmap());
    setObjectName(QStringLiteral("PerformInstallationPage"));
    updatePageListTitle();
    // The form's widgets have to exist before the connections below can deliver text to them and
    // before setDetailsWidgetVisible uses the button.
    m_performInstallationForm->setupUi(this);
    m_imageChangeTimer.setInterval(10000);

    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    connect(coordinator, &ProgressCoordinator::detailTextChanged, m_performInstallationForm,
            &PerformInstallationForm::appendProgressDetails);
    connect(coordinator, &ProgressCoordinator::detailTextResetNeeded, m_performInstallationForm,
            &PerformInstallationForm::clearDetailsBrowser);
    connect(m_performInstallationForm, &PerformInstallationForm::showDetailsChanged, this,
            &PerformInstallationPage::toggleDetailsWereChanged);
    connect(core, &PackageManagerCore::installationStarted, this,
            &PerformInstallationPage::installationStarted);
    connect(core, &PackageManagerCore::installationFinished, this,
            &PerformInstallationPage::installationFinished);
    connect(core, &PackageManagerCore::uninstallationStarted, this,
            &PerformInstallationPage::uninstallationStarted);
    connect(core, &PackageManagerCore::uninstallationFinished, this,
            &PerformInstallationPage::uninstallationFinished);
    connect(core, &PackageManagerCore::titleMessageChanged, this, &PerformInstallationPage::setTitleMessage);
    connect(core, &PackageManagerCore::installerBinaryMarkerChanged, this,
            &PerformInstallationPage::updatePageListTitle);
    connect(this, &PerformInstallationPage::setAutomatedPageSwitchEnabled, core,
            &PackageManagerCore::setAutomatedPageSwitchEnabled);
    connect(&m_imageChangeTimer, &QTimer::timeout, this, &PerformInstallationPage::changeCurrentImage);

    m_performInstallationForm->setDetailsWidgetVisible(true);
    setCommitPage(true);
}

PerformInstallationPage::~PerformInstallationPage() = default;

bool PerformInstallationPage::isInterruptible() const
{
    return true;
}

bool PerformInstallationPage::isAutoSwitching() const
{
    return !m_performInstallationForm->isShowingDetails();
}

bool PerformInstallationPage::isImageTimerActive() const
{
    return m_imageChangeTimer.isActive();
}

PerformInstallationForm *PerformInstallationPage::form() const
{
    return m_performInstallationForm;
}

void PerformInstallationPage::entering()
{
    setComplete(false);
    m_performInstallationForm->enableDetails();
    // Sets the core's switch to match the hidden log, because enableDetails emits no signal.
    // Toggling the log in verbose mode reports through toggleDetailsWereChanged instead.
    emit setAutomatedPageSwitchEnabled(true);
    changeCurrentImage();
    PackageManagerCore *core = packageManagerCore();
    if (core->settings().productImages().count() > 1)
        m_imageChangeTimer.start();
    if (LoggingHandler::instance().isVerbose())
        m_performInstallationForm->toggleDetails();

    // The road starts from the event loop, after the page is shown and this call returned.
    const char *road = "runInstaller";
    if (core->isUninstaller()) {
        setButtonText(QWizard::CommitButton, tr("U&ninstall"));
        setColoredTitle(tr("Uninstalling %1").arg(productName()));
        road = "runUninstaller";
    } else if (core->isMaintainer()) {
        setButtonText(QWizard::CommitButton, tr("&Update"));
        setColoredTitle(tr("Updating components of %1").arg(productName()));
        road = "runPackageUpdater";
    } else {
        setButtonText(QWizard::CommitButton, tr("&Install"));
        setColoredTitle(tr("Installing %1").arg(productName()));
    }
    // The core is the context object, so the call is dropped if the core is destroyed within the
    // 30 ms. road points at a string literal and stays valid after this method returns.
    // invokeMethod finds the method by name at run time, so the compiler would not catch a renamed
    // method in the core.
    QTimer::singleShot(30, core, [core, road] { QMetaObject::invokeMethod(core, road); });
}

void PerformInstallationPage::leaving()
{
    if (PackageManagerGui *wizard = gui())
        setButtonText(QWizard::CommitButton, wizard->defaultButtonText(QWizard::CommitButton));
    m_imageChangeTimer.stop();
    m_performInstallationForm->stopUpdateProgress();
}

void PerformInstallationPage::setTitleMessage(const QString &title)
{
    setColoredTitle(title);
}

void PerformInstallationPage::changeCurrentImage()
{
    const QMap<QString, QVariant> images = packageManagerCore()->settings().productImages();
    if (images.isEmpty())
        return;
    auto next = images.constFind(m_currentImage);
    // The map is sorted by key, so with a.png, b.png and c.png the current b.png leads to c.png,
    // and c.png wraps to a.png. An empty name, or one no longer in the map, starts at the first.
    if (m_currentImage.isEmpty() || next == images.constEnd() || std::next(next) == images.constEnd())
        next = images.constBegin();
    else
        ++next;
    // A lone image leads back to itself and is not loaded again.
    if (next.key() == m_currentImage)
        return;
    m_performInstallationForm->setImageFromFileName(next.key(), next.value().toString());
    // Recorded even if loading failed, so the next tick moves past a broken image instead of
    // retrying it.
    m_currentImage = next.key();
}

void PerformInstallationPage::installationStarted()
{
    m_performInstallationForm->startUpdateProgress();
}

void PerformInstallationPage::installationFinished()
{
    m_performInstallationForm->stopUpdateProgress();
    // With the log hidden the page is not completed here, and moving on is left to the automatic
    // switch. With it open, disabling the details button keeps the log from being closed, and
    // completing the page lets the user continue.
    if (isAutoSwitching())
        return;
    m_performInstallationForm->setDetailsButtonEnabled(false);
    setComplete(true);
    // On a commit page the commit button stands where Next would, so it takes the Next text once
    // the run is over.
    if (PackageManagerGui *wizard = gui())
        setButtonText(QWizard::CommitButton, wizard->defaultButtonText(QWizard::NextButton));
}

void PerformInstallationPage::uninstallationStarted()
{
    m_performInstallationForm->startUpdateProgress();
    setCancelEnabled(false);
}

void PerformInstallationPage::uninstallationFinished()
{
    // The shared ending may return early; Cancel is disabled afterwards, so this happens whichever
    // branch was taken.
    installationFinished();
    setCancelEnabled(false);
}

void PerformInstallationPage::setCancelEnabled(bool enable)
{
    if (PackageManagerGui *wizard = gui()) {
        if (QAbstractButton *cancel = wizard->button(QWizard::CancelButton))
            cancel->setEnabled(enable);
    }
}

void PerformInstallationPage::toggleDetailsWereChanged()
{
    emit setAutomatedPageSwitchEnabled(isAutoSwitching());
}

// Runs in the constructor and again when the core's marker changes, so the title follows the role.
// A core that is neither installer nor maintainer gets the uninstall title.
void PerformInstallationPage::updatePageListTitle()
{
    PackageManagerCore *core = packageManagerCore();
    if (core->isInstaller())
        setPageListTitle(tr("Installing"));
    else if (core->isMaintainer())
        setPageListTitle(tr("Updating"));
    else
        setPageListTitle(tr("Uninstalling"));
}

} // namespace Ombrix
