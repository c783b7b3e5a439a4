#ifndef OMBRIX_INSTALLMARK_H
#define OMBRIX_INSTALLMARK_H

#include <QList>
#include <QPair>
#include <QString>

namespace Ombrix {

// The mark "<tool>.installing" of a first installation in progress, and its journal of the
// operations whose effects lie outside the target directory (desktop entries, icons, shortcuts):
// each is appended before it is performed and again once it is, so that the next run on the target
// can undo what a killed run left in the user's directories before it empties the target. One line
// per record: "<index> <name> <base64 XML>". Not thread-safe; returns false rather than throwing.
class InstallMark
{
public:
    // Creates the empty mark, replacing an old one.
    static bool create(const QString &markPath, QString *errorText);
    // Whether an operation of that name writes outside the target, and so is journaled.
    static bool journals(const QString &operationName);
    // Appends the state of the operation numbered index.
    static bool append(const QString &markPath, int index, const QString &name, const QString &xml);
    // The latest state of each journaled operation as (name, XML), in the order performed.
    static QList<QPair<QString, QString>> operations(const QString &markPath);
};

} // namespace Ombrix

#endif // OMBRIX_INSTALLMARK_H
