#ifndef OMBRIX_COMMANDLINEINTERFACE_H
#define OMBRIX_COMMANDLINEINTERFACE_H

#include "sdkapp.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

// The console application of a headless run: finishes the start-up, then runs exactly one of the nine
// commands synchronously on the run's core and returns the process exit code. Owns the core (deleted
// first on destruction). Main thread. Refusals and core errors are logged, never thrown; errors of
// the start-up's payload reading and of the control script leave as Ombrix::Error.
class CommandLineInterface : public SDKApp<QCoreApplication>
{
    Q_OBJECT

public:
    CommandLineInterface(int &argc, char *argv[]);
    ~CommandLineInterface() override;

    int checkUpdates();
    int listInstalledPackages();
    int searchAvailablePackages();
    int updatePackages();
    int installPackages();
    int uninstallPackages();
    int removeInstallation();
    int createOfflineInstaller();
    int clearLocalCache();

    // The filter map of the option filter-packages; bad entries are skipped with a warning.
    static QHash<QString, QString> parsePackageFilters(const QString &value);
    // Why the pattern is not a regular expression; empty when it is one.
    static QString expressionError(const QString &pattern);

private:
    bool initialize();
    bool setTargetDir();
    int refuse(const QString &message) const;
    template<typename Call>
    int guarded(Call call);

    QStringList m_positionalArguments;
};

#endif // OMBRIX_COMMANDLINEINTERFACE_H
