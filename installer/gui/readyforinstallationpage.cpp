/*
 * Shows a last summary before the run and decides whether the user may start it. For an
 * uninstaller, entering sets a warning and completes the page at once. Otherwise it resolves the
 * components, shows the reasons where needed and then checks disk space; both checks have to pass
 * for the page to be complete. leaving gives the wizard's commit button its default text back.
 */
#include "readyforinstallationpage.h"

#include "errors.h"
#include "globals.h"
#include "loggingutils.h"
#include "packagemanagercore.h"
#include "packagemanagergui.h"

#include <QDebug>
#include <QDir>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWizard>

namespace Ombrix {

ReadyForInstallationPage::ReadyForInstallationPage(PackageManagerCore *core)
    : PackageManagerPage(core)
{
    setPixmap(QWizard::WatermarkPixmap, QPixmap());
    setObjectName(QStringLiteral("ReadyForInstallationPage"));
    updatePageListTitle();

    auto *baseLayout = new QVBoxLayout(this);
    baseLayout->setObjectName(QStringLiteral("BaseLayout"));

    auto *topLayout = new QVBoxLayout;
    topLayout->setObjectName(QStringLiteral("TopLayout"));
    m_msgLabel = new QLabel(this);
    m_msgLabel->setWordWrap(true);
    m_msgLabel->setObjectName(QStringLiteral("MessageLabel"));
    m_msgLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    topLayout->addWidget(m_msgLabel);
    baseLayout->addLayout(topLayout);

    m_taskDetailsBrowser = new QTextBrowser(this);
    m_taskDetailsBrowser->setReadOnly(true);
    m_taskDetailsBrowser->setObjectName(QStringLiteral("TaskDetailsBrowser"));
    m_taskDetailsBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_taskDetailsBrowser->setVisible(false);

    auto *bottomLayout = new QVBoxLayout;
    bottomLayout->setObjectName(QStringLiteral("BottomLayout"));
    bottomLayout->addStretch();
    bottomLayout->addWidget(m_taskDetailsBrowser);
    // Index 1 is the browser; index 0 is the stretch added before it, which fills the space while
    // the browser is hidden.
    bottomLayout->setStretch(1, 10);
    baseLayout->addLayout(bottomLayout);

    setCommitPage(true);
    connect(core, &PackageManagerCore::installerBinaryMarkerChanged, this,
            &ReadyForInstallationPage::updatePageListTitle);
}

// If none of the three roles applies, the title stays as it was. The constructor also connects
// this to the core's marker signal, so a change of role renames the page in the list.
void ReadyForInstallationPage::updatePageListTitle()
{
    PackageManagerCore *core = packageManagerCore();
    if (core->isInstaller())
        setPageListTitle(tr("Ready to Install"));
    else if (core->isMaintainer())
        setPageListTitle(tr("Ready to Update"));
    else if (core->isUninstaller())
        setPageListTitle(tr("Ready to Uninstall"));
}

// An Error thrown by the core is logged and counts as a failed calculation, so entering deals with
// one boolean. Exceptions of other types pass through.
bool ReadyForInstallationPage::recalculate()
{
    try {
        return packageManagerCore()->recalculateAllComponents();
    } catch (const Error &error) {
        qCritical().noquote() << error.messageText();
    }
    return false;
}

void ReadyForInstallationPage::entering()
{
    setComplete(false);
    PackageManagerCore *core = packageManagerCore();
    if (core->isUninstaller()) {
        // This branch returns before the browser is updated below, so one left visible by an
        // earlier visit has to be hidden here.
        m_taskDetailsBrowser->setVisible(false);
        setButtonText(QWizard::CommitButton, tr("U&ninstall"));
        setColoredTitle(tr("Ready to Uninstall"));
        const QString target
            = QDir::toNativeSeparators(QDir(core->value(QStringLiteral("TargetDir"))).absolutePath());
        // The two-argument arg() fills both markers in one pass, so a product name that contains
        // "%2" is not expanded with the path.
        m_msgLabel->setText(tr("All required information is now available to begin removing %1 from your "
                               "computer.<br><font color=\"red\">The program directory %2 will be deleted "
                               "completely</font>, including all content in that directory!")
                                .arg(productName(), target));
        setComplete(true);
        return;
    }
    if (core->isMaintainer()) {
        setButtonText(QWizard::CommitButton, tr("U&pdate"));
        setColoredTitle(tr("Ready to Update Packages"));
        m_msgLabel->setText(
            tr("All required information is now available to begin updating your installation."));
    } else {
        setButtonText(QWizard::CommitButton, tr("&Install"));
        setColoredTitle(tr("Ready to Install"));
        m_msgLabel->setText(tr("All required information is now available to begin installing %1 on your "
                               "computer.")
                                .arg(productName()));
    }

    const bool calculated = recalculate();
    const QString reasons = core->componentResolveReasons();
    // The check avoids converting the HTML to plain text when debug output is off.
    if (lcInstallerInstallLog().isDebugEnabled())
        qCDebug(lcInstallerInstallLog).noquote() << htmlToString(reasons);
    m_taskDetailsBrowser->setHtml(reasons);
    // Shown after a failed calculation to give its reasons, and in verbose mode after a successful
    // one too.
    m_taskDetailsBrowser->setVisible(!calculated || LoggingHandler::instance().isVerbose());
    setComplete(calculated);

    QString spaceInfo;
    // spaceInfo reaches the label either way: appended to the message on success, in place of it
    // on failure. A failure here also overrides a successful calculation, while a success leaves
    // the earlier result alone, so a failed calculation still keeps the page incomplete.
    if (core->checkAvailableSpace(spaceInfo)) {
        m_msgLabel->setText(QStringLiteral("%1 %2").arg(m_msgLabel->text(), spaceInfo));
    } else {
        m_msgLabel->setText(spaceInfo);
        setComplete(false);
    }
}

void ReadyForInstallationPage::leaving()
{
    if (PackageManagerGui *wizard = gui())
        setButtonText(QWizard::CommitButton, wizard->defaultButtonText(QWizard::CommitButton));
}

} // namespace Ombrix
