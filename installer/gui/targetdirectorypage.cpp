/*
 * Lets the user pick the installation directory and checks it before the wizard moves on.
 * initializePage() fills the field, each change of the text restarts a timer, and its timeout
 * makes the wizard ask isComplete(), which shows the core's warning. Next runs validatePage(),
 * which repeats that check at once and then asks the core about the directory; leaving() stores
 * the path. acceptTargetDirectory() applies the same two checks without a page.
 */
#include "targetdirectorypage.h"

#include "errors.h"
#include "messageboxhandler.h"
#include "packagemanagercore.h"
#include "settings.h"

#include <QAbstractButton>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWizard>

namespace Ombrix {

namespace {

// "RemoveTargetDir" as a truth value: anything but empty, "0" and "false".
bool isTrue(const QString &value)
{
    // Case matters for neither "false" nor "FALSE", while a word such as "no" counts as true.
    return !value.isEmpty() && value != QLatin1String("0")
        && value.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

// An existing directory that an uninstallation would remove with the product is the core's to allow.
bool installationAllowed(PackageManagerCore *core, const QString &targetDir)
{
    if (!isTrue(core->value(QStringLiteral("RemoveTargetDir"))))
        return true;
    try {
        return core->installationAllowedToDirectory(targetDir);
    } catch (const Error &error) {
        // A check that throws counts as a refusal: the reason goes to the log and the function
        // returns false.
        qCritical().noquote() << error.messageText();
    }
    return false;
}

} // namespace

TargetDirectoryPage::TargetDirectoryPage(PackageManagerCore *core)
    : PackageManagerPage(core)
{
    setPixmap(QWizard::WatermarkPixmap, QPixmap());
    setObjectName(QStringLiteral("TargetDirectoryPage"));
    setColoredTitle(tr("Installation Folder"));

    auto *layout = new QVBoxLayout(this);

    auto *msgLabel = new QLabel(this);
    msgLabel->setWordWrap(true);
    msgLabel->setObjectName(QStringLiteral("MessageLabel"));
    msgLabel->setText(tr("Please specify the directory where %1 will be installed.").arg(productName()));
    layout->addWidget(msgLabel);

    auto *row = new QHBoxLayout;
    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setObjectName(QStringLiteral("TargetDirectoryLineEdit"));
    // The cast picks the start() overload without arguments. Starting a running timer begins its
    // interval anew, so edits at 0, 100 and 150 ms lead to one check, at about 350 ms.
    connect(m_lineEdit, &QLineEdit::textChanged, &m_timer, static_cast<void (QTimer::*)()>(&QTimer::start));
    row->addWidget(m_lineEdit);

    auto *browseButton = new QPushButton(this);
    browseButton->setObjectName(QStringLiteral("BrowseDirectoryButton"));
    connect(browseButton, &QAbstractButton::clicked, this, &TargetDirectoryPage::dirRequested);
    browseButton->setShortcut(QKeySequence(tr("Alt+R", "Browse file system to choose a file")));
    browseButton->setText(tr("B&rowse..."));
    browseButton->setToolTip(tr("Browse file system to choose the installation directory."));
    row->addWidget(browseButton);
    layout->addLayout(row);

    m_warningLabel = new QLabel(this);
    m_warningLabel->setObjectName(QStringLiteral("WarningLabel"));
    m_warningLabel->setWordWrap(true);
    QPalette palette;
    palette.setBrush(QPalette::WindowText, Qt::red);
    m_warningLabel->setPalette(palette);
    layout->addWidget(m_warningLabel);

    m_timer.setSingleShot(true);
    m_timer.setInterval(200);
    // The wizard answers completeChanged by calling isComplete(), which refreshes both the warning
    // and the Next button.
    connect(&m_timer, &QTimer::timeout, this, &QWizardPage::completeChanged);
}

QString TargetDirectoryPage::targetDir() const
{
    // The checks and the stored value all use this trimmed text, so "  /opt/app " means
    // "/opt/app".
    return m_lineEdit->text().trimmed();
}

void TargetDirectoryPage::setTargetDir(const QString &dirName)
{
    // A changed text emits textChanged, so a path set from code gets the delayed check as well.
    m_lineEdit->setText(dirName);
}

void TargetDirectoryPage::initializePage()
{
    QString targetDir = packageManagerCore()->value(QStringLiteral("TargetDir"));
    // A value already set wins, for instance the one leaving() stored earlier; only an empty one
    // is replaced by a proposal.
    if (targetDir.isEmpty()) {
        targetDir = QDir::homePath() + QDir::separator();
        if (packageManagerCore()->settings().allowSpaceInPath()) {
            targetDir += productName();
        } else {
            // Removing spaces from the home path would name another directory, so the root
            // replaces it. For product "My App", "/home/user/" gives "/home/user/MyApp" but
            // "/home/a b/" gives "/MyApp".
            if (targetDir.contains(QLatin1Char(' ')))
                targetDir = QDir::rootPath();
            targetDir += productName().remove(QLatin1Char(' '));
        }
    }
    // absolutePath() resolves a relative path against the current directory and drops redundant
    // parts: "/opt/x/../app" becomes "/opt/app".
    m_lineEdit->setText(QDir::toNativeSeparators(QDir(targetDir).absolutePath()));
    PackageManagerPage::initializePage();
}

bool TargetDirectoryPage::isComplete() const
{
    // The warning is also the verdict: an empty one means complete. Though const, this method
    // changes what the label shows.
    m_warningLabel->setText(packageManagerCore()->targetDirWarning(targetDir()));
    return m_warningLabel->text().isEmpty();
}

bool TargetDirectoryPage::validatePage()
{
    // Next may be pressed within 200 ms of an edit, when the label still belongs to the older
    // text. The pending check is dropped and made now.
    m_timer.stop();
    if (!isComplete())
        return false;
    // Also when the page is not shown (a silent or script-driven run): the core refuses a directory
    // that holds another installation, which an uninstallation would wipe with this one.
    return installationAllowed(packageManagerCore(), targetDir());
}

bool TargetDirectoryPage::acceptTargetDirectory(PackageManagerCore *core, const QString &targetDir)
{
    // The warning comes first: the core is not asked to allow a directory it already warns about.
    const QString warning = core->targetDirWarning(targetDir);
    if (!warning.isEmpty()) {
        MessageBoxHandler::critical(MessageBoxHandler::currentBestSuitParent(),
                                    QStringLiteral("WrongTargetDirectory"), tr("Error"), warning,
                                    QMessageBox::Ok);
        return false;
    }
    return installationAllowed(core, targetDir);
}

void TargetDirectoryPage::entering()
{
    // wizard() is null while the page belongs to no wizard. As the default button, Next answers
    // the Enter key.
    if (QWizard *w = wizard()) {
        if (auto *next = qobject_cast<QPushButton *>(w->button(QWizard::NextButton)))
            next->setDefault(true);
    }
}

void TargetDirectoryPage::leaving()
{
    packageManagerCore()->setValue(QStringLiteral("TargetDir"), targetDir());
}

void TargetDirectoryPage::dirRequested()
{
    const QString newDirName
        = QFileDialog::getExistingDirectory(this, tr("Select Installation Folder"), targetDir());
    // A cancelled dialog returns an empty string, which must not wipe the typed path.
    if (newDirName.isEmpty() || newDirName == targetDir())
        return;
    m_lineEdit->setText(QDir::toNativeSeparators(newDirName));
}

} // namespace Ombrix
