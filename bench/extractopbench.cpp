// Installs one archive with the extract operation, as the core does for a component: backup, then
// perform, then the operation is kept (its moved-aside files, if any, are deleted).
// Usage: extractopbench <archive> <target directory>

#include "extractarchiveoperation.h"
#include "packagemanagercore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "Usage: extractopbench <archive> <target directory>\n");
        return 2;
    }

    Ombrix::PackageManagerCore core;
    core.setValue(QStringLiteral("TargetDir"), arguments.at(2));
    Ombrix::ExtractArchiveOperation operation(&core);
    operation.setArguments({arguments.at(1), arguments.at(2)});
    operation.backup();
    if (operation.error() != Ombrix::Operation::NoError || !operation.performOperation()) {
        std::fprintf(stderr, "%s\n", qPrintable(operation.errorString()));
        return 1;
    }
    return 0;
}
