#include "buildutils.h"

#include "errors.h"
#include "xmlnesting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#if __has_include("compareversion.h")
#include "compareversion.h"
#define OMBRIX_HAVE_COMPAREVERSION 1
#endif

namespace OmbrixTools {

bool isPlainSegment(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

void ensurePlainSegment(const QString &name, const QString &what, const QString &where)
{
    if (!isPlainSegment(name)) {
        throw Ombrix::Error(QStringLiteral("The %1 \"%2\" in \"%3\" is not a plain file name.")
                                .arg(what, name, where));
    }
}

void ensurePlainPrefix(const QString &text, const QString &what, const QString &where)
{
    if (text.contains(QLatin1Char('/')) || text.contains(QChar(0)))
        throw Ombrix::Error(QStringLiteral("The %1 \"%2\" in \"%3\" is not a plain file name.").arg(what, text, where));
}

bool parseXml(const QByteArray &data, QDomDocument *document, QString *errorMessage, int *errorLine,
              int *errorColumn)
{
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

#ifndef OMBRIX_HAVE_COMPAREVERSION
namespace {

// Used until the repositories' own comparison is available: numbers compare as numbers, anything else
// as text, and an extra numeric part is newer while an extra word part is older.
int fallbackCompareVersion(const QString &first, const QString &second)
{
    if (first == second)
        return 0;
    static const QRegularExpression separator(QStringLiteral("\\.|-|_"));
    const QStringList left = first.split(separator);
    const QStringList right = second.split(separator);
    for (int i = 0; i < left.size(); ++i) {
        bool leftNumeric = false;
        const qlonglong leftNumber = left.at(i).toLongLong(&leftNumeric);
        if (i >= right.size())
            return leftNumeric ? 1 : -1;
        bool rightNumeric = false;
        const qlonglong rightNumber = right.at(i).toLongLong(&rightNumeric);
        if (leftNumeric && rightNumeric) {
            if (leftNumber != rightNumber)
                return leftNumber < rightNumber ? -1 : 1;
        } else if (const int text = left.at(i).compare(right.at(i))) {
            return text < 0 ? -1 : 1;
        }
    }
    if (right.size() > left.size()) {
        bool numeric = false;
        right.at(left.size()).toLongLong(&numeric);
        return numeric ? -1 : 1;
    }
    return 0;
}

} // namespace
#endif

int compareVersions(const QString &first, const QString &second)
{
#ifdef OMBRIX_HAVE_COMPAREVERSION
    return ZelUpdater::compareVersion(first, second);
#else
    return fallbackCompareVersion(first, second);
#endif
}

bool processArgumentsContain(const QString &word)
{
    return QCoreApplication::arguments().contains(word);
}

void writeFileAtomically(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw Ombrix::Error(QCoreApplication::translate("Ombrix", "Cannot open file \"%1\" for writing: %2")
                                .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    if (file.write(data) != data.size() || !file.commit()) {
        throw Ombrix::Error(QCoreApplication::translate("Ombrix", "Write failed after %1 bytes: %2")
                                .arg(file.pos())
                                .arg(file.errorString()));
    }
}

} // namespace OmbrixTools
