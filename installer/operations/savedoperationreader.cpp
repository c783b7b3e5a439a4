#include "savedoperationreader.h"

#include "domtextstreamreader.h"

namespace ZelUpdater {

namespace {

const QLatin1String ArgumentsTag("arguments");
const QLatin1String ArgumentTag("argument");
const QLatin1String ValuesTag("values");
const QLatin1String ValueTag("value");

// The texts of the current element's children named tag; the name and type of each too with values.
void readChildren(Ombrix::DomTextStreamReader *xml, QLatin1String tag, SavedOperationTexts *texts)
{
    const int depth = xml->depth();
    while (xml->next()) {
        const QXmlStreamReader &stream = xml->stream();
        if (stream.isEndElement() && xml->depth() < depth)
            break;
        if (!stream.isStartElement() || xml->depth() != depth + 1 || stream.qualifiedName() != tag)
            continue;
        if (tag == ArgumentTag) {
            texts->arguments.append(xml->elementText());
            continue;
        }
        SavedOperationTexts::Value value;
        value.name = xml->attributeValue(QStringLiteral("name"));
        value.type = xml->attributeValue(QStringLiteral("type"));
        value.text = xml->elementText();
        texts->values.append(value);
    }
}

} // namespace

bool SavedOperationReader::read(const QString &xml, SavedOperationTexts *texts)
{
    Ombrix::DomTextStreamReader reader(xml);
    SavedOperationTexts read;
    bool hasArguments = false;
    bool hasValues = false;
    while (reader.next()) {
        if (!reader.stream().isStartElement() || reader.depth() != 2)
            continue;
        const QStringRef tag = reader.stream().qualifiedName();
        if (tag == ArgumentsTag && !hasArguments) {
            hasArguments = true;
            readChildren(&reader, ArgumentTag, &read);
        } else if (tag == ValuesTag && !hasValues) {
            hasValues = true;
            readChildren(&reader, ValueTag, &read);
        }
    }
    // A document without a root element is malformed: the DOM parser words that.
    if (reader.stopped() != Ombrix::DomTextStreamReader::AtEnd || reader.stream().hasError())
        return false;
    *texts = read;
    return true;
}

SavedOperationTexts SavedOperationReader::fromDocument(const QDomDocument &document)
{
    SavedOperationTexts texts;
    const QDomElement root = document.documentElement();
    const QDomElement arguments = root.firstChildElement(ArgumentsTag);
    for (QDomElement element = arguments.firstChildElement(ArgumentTag); !element.isNull();
         element = element.nextSiblingElement(ArgumentTag)) {
        texts.arguments.append(element.text());
    }
    const QDomElement values = root.firstChildElement(ValuesTag);
    for (QDomElement element = values.firstChildElement(ValueTag); !element.isNull();
         element = element.nextSiblingElement(ValueTag)) {
        texts.values.append({element.attribute(QStringLiteral("name")), element.attribute(QStringLiteral("type")),
                             element.text()});
    }
    return texts;
}

} // namespace ZelUpdater
