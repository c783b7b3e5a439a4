#ifndef OMBRIX_INSTALLERFIXTURE_H
#define OMBRIX_INSTALLERFIXTURE_H

// Builds installers and maintenance tools for tests that run the executable as a child process: a
// copy of the built executable with a payload appended, whose meta resource is compiled with Qt's
// rcc from the given files (paths below ":/metadata", such as "installer-config/config.xml").

#include "binarycontent.h"
#include "binaryformat.h"
#include "errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSharedPointer>
#include <QTemporaryDir>

namespace InstallerFixture {

inline QByteArray config(const QByteArray &extraElements = QByteArray())
{
    return "<?xml version=\"1.0\"?>\n<Installer>\n<Name>Fixture</Name>\n<Version>1.0.0</Version>\n"
           "<Title>Fixture</Title>\n<Publisher>Tests</Publisher>\n"
           "<TargetDir>@HomeDir@/Fixture</TargetDir>\n"
        + extraElements + "</Installer>\n";
}

// Compiles files (path to content) into one binary resource; empty on failure.
inline QByteArray compileMetaResource(const QMap<QString, QByteArray> &files, const QString &rcc)
{
    QTemporaryDir dir;
    QByteArray qrc = "<RCC><qresource prefix=\"/\">";
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = dir.filePath(it.key());
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            return QByteArray();
        qrc += "<file>" + it.key().toUtf8() + "</file>";
    }
    qrc += "</qresource></RCC>";
    QFile qrcFile(dir.filePath(QStringLiteral("meta.qrc")));
    if (!qrcFile.open(QIODevice::WriteOnly) || qrcFile.write(qrc) != qrc.size())
        return QByteArray();
    qrcFile.close();
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(rcc,
                  {QStringLiteral("-binary"), QStringLiteral("meta.qrc"), QStringLiteral("-o"),
                   QStringLiteral("meta.rcc")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QByteArray();
    QFile out(dir.filePath(QStringLiteral("meta.rcc")));
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

// Appends a payload to a copy of baseBinary at target (mode 0755). cookie: ExecutableCookie for an
// installer or maintenance tool, DataFileCookie for a data file (then baseBinary may be empty).
inline bool make(const QString &target, const QString &baseBinary, const QByteArray &metaResource,
                 qint64 marker, quint64 cookie = Ombrix::ExecutableCookie,
                 const QList<Ombrix::OperationBlob> &operations = {},
                 const QList<Ombrix::ResourceCollection> &collections = {})
{
    QFile::remove(target);
    if (!baseBinary.isEmpty() && !QFile::copy(baseBinary, target))
        return false;
    const QString metaPath = target + QLatin1String(".meta");
    {
        QFile meta(metaPath);
        if (!meta.open(QIODevice::WriteOnly) || meta.write(metaResource) != metaResource.size())
            return false;
    }
    Ombrix::ResourceCollectionManager manager;
    Ombrix::ResourceCollection resources("QResources");
    resources.appendResource(QSharedPointer<Ombrix::Resource>::create(metaPath));
    manager.insertCollection(resources);
    for (const Ombrix::ResourceCollection &collection : collections)
        manager.insertCollection(collection);
    QFile file(target);
    try {
        if (!file.open(QIODevice::ReadWrite) || !file.seek(file.size()))
            return false;
        Ombrix::BinaryContent::writeBinaryContent(&file, operations, manager, marker, cookie);
    } catch (const Ombrix::Error &error) {
        qWarning("%s", qPrintable(error.messageText()));
        return false;
    }
    file.close();
    QFile::remove(metaPath);
    return QFile::setPermissions(target,
                                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                     | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

} // namespace InstallerFixture

#endif // OMBRIX_INSTALLERFIXTURE_H
