/*
 * Keeps the component display and preselection options in file-level variables that live as long
 * as the process. The flags are plain reads and writes, while each access to the font goes through
 * one mutex.
 */
#include "componentoptions.h"

#include <QFont>
#include <QMutex>
#include <QMutexLocker>

namespace Ombrix {

namespace {

bool sVirtualComponentsVisible = false;
bool sNoForceInstallation = false;
bool sNoDefaultInstallation = false;
// Null means no font is set. A pointer also puts off building a QFont until one is asked for,
// instead of during static initialisation before main().
QFont *sVirtualComponentsFont = nullptr;
QMutex globalVirtualComponentsFontMutex;

} // namespace

bool ComponentOptions::virtualComponentsVisible()
{
    return sVirtualComponentsVisible;
}

void ComponentOptions::setVirtualComponentsVisible(bool visible)
{
    sVirtualComponentsVisible = visible;
}

QFont ComponentOptions::virtualComponentsFont()
{
    QMutexLocker locker(&globalVirtualComponentsFontMutex);
    if (!sVirtualComponentsFont)
        sVirtualComponentsFont = new QFont;
    // The copy is made while the lock is held, so a caller's font stays valid when a later set or
    // reset deletes this one.
    return *sVirtualComponentsFont;
}

void ComponentOptions::setVirtualComponentsFont(const QFont &font)
{
    QMutexLocker locker(&globalVirtualComponentsFontMutex);
    delete sVirtualComponentsFont;
    sVirtualComponentsFont = new QFont(font);
}

void ComponentOptions::resetVirtualComponentsFont()
{
    QMutexLocker locker(&globalVirtualComponentsFontMutex);
    delete sVirtualComponentsFont;
    sVirtualComponentsFont = nullptr;
}

bool ComponentOptions::noForceInstallation()
{
    return sNoForceInstallation;
}

void ComponentOptions::setNoForceInstallation(bool value)
{
    sNoForceInstallation = value;
}

bool ComponentOptions::noDefaultInstallation()
{
    return sNoDefaultInstallation;
}

void ComponentOptions::setNoDefaultInstallation(bool value)
{
    sNoDefaultInstallation = value;
}

} // namespace Ombrix
