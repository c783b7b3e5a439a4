// The saved form of an operation, read, written again and read back; what the plain scanner reads
// must be what the DOM reads, and what the writer writes the text of the document form.
#include "../tests/common/operationdocument.h"
#include "fuzzsupport.h"
#include "savedoperationreader.h"
#include "savedoperationwriter.h"
#include "updateoperation.h"

#include <QRegularExpression>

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

void compareWithDom(const QString &xml)
{
    ZelUpdater::SavedOperationTexts streamed;
    if (!ZelUpdater::SavedOperationReader::read(xml, &streamed))
        return;
    QDomDocument document;
    if (!document.setContent(FuzzSupport::asTheDomReadsIt(xml), false))
        FuzzSupport::fail("the scanner reads a document the DOM parser refuses", xml);
    const ZelUpdater::SavedOperationTexts dom = ZelUpdater::SavedOperationReader::fromDocument(document);
    bool same = streamed.arguments == dom.arguments && streamed.values.size() == dom.values.size();
    for (int i = 0; same && i < dom.values.size(); ++i) {
        same = streamed.values.at(i).name == dom.values.at(i).name
            && streamed.values.at(i).type == dom.values.at(i).type
            && streamed.values.at(i).text == dom.values.at(i).text;
    }
    if (!same)
        FuzzSupport::fail("the scanner and the DOM read different texts", xml);
}

// The document's text with each value's attributes in the writer's order: name, then type.
QString attributesInOrder(QString text)
{
    static const QRegularExpression swapped(QStringLiteral("<value type=\"([^\"]*)\" name=\"([^\"]*)\""));
    return text.replace(swapped, QStringLiteral("<value name=\"\\2\" type=\"\\1\""));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString xml = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    compareWithDom(xml);
    FuzzOperation operation;
    if (!operation.fromXml(xml))
        return 0;
    const QString saved = documentText(operationDocument(operation));
    FuzzOperation again;
    if (!again.fromXml(saved))
        FuzzSupport::fail("a written form does not read back", saved);
    const QString written = ZelUpdater::SavedOperationWriter().text(operation);
    if (written != attributesInOrder(operationDocument(operation).toString(1)))
        FuzzSupport::fail("the writer and the document give different texts", written);
    FuzzOperation stored;
    if (!stored.fromXml(written) || stored.arguments() != again.arguments())
        FuzzSupport::fail("the writer's text does not read back", written);
    return 0;
}
