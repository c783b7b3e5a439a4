/*
 * Makes and removes one symbolic link through Link, with perform and undo reading the same two
 * arguments and judging the result by what exists at the link path afterwards.
 */
#include "createlinkoperation.h"

#include "fileutils.h"
#include "installeroperationutils.h"
#include "link.h"

#include <QDir>

namespace Ombrix {

CreateLinkOperation::CreateLinkOperation(OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("CreateLink"));
}

CreateLinkOperation::~CreateLinkOperation() = default;

void CreateLinkOperation::backup() { }

bool CreateLinkOperation::performOperation()
{
    if (!checkArgumentCount(2))
        return false;
    const QStringList args = parsePerformOperationArguments();
    const QString &linkPath = args.at(0);
    const QString &targetPath = args.at(1);
    if (!Link::create(linkPath, targetPath).exists()) {
        setError(OperationError,
                 tr("Cannot create link from \"%1\" to \"%2\".")
                     .arg(QDir::toNativeSeparators(linkPath), QDir::toNativeSeparators(targetPath)));
        return false;
    }
    return true;
}

bool CreateLinkOperation::undoOperation()
{
    // Undo does not check the argument count, so value() is used: it gives an empty string for a
    // missing argument, where at() requires a valid index.
    const QStringList args = parsePerformOperationArguments();
    const QString linkPath = args.value(0);
    const QString targetPath = args.value(1);
    Link link(linkPath);
    // No link at the path means nothing to undo, so undo can be repeated after a successful
    // removal.
    if (!link.exists())
        return true;
    if (!link.remove()) {
        setError(OperationError,
                 tr("Cannot remove link from \"%1\" to \"%2\".")
                     .arg(QDir::toNativeSeparators(linkPath), QDir::toNativeSeparators(targetPath)));
        return false;
    }
    // Anything still found at the path after the removal makes undo fail.
    return !pathExists(linkPath);
}

bool CreateLinkOperation::testOperation()
{
    return true;
}

} // namespace Ombrix
