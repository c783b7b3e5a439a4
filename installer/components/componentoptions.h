#ifndef OMBRIX_COMPONENTOPTIONS_H
#define OMBRIX_COMPONENTOPTIONS_H

class QFont;

namespace Ombrix {

// The process-wide options that shape how components are shown and preselected: whether virtual
// components are listed and in which font, and whether "ForcedInstallation" and "Default" of the
// packages count. Set from the command line and the wizard before components are loaded; read by
// the components and their model. The font may be read and set from any thread; the flags belong
// to the application thread. Nothing fails.
class ComponentOptions
{
public:
    static bool virtualComponentsVisible();
    static void setVirtualComponentsVisible(bool visible);
    // A default font until one is set.
    static QFont virtualComponentsFont();
    static void setVirtualComponentsFont(const QFont &font);
    static void resetVirtualComponentsFont();
    static bool noForceInstallation();
    static void setNoForceInstallation(bool value);
    static bool noDefaultInstallation();
    static void setNoDefaultInstallation(bool value);

    ComponentOptions() = delete;
};

} // namespace Ombrix

#endif // OMBRIX_COMPONENTOPTIONS_H
