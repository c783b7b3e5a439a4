#ifndef OMBRIX_REPOSITORYITEM_H
#define OMBRIX_REPOSITORYITEM_H

#include "repository.h"

#include <QSet>
#include <QTreeWidgetItem>

// A row of the settings dialog's repository tree. A group item shows a title in column 0 and holds a
// placeholder repository (no URL, default flag set) that is never collected; a repository item holds
// a copy of one repository and shows its use flag, user name, password and URL in columns 1 to 4,
// where edits change the held repository. The tree owns the item. Application thread; never fails.
class RepositoryItem : public QTreeWidgetItem
{
public:
    enum { Type = QTreeWidgetItem::UserType }; // 1000

    explicit RepositoryItem(const QString &label);
    explicit RepositoryItem(const Ombrix::Repository &repository);
    ~RepositoryItem() override;

    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant &value) override;

    Ombrix::Repository repository() const;
    void setRepository(const Ombrix::Repository &repository);

    // The repositories of the child items.
    QSet<Ombrix::Repository> repositories() const;

private:
    Ombrix::Repository m_repository;
};

#endif // OMBRIX_REPOSITORYITEM_H
