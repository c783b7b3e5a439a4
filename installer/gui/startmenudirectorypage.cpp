/*
 * Lets the user choose a shortcut directory by name, either typed or picked from the existing
 * ones. The constructor fixes the base path and fills the list, picking an entry copies its name
 * into the line edit, and leaving() joins base path and name into the core's StartMenuDir value.
 * The line edit alone holds the choice; the list only feeds it.
 */
#include "startmenudirectorypage.h"

#include "packagemanagercore.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWizard>

namespace Ombrix {

namespace {

// The names of the directories in path, in the order the file system gives them.
QStringList subdirectoryNames(const QString &path)
{
    return QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
}

} // namespace

StartMenuDirectoryPage::StartMenuDirectoryPage(PackageManagerCore *core)
    : PackageManagerPage(core)
{
    setPixmap(QWizard::WatermarkPixmap, QPixmap());
    setObjectName(QStringLiteral("StartMenuDirectoryPage"));
    setColoredTitle(tr("Start Menu shortcuts"));
    setColoredSubTitle(tr("Select the Start Menu in which you would like to create the program's shortcuts. "
                          "You can also enter a name to create a new directory."));

    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setObjectName(QStringLiteral("StartMenuPathLineEdit"));
    // The product name is proposed when the core has no value yet.
    m_lineEdit->setText(core->value(QStringLiteral("StartMenuDir"), productName()));

    m_startMenuPath = core->value(QStringLiteral("UserStartMenuProgramsPath"));
    QStringList names = subdirectoryNames(m_startMenuPath);
    // For an installation for all users the base path is replaced, but the user's own names stay
    // in the list. A name picked from either source is then created under the all-users path.
    if (core->value(QStringLiteral("AllUsers"), QStringLiteral("false")) == QLatin1String("true")) {
        m_startMenuPath = core->value(QStringLiteral("AllUsersStartMenuProgramsPath"));
        names += subdirectoryNames(m_startMenuPath);
    }
    // A directory present in both places would otherwise be listed twice.
    names.removeDuplicates();

    m_listWidget = new QListWidget(this);
    m_listWidget->addItems(names);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lineEdit);
    layout->addWidget(m_listWidget);

    connect(m_listWidget, &QListWidget::currentItemChanged, this,
            &StartMenuDirectoryPage::currentItemChanged);
}

StartMenuDirectoryPage::~StartMenuDirectoryPage() = default;

QString StartMenuDirectoryPage::startMenuDir() const
{
    return m_lineEdit->text().trimmed();
}

void StartMenuDirectoryPage::setStartMenuDir(const QString &startMenuDir)
{
    m_lineEdit->setText(startMenuDir.trimmed());
}

void StartMenuDirectoryPage::leaving()
{
    // With " Tools " typed, the value is the base path, a separator and "Tools". An empty field
    // gives the base path with a trailing separator.
    packageManagerCore()->setValue(QStringLiteral("StartMenuDir"),
                                   m_startMenuPath + QDir::separator() + startMenuDir());
}

void StartMenuDirectoryPage::currentItemChanged(QListWidgetItem *current)
{
    // Null when the list loses its current item; the text entered so far is then kept.
    if (current)
        setStartMenuDir(current->data(Qt::DisplayRole).toString());
}

} // namespace Ombrix
