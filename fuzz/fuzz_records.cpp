// The record helpers of the payload format, driven by the input: each record starts with a byte that
// picks the helper, the rest of the input is what the helper reads.
#include "errors.h"
#include "fileio.h"
#include "fuzzsupport.h"

#include <QBuffer>

using namespace Ombrix;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    try {
        char kind;
        while (in.getChar(&kind)) {
            switch (uchar(kind) % 6) {
            case 0:
                retrieveInt64(&in);
                break;
            case 1:
                retrieveInt64Range(&in);
                break;
            case 2:
                retrieveByteArray(&in);
                break;
            case 3:
                retrieveString(&in);
                break;
            case 4:
                retrieveData(&in, retrieveInt64(&in));
                break;
            default: {
                // Callers pass the size of their records, a positive constant.
                const qint64 count = retrieveInt64(&in);
                char recordSize = 0;
                in.getChar(&recordSize);
                ensureAvailable(&in, count, qint64(uchar(recordSize)) + 1);
                break;
            }
            }
        }
    } catch (const Error &) { }
    return 0;
}
