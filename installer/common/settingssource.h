#ifndef OMBRIX_SETTINGSSOURCE_H
#define OMBRIX_SETTINGSSOURCE_H

namespace Ombrix {

class Settings;

// Whatever holds the installer configuration of the run (the package manager core implements it),
// seen by the services below the core that read the configuration as it is now: the proxy factory
// reads the proxy mode at each query. The source outlives its readers; settings() is read from the
// thread that owns the source.
class SettingsSource
{
public:
    virtual ~SettingsSource() = default;

    virtual const Settings &settings() const = 0;
};

} // namespace Ombrix

#endif // OMBRIX_SETTINGSSOURCE_H
