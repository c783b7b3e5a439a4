/*
 * Forwards each getter to the static QSysInfo function of the same name and keeps no state of its
 * own, so the values can be read in any order, without preparation.
 */
#include "systeminfo.h"

#include <QSysInfo>

namespace Ombrix {

SystemInfo::SystemInfo(QObject *parent)
    : QObject(parent)
{ }

QString SystemInfo::currentCpuArchitecture() const
{
    return QSysInfo::currentCpuArchitecture();
}

QString SystemInfo::kernelType() const
{
    return QSysInfo::kernelType();
}

QString SystemInfo::kernelVersion() const
{
    return QSysInfo::kernelVersion();
}

QString SystemInfo::productType() const
{
    return QSysInfo::productType();
}

QString SystemInfo::productVersion() const
{
    return QSysInfo::productVersion();
}

QString SystemInfo::prettyProductName() const
{
    return QSysInfo::prettyProductName();
}

} // namespace Ombrix
