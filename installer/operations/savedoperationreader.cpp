/*
 * Turns a saved operation back into plain texts: its arguments and its named, typed values, with
 * no decoding of either. One way scans XML text in a single forward pass, the other walks a DOM
 * document that is already parsed. Both take the first "arguments" and the first "values" child of
 * the root and, in these, only direct children of the expected name, in document order. Only the
 * scanning way can report failure.
 */
#include "savedoperationreader.h"

#include "plainxmlscanner.h"

namespace ZelUpdater {

namespace {

const QLatin1String ArgumentsTag("arguments");
const QLatin1String ArgumentTag("argument");
const QLatin1String ValuesTag("values");
const QLatin1String ValueTag("value");
const QString NameAttribute = QStringLiteral("name");
const QString TypeAttribute = QStringLiteral("type");

// The texts of the current element's children named tag; the name and type of each too with values.
void readChildren(Ombrix::PlainXmlScanner *xml, QLatin1String tag, SavedOperationTexts *texts)
{
    // The depth of the list element itself: its entries lie one level deeper, and an end element
    // that leaves the scanner at a smaller depth closes the list.
    const int depth = xml->depth();
    while (xml->next()) {
        if (xml->isEndElement() && xml->depth() < depth)
            break;
        if (!xml->isStartElement() || xml->depth() != depth + 1 || xml->qualifiedName() != tag)
            continue;
        if (tag == ArgumentTag) {
            texts->arguments.append(xml->elementText());
            continue;
        }
        SavedOperationTexts::Value value;
        // Name and type are taken at the start element, before elementText() reads the content.
        value.name = xml->attributeValue(NameAttribute);
        value.type = xml->attributeValue(TypeAttribute);
        value.text = xml->elementText();
        texts->values.append(value);
    }
}

// Collects into a local result and copies it out only when the scanner came to the end of the
// input, so a scan that stops early leaves the caller's texts untouched.
bool readWith(Ombrix::PlainXmlScanner *reader, SavedOperationTexts *texts)
{
    SavedOperationTexts read;
    bool hasArguments = false;
    bool hasValues = false;
    while (reader->next()) {
        // Depth 2 is a direct child of the root, so an element of the same name further down is
        // not taken for a list.
        if (!reader->isStartElement() || reader->depth() != 2)
            continue;
        const QStringView tag = reader->qualifiedName();
        // The flags let only the first list of each kind count, as firstChildElement() does in
        // fromDocument().
        if (tag == ArgumentsTag && !hasArguments) {
            hasArguments = true;
            readChildren(reader, ArgumentTag, &read);
        } else if (tag == ValuesTag && !hasValues) {
            hasValues = true;
            readChildren(reader, ValueTag, &read);
        }
    }
    if (reader->stopped() != Ombrix::PlainXmlScanner::AtEnd)
        return false;
    *texts = read;
    return true;
}

} // namespace

bool SavedOperationReader::read(const QString &xml, SavedOperationTexts *texts)
{
    Ombrix::PlainXmlScanner scanner(xml);
    return readWith(&scanner, texts);
}

SavedOperationTexts SavedOperationReader::fromDocument(const QDomDocument &document)
{
    SavedOperationTexts texts;
    const QDomElement root = document.documentElement();
    // A missing list gives a null element whose first child is null too, so the loop does not run
    // and the arguments stay empty; the values below work alike.
    const QDomElement arguments = root.firstChildElement(ArgumentsTag);
    for (QDomElement element = arguments.firstChildElement(ArgumentTag); !element.isNull();
         element = element.nextSiblingElement(ArgumentTag)) {
        texts.arguments.append(element.text());
    }
    const QDomElement values = root.firstChildElement(ValuesTag);
    for (QDomElement element = values.firstChildElement(ValueTag); !element.isNull();
         element = element.nextSiblingElement(ValueTag)) {
        texts.values.append({element.attribute(QStringLiteral("name")),
                             element.attribute(QStringLiteral("type")), element.text()});
    }
    return texts;
}

} // namespace ZelUpdater
