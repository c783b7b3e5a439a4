#ifndef OMBRIX_TARGETWORKINGDIRECTORY_H
#define OMBRIX_TARGETWORKINGDIRECTORY_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace Ombrix {

// Makes an extraction's target directory the working directory of the calling thread while the
// object lives, so that members are written by paths relative to it: the symbolic link check of the
// disk writer then looks at the components of each member's own path only, not at every component
// of the target as well, and a parent of the target renamed meanwhile does not move the writes.
// The thread first gets a working directory of its own (once per thread), so no other thread sees
// the change; from then on that thread no longer follows a change of the working directory made by
// another thread, nor another thread its changes. Where that is not possible, isActive() is false
// and the caller writes by absolute paths. The target is entered without following a link at its
// last component, and entered again through the same descriptor. The constructor throws Ombrix::Error when
// the target cannot be entered; the destructor returns to the previous working directory and never throws.
class TargetWorkingDirectory
{
public:
    // context: the translation context of the error message.
    TargetWorkingDirectory(const QString &target, const char *context);
    ~TargetWorkingDirectory();

    bool isActive() const { return m_previous >= 0; }

    // Returns to the previous working directory, and enters the target again; false with errno set
    // when the target cannot be entered. Both do nothing where the object is not active, and
    // entering costs no call where the thread is there already.
    void leave();
    bool enter();

    // Enters the directory at path below the target (clean and relative: components joined by
    // single slashes, no "." or ".."), opened one component at a time from the target without
    // following a link. False where the object is not active, or any component is missing, not a
    // directory or a link; the working directory is then unchanged. The directory stays open until
    // forgetBelow() or another path is entered, so entering it again costs one call, or none.
    bool enterBelow(const QByteArray &path);
    void forgetBelow();

private:
    Q_DISABLE_COPY(TargetWorkingDirectory)

    // Elsewhere: the previous working directory, or one no longer known (each change then calls).
    enum class Place { Elsewhere, Target, Below };

    bool change(int descriptor, Place place);

    int m_targetDescriptor = -1;
    int m_previous = -1;
    int m_below = -1;
    QByteArray m_belowPath;
    Place m_place = Place::Elsewhere;
};

} // namespace Ombrix

#endif // OMBRIX_TARGETWORKINGDIRECTORY_H
