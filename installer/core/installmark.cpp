/*
 * Keeps a line-based journal of operations on disk and undoes them from it. append() only ever
 * adds lines, so an operation recorded twice has two; operations() reads the file back and lets
 * the later line of an index win. undoOperations() rebuilds each operation from its saved XML and
 * undoes them in reverse, leaving the journal file itself for the caller to remove.
 */
#include "installmark.h"

#include "globals.h"
#include "updateoperation.h"
#include "updateoperationfactory.h"

#include <QDomDocument>
#include <QFile>
#include <QMap>

#include <exception>
#include <memory>

namespace Ombrix {

namespace {

// All of the bytes as UTF-8, a NUL included (QString::fromUtf8 of a byte array stops at the first).
QString wholeText(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

} // namespace

bool InstallMark::create(const QString &markPath, QString *errorText)
{
    QFile mark(markPath);
    // The file is closed when mark goes out of scope. Unlike in append(), errorText must not be
    // null here.
    if (!mark.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *errorText = mark.errorString();
        return false;
    }
    return true;
}

bool InstallMark::journals(const QString &operationName)
{
    static const QStringList names = {QStringLiteral("CreateDesktopEntry"), QStringLiteral("InstallIcons"),
                                      QStringLiteral("CreateShortcut")};
    return names.contains(operationName);
}

bool InstallMark::roadJournals(const QString &operationName)
{
    return journals(operationName) || operationName == QLatin1String("Extract");
}

bool InstallMark::append(const QString &markPath, int index, const QString &name, const QString &xml,
                         QString *errorText)
{
    QFile mark(markPath);
    // Base64 contains no space or newline, so both can separate fields and records whatever the
    // XML holds. Index 3, name Extract and the XML <a/> give "3 Extract PGEvPg==".
    const QByteArray line
        = QByteArray::number(index) + ' ' + name.toUtf8() + ' ' + xml.toUtf8().toBase64() + '\n';
    // Append mode keeps the earlier records and creates a missing file, so a journal need not go
    // through create() first. The flush hands the line to the system before success is reported;
    // left in QFile's buffer, it would be lost if the process were killed.
    if (mark.open(QIODevice::WriteOnly | QIODevice::Append) && mark.write(line) == line.size()
        && mark.flush())
        return true;
    if (errorText)
        *errorText = mark.errorString();
    return false;
}

QList<QPair<QString, QString>> InstallMark::operations(const QString &markPath)
{
    QFile mark(markPath);
    if (!mark.open(QIODevice::ReadOnly))
        return {};
    // Sorted by index, so the result follows the numbering and not the order of lines: records 0,
    // 1 and 0 again give the second record of 0, then 1.
    QMap<int, QPair<QString, QString>> latest;
    const QList<QByteArray> lines = mark.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        bool isNumber = false;
        const int index = fields.value(0).toInt(&isNumber);
        // A line cut short by a kill has no third field, or one that ends early: it is skipped.
        const QString name = wholeText(fields.value(1));
        // Also drops the empty piece after the last newline. The count is tested before at(2)
        // below, which needs a third field; value() above tolerates missing ones.
        if (fields.count() != 3 || !isNumber || !roadJournals(name))
            continue;
        const QByteArray::FromBase64Result xml
            = QByteArray::fromBase64Encoding(fields.at(2), QByteArray::AbortOnBase64DecodingErrors);
        // The text checked is the text given: a NUL would cut the one short of the other.
        const QString text = xml ? wholeText(*xml) : QString();
        QDomDocument document;
        // Base64 cut at a group boundary still decodes, but the XML in it is then unfinished and
        // does not parse, so an earlier complete record of that index stays in force.
        if (xml && !text.contains(QChar(QChar::Null)) && document.setContent(text))
            latest.insert(index, {name, text});
    }
    return latest.values();
}

void InstallMark::undoOperations(const QString &markPath, const QString &targetDirectory, OperationHost *host)
{
    const QList<QPair<QString, QString>> journaled = operations(markPath);
    ZelUpdater::UpdateOperationFactory &factory = ZelUpdater::UpdateOperationFactory::instance();
    for (auto it = journaled.crbegin(); it != journaled.crend(); ++it) {
        std::unique_ptr<ZelUpdater::UpdateOperation> operation(factory.create(it->first, host));
        // An operation that cannot be created or read back is passed over, so that the remaining
        // ones are still undone.
        if (!operation || !operation->fromXml(it->second, targetDirectory))
            continue;
        // A failed or throwing undo is logged and the loop goes on to the earlier operations.
        try {
            if (!operation->undoOperation())
                qCWarning(lcInstallerInstallLog()).noquote() << operation->errorString();
        } catch (const std::exception &error) {
            qCWarning(lcInstallerInstallLog()) << "Cannot undo" << it->first << ":" << error.what();
        }
    }
}

} // namespace Ombrix
