/*
 * Compares two version texts part by part from the left until a position differs or holds a
 * wildcard. compareVersion() splits both texts and hands each pair to compareParts(), which
 * compares numbers by value and strips a shared start from words to reach a number behind it. When
 * one text runs out first, the kind of the other's next part decides.
 */
#include "compareversion.h"

#include <QRegularExpression>
#include <QStringList>

namespace ZelUpdater {

namespace {

// An empty part, or digits beyond the qlonglong range, does not count as a number.
bool isNumber(const QString &part)
{
    bool ok = false;
    part.toLongLong(&ok);
    return ok;
}

int sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

int commonPrefixLength(const QString &first, const QString &second)
{
    const int length = qMin(first.size(), second.size());
    int i = 0;
    while (i < length && first.at(i) == second.at(i))
        ++i;
    return i;
}

// Compares the parts at one position; 0 means "go on with the next position". Sets *wildcard when
// an "x" ends the comparison as equal.
int compareParts(QString first, QString second, bool *wildcard)
{
    const QLatin1String x("x");
    // "rc10" against "rc9": the shared "rc" is cut, then 10 > 9 gives 1. Each further round has
    // cut at least one character, so the loop ends; equal words end up empty and compare as 0.
    forever {
        if (first == x || second == x) {
            *wildcard = true;
            return 0;
        }
        bool firstIsNumber = false;
        bool secondIsNumber = false;
        const qlonglong firstValue = first.toLongLong(&firstIsNumber);
        const qlonglong secondValue = second.toLongLong(&secondIsNumber);
        if (firstIsNumber && secondIsNumber)
            return firstValue < secondValue ? -1 : (firstValue > secondValue ? 1 : 0);
        if (firstIsNumber || secondIsNumber)
            return sign(QString::compare(first, second));

        const int common = commonPrefixLength(first, second);
        if (common == 0 || first.isEmpty())
            return sign(QString::compare(first, second));
        // Both words start alike: look at what follows, which may be a number or the wildcard.
        first.remove(0, common);
        second.remove(0, common);
    }
}

} // namespace

int compareVersion(const QString &first, const QString &second)
{
    if (first == second)
        return 0;

    static const QRegularExpression separators(QStringLiteral("\\.|-|_"));
    const QStringList firstParts = first.split(separators);
    const QStringList secondParts = second.split(separators);

    for (int i = 0; i < firstParts.size(); ++i) {
        if (i >= secondParts.size())
            return isNumber(firstParts.at(i)) ? 1 : -1;
        bool wildcard = false;
        const int result = compareParts(firstParts.at(i), secondParts.at(i), &wildcard);
        if (wildcard || result != 0)
            return result;
    }
    // "1.2" against "1.2.1" gives -1, but against "1.2-beta" it gives 1.
    if (secondParts.size() > firstParts.size())
        return isNumber(secondParts.at(firstParts.size())) ? -1 : 1;
    return 0;
}

} // namespace ZelUpdater
