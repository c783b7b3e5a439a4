// The saved form of an operation, read, written again and read back.
#include "fuzzsupport.h"
#include "updateoperation.h"

using ZelUpdater::UpdateOperation;

namespace {

class FuzzOperation : public UpdateOperation
{
public:
    FuzzOperation()
        : UpdateOperation(nullptr)
    {
        setName(QStringLiteral("Execute")); // the name with the most reading rules
    }
    void backup() override { }
    bool performOperation() override { return true; }
    bool undoOperation() override { return true; }
    bool testOperation() override { return true; }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzOperation operation;
    if (!operation.fromXml(QString::fromUtf8(reinterpret_cast<const char *>(data), int(size))))
        return 0;
    const QString saved = ZelUpdater::documentText(operation.toXml());
    FuzzOperation again;
    if (!again.fromXml(saved))
        FuzzSupport::fail("a written form does not read back", saved);
    return 0;
}
