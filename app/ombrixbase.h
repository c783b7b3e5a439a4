#ifndef OMBRIX_OMBRIXBASE_H
#define OMBRIX_OMBRIXBASE_H

#include "sdkapp.h"

#include <QApplication>

// The graphical application of the installer and maintenance tool: finishes the start-up (a failed
// start is reported in the box "UnableToStart"), registers the custom fonts, runs the installer or
// maintenance wizard under a tab controller and turns the core's final status into the exit code
// (0 success, 3 canceled, 1 any other failure). Owns the core of the run (deleted on destruction).
// Main thread. Payload and control-script errors leave run() as Ombrix::Error.
class OmbrixBase : public SDKApp<QApplication>
{
    Q_OBJECT

public:
    OmbrixBase(int &argc, char *argv[]);
    ~OmbrixBase() override;

    int run();

    // Adds every file of the resource or file directory to the application's fonts, in listing
    // order; a font that cannot be added is logged and skipped.
    static void registerFonts(const QString &directory);

private:
    int runWizard();
};

#endif // OMBRIX_OMBRIXBASE_H
