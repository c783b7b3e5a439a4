/*
 * Runs the passes of the installer wizard. init() connects the wizard on its first call, then
 * restarts and shows it on each call; restartWizard() resets the core, hands it changed network
 * settings and queues another init(). Settings edited in the dialog wait in Private, next to a
 * flag, until that restart consumes them. setGui() and setManager() must have been called before
 * init() or any of the wizard's actions, since these use both pointers unchecked.
 */
#include "tabcontroller.h"

#include "aboutapplicationdialog.h"
#include "errors.h"
#include "globals.h"
#include "introductionpage.h"
#include "packagemanagercore.h"
#include "packagemanagergui.h"
#include "packagemanagerpage.h"
#include "settings.h"
#include "settingsdialog.h"

#include <QFutureWatcher>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QTimer>
#include <QtConcurrent>

class TabController::Private
{
public:
    // Set by the first init(): later passes must not load the control script again or connect the
    // wizard's signals twice.
    bool started = false;
    QString controlScript;
    Ombrix::Settings networkSettings;
    // True from the dialog's signal until restartWizard() takes the settings; it also tells
    // onSettingsButtonClicked() whether a restart is due.
    bool networkSettingsChanged = false;
    std::unique_ptr<Ombrix::PackageManagerGui> gui;
    Ombrix::PackageManagerCore *core = nullptr;
};

TabController::TabController(QObject *parent)
    : QObject(parent)
    , d(new Private)
{ }

TabController::~TabController()
{
    if (!d->core)
        return;
    // An exception that left a destructor would end the process, so an Error is only logged. The
    // wizard still exists during the write, as d is destroyed after this body.
    try {
        d->core->writeMaintenanceTool();
    } catch (const Ombrix::Error &error) {
        qCCritical(Ombrix::lcInstallerInstallLog).noquote() << error.messageText();
    }
}

void TabController::setGui(Ombrix::PackageManagerGui *gui)
{
    // Deletes the wizard held before, and its connections with it; null just drops it.
    d->gui.reset(gui);
    if (gui)
        connect(gui, &Ombrix::PackageManagerGui::gotRestarted, this, &TabController::restartWizard);
}

void TabController::setManager(Ombrix::PackageManagerCore *core)
{
    d->core = core;
}

void TabController::setControlScript(const QString &script)
{
    d->controlScript = script;
}

int TabController::init()
{
    Ombrix::PackageManagerGui *gui = d->gui.get();
    if (!d->started) {
        d->started = true;
        if (!d->controlScript.isEmpty()) {
            gui->loadControlScript(d->controlScript);
            qCDebug(Ombrix::lcInstallerInstallLog).noquote() << "Using control script:" << d->controlScript;
        }
        connect(gui, &QWizard::currentIdChanged, this, &TabController::onCurrentIdChanged);
        connect(gui, &Ombrix::PackageManagerGui::settingsButtonClicked, this,
                &TabController::onSettingsButtonClicked);
        connect(gui, &Ombrix::PackageManagerGui::aboutApplicationClicked, this,
                &TabController::onAboutApplicationClicked);
    }
    // Done before restart(), so the new pass does not begin with the messages and fetched state of
    // the last one. A wizard without this page skips the step.
    if (auto *introduction
        = qobject_cast<Ombrix::IntroductionPage *>(gui->page(Ombrix::PackageManagerCore::Introduction))) {
        clearIntroductionMessages();
        introduction->resetFetchedState();
    }
    gui->restart();
    if (!gui->isSilent())
        gui->show();
    // Sets the settings button for the page now current, without relying on restart() to have
    // emitted currentIdChanged.
    onCurrentIdChanged(gui->currentId());
    return 0;
}

void TabController::restartWizard()
{
    d->core->reset();
    try {
        if (d->networkSettingsChanged) {
            // Cleared before the calls that may throw: a flag left true would make the next
            // closing of the settings dialog restart the wizard without a change.
            d->networkSettingsChanged = false;
            applyNetworkSettings();
            d->core->networkSettingsChanged();
        }
        d->core->writeMaintenanceTool();
    } catch (const Ombrix::Error &error) {
        // The new pass still begins: the user can retry or leave, and the tool is written again at the end.
        qCCritical(Ombrix::lcInstallerInstallLog).noquote() << error.messageText();
    }
    // Queued, because this slot can run inside the wizard's own gotRestarted signal; init()
    // restarts the wizard only after that emission has returned. With this as context, the call is
    // dropped if the controller is destroyed first.
    QTimer::singleShot(0, this, [this] { init(); });
}

void TabController::applyNetworkSettings()
{
    // Copies just the values below into the core's own settings object; its other settings stay as
    // they are.
    const Ombrix::Settings &edited = d->networkSettings;
    Ombrix::Settings &settings = d->core->settings();
    settings.setFtpProxy(edited.ftpProxy());
    settings.setHttpProxy(edited.httpProxy());
    settings.setProxyType(edited.proxyType());
    settings.setUserRepositories(edited.userRepositories());
    settings.setDefaultRepositories(edited.defaultRepositories());
    settings.setTemporaryRepositories(edited.temporaryRepositories(), edited.hasReplacementRepos());
    settings.setLocalCachePath(edited.localCachePath());
}

void TabController::clearIntroductionMessages()
{
    if (auto *introduction
        = qobject_cast<Ombrix::IntroductionPage *>(d->gui->page(Ombrix::PackageManagerCore::Introduction))) {
        introduction->setMessage(QString());
        introduction->setErrorMessage(QString());
    }
}

void TabController::onSettingsButtonClicked()
{
    SettingsDialog dialog(d->core);
    connect(&dialog, &SettingsDialog::networkSettingsChanged, this, &TabController::onNetworkSettingsChanged);
    connect(&dialog, &SettingsDialog::clearLocalCacheClicked, this, &TabController::onClearCacheClicked);
    // Blocks until the dialog closes. Changes signalled meanwhile are only recorded, so the wizard
    // never restarts beneath the open dialog.
    dialog.exec();

    if (!d->networkSettingsChanged)
        return;
    d->core->setCanceled();
    // init() clears the messages once more, since the restart is queued and events may run in
    // between.
    clearIntroductionMessages();
    restartWizard();
}

void TabController::onAboutApplicationClicked()
{
    AboutApplicationDialog dialog(d->core);
    dialog.exec();
}

void TabController::onClearCacheClicked()
{
    // sender() is the dialog only when its signal invoked this slot; a direct call ends here.
    auto *dialog = qobject_cast<SettingsDialog *>(sender());
    if (!dialog)
        return;
    dialog->setEnabled(false);
    dialog->showClearCacheProgress(true);

    // No local event loop: the dialog stays in its own modal loop, busy (it refuses to close) until
    // the pool thread's result comes back through the watcher.
    auto error = std::make_shared<QString>();
    // The worker writes the shared string before its future finishes and the handler reads it
    // afterwards, so no lock is needed. As the dialog's child, the watcher dies with it; the
    // worker's own reference keeps the string valid even then.
    auto *watcher = new QFutureWatcher<bool>(dialog);
    connect(watcher, &QFutureWatcher<bool>::finished, dialog, [dialog, watcher, error] {
        const bool success = watcher->result();
        watcher->deleteLater();
        dialog->setEnabled(true);
        dialog->showClearCacheProgress(false);
        // Allocated on the heap because open() returns at once; the box deletes itself when
        // closed.
        auto *box = new QMessageBox(success ? QMessageBox::Information : QMessageBox::Critical, QString(),
                                    success ? tr("Cache cleared successfully!") : *error, QMessageBox::Close,
                                    dialog);
        box->setObjectName(QStringLiteral("ClearCacheResultBox"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        box->open();
    });
    // The worker captures the core's pointer, not this, and so never touches the controller.
    Ombrix::PackageManagerCore *core = d->core;
    watcher->setFuture(QtConcurrent::run([core, error] {
        if (!core->clearLocalCache(error.get()))
            return false;
        // A cleared cache is closed: open it again, empty, so that the next fetch fills it and a
        // second clearing succeeds as the first did.
        core->resetLocalCache(true);
        return true;
    }));
}

void TabController::onCurrentIdChanged(int newId)
{
    if (!d->gui)
        return;
    // An id without a page, such as -1, or a page of another type leaves the button as it was.
    if (auto *page = qobject_cast<Ombrix::PackageManagerPage *>(d->gui->page(newId)))
        d->gui->requestSettingsButtonByInstaller(page->settingsButtonRequested());
}

void TabController::onNetworkSettingsChanged(const Ombrix::Settings &settings)
{
    // A copy, which outlives the dialog; of several changes in one session the last one wins.
    d->networkSettings = settings;
    d->networkSettingsChanged = true;
}
