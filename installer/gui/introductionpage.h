#ifndef OMBRIX_INTRODUCTIONPAGE_H
#define OMBRIX_INTRODUCTIONPAGE_H

#include "packagemanagerpage.h"

class QLabel;
class QProgressBar;
class QRadioButton;

namespace Ombrix {

// The first page of every wizard: greets the user, lets a maintenance tool choose between adding or
// removing components, updating and removing everything, and on Next makes the core fetch the
// component tree (once per wizard pass), showing the fetch's progress and errors on the page. Owns
// its widgets. Application thread; never throws (a failed fetch keeps the page incomplete and shows
// the core's error text).
class IntroductionPage : public PackageManagerPage
{
    Q_OBJECT

public:
    explicit IntroductionPage(PackageManagerCore *core);

    void setText(const QString &text);
    bool validRepositoriesAvailable() const;
    // Makes the next Next fetch again.
    void resetFetchedState();

    void showAll();
    void hideAll();
    void showMetaInfoUpdate();
    void showMaintenanceTools();
    void setMaintenanceToolsEnabled(bool enable);
    void setMaintainerToolsEnabled(bool enable);

    void initializePage() override;
    bool validatePage() override;
    int nextId() const override;
    void entering() override;
    void leaving() override;

public slots:
    void onCoreNetworkSettingsChanged();
    void setMessage(const QString &msg);
    void onProgressChanged(int progress);
    void setTotalProgress(int totalProgress);
    void setErrorMessage(const QString &error);

signals:
    void packageManagerCoreTypeChanged();

private slots:
    void setPackageManager(bool value);
    void setUpdater(bool value);
    void setUninstaller(bool value);

private:
    void showWidgets(bool show);
    void switchMode(bool value, void (PackageManagerCore::*setMode)());
    bool fetchUpdates();
    bool fetchAllPackages();
    bool fetchRemoteTree();

    bool m_updatesFetched = false;
    bool m_allPackagesFetched = false;
    bool m_forceUpdate = false;
    bool m_offlineMaintenanceTool = false;

    QLabel *m_label = nullptr;
    QLabel *m_msgLabel = nullptr;
    QLabel *m_errorLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QRadioButton *m_packageManager = nullptr;
    QRadioButton *m_updateComponents = nullptr;
    QRadioButton *m_removeAllComponents = nullptr;
};

} // namespace Ombrix

#endif // OMBRIX_INTRODUCTIONPAGE_H
