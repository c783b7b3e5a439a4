#ifndef OMBRIX_COMPONENTSELECTIONPAGE_P_H
#define OMBRIX_COMPONENTSELECTIONPAGE_P_H

#include "componentmodel.h"

#include <QHash>
#include <QHeaderView>
#include <QModelIndex>
#include <QObject>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedLayout;
class QTabWidget;
class QTreeView;
class QVBoxLayout;

namespace Ombrix {

class ComponentSelectionPage;
class ComponentSortFilterProxyModel;
class CustomComboBox;
class PackageManagerCore;

// The selection page's widgets, models and the work behind them: the tree set-up and its expansion,
// the search, the action box, the recalculation after each change of the check states, the
// repository categories and the compressed repositories. Its widgets are children of the page; it
// holds the page, the core and the core's models without owning them. Application thread; shows
// failures in message boxes, never throws.
class ComponentSelectionPagePrivate : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ComponentSelectionPagePrivate)

public:
    ComponentSelectionPagePrivate(ComponentSelectionPage *page, PackageManagerCore *core);
    ~ComponentSelectionPagePrivate() override;

    void setupCategoryLayout();
    void showCategoryLayout(bool show);
    void updateTreeView();
    void expandDefault();
    void reserveRoomForColumns(int columnsWidth);
    void shareColumns(int width, int columnsWidth);
    void expandSearchResults();
    bool isComplete() const;

    void currentSelectedChanged(const QModelIndex &current);
    void updateAllCheckStates(int which);
    void selectAll();
    void deselectAll();
    void selectDefault();
    void enableRepositoryCategory(const QString &repositoryName, bool enable);
    void updateWidgetVisibility(bool show);
    void fetchRepositoryCategories();
    void vaxoButtonClicked();
    void onProgressChanged(int progress);
    void setMessage(const QString &msg);
    void setTotalProgress(int totalProgress);
    void onModelStateChanged(Ombrix::ComponentModel::ModelState state);
    void setSearchPattern(const QString &text);

    ComponentSelectionPage *const q;
    PackageManagerCore *const m_core;
    QTreeView *m_treeView = nullptr;
    QTabWidget *m_tabWidget = nullptr;
    QWidget *m_descriptionBaseWidget = nullptr;
    QLabel *m_sizeLabel = nullptr;
    QLabel *m_descriptionLabel = nullptr;
    QPushButton *m_browseButton = nullptr;
    CustomComboBox *m_checkStateComboBox = nullptr;
    QWidget *m_categoryWidget = nullptr;
    QGroupBox *m_categoryGroupBox = nullptr;
    QLabel *m_progressLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QGridLayout *m_mainGLayout = nullptr;
    QVBoxLayout *m_rightSideVLayout = nullptr;
    bool m_allowCompressedRepositoryInstall = false;
    bool m_categoryLayoutVisible = false;
    ComponentModel *m_allModel = nullptr;
    ComponentModel *m_updaterModel = nullptr;
    ComponentModel *m_currentModel = nullptr;
    QStackedLayout *m_stackedLayout = nullptr;
    ComponentSortFilterProxyModel *m_proxyModel = nullptr;
    QLineEdit *m_searchLineEdit = nullptr;
    bool m_componentsResolved = false;
    bool m_headerStretchLastSection = false;
    QHash<int, QHeaderView::ResizeMode> m_headerResizeModes;

private:
    void setComboBoxItemEnabled(int index, bool enabled);
    void storeHeaderResizeModes();
    void restoreHeaderResizeModes();
};

} // namespace Ombrix

#endif // OMBRIX_COMPONENTSELECTIONPAGE_P_H
