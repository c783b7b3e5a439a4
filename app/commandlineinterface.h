#ifndef OMBRIX_COMMANDLINEINTERFACE_H
#define OMBRIX_COMMANDLINEINTERFACE_H

// Placeholder until the headless interface lands.
class CommandLineInterface
{
public:
    CommandLineInterface(int &, char *[]) { }
    int checkUpdates() { return 1; }
    int listInstalledPackages() { return 1; }
    int searchAvailablePackages() { return 1; }
    int updatePackages() { return 1; }
    int installPackages() { return 1; }
    int uninstallPackages() { return 1; }
    int removeInstallation() { return 1; }
    int createOfflineInstaller() { return 1; }
    int clearLocalCache() { return 1; }
};

#endif
