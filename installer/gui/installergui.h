#ifndef OMBRIX_INSTALLERGUI_H
#define OMBRIX_INSTALLERGUI_H

#include "packagemanagergui.h"

// The installer's wizard: introduction, target directory, component selection, licenses, ready,
// perform and finished pages, each published to the control and component script engines under its
// object name. Owns its pages (through the wizard); holds the core without owning it. Application
// thread; never fails.
class InstallerGui : public Ombrix::PackageManagerGui
{
    Q_OBJECT

public:
    explicit InstallerGui(Ombrix::PackageManagerCore *core);
    ~InstallerGui() override;
};

#endif // OMBRIX_INSTALLERGUI_H
