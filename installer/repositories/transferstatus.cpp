/*
 * Builds the progress line of a transfer from byte counts and speed: the amount, the rate and the
 * estimated time left. transferStatusText() joins the results of the other two functions, which
 * can also be used alone. The texts are looked up in a translation context that the caller names
 * at run time, which lupdate cannot follow, so a new context needs its own entries in CallerTexts.
 */
#include "transferstatus.h"

#include "fileutils.h"

#include <QCoreApplication>

namespace Ombrix {

namespace {

// The texts below are translated in their callers' contexts; this table lets lupdate find them there.
[[maybe_unused]] const char *const CallerTexts[] = {
    QT_TRANSLATE_NOOP("Ombrix::DownloadArchivesJob", "%1 downloaded."),
    QT_TRANSLATE_NOOP("Ombrix::DownloadArchivesJob", "%1 of %2"),
    QT_TRANSLATE_NOOP("Ombrix::DownloadArchivesJob", "(%1/sec)"),
    QT_TRANSLATE_NOOP("Ombrix::DownloadArchivesJob", " - unknown time remaining."),
    QT_TRANSLATE_NOOP("Ombrix::DownloadArchivesJob", " - %1%2%3%4 remaining."),
    QT_TRANSLATE_N_NOOP("Ombrix::DownloadArchivesJob", "%n day(s), "),
    QT_TRANSLATE_N_NOOP("Ombrix::DownloadArchivesJob", "%n hour(s), "),
    QT_TRANSLATE_N_NOOP("Ombrix::DownloadArchivesJob", "%n minute(s)"),
    QT_TRANSLATE_N_NOOP("Ombrix::DownloadArchivesJob", "%n second(s)"),
    QT_TRANSLATE_NOOP("ZelUpdater::FileDownloader", "%1 downloaded."),
    QT_TRANSLATE_NOOP("ZelUpdater::FileDownloader", "%1 of %2"),
    QT_TRANSLATE_NOOP("ZelUpdater::FileDownloader", "(%1/sec)"),
    QT_TRANSLATE_NOOP("ZelUpdater::FileDownloader", " - unknown time remaining."),
    QT_TRANSLATE_NOOP("ZelUpdater::FileDownloader", " - %1%2%3%4 remaining."),
    QT_TRANSLATE_N_NOOP("ZelUpdater::FileDownloader", "%n day(s), "),
    QT_TRANSLATE_N_NOOP("ZelUpdater::FileDownloader", "%n hour(s), "),
    QT_TRANSLATE_N_NOOP("ZelUpdater::FileDownloader", "%n minute(s)"),
    QT_TRANSLATE_N_NOOP("ZelUpdater::FileDownloader", "%n second(s)"),
    QT_TRANSLATE_NOOP("Ombrix::FileTaskObserver", "%1 received."),
    QT_TRANSLATE_NOOP("Ombrix::FileTaskObserver", "%1 of %2"),
    QT_TRANSLATE_NOOP("Ombrix::FileTaskObserver", "(%1/sec)"),
    QT_TRANSLATE_NOOP("Ombrix::FileTaskObserver", " - unknown time remaining."),
    QT_TRANSLATE_NOOP("Ombrix::FileTaskObserver", " - %1%2%3%4 remaining."),
    QT_TRANSLATE_N_NOOP("Ombrix::FileTaskObserver", "%n day(s), "),
    QT_TRANSLATE_N_NOOP("Ombrix::FileTaskObserver", "%n hour(s), "),
    QT_TRANSLATE_N_NOOP("Ombrix::FileTaskObserver", "%n minute(s)"),
    QT_TRANSLATE_N_NOOP("Ombrix::FileTaskObserver", "%n second(s)"),
};

} // namespace

QString transferAmountText(const char *context, const char *amountOnlyText, qint64 received, qint64 total)
{
    if (total > 0) {
        QString receivedText = humanReadableSize(received);
        const QString totalText = humanReadableSize(total);
        // The unit keeps its leading blank, so " B" does not match the end of "5 MB". If the sizes
        // read "2.5 MB" and "10 MB", the result is "2.5 of 10 MB"; with "512 KB" the units differ
        // and both stay.
        const QString unit = totalText.mid(totalText.indexOf(QLatin1Char(' ')));
        if (receivedText.endsWith(unit))
            receivedText.chop(unit.size());
        return QCoreApplication::translate(context, "%1 of %2").arg(receivedText, totalText);
    }
    // Without a known total only the received amount can be told. Before the first byte the text
    // is empty, which transferStatusText() checks for.
    if (received > 0)
        return QCoreApplication::translate(context, amountOnlyText).arg(humanReadableSize(received));
    return QString();
}

QString transferTimeText(const char *context, qint64 received, qint64 total, qint64 bytesPerSecond)
{
    // This also keeps a speed of zero out of the division below.
    if (total <= 0 || bytesPerSecond <= 0)
        return QCoreApplication::translate(context, " - unknown time remaining.");

    // Each larger unit is taken out of the next smaller one. With 93784000 bytes left at 1000
    // bytes per second, 93784 seconds give 1 day, 26 - 24 = 2 hours, 1563 - 1560 = 3 minutes and 4
    // seconds.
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
    // Seconds appear only when there is no minute text, so the 4 seconds of the example above are
    // dropped. The lower bound of 1 keeps the last moments of a transfer from reading as 0
    // seconds.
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
    // With 2.5 MB of 10 MB received at 1 MB per second, the pieces join to something like "2.5 of
    // 10 MB (1 MB/sec) - 7 second(s) remaining."; the 7.5 seconds are cut to 7.
    QString status = transferAmountText(context, amountOnlyText, received, total);
    // The blank separates the amount from the rate. With leadingBlank it is added even when there
    // is no amount, for callers that put the status behind other text.
    if (leadingBlank || !status.isEmpty())
        status += QLatin1Char(' ');
    status += QCoreApplication::translate(context, "(%1/sec)").arg(humanReadableSize(bytesPerSecond));
    return status + transferTimeText(context, received, total, bytesPerSecond);
}

} // namespace Ombrix
