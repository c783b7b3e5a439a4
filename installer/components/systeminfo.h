#ifndef OMBRIX_SYSTEMINFO_H
#define OMBRIX_SYSTEMINFO_H

#include <QObject>
#include <QString>

namespace Ombrix {

// The script object "systemInfo": the running system as QSysInfo reports it, read on every access.
class SystemInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentCpuArchitecture READ currentCpuArchitecture CONSTANT)
    Q_PROPERTY(QString kernelType READ kernelType CONSTANT)
    Q_PROPERTY(QString kernelVersion READ kernelVersion CONSTANT)
    Q_PROPERTY(QString productType READ productType CONSTANT)
    Q_PROPERTY(QString productVersion READ productVersion CONSTANT)
    Q_PROPERTY(QString prettyProductName READ prettyProductName CONSTANT)

public:
    explicit SystemInfo(QObject *parent = nullptr);

    QString currentCpuArchitecture() const;
    QString kernelType() const;
    QString kernelVersion() const;
    QString productType() const;
    QString productVersion() const;
    QString prettyProductName() const;
};

} // namespace Ombrix

#endif // OMBRIX_SYSTEMINFO_H
