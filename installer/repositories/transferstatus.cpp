#include "transferstatus.h"

#include "fileutils.h"

#include <QCoreApplication>

namespace Ombrix {

QString transferAmountText(const char *context, const char *amountOnlyText, qint64 received, qint64 total)
{
    if (total > 0) {
        QString receivedText = humanReadableSize(received);
        const QString totalText = humanReadableSize(total);
        const QString unit = totalText.mid(totalText.indexOf(QLatin1Char(' ')));
        if (receivedText.endsWith(unit))
            receivedText.chop(unit.size());
        return QCoreApplication::translate(context, "%1 of %2").arg(receivedText, totalText);
    }
    if (received > 0)
        return QCoreApplication::translate(context, amountOnlyText).arg(humanReadableSize(received));
    return QString();
}

QString transferTimeText(const char *context, qint64 received, qint64 total, qint64 bytesPerSecond)
{
    if (total <= 0 || bytesPerSecond <= 0)
        return QCoreApplication::translate(context, " - unknown time remaining.");

    const qint64 secondsLeft = (total - received) / bytesPerSecond;
    const qint64 days = secondsLeft / 86400;
    const qint64 hours = secondsLeft / 3600 - days * 24;
    const qint64 minutes = secondsLeft / 60 - 60 * (secondsLeft / 3600);
    const qint64 seconds = secondsLeft % 60;

    QString dayText, hourText, minuteText, secondText;
    if (days > 0)
        dayText = QCoreApplication::translate(context, "%n day(s), ", nullptr, int(days));
    if (hours > 0)
        hourText = QCoreApplication::translate(context, "%n hour(s), ", nullptr, int(hours));
    if (minutes > 0)
        minuteText = QCoreApplication::translate(context, "%n minute(s)", nullptr, int(minutes));
    if (seconds >= 0 && minuteText.isEmpty())
        secondText
            = QCoreApplication::translate(context, "%n second(s)", nullptr, int(qMax<qint64>(seconds, 1)));
    // One argument at a time, so that an empty piece simply vanishes.
    return QCoreApplication::translate(context, " - %1%2%3%4 remaining.")
        .arg(dayText)
        .arg(hourText)
        .arg(minuteText)
        .arg(secondText);
}

QString transferStatusText(const char *context, const char *amountOnlyText, qint64 received, qint64 total,
                           qint64 bytesPerSecond, bool leadingBlank)
{
    QString status = transferAmountText(context, amountOnlyText, received, total);
    if (leadingBlank || !status.isEmpty())
        status += QLatin1Char(' ');
    status += QCoreApplication::translate(context, "(%1/sec)").arg(humanReadableSize(bytesPerSecond));
    return status + transferTimeText(context, received, total, bytesPerSecond);
}

} // namespace Ombrix
