#ifndef OMBRIX_PACKAGEMANAGERGUI_P_H
#define OMBRIX_PACKAGEMANAGERGUI_P_H

#include "controlscriptbridge.h"
#include "packagemanagergui.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWizardPage>

namespace Ombrix {

// The wizard's state, shared by the files that implement the frame, its page handling and its
// control-script bridge.
class PackageManagerGui::Private
{
public:
    explicit Private(PackageManagerCore *core)
        : controlScript(core)
    { }

    int currentId = -1;
    bool modified = false;
    bool autoSwitchPage = true;
    bool showSettingsButton = false;
    bool silent = false;
    QHash<int, QPointer<QWizardPage>> hiddenPages;
    QHash<int, QString> defaultButtonTexts;
    ControlScriptBridge controlScript;
};

} // namespace Ombrix

#endif // OMBRIX_PACKAGEMANAGERGUI_P_H
