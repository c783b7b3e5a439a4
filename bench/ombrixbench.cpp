// Runs one library operation on large files so that the bench scripts can time it against cp.
//   ombrixbench blockingcopy SOURCE TARGET

#include "errors.h"
#include "fileio.h"

#include <QCoreApplication>
#include <QFile>

#include <iostream>

using namespace Ombrix;

static int usage()
{
    std::cerr << "usage: ombrixbench blockingcopy SOURCE TARGET" << std::endl;
    return 2;
}

static void runBlockingCopy(const QString &source, const QString &target)
{
    QFile in(source);
    openForRead(&in);
    QFile out(target);
    openForWrite(&out);
    blockingCopy(&in, &out, in.size());
    if (!out.flush())
        throw Error(out.errorString());
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    try {
        if (args.at(0) == QLatin1String("blockingcopy") && args.size() == 3)
            runBlockingCopy(args.at(1), args.at(2));
        else
            return usage();
    } catch (const Error &error) {
        std::cerr << qPrintable(error.messageText()) << std::endl;
        return 1;
    }
    return 0;
}
