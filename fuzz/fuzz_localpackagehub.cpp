// The record of installed components (components.xml), read, written back and read again; what the
// plain scanner reads must be the tree the DOM reads.
#include "fuzzsupport.h"
#include "localpackagehub.h"
#include "plainxmlscanner.h"

#include <QDomDocument>
#include <QMap>

using namespace ZelUpdater;

namespace {

// One element as a line: its name, its attributes in name order and its text as the DOM has it.
QString elementLine(int depth, QStringView name, const QMap<QString, QString> &attributes,
                    const QString &text)
{
    // Attribute values and text are written as the hex of their UTF-8, so a space, an equals sign
    // or a line break inside them cannot be taken for a separator. The text "a b" becomes 612062,
    // and two dumps are equal only when the contents are.
    QString line = QString(depth, QLatin1Char(' ')) + name;
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
        line += QLatin1Char(' ') + it.key() + QLatin1Char('=') + it.value().toUtf8().toHex();
    return line + QLatin1Char(' ') + QString::fromLatin1(text.toUtf8().toHex()) + QLatin1Char('\n');
}

void dumpDom(const QDomElement &element, int depth, QString *out)
{
    // The map sorts by name, so the order in which the DOM hands out attributes does not matter;
    // the scanner's side collects into the same kind of map.
    QMap<QString, QString> attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i)
        attributes.insert(map.item(i).nodeName(), map.item(i).nodeValue());
    // Text on both sides of a child element is joined: <a>x<b/>y</a> gives "xy" for a, just as
    // dumpScanned appends to the element that is open.
    QString text;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText())
            text += child.toText().data();
    }
    *out += elementLine(depth, element.tagName(), attributes, text);
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        dumpDom(child, depth + 1, out);
}

// The same lines from the scanner, or nothing when it leaves the document to the DOM.
bool dumpScanned(const QString &xml, QString *out)
{
    struct Open
    {
        // Index of the element's place in lines, reserved at its start tag and filled at its end
        // tag, when the text is complete.
        int line;
        QString name;
        QMap<QString, QString> attributes;
        QString text;
    };
    QStringList lines;
    QVector<Open> open;
    Ombrix::PlainXmlScanner scanner(xml);
    while (scanner.next()) {
        if (scanner.isStartElement()) {
            QMap<QString, QString> attributes;
            for (const Ombrix::PlainXmlScanner::Attribute &attribute : scanner.attributes())
                attributes.insert(attribute.name.toString(), attribute.value);
            open.append({lines.size(), scanner.qualifiedName().toString(), attributes, QString()});
            lines.append(QString());
        } else if (scanner.isEndElement()) {
            const Open element = open.takeLast();
            // With the element already taken off the stack, the size left is its depth: 0 for the
            // root, as in the first call of dumpDom.
            lines[element.line] = elementLine(open.size(), element.name, element.attributes, element.text);
        } else if (scanner.isDomText() && !open.isEmpty()) {
            open.last().text += scanner.characters();
        }
    }
    if (scanner.stopped() != Ombrix::PlainXmlScanner::AtEnd)
        return false;
    *out = lines.join(QString());
    return true;
}

void compareScannerWithDom(const uint8_t *data, size_t size)
{
    // Invalid UTF-8 becomes replacement characters here, before either reader sees it, so the two
    // cannot differ over decoding.
    const QString xml = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    QString scanned;
    if (!dumpScanned(xml, &scanned))
        return;
    QDomDocument document;
    // Namespace processing is off, so tagName() keeps a prefix as written and can be compared with
    // the scanner's qualified name.
    if (!document.setContent(FuzzSupport::asTheDomReadsIt(xml), false))
        FuzzSupport::fail("the scanner reads a document the DOM parser refuses", xml);
    QString dom;
    dumpDom(document.documentElement(), 0, &dom);
    if (scanned != dom)
        FuzzSupport::fail("the scanner and the DOM read different trees",
                          xml + QLatin1String("\n") + scanned + dom);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    compareScannerWithDom(data, size);
    const QString path = FuzzSupport::writeScratchFile(QStringLiteral("components.xml"), data, size);
    LocalPackageHub hub;
    hub.setFileName(path);
    // An empty record must stop here too: constFirst() below needs at least one name.
    if (!hub.isValid() || hub.packageInfoCount() == 0)
        return 0;

    // What was read is written back and reads again.
    hub.packageInfos();
    // The count has to be taken before the removal. A record of three components must read back as
    // two, and a record of one as a valid, empty record. The second hub starts from the file
    // alone, so nothing held in memory by the first can hide a loss.
    const int count = hub.packageInfoCount();
    hub.removePackage(hub.packageNames().constFirst());
    if (!hub.writeToDisk())
        FuzzSupport::fail("cannot write the record", hub.errorString());
    LocalPackageHub again;
    again.setFileName(path);
    if (!again.isValid() || again.packageInfoCount() != count - 1)
        FuzzSupport::fail("the written record does not read back", again.errorString());
    return 0;
}
