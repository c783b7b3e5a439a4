/*
 * Derives a label for each wizard page and lists the labels as items meant for display, not for
 * choosing. The constructor turns off focus and selection, and rebuild discards the old items and
 * makes new ones through itemText, so nothing carries over from one call to the next.
 */
#include "pagelistwidget.h"

#include "globals.h"
#include "packagemanagerpage.h"

#include <QRegularExpression>

namespace Ombrix {

PageListWidget::PageListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("PageListWidget"));
    viewport()->setAutoFillBackground(false);
    setFrameShape(QFrame::NoFrame);
    setMinimumWidth(200);
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QString PageListWidget::itemText(const PackageManagerPage *page)
{
    if (!page->pageListTitle().isEmpty())
        return page->pageListTitle();
    if (!page->title().isEmpty())
        return htmlToString(page->title()).trimmed();

    static const QRegularExpression pageWord(QStringLiteral("Page"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression capitalWord(QStringLiteral("(.)([A-Z][a-z]+)"));
    static const QRegularExpression lowerUpper(QStringLiteral("([a-z0-9])([A-Z])"));
    QString text = page->objectName();
    text.remove(pageWord);
    text.replace(capitalWord, QStringLiteral("\\1 \\2"));
    // The pass above turns "DynamicMyFirst" into "Dynamic MyFirst": its match ends after "My",
    // which leaves no character in front of "First" to match. This pass splits at "yF" and gives
    // "Dynamic My First".
    text.replace(lowerUpper, QStringLiteral("\\1 \\2"));
    return text;
}

void PageListWidget::rebuild(const QList<PackageManagerPage *> &pages, const PackageManagerPage *current)
{
    clear();
    for (const PackageManagerPage *page : pages) {
        auto *item = new QListWidgetItem(itemText(page), this);
        item->setSizeHint(QSize(width(), 30));
        // A null or unlisted current page leaves the whole list disabled and no item bold.
        if (page == current) {
            QFont font = item->font();
            font.setWeight(75);
            item->setFont(font);
            scrollToItem(item);
        } else {
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        }
    }
}

} // namespace Ombrix
