#ifndef OMBRIX_RESOLVEREASONS_H
#define OMBRIX_RESOLVEREASONS_H

#include <QList>
#include <QString>

namespace Ombrix {

// A component the calculation resolved, with the calculator's reason.
struct ResolvedComponent
{
    QString name;
    QString reason;
};

// The rich-text summary of a calculation: an error under a red heading when one calculation failed,
// else the components to remove grouped by reason and the components to install in groups of equal
// adjacent reasons. Names, reasons and errors are escaped: they come from repositories and scripts.
QString componentResolveReasonsHtml(const QString &installError, const QString &uninstallError,
                                    const QList<ResolvedComponent> &toUninstall,
                                    const QList<ResolvedComponent> &toInstall);
// The same summary as plain text, as the rich text reads without its markup (for the log).
QString componentResolveReasonsText(const QString &installError, const QString &uninstallError,
                                    const QList<ResolvedComponent> &toUninstall,
                                    const QList<ResolvedComponent> &toInstall);

} // namespace Ombrix

#endif // OMBRIX_RESOLVEREASONS_H
