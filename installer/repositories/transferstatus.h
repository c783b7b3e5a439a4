#ifndef OMBRIX_TRANSFERSTATUS_H
#define OMBRIX_TRANSFERSTATUS_H

#include <QString>

namespace Ombrix {

// The one-line status of a transfer, such as "1.50 of 3.00 MB (512.00 KB/sec) - 3 second(s)
// remaining.". The texts are translated in the given context; amountOnlyText ("%1 received." or
// "%1 downloaded.") is used when no total is known. With leadingBlank the speed part is always preceded
// by a blank, otherwise only when an amount part comes before it.
QString transferStatusText(const char *context, const char *amountOnlyText, qint64 received, qint64 total,
                           qint64 bytesPerSecond, bool leadingBlank);

// The pieces of that line: "%1 of %2" (or amountOnlyText, or empty) and " - ... remaining.".
QString transferAmountText(const char *context, const char *amountOnlyText, qint64 received, qint64 total);
QString transferTimeText(const char *context, qint64 received, qint64 total, qint64 bytesPerSecond);

} // namespace Ombrix

#endif // OMBRIX_TRANSFERSTATUS_H
