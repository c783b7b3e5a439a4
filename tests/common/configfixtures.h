#ifndef OMBRIX_CONFIGFIXTURES_H
#define OMBRIX_CONFIGFIXTURES_H

// Small fixtures shared by the configuration tests: files in a temporary directory and binary
// resources compiled with Qt's own resource compiler (OMBRIX_RCC).

#include "testhelpers.h"

#include <QtTest>

namespace ConfigFixtures {

inline void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(data), qint64(data.size()));
}

// Compiles the files of dir under prefix into dir/resources.rcc; an empty result on failure.
inline QString compileResource(const QString &dir, const QString &prefix, const QStringList &files)
{
    QByteArray qrc = "<RCC><qresource prefix=\"" + prefix.toUtf8() + "\">";
    for (const QString &file : files)
        qrc += "<file>" + file.toUtf8() + "</file>";
    qrc += "</qresource></RCC>";
    writeFile(dir + "/resources.qrc", qrc);

    QProcess rcc;
    rcc.setWorkingDirectory(dir);
    rcc.start(OMBRIX_RCC, {"-binary", "resources.qrc", "-o", "resources.rcc"});
    if (!rcc.waitForFinished() || rcc.exitCode() != 0) {
        qWarning() << "rcc failed:" << rcc.readAllStandardError();
        return QString();
    }
    return dir + "/resources.rcc";
}

// Registers a resource file for the lifetime of the object.
class ResourceRegistration
{
public:
    ResourceRegistration(const QString &rccFile, const QString &mapRoot)
        : m_file(rccFile)
        , m_root(mapRoot)
        , m_registered(QResource::registerResource(rccFile, mapRoot))
    { }
    ~ResourceRegistration()
    {
        if (m_registered)
            QResource::unregisterResource(m_file, m_root);
    }
    bool isRegistered() const { return m_registered; }

private:
    Q_DISABLE_COPY(ResourceRegistration)
    const QString m_file;
    const QString m_root;
    const bool m_registered;
};

} // namespace ConfigFixtures

#endif // OMBRIX_CONFIGFIXTURES_H
