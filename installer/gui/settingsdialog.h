#ifndef OMBRIX_SETTINGSDIALOG_H
#define OMBRIX_SETTINGSDIALOG_H

#include "settings.h"

#include <QDialog>
#include <QList>

#include <memory>

class PasswordDelegate;
class QAbstractButton;
class QTreeWidgetItem;
class RepositoryItem;

namespace Ombrix {
class PackageManagerCore;
class TestRepository;
} // namespace Ombrix

namespace Ui {
class SettingsDialog;
}

// The network settings of a run: proxy mode and manual proxies, the default, temporary and user
// repositories with their flags and credentials, and the metadata cache path. Never writes the core's
// settings: on OK it emits networkSettingsChanged() with a value holding only these settings, and only
// when something differs from the core's (or the cache was asked to be cleared). Passwords show as
// circles unless the user asks to see them. Testing a repository and clearing the cache run without
// a local event loop in the dialog; while either is busy the dialog cannot be closed. Owns its form;
// does not own the core. Application thread; never fails.
class SettingsDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(SettingsDialog)

public:
    explicit SettingsDialog(Ombrix::PackageManagerCore *core, QWidget *parent = nullptr);
    ~SettingsDialog() override;

    // Shows the clearing progress while the receiver of clearLocalCacheClicked() works.
    void showClearCacheProgress(bool show);

signals:
    void networkSettingsChanged(const Ombrix::Settings &settings);
    void clearLocalCacheClicked();

public slots:
    void accept() override;
    void reject() override;

private slots:
    void addRepository();
    void testRepository();
    void updatePasswords();
    void removeRepository();
    void useTmpRepositoriesOnly(bool use);
    void currentRepositoryChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void selectAll();
    void deselectAll();
    void repositoryTested();

private:
    void setupRepositoriesTreeWidget();
    void insertRepositories(const QSet<Ombrix::Repository> &repositories, QTreeWidgetItem *rootItem);
    void setSelectedRepositories(bool checked);
    void showTestResult(RepositoryItem *item, bool succeeded, const QString &details);
    void setBusy(bool busy);
    bool isBusy() const;
    void collectRepositories(Ombrix::Settings *settings, bool *changed) const;
    void collectProxies(Ombrix::Settings *settings, bool *changed) const;

    std::unique_ptr<Ui::SettingsDialog> m_ui;
    PasswordDelegate *m_delegate;
    Ombrix::PackageManagerCore *m_core;
    bool m_showPasswords = false;
    bool m_cacheCleared = false;
    QList<QTreeWidgetItem *> m_rootItems;

    // The repository test running now, and the item it was started for.
    std::unique_ptr<Ombrix::TestRepository> m_test;
    RepositoryItem *m_testedItem = nullptr;
    bool m_clearingCache = false;
};

#endif // OMBRIX_SETTINGSDIALOG_H
