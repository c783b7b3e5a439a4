/*
 * Backs a tree row with a repository value: data() computes the flag, user name, password and URL
 * cells from the held copy, and setData() writes an edit into that copy before the base class
 * stores it. Group rows use the same class, and their repositories() gathers the copies of their
 * children, which is how edited rows get back to the settings dialog.
 */
#include "repositoryitem.h"

#include <QCoreApplication>

RepositoryItem::RepositoryItem(const QString &label)
    : QTreeWidgetItem(Type)
{
    // The placeholder's default flag makes data() answer true under UserRole, which the settings
    // dialog reads to keep its Remove button disabled on group rows.
    setText(0, label);
    m_repository = Ombrix::Repository(QUrl(), true);
}

RepositoryItem::RepositoryItem(const Ombrix::Repository &repository)
    : QTreeWidgetItem(Type)
    , m_repository(repository)
{
    // Default repositories keep the base flags, which lack ItemIsEditable, so their text cells
    // open no editor. Their use flag can still be switched, since ItemIsUserCheckable is among the
    // base flags.
    if (!repository.isDefault())
        setFlags(flags() | Qt::ItemIsEditable);
}

RepositoryItem::~RepositoryItem() = default;

QVariant RepositoryItem::data(int column, int role) const
{
    const QVariant stored = QTreeWidgetItem::data(column, role);
    switch (role) {
    case Qt::UserRole:
        if (column == 0)
            return m_repository.isDefault();
        break;
    case Qt::CheckStateRole:
        if (column == 1)
            return m_repository.isEnabled() ? Qt::Checked : Qt::Unchecked;
        break;
    case Qt::EditRole:
    case Qt::DisplayRole:
        switch (column) {
        case 0:
            // Repository items set no text in column 0, so they show a single space there instead
            // of an empty value.
            return stored.toString().isEmpty() ? QStringLiteral(" ") : stored;
        case 2:
            return m_repository.username();
        case 3:
            return m_repository.password();
        case 4:
            return m_repository.displayname();
        default:
            break;
        }
        break;
    case Qt::ToolTipRole:
        switch (column) {
        case 1:
            return QCoreApplication::translate("SettingsDialog",
                                               "Check this to use repository during fetch.");
        case 2:
            return QCoreApplication::translate("SettingsDialog",
                                               "Add the username to authenticate on the server.");
        case 3:
            return QCoreApplication::translate("SettingsDialog",
                                               "Add the password to authenticate on the server.");
        case 4:
            return QCoreApplication::translate("SettingsDialog",
                                               "The server's URL that contains a valid repository.");
        default:
            return QVariant();
        }
    default:
        break;
    }
    return stored;
}

void RepositoryItem::setData(int column, int role, const QVariant &value)
{
    if (role == Qt::EditRole) {
        if (column == 2)
            m_repository.setUsername(value.toString());
        else if (column == 3)
            m_repository.setPassword(value.toString());
        else if (column == 4)
            m_repository.setUrl(QUrl::fromUserInput(value.toString()));
    } else if (role == Qt::CheckStateRole && column == 1) {
        m_repository.setEnabled(Qt::CheckState(value.toInt()) == Qt::Checked);
    }
    // Comes last because the base class notifies the view, which reads the cell back through
    // data(); the held copy must have the new value by then.
    QTreeWidgetItem::setData(column, role, value);
}

Ombrix::Repository RepositoryItem::repository() const
{
    return m_repository;
}

void RepositoryItem::setRepository(const Ombrix::Repository &repository)
{
    m_repository = repository;
    emitDataChanged();
}

QSet<Ombrix::Repository> RepositoryItem::repositories() const
{
    QSet<Ombrix::Repository> set;
    for (int i = 0; i < childCount(); ++i) {
        QTreeWidgetItem *item = child(i);
        // The type check guards the cast. Equal repositories in two rows end up as one entry of
        // the set.
        if (item->type() == Type)
            set.insert(static_cast<RepositoryItem *>(item)->repository());
    }
    return set;
}
