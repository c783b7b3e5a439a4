// The payload of an installer and the maintenance tool's data file: trailer, operations block,
// collection index and the resources it points to, read with either cookie.
#include "binarycontent.h"
#include "binaryformat.h"
#include "errors.h"
#include "fuzzsupport.h"

#include <QFile>

using namespace Ombrix;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::initialize(argc, argv);
    return 0;
}

namespace {

void readResources(const ResourceCollectionManager &manager)
{
    char buffer[4096];
    const QList<ResourceCollection> collections = manager.collections();
    for (const ResourceCollection &collection : collections) {
        const QList<QSharedPointer<Resource>> resources = collection.resources();
        for (const QSharedPointer<Resource> &resource : resources) {
            if (!resource->open())
                continue;
            // The content is dropped; reading it to the end is the point. A resource of 10000
            // bytes that fills the buffer each time gives 4096, 4096 and 1808 bytes, then a result
            // of 0 or less ends the loop.
            while (resource->read(buffer, sizeof(buffer)) > 0) { }
            resource->close();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzSupport::writeScratchFile(QStringLiteral("payload"), data, size);
    // Each cookie gets its own file object, starting at position 0, and its own empty lists, so
    // the second pass sees nothing of the first.
    for (const quint64 cookie : {ExecutableCookie, DataFileCookie}) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            FuzzSupport::fail("cannot open the input", file.errorString());
        QList<OperationBlob> operations;
        ResourceCollectionManager manager;
        qint64 marker = 0;
        // An Error is a proper refusal of the input, not a finding. It is caught inside the loop
        // so that a refusal with the first cookie still leaves the pass with the second.
        try {
            BinaryContent::readBinaryContent(&file, &operations, &manager, &marker, cookie);
            readResources(manager);
        } catch (const Error &) { }
    }
    return 0;
}
