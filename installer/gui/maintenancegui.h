#ifndef OMBRIX_MAINTENANCEGUI_H
#define OMBRIX_MAINTENANCEGUI_H

#include "packagemanagergui.h"

// The maintenance tool's wizard: introduction, component selection, licenses, ready, perform and
// finished pages and the restart page (0x8001) that begins a new pass; the restart page is hidden
// while the run is an uninstaller. Pages are published to both script engines under their object
// names. Owns its pages (through the wizard); holds the core without owning it. Application thread;
// never fails.
class MaintenanceGui : public Ombrix::PackageManagerGui
{
    Q_OBJECT

public:
    static constexpr int RestartPageId = 0x8001;

    explicit MaintenanceGui(Ombrix::PackageManagerCore *core);
    ~MaintenanceGui() override;

    // Whether the configuration has an enabled repository with a valid URL.
    bool validRepositoriesAvailable() const;

private slots:
    void updateRestartPage();
};

#endif // OMBRIX_MAINTENANCEGUI_H
