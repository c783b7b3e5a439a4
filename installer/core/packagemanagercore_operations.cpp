// Operation services shared by the roads of the engine: owned operations, path operations recorded
// for the uninstallation, signal wiring and progress counting.

#include "component.h"
#include "packagemanagercore_p.h"
#include "progresscoordinator.h"
#include "updateoperationfactory.h"

#include <QDirIterator>
#include <QMetaObject>

namespace Ombrix {

namespace {

// Operations need not be QObjects, so this casts across to the other base at run time: null comes
// back for a null operation and for a plain one, and callers then leave the wiring out.
QObject *operationObject(Operation *operation)
{
    return operation ? dynamic_cast<QObject *>(operation) : nullptr;
}

bool hasSignal(const QObject *object, const char *signature)
{
    // The lookup compares text, so "progressChanged( double )" must first become
    // "progressChanged(double)"; inherited signals are found too.
    const QByteArray normalized = QMetaObject::normalizedSignature(signature);
    return object->metaObject()->indexOfSignal(normalized.constData()) >= 0;
}

bool hasSlot(const QObject *object, const char *signature)
{
    const QByteArray normalized = QMetaObject::normalizedSignature(signature);
    return object->metaObject()->indexOfSlot(normalized.constData()) >= 0;
}

} // namespace

// The engine owns the result through m_ownedOperations, and its destructor deletes whatever is
// still listed there.
Operation *PackageManagerCorePrivate::createOwnedOperation(const QString &type)
{
    Operation *operation = ZelUpdater::UpdateOperationFactory::instance().create(type, q_ptr);
    m_ownedOperations.append(operation);
    return operation;
}

// Ends the engine's ownership without deleting, so the caller must keep or delete the result. Null
// comes back for a null operation and for one that is not listed.
Operation *PackageManagerCorePrivate::takeOwnedOperation(Operation *operation)
{
    // Mostly the one created last: searched from the end.
    const int index = operation ? m_ownedOperations.lastIndexOf(operation) : -1;
    if (index < 0)
        return nullptr;
    m_ownedOperations.removeAt(index);
    return operation;
}

// Describes a path as if an operation had produced it, without performing anything. A directory
// becomes a Mkdir; whatever else, a missing path included, becomes a Copy with an empty source and
// the path as its target.
Operation *PackageManagerCorePrivate::createPathOperation(const QFileInfo &fileInfo,
                                                          const QString &componentName)
{
    const bool isDir = fileInfo.isDir();
    Operation *operation = createOwnedOperation(isDir ? QStringLiteral("Mkdir") : QStringLiteral("Copy"));
    if (isDir)
        operation->setValue(QStringLiteral("createddir"), fileInfo.absoluteFilePath());
    operation->setValue(QStringLiteral("component"), componentName);
    operation->setArguments(isDir ? QStringList {fileInfo.absoluteFilePath()}
                                  : QStringList {QString(), fileInfo.absoluteFilePath()});
    return operation;
}

// The flag of each pair says whether a directory is to be removed by force. With
// ("@TargetDir@/data", true) one Mkdir is recorded; with false, data holding a.txt and sub gives a
// Mkdir for data, then a Copy for a.txt and a Mkdir for sub.
void PackageManagerCorePrivate::registerPathsForUninstallation(
    const QList<QPair<QString, bool>> &pathsForUninstallation, const QString &componentName)
{
    for (const auto &path : pathsForUninstallation) {
        const QFileInfo info(replaceVariables(path.first));
        Operation *operation = createPathOperation(info, componentName);
        if (info.isDir())
            operation->setValue(QStringLiteral("forceremoval"),
                                path.second ? QStringLiteral("true") : QStringLiteral("false"));
        // Taken out of the owned list first: the destructor deletes the contents of both lists, so
        // an operation in both would be deleted twice.
        m_performedOperationsCurrentSession.append(takeOwnedOperation(operation));

        if (!info.isDir() || path.second)
            continue;
        // Hidden and system entries are asked for so that they are recorded too; links to
        // directories are listed but not followed.
        QDirIterator it(info.absoluteFilePath(),
                        QDir::Dirs | QDir::Files | QDir::Drives | QDir::Hidden | QDir::System
                            | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            Operation *entry = createPathOperation(it.fileInfo(), componentName);
            m_performedOperationsCurrentSession.append(takeOwnedOperation(entry));
        }
    }
}

// Each connection is made only if the operation has the signal or slot, as these string-based
// connections are resolved at run time.
void PackageManagerCorePrivate::connectOperationToInstaller(Operation *operation, double operationPartSize)
{
    QObject *object = operationObject(operation);
    if (!object)
        return;
    if (hasSignal(object, "outputTextChanged(QString)")) {
        connect(object, SIGNAL(outputTextChanged(QString)), ProgressCoordinator::instance(),
                SLOT(emitDetailTextChanged(QString)));
    }
    if (hasSlot(object, "cancelOperation()"))
        connect(q_ptr, SIGNAL(installationInterrupted()), object, SLOT(cancelOperation()));
    if (hasSignal(object, "progressChanged(double)")) {
        ProgressCoordinator::instance()->registerPartProgress(object, SIGNAL(progressChanged(double)),
                                                              operationPartSize);
    }
}

void PackageManagerCorePrivate::connectOperationCallMethodRequest(Operation *operation)
{
    QObject *object = operationObject(operation);
    if (!object || !hasSignal(object, "requestBlockingExecution(QString)"))
        return;
    // The emitting thread waits until the slot has returned, so it must not be the engine's own
    // thread, which would deadlock. The event loop in performOperationThreaded() lets the calling
    // thread serve the request meanwhile.
    connect(object, SIGNAL(requestBlockingExecution(QString)), this,
            SLOT(handleMethodInvocationRequest(QString)), Qt::BlockingQueuedConnection);
}

void PackageManagerCorePrivate::handleMethodInvocationRequest(const QString &invokableMethodName)
{
    // Null when the slot is called directly instead of through a signal; the method is then not
    // invoked.
    QObject *object = sender();
    if (object)
        QMetaObject::invokeMethod(object, invokableMethodName.toLocal8Bit().constData());
}

// Tests for the same signal that connectOperationToInstaller() registers, so the count matches the
// parts that report progress.
int PackageManagerCorePrivate::countProgressOperations(const QList<Operation *> &operations)
{
    int count = 0;
    for (Operation *operation : operations) {
        const QObject *object = operationObject(operation);
        if (object && hasSignal(object, "progressChanged(double)"))
            ++count;
    }
    return count;
}

int PackageManagerCorePrivate::countProgressOperations(const QList<Component *> &components)
{
    int count = 0;
    for (Component *component : components)
        count += countProgressOperations(component->operations());
    return count;
}

void PackageManagerCorePrivate::addPathForDeletion(const QString &path)
{
    m_tmpPathDeleter.add(path);
}

} // namespace Ombrix
