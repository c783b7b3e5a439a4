#include "xmlnesting.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QXmlStreamReader>

namespace Ombrix {

namespace {

bool checkNesting(QXmlStreamReader &reader, QString *errorMessage, int *errorLine, int *errorColumn,
                  int maxDepth)
{
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth <= maxDepth)
                continue;
            if (errorMessage) {
                *errorMessage
                    = QCoreApplication::translate("XmlNesting", "elements nested deeper than %1 levels")
                          .arg(maxDepth);
            }
            if (errorLine)
                *errorLine = int(reader.lineNumber());
            if (errorColumn)
                *errorColumn = int(reader.columnNumber());
            return false;
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    // A malformed document stops the pass early; the DOM parser reports that fault itself.
    return true;
}

} // namespace

bool checkXmlNesting(const QByteArray &xml, QString *errorMessage, int *errorLine, int *errorColumn,
                     int maxDepth)
{
    QXmlStreamReader reader(xml);
    return checkNesting(reader, errorMessage, errorLine, errorColumn, maxDepth);
}

bool checkXmlNesting(const QString &xml, QString *errorMessage, int *errorLine, int *errorColumn,
                     int maxDepth)
{
    QXmlStreamReader reader(xml);
    return checkNesting(reader, errorMessage, errorLine, errorColumn, maxDepth);
}

bool checkXmlNesting(QIODevice *device, QString *errorMessage, int *errorLine, int *errorColumn, int maxDepth)
{
    const qint64 start = device->pos();
    QXmlStreamReader reader(device);
    const bool result = checkNesting(reader, errorMessage, errorLine, errorColumn, maxDepth);
    device->seek(start);
    return result;
}

} // namespace Ombrix
