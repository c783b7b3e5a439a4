#ifndef OMBRIX_TABCONTROLLER_H
#define OMBRIX_TABCONTROLLER_H

#include <QObject>
#include <QString>

#include <memory>

namespace Ombrix {
class PackageManagerCore;
class PackageManagerGui;
class Settings;
} // namespace Ombrix

// Starts the wizard of a graphical run and begins a new pass of it when the maintenance tool comes
// back to its start or the user changed the network settings; serves the wizard's Settings and about
// actions, including clearing the metadata cache on a pool thread. Owns the wizard (set with setGui),
// not the core. Its destruction has the core write the maintenance tool, then deletes the wizard.
// Application thread. init() throws Ombrix::Error when the control script cannot be loaded; the
// settings and cache actions report their failures in boxes.
class TabController : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(TabController)

public:
    explicit TabController(QObject *parent = nullptr);
    ~TabController() override;

    void setGui(Ombrix::PackageManagerGui *gui);
    void setManager(Ombrix::PackageManagerCore *core);
    void setControlScript(const QString &script);

public slots:
    int init();

private slots:
    void restartWizard();
    void onSettingsButtonClicked();
    void onAboutApplicationClicked();
    void onClearCacheClicked();
    void onCurrentIdChanged(int newId);
    void onNetworkSettingsChanged(const Ombrix::Settings &settings);

private:
    class Private;
    void clearIntroductionMessages();
    void applyNetworkSettings();

    const std::unique_ptr<Private> d;
};

#endif // OMBRIX_TABCONTROLLER_H
