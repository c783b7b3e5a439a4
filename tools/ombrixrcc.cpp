// The resource compiler as a program of its own, for benchmarks and manual use; the installer calls
// the same front end in process.

#include "rccmain.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runRcc(argc, argv);
}
