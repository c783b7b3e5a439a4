// Runs one library operation on large files so that the bench scripts can time it against cp.
//   ombrixbench blockingcopy SOURCE TARGET
//   ombrixbench writepayload SOURCE PAYLOAD      payload whose one collection holds SOURCE
//   ombrixbench extract PAYLOAD RESOURCE TARGET  QFile::copy of an installer:// name of PAYLOAD
//   ombrixbench layout PAYLOAD                   prints how long reading the layout took

#include "binarycontent.h"
#include "binaryformatenginehandler.h"
#include "errors.h"
#include "fileio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <iostream>

using namespace Ombrix;

static int usage()
{
    std::cerr << "usage: ombrixbench blockingcopy SOURCE TARGET | writepayload SOURCE PAYLOAD"
                 " | extract PAYLOAD RESOURCE TARGET | layout PAYLOAD"
              << std::endl;
    return 2;
}

// The open helpers and blockingCopy have no result checked here; errors reach main as Error
// exceptions.
static void runBlockingCopy(const QString &source, const QString &target)
{
    QFile in(source);
    openForRead(&in);
    QFile out(target);
    openForWrite(&out);
    blockingCopy(&in, &out, in.size());
    // QFile buffers its writes, so an error on the last bytes may show up only at this flush.
    if (!out.flush())
        throw Error(out.errorString());
}

// Writes a payload with one collection, "org.example.tool", holding the source file as its only
// resource, and no meta resources. The cookie must be the one that runExtract and runLayout pass
// when they read the payload.
static void runWritePayload(const QString &source, const QString &payload)
{
    ResourceCollection collection("org.example.tool");
    collection.appendResource(QSharedPointer<Resource>::create(source));
    ResourceCollectionManager manager;
    manager.insertCollection(collection);
    QFile out(payload);
    openForWrite(&out);
    BinaryContent::writeBinaryContent(&out, {}, manager, InstallerMarker, ExecutableCookie);
    if (!out.flush())
        throw Error(out.errorString());
}

static void runExtract(const QString &payload, const QString &resource, const QString &target)
{
    QFile in(payload);
    openForRead(&in);
    ResourceCollectionManager manager;
    BinaryContent::readBinaryContent(&in, nullptr, &manager, nullptr, ExecutableCookie);
    BinaryFormatEngineHandler::instance()->registerResources(manager.collections());
    if (!QFile::copy(resource, target))
        throw Error(QStringLiteral("Cannot copy %1 to %2").arg(resource, target));
}

// Opening the payload is not timed, only reading the layout. The division is an integer one: 1999
// ns prints as 1 us.
static void runLayout(const QString &payload)
{
    QFile in(payload);
    openForRead(&in);
    QElapsedTimer timer;
    timer.start();
    const BinaryLayout layout = BinaryContent::binaryLayout(&in, ExecutableCookie);
    std::cout << timer.nsecsElapsed() / 1000 << " us for a payload of " << layout.payloadSize << " bytes"
              << std::endl;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Without the program name, each size below counts the operation plus its operands, so extract
    // with three operands needs 4.
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    try {
        if (args.at(0) == QLatin1String("blockingcopy") && args.size() == 3)
            runBlockingCopy(args.at(1), args.at(2));
        else if (args.at(0) == QLatin1String("writepayload") && args.size() == 3)
            runWritePayload(args.at(1), args.at(2));
        else if (args.at(0) == QLatin1String("extract") && args.size() == 4)
            runExtract(args.at(1), args.at(2), args.at(3));
        else if (args.at(0) == QLatin1String("layout") && args.size() == 2)
            runLayout(args.at(1));
        else
            return usage();
    } catch (const Error &error) {
        // Library failures end here with exit code 1, while a missing or unknown operation or a
        // wrong number of operands gives usage() and 2.
        std::cerr << qPrintable(error.messageText()) << std::endl;
        return 1;
    }
    return 0;
}
