#include "versioninfo.h"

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
// as a date. It is the assembly's 21-character search text (OMBRIX_CREATION_TIME_MARKER in
// tools/installerassembly.h) followed by NUL bytes. Kept referenced so the linker keeps it.
extern const char PLACEHOLDER[32];
const char PLACEHOLDER[32] = "OBX-CREATION-TIME-MRK";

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
    const QString text = QString::fromLatin1(PLACEHOLDER, int(qstrnlen(PLACEHOLDER, sizeof(PLACEHOLDER))));
    const QDateTime time = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd - HH:mm:ss"));
    return time.isValid() ? text : QString();
}

QStringList versionLines()
{
    QStringList lines = buildLines();
    lines.append(QStringLiteral("Libarchive version: %1")
                     .arg(QString::fromLocal8Bit(archive_version_details())));
    const QString created = creationTime();
    if (!created.isEmpty())
        lines.append(QStringLiteral("Installer creation time: %1").arg(created));
    return lines;
}

} // namespace VersionInfo
