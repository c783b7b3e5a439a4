#include "errors.h"
#include "loggingutils.h"
#include "messageboxhandler.h"
#include "ombrixbase.h"

#include <cstdio>

// The graphical road of the executable as main takes it, with one difference for tests: every
// message box is answered with its default button at once and logged, so that a start which fails
// in a box ends with its exit code instead of waiting for a user.
int main(int argc, char *argv[])
{
    Ombrix::LoggingHandler::instance().setVerbose(true);
    try {
        OmbrixBase application(argc, argv);
        Ombrix::MessageBoxHandler::instance()->setDefaultAction(Ombrix::MessageBoxHandler::UseDefaultButton);
        return application.run();
    } catch (const Ombrix::Error &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.messageText()));
    }
    return 1;
}
