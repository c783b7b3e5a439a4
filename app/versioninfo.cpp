#include "versioninfo.h"

#include "installerassembly.h"

#include <QDateTime>
#include <QString>

#include <archive.h>

#ifndef OMBRIX_SOURCE_REVISION
#define OMBRIX_SOURCE_REVISION "0000000"
#endif
#ifndef OMBRIX_VERSION
#define OMBRIX_VERSION "0.0.0"
#endif

// 32 bytes in the executable's read-only data. The installer assembly overwrites the marker with the
// time it created the installer ("yyyy-MM-dd - HH:mm:ss", NUL-padded); the marker itself never parses
// as a date. Kept referenced so the linker keeps it.
extern const char PLACEHOLDER[32];
const char PLACEHOLDER[32] = OMBRIX_CREATION_TIME_MARKER;

namespace VersionInfo {

QStringList buildLines()
{
    return {QStringLiteral("OBX Version: %1, built with Qt %2.")
                .arg(QLatin1String(OMBRIX_VERSION), QLatin1String(QT_VERSION_STR)),
            QStringLiteral("Build date: %1").arg(QLatin1String(__DATE__)),
            QStringLiteral("Ombrix SHA1: %1").arg(QLatin1String(OMBRIX_SOURCE_REVISION))};
}

QString creationTime()
{
    // Read through a volatile pointer: the bytes must stay in the data, where the assembly patches them.
    const volatile char *placeholder = PLACEHOLDER;
    QByteArray bytes;
    for (int i = 0; i < int(sizeof(PLACEHOLDER)) && placeholder[i]; ++i)
        bytes.append(placeholder[i]);
    const QString text = QString::fromLatin1(bytes);
    const QDateTime time = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd - HH:mm:ss"));
    return time.isValid() ? text : QString();
}

QStringList versionLines()
{
    QStringList lines = buildLines();
    lines.append(
        QStringLiteral("Libarchive version: %1").arg(QString::fromLocal8Bit(archive_version_details())));
    const QString created = creationTime();
    if (!created.isEmpty())
        lines.append(QStringLiteral("Installer creation time: %1").arg(created));
    return lines;
}

} // namespace VersionInfo
