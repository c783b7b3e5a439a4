#ifndef OMBRIX_INSTALLMARK_H
#define OMBRIX_INSTALLMARK_H

#include <QList>
#include <QPair>
#include <QString>

namespace Ombrix {

class OperationHost;

// The mark "<tool>.installing" of a first installation in progress, and its journal of the
// operations whose effects lie outside the target directory (desktop entries, icons, shortcuts):
// each is appended before it is performed and again once it is, so that the next run on the target
// can undo what a killed run left in the user's directories before it empties the target. One line
// per record: "<index> <name> <base64 XML>". The roads of the maintenance tool keep a journal of the
// same form, the road journal (MaintenanceToolFiles::roadJournal()): the operations a road performs
// are appended while it runs, and its commit removes the journal with the files it replaces; a start
// that finds it without a commit journal undoes them before the undo trash puts the old version
// back. Not thread-safe; returns false rather than throwing.
class InstallMark
{
public:
    // Creates the empty mark, replacing an old one.
    static bool create(const QString &markPath, QString *errorText);
    // Whether an operation of that name writes outside the target, and so is journaled.
    static bool journals(const QString &operationName);
    // Whether a road of the maintenance tool journals an operation of that name: those above and
    // the extractions, whose files and records a killed road would leave in the target.
    static bool roadJournals(const QString &operationName);
    // Appends the state of the operation numbered index; false, with the reason in errorText when
    // given, when the line could not be written whole.
    static bool append(const QString &markPath, int index, const QString &name, const QString &xml,
                       QString *errorText = nullptr);
    // The latest state of each journaled operation as (name, XML), in the order performed.
    static QList<QPair<QString, QString>> operations(const QString &markPath);

    // Undoes the journaled operations, last first, with the paths saved below the target read back
    // below targetDirectory; host may be null. Never throws.
    static void undoOperations(const QString &markPath, const QString &targetDirectory, OperationHost *host);
};

} // namespace Ombrix

#endif // OMBRIX_INSTALLMARK_H
