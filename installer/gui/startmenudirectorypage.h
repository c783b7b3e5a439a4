#ifndef OMBRIX_STARTMENUDIRECTORYPAGE_H
#define OMBRIX_STARTMENUDIRECTORYPAGE_H

#include "packagemanagerpage.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace Ombrix {

// The page on which the user chooses the folder below the start menu that takes the program's
// shortcuts: a field with the core's value "StartMenuDir" (the product name by default) above the
// folders that already exist in the user's start menu, and in the all-users start menu when the core's
// value "AllUsers" is "true". Choosing a folder in the list puts its name into the field; leaving the
// page stores the start-menu path joined with the field's text in "StartMenuDir". No wizard of the
// program adds it. Owns its widgets. Application thread; never throws.
class StartMenuDirectoryPage : public PackageManagerPage
{
    Q_OBJECT

public:
    explicit StartMenuDirectoryPage(PackageManagerCore *core);
    ~StartMenuDirectoryPage() override;

    QString startMenuDir() const;
    void setStartMenuDir(const QString &startMenuDir);

    void leaving() override;

private slots:
    void currentItemChanged(QListWidgetItem *current);

private:
    QString m_startMenuPath;
    QLineEdit *m_lineEdit = nullptr;
    QListWidget *m_listWidget = nullptr;
};

} // namespace Ombrix

#endif // OMBRIX_STARTMENUDIRECTORYPAGE_H
