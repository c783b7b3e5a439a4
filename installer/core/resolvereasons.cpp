#include "resolvereasons.h"

#include "globals.h"

#include <QCoreApplication>
#include <QMap>
#include <QStringList>

#include <algorithm>

namespace Ombrix {

namespace {

// The context the texts of this file are translated in.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Ombrix::PackageManagerCore)
};

struct Group
{
    QString heading;
    QStringList names;
};

// What the summary says, before it is rendered: a failure, or the groups to remove and to install.
struct Summary
{
    QString failureHeading;
    QString failure;
    QList<Group> toUninstall;
    QList<Group> toInstall;
};

Summary summarize(const QString &installError, const QString &uninstallError,
                  const QList<ResolvedComponent> &toUninstall, const QList<ResolvedComponent> &toInstall)
{
    Summary summary;
    if (!installError.isEmpty() || !uninstallError.isEmpty()) {
        summary.failureHeading = installError.isEmpty() ? Texts::tr("Cannot resolve components to uninstall.")
                                                        : Texts::tr("Cannot resolve all dependencies.");
        summary.failure = installError.isEmpty() ? uninstallError : installError;
        return summary;
    }
    QMap<QString, QStringList> namesByReason;
    for (const ResolvedComponent &component : toUninstall)
        namesByReason[component.reason].append(component.name);
    for (auto it = namesByReason.cbegin(); it != namesByReason.cend(); ++it)
        summary.toUninstall.append({it.key(), it.value()});
    // Adjacent components of equal reasons share a group.
    for (const ResolvedComponent &component : toInstall) {
        if (summary.toInstall.isEmpty() || summary.toInstall.constLast().heading != component.reason)
            summary.toInstall.append({component.reason, {}});
        summary.toInstall.last().names.append(component.name);
    }
    return summary;
}

QString item(const QString &text)
{
    return QStringLiteral("<li> %1 </li>").arg(text.toHtmlEscaped());
}

QString items(const QStringList &names)
{
    QString html;
    for (const QString &name : names)
        html += item(name);
    return html;
}

QString toHtml(const Summary &summary)
{
    if (!summary.failureHeading.isEmpty()) {
        return QStringLiteral("<h2><font color=\"red\">%1</font></h2><ul>").arg(summary.failureHeading)
            + item(summary.failure) + QLatin1String("</ul>");
    }
    QString html;
    if (!summary.toUninstall.isEmpty()) {
        html += QStringLiteral("<h3>%1</h3><ul>").arg(Texts::tr("Components about to be removed:"));
        for (const Group &group : summary.toUninstall) {
            html += QStringLiteral("<h4>%1</h4><ul>").arg(group.heading.toHtmlEscaped()) + items(group.names)
                + QLatin1String("</ul>");
        }
        html += QLatin1String("</ul>");
    }
    for (const Group &group : summary.toInstall) {
        html += QStringLiteral("<h3>%1</h3><ul>").arg(group.heading.toHtmlEscaped()) + items(group.names)
            + QLatin1String("</ul>");
    }
    return html;
}

// Text that reads the same with and without markup: no white space but single inner blanks, and
// only characters that the rich-text reader takes over unchanged.
bool isPlain(const QString &text)
{
    if (text.isEmpty() || text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' '))
        || text.contains(QLatin1String("  "))) {
        return false;
    }
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QLatin1Char(' ') || (c.unicode() < 0xd800 && c.isPrint() && !c.isSpace());
    });
}

bool isPlain(const Summary &summary)
{
    QStringList texts = {Texts::tr("Components about to be removed:")};
    if (!summary.failureHeading.isEmpty())
        texts << summary.failureHeading << summary.failure;
    for (const QList<Group> *groups : {&summary.toUninstall, &summary.toInstall}) {
        for (const Group &group : *groups)
            texts << group.heading << group.names;
    }
    return std::all_of(texts.cbegin(), texts.cend(), [](const QString &text) { return isPlain(text); });
}

// As the rich text reads without markup: a line per heading and per item, each item followed by
// the blank that closes it in the markup.
QString toText(const Summary &summary)
{
    QStringList lines;
    const auto addGroup = [&lines](const Group &group) {
        lines.append(group.heading);
        for (const QString &name : group.names)
            lines.append(name + QLatin1Char(' '));
    };
    if (!summary.failureHeading.isEmpty())
        return summary.failureHeading + QLatin1Char('\n') + summary.failure + QLatin1Char(' ');
    if (!summary.toUninstall.isEmpty())
        lines.append(Texts::tr("Components about to be removed:"));
    for (const Group &group : summary.toUninstall)
        addGroup(group);
    for (const Group &group : summary.toInstall)
        addGroup(group);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString componentResolveReasonsHtml(const QString &installError, const QString &uninstallError,
                                    const QList<ResolvedComponent> &toUninstall,
                                    const QList<ResolvedComponent> &toInstall)
{
    return toHtml(summarize(installError, uninstallError, toUninstall, toInstall));
}

QString componentResolveReasonsText(const QString &installError, const QString &uninstallError,
                                    const QList<ResolvedComponent> &toUninstall,
                                    const QList<ResolvedComponent> &toInstall)
{
    const Summary summary = summarize(installError, uninstallError, toUninstall, toInstall);
    // Laying out the rich text costs more than the calculation for thousands of components.
    return isPlain(summary) ? toText(summary) : htmlToString(toHtml(summary));
}

} // namespace Ombrix
