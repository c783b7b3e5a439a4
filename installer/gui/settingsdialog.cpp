/*
 * Edits a copy of the core's network settings. The constructor fills the form and the repository
 * tree from the core, the slots change only widgets and the repositories held by the tree items,
 * and accept() collects everything into a new Settings value, noting on the way whether anything
 * differs from the core. A repository test starts in testRepository(), reports through
 * repositoryTested() and ends when the box opened by showTestResult() is closed; the tabs stay
 * disabled for that whole time. Cache clearing has its own flag, and isBusy() combines the two.
 */
#include "settingsdialog.h"

#include "dialogcredentialprompter.h"
#include "packagemanagercore.h"
#include "passworddelegate.h"
#include "repositoryitem.h"
#include "testrepository.h"

#include "ui_settingsdialog.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QPushButton>
#include <QTreeWidget>

using Ombrix::Repository;
using Ombrix::Settings;

namespace {

// The values are indexes into m_rootItems, so they must match the order in which
// setupRepositoriesTreeWidget() creates the groups.
enum RootItem { DefaultGroup = 0, TemporaryGroup = 1, UserGroup = 2 };

// Builds an HTTP type proxy for the FTP entry as well, with no user name or password.
QNetworkProxy manualProxy(const QString &host, int port)
{
    return QNetworkProxy(QNetworkProxy::HttpProxy, host, quint16(port));
}

} // namespace

SettingsDialog::SettingsDialog(Ombrix::PackageManagerCore *core, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::SettingsDialog>())
    , m_delegate(nullptr)
    , m_core(core)
{
    Ombrix::DialogCredentialPrompter::install(); // a repository test may ask for credentials
    m_ui->setupUi(this);
    // Needs the widgets made by setupUi(), and must run before the code below that uses
    // m_rootItems.
    setupRepositoriesTreeWidget();

    const Settings &settings = m_core->settings();
    switch (settings.proxyType()) {
    case Settings::SystemProxy:
        m_ui->m_systemProxySettings->setChecked(true);
        break;
    case Settings::UserDefinedProxy:
        m_ui->m_manualProxySettings->setChecked(true);
        break;
    default:
        m_ui->m_noProxySettings->setChecked(true);
        break;
    }
    const QNetworkProxy ftpProxy = settings.ftpProxy();
    m_ui->m_ftpProxy->setText(ftpProxy.hostName());
    m_ui->m_ftpProxyPort->setValue(ftpProxy.port());
    const QNetworkProxy httpProxy = settings.httpProxy();
    m_ui->m_httpProxy->setText(httpProxy.hostName());
    m_ui->m_httpProxyPort->setValue(httpProxy.port());

    connect(m_ui->m_addRepository, &QAbstractButton::clicked, this, &SettingsDialog::addRepository);
    connect(m_ui->m_showPasswords, &QAbstractButton::clicked, this, &SettingsDialog::updatePasswords);
    connect(m_ui->m_removeRepository, &QAbstractButton::clicked, this, &SettingsDialog::removeRepository);
    connect(m_ui->m_repositoriesView, &QTreeWidget::currentItemChanged, this,
            &SettingsDialog::currentRepositoryChanged);
    connect(m_ui->m_testRepository, &QAbstractButton::clicked, this, &SettingsDialog::testRepository);
    connect(m_ui->m_selectAll, &QAbstractButton::clicked, this, &SettingsDialog::selectAll);
    connect(m_ui->m_deselectAll, &QAbstractButton::clicked, this, &SettingsDialog::deselectAll);
    connect(m_ui->m_useTmpRepositories, &QAbstractButton::clicked, this,
            &SettingsDialog::useTmpRepositoriesOnly);
    connect(m_ui->m_clearPushButton, &QAbstractButton::clicked, this,
            &SettingsDialog::clearLocalCacheClicked);
    // A second receiver of the same click. It only remembers that clearing was requested, so that
    // accept() emits the settings even if no value changed.
    connect(m_ui->m_clearPushButton, &QAbstractButton::clicked, this, [this] { m_cacheCleared = true; });

    const bool replacing = settings.hasReplacementRepos();
    // Called directly because setChecked() does not emit clicked(), the signal this slot is
    // connected to.
    useTmpRepositoriesOnly(replacing);
    m_ui->m_useTmpRepositories->setChecked(replacing);
    m_ui->m_useTmpRepositories->setEnabled(replacing);
    // Done after the connections, so that currentRepositoryChanged() runs for this first row and
    // sets the Test, Remove and Add buttons.
    m_ui->m_repositoriesView->setCurrentItem(m_rootItems.at(replacing ? TemporaryGroup : DefaultGroup));

    if (!settings.repositorySettingsPageVisible()) {
        // removeTab() does not delete the page. Giving it to the dialog and hiding it keeps its
        // widgets alive, since accept() still reads the tree and the check box.
        m_ui->tabWidget->removeTab(m_ui->tabWidget->indexOf(m_ui->m_repositories));
        m_ui->m_repositories->setParent(this);
        m_ui->m_repositories->hide();
    }

    m_ui->m_cachePathLineEdit->setText(settings.localCachePath());
    showClearCacheProgress(false);
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::showClearCacheProgress(bool show)
{
    // Must be set before isBusy() is asked below. When clearing ends during a repository test, the
    // buttons therefore stay disabled until the test is over too.
    m_clearingCache = show;
    m_ui->m_clearCacheProgressLabel->setVisible(show);
    m_ui->m_clearCacheProgressBar->setVisible(show);
    // The dialog must not go away while the cache is being cleared for it.
    m_ui->m_clearPushButton->setEnabled(!show);
    m_ui->buttonBox->setEnabled(!isBusy());
}

bool SettingsDialog::isBusy() const
{
    // A running test has no flag of its own here: setBusy() disables the tab widget, and that
    // state is read back.
    return m_clearingCache || !m_ui->tabWidget->isEnabled();
}

void SettingsDialog::setBusy(bool busy)
{
    m_ui->tabWidget->setEnabled(!busy);
    // The counterpart of showClearCacheProgress(): a test that ends while the cache is still being
    // cleared leaves the buttons disabled.
    m_ui->buttonBox->setEnabled(!busy && !m_clearingCache);
}

void SettingsDialog::setupRepositoriesTreeWidget()
{
    QTreeWidget *view = m_ui->m_repositoriesView;
    view->header()->setVisible(true);
    view->setHeaderLabels({QString(), tr("Use"), tr("Username"), tr("Password"), tr("Repository")});
    m_rootItems
        = {new RepositoryItem(tr("Default repositories")), new RepositoryItem(tr("Temporary repositories")),
           new RepositoryItem(tr("User defined repositories"))};
    // The items must be in the view before setFirstColumnSpanned() is called, as it has no effect
    // on an item without one.
    view->addTopLevelItems(m_rootItems);
    for (QTreeWidgetItem *item : qAsConst(m_rootItems))
        item->setFirstColumnSpanned(true);

    const Settings &settings = m_core->settings();
    insertRepositories(settings.userRepositories(), m_rootItems.at(UserGroup));
    insertRepositories(settings.defaultRepositories(), m_rootItems.at(DefaultGroup));
    insertRepositories(settings.temporaryRepositories(), m_rootItems.at(TemporaryGroup));

    // Expanding comes first because the column widths are computed from visible rows; in collapsed
    // groups the repositories would not count. The first two columns are fixed only once they have
    // their width.
    view->expandAll();
    for (int column = 0; column < view->columnCount(); ++column)
        view->resizeColumnToContents(column);
    view->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    view->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    view->header()->setMinimumSectionSize(view->columnWidth(1));

    // The first two columns open no editor and show their text as it is.
    view->setItemDelegateForColumn(0, new PasswordDelegate(view));
    view->setItemDelegateForColumn(1, new PasswordDelegate(view));
    // Kept in a member, unlike the other two, because updatePasswords() switches it later. Its
    // starting state matches m_showPasswords, which begins as false.
    m_delegate = new PasswordDelegate(view);
    m_delegate->showPasswords(false);
    m_delegate->disableEditing(false);
    view->setItemDelegateForColumn(3, m_delegate);
}

void SettingsDialog::insertRepositories(const QSet<Repository> &repositories, QTreeWidgetItem *rootItem)
{
    // A QSet has no defined order, so the rows of a group may appear in a different order each
    // time the dialog is built.
    for (const Repository &repository : repositories) {
        auto *item = new RepositoryItem(repository);
        rootItem->addChild(item);
        item->setHidden(false);
    }
}

void SettingsDialog::accept()
{
    if (isBusy())
        return;
    // Starts from a fresh value rather than a copy of the core's settings, so it carries only what
    // is set below.
    Settings newSettings;
    bool changed = false;
    collectRepositories(&newSettings, &changed);
    collectProxies(&newSettings, &changed);

    // The request is used up here, so accepting the same dialog object again does not emit because
    // of an old click.
    const bool cacheCleared = m_cacheCleared;
    m_cacheCleared = false;

    newSettings.setLocalCachePath(m_ui->m_cachePathLineEdit->text());
    changed |= newSettings.localCachePath() != m_core->settings().localCachePath();

    if (changed || cacheCleared)
        emit networkSettingsChanged(newSettings);
    QDialog::accept();
}

void SettingsDialog::reject()
{
    // A running repository test or cache clearing still reports into this dialog.
    if (isBusy())
        return;
    QDialog::reject();
}

// Reads all three groups, including those disabled by useTmpRepositoriesOnly(), so their
// repositories are kept. Sets are compared, so row order does not count as a change. The
// replacement flag is compared separately: with one unchanged temporary repository and only the
// check box switched, the sets are equal and just the flag reports a change.
void SettingsDialog::collectRepositories(Settings *settings, bool *changed) const
{
    const Settings &current = m_core->settings();
    const auto group = [this](RootItem root) {
        return static_cast<RepositoryItem *>(m_rootItems.at(root))->repositories();
    };

    settings->setDefaultRepositories(group(DefaultGroup));
    *changed |= settings->defaultRepositories() != current.defaultRepositories();

    const bool replacing = m_ui->m_useTmpRepositories->isChecked();
    settings->setTemporaryRepositories(group(TemporaryGroup), replacing);
    *changed |= settings->temporaryRepositories() != current.temporaryRepositories();
    *changed |= replacing != current.hasReplacementRepos();

    settings->setUserRepositories(group(UserGroup));
    *changed |= settings->userRepositories() != current.userRepositories();
}

void SettingsDialog::collectProxies(Settings *settings, bool *changed) const
{
    const Settings &current = m_core->settings();
    Settings::ProxyType type = Settings::NoProxy;
    if (m_ui->m_systemProxySettings->isChecked())
        type = Settings::SystemProxy;
    else if (m_ui->m_manualProxySettings->isChecked())
        type = Settings::UserDefinedProxy;
    settings->setProxyType(type);
    *changed |= type != current.proxyType();
    // Host and port fields count only in manual mode. A host typed while "no proxy" is selected is
    // neither stored nor reported as a change.
    if (type != Settings::UserDefinedProxy)
        return;

    // Manual proxies carry no credentials here: a proxy that asks gets them from the credentials
    // question of the download, which keeps them in memory only.
    settings->setFtpProxy(manualProxy(m_ui->m_ftpProxy->text(), m_ui->m_ftpProxyPort->value()));
    *changed |= settings->ftpProxy() != current.ftpProxy();
    settings->setHttpProxy(manualProxy(m_ui->m_httpProxy->text(), m_ui->m_httpProxyPort->value()));
    *changed |= settings->httpProxy() != current.httpProxy();
}

void SettingsDialog::addRepository()
{
    QTreeWidgetItem *current = m_ui->m_repositoriesView->currentItem();
    if (!current)
        return;
    QTreeWidgetItem *group = current;
    // With a group row selected the new item goes to the top. With a repository selected it takes
    // that row's index: if the third row is current, the position is 2 and the old row moves down
    // to 3.
    int position = 0;
    if (!m_rootItems.contains(current)) {
        group = current->parent();
        if (!group)
            return;
        position = group->indexOfChild(current);
    }

    Repository repository;
    repository.setEnabled(true);
    auto *item = new RepositoryItem(repository);
    group->insertChild(position, item);
    // Opens the editor on the URL cell, as the new repository has none yet.
    m_ui->m_repositoriesView->editItem(item, 4);
    m_ui->m_repositoriesView->scrollToItem(item);
    m_ui->m_repositoriesView->setCurrentItem(item);

    if (group == m_rootItems.at(TemporaryGroup))
        m_ui->m_useTmpRepositories->setEnabled(group->childCount() > 0);
}

void SettingsDialog::removeRepository()
{
    QTreeWidgetItem *current = m_ui->m_repositoriesView->currentItem();
    if (!current || m_rootItems.contains(current))
        return;
    QTreeWidgetItem *parent = current->parent();
    if (!parent)
        return;
    // takeChild() hands ownership back to the caller, so the item has to be deleted here.
    delete parent->takeChild(parent->indexOfChild(current));
    if (parent == m_rootItems.at(TemporaryGroup) && parent->childCount() <= 0) {
        // Replacing the other repositories makes no sense with an empty temporary group, so the
        // mode is switched off. The slot is called directly because setChecked() emits no
        // clicked().
        useTmpRepositoriesOnly(false);
        m_ui->m_useTmpRepositories->setChecked(false);
        m_ui->m_useTmpRepositories->setEnabled(false);
    }
}

void SettingsDialog::useTmpRepositoriesOnly(bool use)
{
    for (RootItem root : {DefaultGroup, UserGroup}) {
        QTreeWidgetItem *item = m_rootItems.at(root);
        // Qt passes the disabled state on to the children, so the whole group is greyed out. The
        // use flags of its repositories are not touched.
        item->setFlags(use ? item->flags() & ~Qt::ItemIsEnabled : item->flags() | Qt::ItemIsEnabled);
    }
}

void SettingsDialog::currentRepositoryChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    Q_UNUSED(previous)
    if (!current)
        return;
    m_ui->m_testRepository->setEnabled(!m_rootItems.contains(current));
    // True for default repositories and also for group rows, whose placeholder has the default
    // flag; neither can be removed.
    m_ui->m_removeRepository->setEnabled(!current->data(0, Qt::UserRole).toBool());
    QTreeWidgetItem *defaultGroup = m_rootItems.at(DefaultGroup);
    m_ui->m_addRepository->setEnabled(current != defaultGroup && current->parent() != defaultGroup);
}

void SettingsDialog::selectAll()
{
    setSelectedRepositories(true);
}

void SettingsDialog::deselectAll()
{
    setSelectedRepositories(false);
}

// Walks the tree level by level from the top rows, regardless of which group is disabled.
// setCheckState() ends in RepositoryItem::setData(), which changes the held repository. Group rows
// are checkable by flag too, but their placeholder is not collected.
void SettingsDialog::setSelectedRepositories(bool checked)
{
    QList<QTreeWidgetItem *> pending;
    for (int i = 0; i < m_ui->m_repositoriesView->topLevelItemCount(); ++i)
        pending.append(m_ui->m_repositoriesView->topLevelItem(i));
    while (!pending.isEmpty()) {
        QTreeWidgetItem *item = pending.takeFirst();
        if (item->flags() & Qt::ItemIsUserCheckable)
            item->setCheckState(1, checked ? Qt::Checked : Qt::Unchecked);
        for (int i = 0; i < item->childCount(); ++i)
            pending.append(item->child(i));
    }
}

void SettingsDialog::updatePasswords()
{
    m_showPasswords = !m_showPasswords;
    m_delegate->showPasswords(m_showPasswords);
    m_ui->m_showPasswords->setText(m_showPasswords ? tr("Hide Passwords") : tr("Show Passwords"));
    // Switching the delegate alone repaints nothing, so the rows are redrawn explicitly.
    m_ui->m_repositoriesView->viewport()->update();
}

// The test runs while this dialog's own event loop goes on; the dialog only waits for its report.
void SettingsDialog::testRepository()
{
    QTreeWidgetItem *current = m_ui->m_repositoriesView->currentItem();
    if (m_test || !current || m_rootItems.contains(current) || current->type() != RepositoryItem::Type)
        return;
    // Disabling the tabs keeps the user from removing the tested row, which m_testedItem points to
    // until the result box closes.
    setBusy(true);
    m_testedItem = static_cast<RepositoryItem *>(current);
    m_test = std::make_unique<Ombrix::TestRepository>(m_core);
    m_test->setRepository(m_testedItem->repository());
    // Queued, so repositoryTested() runs from the event loop and not inside the job's own emit,
    // even if the job finishes during start().
    connect(m_test.get(), &Job::finished, this, &SettingsDialog::repositoryTested, Qt::QueuedConnection);
    m_test->start();
}

void SettingsDialog::repositoryTested()
{
    if (!m_test)
        return;
    // It carries the credentials entered during the test.
    m_testedItem->setRepository(m_test->repository());
    // The outcome is copied before the job is given up. Only codes above NoError count as failure.
    const bool succeeded = m_test->error() <= Job::NoError;
    const QString details = m_test->errorString();
    // release() empties m_test at once, while deleteLater() leaves the job alive until control is
    // back in the event loop.
    m_test.release()->deleteLater();
    showTestResult(m_testedItem, succeeded, details);
}

void SettingsDialog::showTestResult(RepositoryItem *item, bool succeeded, const QString &details)
{
    auto *box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::Question);
    box->setText(succeeded ? tr("The repository was tested successfully.")
                           : tr("An error occurred while testing this repository."));
    box->setDetailedText(details);

    const bool enabled = item->repository().isEnabled();
    // A change is offered only when flag and result disagree: an enabled repository that failed
    // may be disabled, a disabled one that passed may be enabled. Enabled and passed, or disabled
    // and failed, gives just a Close button.
    const bool offerChange = enabled != succeeded;
    if (offerChange) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
        box->setInformativeText(enabled ? tr("Do you want to disable the repository?")
                                        : tr("Do you want to enable the repository?"));
    } else {
        box->setStandardButtons(QMessageBox::Close);
        box->setDefaultButton(QMessageBox::Close);
    }
    // Runs for every way of closing the box and ends the busy state that testRepository() began;
    // without it the dialog could not be closed.
    connect(box, &QDialog::finished, this, [this, box, item, offerChange, enabled] {
        if (offerChange && box->standardButton(box->clickedButton()) == QMessageBox::Yes)
            item->setCheckState(1, enabled ? Qt::Unchecked : Qt::Checked);
        m_testedItem = nullptr;
        setBusy(false);
    });
    // open() returns immediately, so the dialog stays busy until the handler above has run.
    box->open();
}
