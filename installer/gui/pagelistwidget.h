#ifndef OMBRIX_PAGELISTWIDGET_H
#define OMBRIX_PAGELISTWIDGET_H

#include <QList>
#include <QListWidget>
#include <QString>

namespace Ombrix {

class PackageManagerPage;

// The column beside the wizard that names the pages of the run and marks the current one. It keeps
// nothing but the items of its last rebuild; the wizard owns it and tells it when to rebuild.
// Application thread; never fails.
class PageListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit PageListWidget(QWidget *parent = nullptr);

    // One item per page, in the order given; the current page's item bold, the others disabled.
    void rebuild(const QList<PackageManagerPage *> &pages, const PackageManagerPage *current);

    // The page's list title, else its title as plain text, else its object name without "Page" and
    // with blanks between words ("DynamicMyFirstPage" reads "Dynamic My First").
    static QString itemText(const PackageManagerPage *page);
};

} // namespace Ombrix

#endif // OMBRIX_PAGELISTWIDGET_H
