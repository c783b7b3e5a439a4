#ifndef OMBRIX_UPDATEOPERATION_H
#define OMBRIX_UPDATEOPERATION_H

#include "operationhost.h"
#include "savedform.h"

#include <QDomDocument>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace Ombrix {
// Stands for the target directory in saved operations, so that they follow a moved installation.
extern const QString scRelocatable;
} // namespace Ombrix

namespace ZelUpdater {

struct SavedOperationTexts;

// One reversible installation step: a name, string arguments (perform arguments, optionally followed
// by "UNDOOPERATION" and undo arguments) and named values that record what undo needs. Operations
// never throw: failures return false with an error code and text. The host (the core that made the
// operation) is not owned and may be null; the destructor hands the files left for delayed deletion to
// it.
class UpdateOperation
{
public:
    // Any int is a valid value: callers may hand over an action outside the three.
    enum OperationType : int { Backup = 0, Perform = 1, Undo = 2 };
    enum OperationGroup { Unpack = 0x1, Install = 0x2 };
    Q_DECLARE_FLAGS(OperationGroups, OperationGroup)
    enum Error { NoError = 0, InvalidArguments = 1, OperationError = 128 };

    explicit UpdateOperation(Ombrix::OperationHost *core);
    virtual ~UpdateOperation();

    virtual void backup() = 0;
    virtual bool performOperation() = 0;
    virtual bool undoOperation() = 0;
    virtual bool testOperation() = 0;
    // Replaces arguments and values; false (and nothing changed) for text that is not well-formed XML.
    // Paths saved below the target come back below the running program's directory, where a
    // maintenance tool lives.
    virtual bool fromXml(const QString &xml);
    // The same with the paths saved below the target put back below the directory given: a program
    // that runs from elsewhere (an installer) reads what it saved about a target this way.
    bool fromXml(const QString &xml, const QString &targetDirectory);
    // False when a value is damaged (its stream form does not decode); the operation is then left
    // unchanged.
    virtual bool fromXml(const QDomDocument &doc);
    virtual quint64 sizeHint();
    // The saved form, as plain data: paths below the host's TargetDir relocated, without the values
    // that are never saved. Operations shape it only through unsavedValueNames(); SavedOperationWriter
    // writes it.
    SavedForm savedForm() const;

    QString name() const;
    void setName(const QString &name);
    OperationGroup group() const;
    void setGroup(OperationGroup group);

    QStringList arguments() const;
    void setArguments(const QStringList &args);
    void clear();
    QString operationCommand() const;

    QVariant value(const QString &name) const;
    bool hasValue(const QString &name) const;
    void setValue(const QString &name, const QVariant &value);
    void clearValue(const QString &name);

    int error() const;
    QString errorString() const;
    // A null text keeps the earlier text; an empty one clears it.
    void setError(int error, const QString &errorString = QString());
    void setErrorString(const QString &errorString);

    // The host the operation was made with (the core), null for none.
    Ombrix::OperationHost *packageManager() const;

    bool requiresUnreplacedVariables() const;
    void setRequiresUnreplacedVariables(bool isRequired);

    // Told the operation just before it changes a file its values do not cover yet (they already
    // name what is about to change), so that a journal of the run keeps the state an undo needs
    // even when the process dies inside the perform. Runs on the performing thread. Returns false,
    // with the reason in errorText, when it could not keep the state.
    using StateObserver = std::function<bool(UpdateOperation *, QString *errorText)>;
    void setStateObserver(const StateObserver &observer);
    bool hasStateObserver() const;
    // False when the observer could not keep the state: the operation's error then says why, and
    // the change must not be made.
    bool noteStateBeforeChange();

    QStringList filesForDelayedDeletion() const;
    void registerForDelayedDeletion(const QStringList &files);
    // True when the path is empty or gone; a file that cannot be removed is renamed into the
    // temporary directory and registered for delayed deletion. While the road's undo trash is open
    // the file goes there instead, or, when the trash cannot keep it, stays: false then, with the
    // trash's text. Does not touch the error fields.
    bool deleteFileNowOrLater(const QString &path, QString *errorString = nullptr);

    QStringList parsePerformOperationArguments() const;
    // Empty while the host's status is Failure or Canceled: a rolled-back operation undoes itself fully.
    QStringList parseUndoOperationArguments() const;
    bool checkArgumentCount(int minArgCount, int maxArgCount, const QString &argDescription = QString());
    bool checkArgumentCount(int argCount);
    QString argumentKeyValue(const QString &key, const QString &defaultValue = QString()) const;
    bool variableReplacement(QString *value);

protected:
    // Values that live only as long as the operation (a backup beside a replaced file, say) and
    // are left out of the saved form; the host's installer value is never saved either.
    virtual QStringList unsavedValueNames() const;

private:
    Q_DISABLE_COPY(UpdateOperation)
    bool fromSavedTexts(const SavedOperationTexts &texts, const QString &targetDirectory);

    QString m_name;
    OperationGroup m_group = Install;
    QStringList m_arguments;
    int m_error = NoError;
    QString m_errorString;
    QMap<QString, QVariant> m_values;
    QStringList m_delayedDeletionFiles;
    StateObserver m_stateObserver;
    Ombrix::OperationHost *const m_core;
    bool m_requiresUnreplacedVariables = false;
};

} // namespace ZelUpdater

Q_DECLARE_OPERATORS_FOR_FLAGS(ZelUpdater::UpdateOperation::OperationGroups)
Q_DECLARE_METATYPE(ZelUpdater::UpdateOperation *)

namespace Ombrix {
using Operation = ZelUpdater::UpdateOperation;
}

#endif // OMBRIX_UPDATEOPERATION_H
