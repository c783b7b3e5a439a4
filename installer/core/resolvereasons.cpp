#include "resolvereasons.h"

#include <QCoreApplication>
#include <QMap>
#include <QStringList>

namespace Ombrix {

namespace {

// The context the texts of this file are translated in.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Ombrix::PackageManagerCore)
};

QString item(const QString &text)
{
    return QStringLiteral("<li> %1 </li>").arg(text.toHtmlEscaped());
}

QString failure(const QString &heading, const QString &error)
{
    return QStringLiteral("<h2><font color=\"red\">%1</font></h2><ul>").arg(heading) + item(error)
        + QLatin1String("</ul>");
}

} // namespace

QString componentResolveReasonsHtml(const QString &installError, const QString &uninstallError,
                                    const QList<ResolvedComponent> &toUninstall,
                                    const QList<ResolvedComponent> &toInstall)
{
    if (!installError.isEmpty())
        return failure(Texts::tr("Cannot resolve all dependencies."), installError);
    if (!uninstallError.isEmpty())
        return failure(Texts::tr("Cannot resolve components to uninstall."), uninstallError);

    QString html;
    if (!toUninstall.isEmpty()) {
        html += QStringLiteral("<h3>%1</h3><ul>").arg(Texts::tr("Components about to be removed:"));
        QMap<QString, QStringList> namesByReason;
        for (const ResolvedComponent &component : toUninstall)
            namesByReason[component.reason].append(component.name);
        for (auto it = namesByReason.cbegin(); it != namesByReason.cend(); ++it) {
            html += QStringLiteral("<h4>%1</h4><ul>").arg(it.key().toHtmlEscaped());
            for (const QString &name : it.value())
                html += item(name);
            html += QLatin1String("</ul>");
        }
        html += QLatin1String("</ul>");
    }

    QString lastReason;
    bool groupOpen = false;
    for (const ResolvedComponent &component : toInstall) {
        if (!groupOpen || component.reason != lastReason) {
            if (groupOpen)
                html += QLatin1String("</ul>");
            html += QStringLiteral("<h3>%1</h3><ul>").arg(component.reason.toHtmlEscaped());
            lastReason = component.reason;
            groupOpen = true;
        }
        html += item(component.name);
    }
    if (groupOpen)
        html += QLatin1String("</ul>");
    return html;
}

} // namespace Ombrix
