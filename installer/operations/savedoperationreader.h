#ifndef OMBRIX_SAVEDOPERATIONREADER_H
#define OMBRIX_SAVEDOPERATIONREADER_H

#include <QDomDocument>
#include <QString>
#include <QStringList>
#include <QVector>

namespace ZelUpdater {

// The texts of an operation's saved form, before paths are relocated and values decoded.
struct SavedOperationTexts
{
    struct Value
    {
        QString name;
        QString type;
        QString text;
    };
    QStringList arguments;
    QVector<Value> values;
};

// Reads the texts of an operation's saved form: the "argument" children of the root's first
// "arguments" element and the "value" children (with their "name" and "type") of its first "values"
// element, each text as QDomElement::text() has it. read() scans the plain form this program writes
// (see Ombrix::PlainXmlScanner for what it reads and how that differs from the DOM) and gives the very
// texts fromDocument() gives for the DOM of the same document; any other document (malformed, nested
// too deep, with comments or a document type, and the like) it leaves to the caller, who reads it with
// the DOM. Stateless; safe on any thread; never throws.
class SavedOperationReader
{
public:
    static bool read(const QString &xml, SavedOperationTexts *texts);
    static SavedOperationTexts fromDocument(const QDomDocument &document);
};

} // namespace ZelUpdater

#endif // OMBRIX_SAVEDOPERATIONREADER_H
