/*
 * Holds stateless helpers for the building tools: name checks, XML input and output, version
 * comparison and whole-file replacement. XML comes in through parseXmlFile and parseXml, which run
 * a nesting check before the DOM parser, and goes out through documentBytes, which puts attributes
 * into a fixed order. The name checks and the file writer report failure by throwing, the parsers
 * by returning false.
 */
#include "buildutils.h"

#include "compareversion.h"
#include "errors.h"
#include "fileutils.h"
#include "xmlnesting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace OmbrixTools {

void ensurePlainSegment(const QString &name, const QString &what, const QString &where)
{
    if (!Ombrix::isPlainPathSegment(name)) {
        throw Ombrix::Error(
            QStringLiteral("The %1 \"%2\" in \"%3\" is not a plain file name.").arg(what, name, where));
    }
}

void ensurePlainPrefix(const QString &text, const QString &what, const QString &where)
{
    if (!text.isEmpty() && !Ombrix::isPlainPathSegment(text))
        throw Ombrix::Error(
            QStringLiteral("The %1 \"%2\" in \"%3\" is not a plain file name.").arg(what, text, where));
}

bool parseXml(const QByteArray &data, QDomDocument *document, QString *errorMessage, int *errorLine,
              int *errorColumn)
{
    // Both steps get the same output pointers, so callers report a refusal by either one in the
    // same way. When this check fails, document is left untouched.
    if (!Ombrix::checkXmlNesting(data, errorMessage, errorLine, errorColumn))
        return false;
    return document->setContent(data, errorMessage, errorLine, errorColumn);
}

bool parseXmlFile(const QString &path, QDomDocument *document)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return parseXml(file.readAll(), document);
}

QString indexEntryName(const QDomElement &entry)
{
    // An entry without a Name gives an empty string, as the text of a null element is empty.
    return entry.lastChildElement(QStringLiteral("Name")).text();
}

int compareVersions(const QString &first, const QString &second)
{
    return ZelUpdater::compareVersion(first, second);
}

bool processArgumentsContain(const QString &word)
{
    return QCoreApplication::arguments().contains(word);
}

QByteArray documentBytes(const QDomDocument &document)
{
    // Everything but the attributes' order is taken over token by token, the indentation too. What
    // the document's own writer makes is well-formed, so the reader takes all of it.
    QXmlStreamReader reader(document.toByteArray(1));
    // With namespace processing off, prefixes and xmlns declarations arrive as plain names and
    // attributes and are written back as they were.
    reader.setNamespaceProcessing(false);
    QByteArray result;
    QXmlStreamWriter writer(&result);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            // A document without an XML declaration reports an empty version and gets no
            // declaration in the output either.
            if (!reader.documentVersion().isEmpty())
                writer.writeStartDocument(reader.documentVersion().toString());
            break;
        case QXmlStreamReader::StartElement: {
            writer.writeStartElement(reader.qualifiedName().toString());
            QXmlStreamAttributes attributes = reader.attributes();
            // Attributes read as b, a are written as a, b. Names are unique within an element, so
            // the result does not depend on the order they came in.
            std::sort(attributes.begin(), attributes.end(),
                      [](const QXmlStreamAttribute &left, const QXmlStreamAttribute &right) {
                          return left.qualifiedName() < right.qualifiedName();
                      });
            for (const QXmlStreamAttribute &attribute : qAsConst(attributes))
                writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            break;
        }
        default:
            writer.writeCurrentToken(reader);
        }
    }
    return result;
}

void writeFileAtomically(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw Ombrix::Error(QCoreApplication::translate("Ombrix", "Cannot open file \"%1\" for writing: %2")
                                .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    // A short write and an error result both differ from the data's size. Without a successful
    // commit() the temporary file is discarded and the old file stays.
    if (file.write(data) != data.size() || !file.commit()) {
        throw Ombrix::Error(QCoreApplication::translate("Ombrix", "Write failed after %1 bytes: %2")
                                .arg(file.pos())
                                .arg(file.errorString()));
    }
}

} // namespace OmbrixTools
