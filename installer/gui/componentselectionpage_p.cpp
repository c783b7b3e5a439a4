/*
 * Builds the selection page's widgets and keeps them in step with the core. The constructor lays
 * out two stacked views, the selection and a progress view, and connects the signals;
 * updateTreeView() then binds the run's model through the filter proxy on each entry. A changed
 * check state arrives in onModelStateChanged(), which recalculates, updates completeness and the
 * action box, and refreshes the description. Fetching categories or compressed files switches to
 * the progress view for the duration of the call. View indexes belong to the proxy, so they must
 * be mapped before they reach the model.
 */
#include "componentselectionpage_p.h"

#include "component.h"
#include "componentkeys.h"
#include "componentselectionpage.h"
#include "componentsortfilterproxymodel.h"
#include "customcombobox.h"
#include "fileutils.h"
#include "globals.h"
#include "messageboxhandler.h"
#include "packagemanagercore.h"
#include "packagemanagergui.h"
#include "repository.h"
#include "repositorycategory.h"
#include "settings.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace Ombrix {

namespace {

// How many header sections a search freezes and later restores; the loops visit sections 0 to 5.
constexpr int HeaderSections = 6;

// The action box's entries.
enum CheckStateAction { DefaultAction = 0, SelectAllAction = 1, DeselectAllAction = 2 };

} // namespace

// Signals are connected at the very end, so filling the action box and resetting its index cannot
// run a handler on a half-built page.
ComponentSelectionPagePrivate::ComponentSelectionPagePrivate(ComponentSelectionPage *page,
                                                             PackageManagerCore *core)
    : q(page)
    , m_core(core)
{
    m_treeView = new QTreeView(q);
    m_treeView->setObjectName(QStringLiteral("ComponentsTreeView"));
    // Lets the view take every row's height from one row, which keeps large trees quick; it
    // requires that all rows really are equally high.
    m_treeView->setUniformRowHeights(true);
    m_allModel = m_core->defaultComponentModel();
    m_updaterModel = m_core->updaterComponentModel();
    // Gives the current model a value before the first updateTreeView(), since script calls such
    // as selectAll() use it without a check.
    m_currentModel = m_allModel;
    m_proxyModel = new ComponentSortFilterProxyModel(q);
    // Keeps the parents of a matching row in the filtered tree, as a match below a rejected parent
    // could not be reached otherwise.
    m_proxyModel->setRecursiveFilteringEnabled(true);
    m_proxyModel->setFilterCaseSensitivity(Qt::CaseInsensitive);

    m_tabWidget = new QTabWidget(q);
    m_tabWidget->setObjectName(QStringLiteral("ComponentSelectionTabWidget"));
    m_tabWidget->tabBar()->setObjectName(QStringLiteral("ComponentSelectionTabBar"));
    m_tabWidget->hide();

    // Description and size share one container, so showCategoryLayout() can move both between the
    // right side and a tab in a single step.
    m_descriptionBaseWidget = new QWidget(q);
    m_descriptionBaseWidget->setObjectName(QStringLiteral("DescriptionBaseWidget"));
    auto *descriptionLayout = new QVBoxLayout(m_descriptionBaseWidget);
    descriptionLayout->setObjectName(QStringLiteral("DescriptionLayout"));
    descriptionLayout->setContentsMargins(0, 0, 0, 0);

    auto *descriptionScrollArea = new QScrollArea(q);
    descriptionScrollArea->setObjectName(QStringLiteral("DescriptionScrollArea"));
    descriptionScrollArea->setWidgetResizable(true);
    descriptionScrollArea->setFrameShape(QFrame::NoFrame);
    m_descriptionLabel = new QLabel(m_descriptionBaseWidget);
    m_descriptionLabel->setObjectName(QStringLiteral("ComponentDescriptionLabel"));
    m_descriptionLabel->setWordWrap(true);
    m_descriptionLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                                | Qt::LinksAccessibleByKeyboard);
    m_descriptionLabel->setOpenExternalLinks(true);
    m_descriptionLabel->setAlignment(Qt::AlignTop);
    descriptionScrollArea->setWidget(m_descriptionLabel);
    descriptionLayout->addWidget(descriptionScrollArea);

    m_sizeLabel = new QLabel(m_descriptionBaseWidget);
    m_sizeLabel->setObjectName(QStringLiteral("ComponentSizeLabel"));
    m_sizeLabel->setWordWrap(true);
    descriptionLayout->addWidget(m_sizeLabel);

    m_rightSideVLayout = new QVBoxLayout;
    m_rightSideVLayout->addWidget(m_descriptionBaseWidget);
    m_browseButton = new QPushButton(q);
    m_browseButton->setObjectName(QStringLiteral("BrowseVaxoFilesButton"));
    m_browseButton->setText(ComponentSelectionPage::tr("Browse &VAXO files"));
    m_browseButton->setToolTip(
        ComponentSelectionPage::tr("Select a Vaxo Package file to install additional content that is "
                                   "not directly available from the online repositories."));
    m_browseButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_browseButton->hide();
    // The button has to stay the last item of this layout: showCategoryLayout() inserts at count()
    // - 1 to land just above it.
    m_rightSideVLayout->addWidget(m_browseButton, 0, Qt::AlignRight | Qt::AlignBottom);

    m_checkStateComboBox = new CustomComboBox(q);
    m_checkStateComboBox->setObjectName(QStringLiteral("CheckStateComboBox"));
    // The box rests on its placeholder, so the placeholder takes the normal text colour in every
    // colour group instead of looking greyed out.
    QPalette palette = m_checkStateComboBox->palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        palette.setColor(QPalette::ColorGroup(group), QPalette::PlaceholderText,
                         palette.color(QPalette::Text));
    }
    m_checkStateComboBox->setPalette(palette);
    m_checkStateComboBox->setPlaceholderText(ComponentSelectionPage::tr("Select"));
    // The first entry is worded differently per kind of run but sits at the same index, so both
    // wordings end in selectDefault(). Entries must be added in the order of CheckStateAction,
    // whose values serve as indexes.
    if (m_core->isInstaller()) {
        m_checkStateComboBox->addItem(ComponentSelectionPage::tr("Default"));
        m_checkStateComboBox->setItemData(
            DefaultAction, ComponentSelectionPage::tr("Select default components in the tree view."),
            Qt::ToolTipRole);
    } else {
        m_checkStateComboBox->addItem(ComponentSelectionPage::tr("Reset"));
        m_checkStateComboBox->setItemData(
            DefaultAction,
            ComponentSelectionPage::tr(
                "Reset all components to their original selection state in the tree view."),
            Qt::ToolTipRole);
    }
    m_checkStateComboBox->addItem(ComponentSelectionPage::tr("Select All"));
    m_checkStateComboBox->setItemData(SelectAllAction,
                                      ComponentSelectionPage::tr("Select all components in the tree view."),
                                      Qt::ToolTipRole);
    m_checkStateComboBox->addItem(ComponentSelectionPage::tr("Deselect All"));
    m_checkStateComboBox->setItemData(DeselectAllAction,
                                      ComponentSelectionPage::tr("Deselect all components in the tree view."),
                                      Qt::ToolTipRole);
    // No entry is current at rest, so the placeholder shows and any pick counts as a change of
    // index.
    m_checkStateComboBox->setCurrentIndex(-1);

    m_searchLineEdit = new QLineEdit(q);
    m_searchLineEdit->setObjectName(QStringLiteral("SearchLineEdit"));
    m_searchLineEdit->setPlaceholderText(ComponentSelectionPage::tr("Search"));
    m_searchLineEdit->setClearButtonEnabled(true);
    auto *buttonHLayout = new QHBoxLayout;
    buttonHLayout->addWidget(m_checkStateComboBox);
    buttonHLayout->addWidget(m_searchLineEdit);

    auto *progressStackedWidget = new QWidget;
    auto *progressLayout = new QVBoxLayout(progressStackedWidget);
    progressLayout->addSpacing(20);
    m_progressLabel = new QLabel(progressStackedWidget);
    m_progressBar = new QProgressBar(progressStackedWidget);
    m_progressBar->setObjectName(QStringLiteral("CompressedInstallProgressBar"));
    // A range of 0 to 0 shows a busy indicator until setTotalProgress() brings a real total.
    m_progressBar->setRange(0, 0);
    progressLayout->addWidget(m_progressLabel);
    progressLayout->addWidget(m_progressBar);
    progressLayout->addItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *treeViewVLayout = new QVBoxLayout;
    treeViewVLayout->setObjectName(QStringLiteral("TreeviewLayout"));
    treeViewVLayout->addWidget(m_treeView, 3);

    auto *mainStackedWidget = new QWidget;
    m_mainGLayout = new QGridLayout(mainStackedWidget);
    const QMargins margins = m_mainGLayout->contentsMargins();
    m_mainGLayout->setContentsMargins(margins.left(), margins.top(), 0, margins.bottom());
    m_mainGLayout->addLayout(buttonHLayout, 0, 0);
    m_mainGLayout->addLayout(treeViewVLayout, 1, 0);
    // The spans of -1 reach to the grid's last row and column, so the right side runs beside both
    // the action row and the tree.
    m_mainGLayout->addLayout(m_rightSideVLayout, 0, 1, -1, -1);
    // Room is shared 3 to 2: of 500 pixels the tree gets about 300 and the description 200, unless
    // a minimum width demands more.
    m_mainGLayout->setColumnStretch(0, 3);
    m_mainGLayout->setColumnStretch(1, 2);

    m_stackedLayout = new QStackedLayout(q);
    // The order of adding fixes the indexes used by updateWidgetVisibility(): 0 is the selection,
    // 1 the progress view. Both widgets were made without a parent and get one here.
    m_stackedLayout->addWidget(mainStackedWidget);
    m_stackedLayout->addWidget(progressStackedWidget);
    m_stackedLayout->setCurrentIndex(0);

    connect(m_browseButton, &QPushButton::clicked, this, &ComponentSelectionPagePrivate::vaxoButtonClicked);
    connect(m_checkStateComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ComponentSelectionPagePrivate::updateAllCheckStates);
    connect(m_searchLineEdit, &QLineEdit::textChanged, this,
            &ComponentSelectionPagePrivate::setSearchPattern);
    // Each entry starts unfiltered. Clearing a box that holds text also runs setSearchPattern()
    // through textChanged.
    connect(q, &PackageManagerPage::entered, m_searchLineEdit, &QLineEdit::clear);
    // Both models are connected once, here, because updateTreeView() may switch between them; the
    // handler itself works on whichever is current.
    connect(m_allModel, &ComponentModel::checkStateChanged, this,
            &ComponentSelectionPagePrivate::onModelStateChanged);
    connect(m_updaterModel, &ComponentModel::checkStateChanged, this,
            &ComponentSelectionPagePrivate::onModelStateChanged);
    connect(m_core, &PackageManagerCore::metaJobProgress, this,
            &ComponentSelectionPagePrivate::onProgressChanged);
    connect(m_core, &PackageManagerCore::metaJobInfoMessage, this,
            &ComponentSelectionPagePrivate::setMessage);
    connect(m_core, &PackageManagerCore::metaJobTotalProgress, this,
            &ComponentSelectionPagePrivate::setTotalProgress);
}

ComponentSelectionPagePrivate::~ComponentSelectionPagePrivate() = default;

// Tree

void ComponentSelectionPagePrivate::updateTreeView()
{
    setComboBoxItemEnabled(DefaultAction, m_core->isInstaller() || m_core->isPackageManager());
    // On a later visit the view already has this proxy and keeps its selection model. Without the
    // disconnect, the connect at the end of this function would add a second connection, and each
    // change of row would be handled twice. On the first visit there is no selection model yet.
    if (QItemSelectionModel *selection = m_treeView->selectionModel()) {
        disconnect(selection, &QItemSelectionModel::currentChanged, this,
                   &ComponentSelectionPagePrivate::currentSelectedChanged);
    }
    m_currentModel = m_core->isUpdater() ? m_updaterModel : m_allModel;
    m_proxyModel->setSourceModel(m_currentModel);
    m_treeView->setModel(m_proxyModel);
    // Rows are opened before the columns are measured, so that the names of children shown by
    // default count towards the width.
    expandDefault();

    QHeaderView *header = m_treeView->header();
    const bool installer = m_core->isInstaller();
    const bool actionColumn = m_core->settings().installActionColumnVisible();
    const int lastColumn = m_currentModel->columnCount() - 1;
    // Columns are hidden before any section sizes itself to its contents: each change of the columns
    // would otherwise measure the rows again.
    if (!actionColumn)
        m_treeView->hideColumn(1);
    // An installer shows just the name column, plus the action column if that is enabled, and
    // needs no header.
    if (installer) {
        header->hide();
        for (int column = 2; column <= lastColumn; ++column)
            m_treeView->hideColumn(column);
    }
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The name column takes the free room and the action column fits its contents; the last
    // section must not stretch as well, or it would compete for the same room.
    if (installer && actionColumn) {
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    }
    // Stays 0 in an installer, which makes reserveRoomForColumns() drop any minimum width.
    int columnsWidth = 0;
    if (!installer) {
        // Measured before the last section stretches over whatever room the view has now.
        header->setStretchLastSection(false);
        if (actionColumn) {
            // Interactive sections keep the measured width but can be dragged by the user.
            header->setSectionResizeMode(0, QHeaderView::Interactive);
            header->setSectionResizeMode(1, QHeaderView::Interactive);
        }
        for (int column = 0; column <= lastColumn; ++column)
            m_treeView->resizeColumnToContents(column);
        // Hidden sections add nothing to the header's length, so this is the width of the shown
        // columns only.
        columnsWidth = header->length();
        header->setStretchLastSection(true);
    }
    reserveRoomForColumns(columnsWidth);

    // Expand arrows appear only if some top-level row has children. The source model is asked, not
    // the proxy, so a filter cannot change the answer, and the loop stops at the first hit.
    bool hasChildren = false;
    for (int row = 0; row < m_currentModel->rowCount() && !hasChildren; ++row)
        hasChildren = m_currentModel->hasChildren(m_currentModel->index(row, 0));
    m_treeView->setRootIsDecorated(hasChildren);

    connect(m_treeView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ComponentSelectionPagePrivate::currentSelectedChanged);
    // Set after the connect, so that a change of current row fills the description at once. If the
    // row was current already no signal comes, and the onModelStateChanged() call in entering()
    // refreshes it.
    m_treeView->setCurrentIndex(m_proxyModel->index(0, 0));
}

// The tree asks the page for the width its columns take once sized to their contents, so that at the
// wizard's default size none of them hides behind a scroll bar; the description beside it takes the
// rest. A shown wizard widens for it, moving left as far as needed to stay on its screen, but grows no
// wider than the screen's available width: where that is not enough, the columns share what the tree
// gets, and the description keeps its width. Zero gives the width back to the layout.
void ComponentSelectionPagePrivate::reserveRoomForColumns(int columnsWidth)
{
    if (columnsWidth <= 0) {
        m_treeView->setMinimumWidth(0);
        return;
    }
    const int frame = 2 * m_treeView->frameWidth();
    const int scrollBar = m_treeView->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_treeView);
    // The scroll bar is counted even while hidden, so that its appearance covers no column. For
    // example, columns of 400 with a frame of 1 on each side and a bar of 17 need 419.
    int needed = columnsWidth + frame + scrollBar;
    QWidget *window = m_treeView->window();
    // With no visible window there is nothing to widen; the minimum width alone takes part in the
    // layout.
    if (window == m_treeView || !window->isVisible()) {
        m_treeView->setMinimumWidth(needed);
        return;
    }
    const QRect screen = window->screen()->availableGeometry();
    const QRect frameGeometry = window->frameGeometry();
    // The tree can gain at most the room the window leaves on the screen: a tree of 300 in a
    // window of 800 on a screen of 1280 can reach 300 + 480 = 780. A window already wider than the
    // screen gains nothing, as the difference is cut off at 0.
    const int widest = m_treeView->width() + qMax(0, screen.width() - frameGeometry.width());
    if (needed > widest) {
        // Frame and scroll bar are taken off again, since only the rest is available to the
        // columns.
        shareColumns(widest - frame - scrollBar, columnsWidth);
        needed = widest;
    }
    // Taken before the new minimum is set, because setting it can widen the tree at once and make
    // the difference vanish.
    const int grow = needed - m_treeView->width();
    m_treeView->setMinimumWidth(needed);
    if (grow <= 0)
        return;
    // The wizard keeps the minimum size it was shown with, so its layout does not widen it: it is
    // widened here.
    const int beyond = frameGeometry.right() + grow - screen.right();
    // Example: needing 419 with a tree of 300 gives a growth of 119. A window whose right edge is
    // at 1199 would end at 1318, 39 past a screen edge at 1279, so it moves 39 to the left, though
    // never beyond the screen's left edge.
    if (beyond > 0)
        window->move(qMax(screen.left(), frameGeometry.left() - beyond), window->y());
    window->resize(window->width() + grow, window->height());
}

// Gives each shown column a part of the width in proportion to the width of its contents; the last
// one still stretches over what rounding leaves.
void ComponentSelectionPagePrivate::shareColumns(int width, int columnsWidth)
{
    // The caller must pass a columnsWidth above 0, since it is the divisor;
    // reserveRoomForColumns() returns early otherwise.
    QHeaderView *header = m_treeView->header();
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        // A section that stretches or follows its contents would not keep the size set next.
        header->setSectionResizeMode(column, QHeaderView::Interactive);
        // Columns of 300 and 100 with 200 to share become 150 and 50. The product is formed in 64
        // bits so that it cannot overflow, and a negative width counts as 0.
        header->resizeSection(column,
                              int(qint64(header->sectionSize(column)) * qMax(0, width) / columnsWidth));
    }
}

void ComponentSelectionPagePrivate::expandDefault()
{
    // The first top-level row is opened in any case, whatever its component says.
    m_treeView->expand(m_proxyModel->index(0, 0));
    const QList<Component *> components = m_core->components(PackageManagerCore::All);
    for (const Component *component : components) {
        if (!component->isExpandedByDefault())
            continue;
        // The list covers all components of the core, so some may be absent from the current
        // model; those yield an invalid index and are skipped.
        const QModelIndex source = m_currentModel->indexFromComponentName(component->treeName());
        if (source.isValid())
            m_treeView->expand(m_proxyModel->mapFromSource(source));
    }
}

void ComponentSelectionPagePrivate::currentSelectedChanged(const QModelIndex &current)
{
    // With no current row, as in an empty tree, both labels keep their last text.
    if (!current.isValid())
        return;
    // Cleared before the early return below, so the size of the previous component cannot remain
    // beside a new description.
    m_sizeLabel->clear();
    // The description is the tooltip of column 0, so it is found whichever column of the row is
    // current.
    m_descriptionLabel->setText(current.sibling(current.row(), 0).data(Qt::ToolTipRole).toString());
    const Component *component = m_currentModel->componentFromIndex(m_proxyModel->mapToSource(current));
    if (m_core->isUninstaller() || !component || !component->isSelected())
        return;
    // A missing or unreadable value converts to 0 and so shows no size at all.
    const qint64 size = component->value(ComponentKey::UncompressedSizeSum).toLongLong();
    if (size > 0) {
        m_sizeLabel->setText(
            ComponentSelectionPage::tr("This component will occupy approximately %1 on your hard disk drive.")
                .arg(humanReadableSize(size, 2)));
    }
}

// Check states

void ComponentSelectionPagePrivate::updateAllCheckStates(int which)
{
    switch (which) {
    // Resetting the box at the end of this function emits the signal again with -1, and that
    // nested call has to end here. Picking Select All, for instance, runs this with 1, checks
    // everything, then enters once more with -1 and returns.
    case -1:
        return;
    case DefaultAction:
        selectDefault();
        break;
    case SelectAllAction:
        selectAll();
        break;
    case DeselectAllAction:
        deselectAll();
        break;
    default:
        qCWarning(lcInstallerInstallLog) << "Invalid index for check state selection!";
        break;
    }
    // Without the reset the picked entry would stay current, and picking it a second time would
    // emit no signal.
    m_checkStateComboBox->setCurrentIndex(-1);
}

void ComponentSelectionPagePrivate::selectAll()
{
    m_currentModel->setCheckedState(ComponentModel::AllChecked);
}

void ComponentSelectionPagePrivate::deselectAll()
{
    m_currentModel->setCheckedState(ComponentModel::AllUnchecked);
}

void ComponentSelectionPagePrivate::selectDefault()
{
    m_currentModel->setCheckedState(ComponentModel::DefaultChecked);
}

void ComponentSelectionPagePrivate::setComboBoxItemEnabled(int index, bool enabled)
{
    // The entries can be disabled singly only through the standard item model; with another model,
    // or an index that has no item, nothing happens.
    auto *model = qobject_cast<QStandardItemModel *>(m_checkStateComboBox->model());
    if (QStandardItem *item = model ? model->item(index) : nullptr)
        item->setEnabled(enabled);
}

void ComponentSelectionPagePrivate::onModelStateChanged(ComponentModel::ModelState state)
{
    // A state with all bits set only disables the three entries: nothing is recalculated, and the
    // last result in m_componentsResolved stands.
    if (state == ComponentModel::ModelState(QFlag(-1))) {
        setComboBoxItemEnabled(SelectAllAction, false);
        setComboBoxItemEnabled(DeselectAllAction, false);
        setComboBoxItemEnabled(DefaultAction, false);
        return;
    }
    // The result is kept, because isComplete() refuses the page for as long as the last
    // recalculation failed.
    m_componentsResolved = m_core->recalculateAllComponents();
    if (!m_componentsResolved) {
        // The install error takes precedence; the uninstall error is shown only if there is none.
        const QString error = !m_core->componentsToInstallError().isEmpty()
            ? m_core->componentsToInstallError()
            : m_core->componentsToUninstallError();
        MessageBoxHandler::critical(MessageBoxHandler::currentBestSuitParent(),
                                    QStringLiteral("CalculateComponentsError"), QObject::tr("Error"), error);
    }
    q->setModified(!state.testFlag(ComponentModel::DefaultChecked));

    // Each entry is disabled once the state it would produce is already reached, so with
    // everything checked Select All is off.
    setComboBoxItemEnabled(SelectAllAction, !state.testFlag(ComponentModel::AllChecked));
    // Forced components cannot be unchecked: with only those checked there is nothing to deselect.
    const bool onlyForcedChecked = !PackageManagerCore::noForceInstallation()
        && m_currentModel->checked() == m_currentModel->uncheckable();
    setComboBoxItemEnabled(DeselectAllAction,
                           !state.testFlag(ComponentModel::AllUnchecked) && !onlyForcedChecked);
    setComboBoxItemEnabled(DefaultAction, !state.testFlag(ComponentModel::DefaultChecked));

    // Whether the current component is selected may just have changed, and the size line depends
    // on that. Before the first updateTreeView() the view has no selection model.
    if (QItemSelectionModel *selection = m_treeView->selectionModel())
        currentSelectedChanged(selection->currentIndex());
}

bool ComponentSelectionPagePrivate::isComplete() const
{
    if (!m_componentsResolved)
        return false;
    // Installers and updaters need at least one checked component, even if the selection is the
    // default one.
    if (m_core->isInstaller() || m_core->isUpdater())
        return !m_currentModel->checked().isEmpty();
    // In the other runs the default state means no change, so the page is complete as soon as the
    // check states differ from it.
    if (!m_currentModel->checkedState().testFlag(ComponentModel::DefaultChecked))
        return true;
    // One exception remains: a forced component that is not installed yet is work to do, although
    // the user changed nothing.
    const QSet<Component *> uncheckable = m_currentModel->uncheckable();
    for (const Component *component : uncheckable) {
        if (component->forcedInstallation() && !component->isInstalled())
            return true;
    }
    return false;
}

// Search

void ComponentSelectionPagePrivate::setSearchPattern(const QString &text)
{
    // Collapsed first, the view has no open rows to follow while the filter changes.
    m_treeView->collapseAll();
    m_proxyModel->setFilterWildcard(text);
    // With text, only the paths to the matches are opened; an empty text goes on to bring back the
    // usual view.
    if (!text.isEmpty()) {
        expandSearchResults();
        return;
    }
    // Read after the filter has changed, because an index taken earlier could be out of date. The
    // loop starts at the current row itself, so its own children are opened too.
    QModelIndex index = m_treeView->currentIndex();
    for (QModelIndex ancestor = index; ancestor.isValid(); ancestor = ancestor.parent())
        m_treeView->expand(ancestor);
    expandDefault();
    // Comes last, since the row's position depends on all the expanding done before.
    m_treeView->scrollTo(index);
}

void ComponentSelectionPagePrivate::expandSearchResults()
{
    // Fixed sections keep each expansion from measuring every row again.
    storeHeaderResizeModes();
    // Setting the same root again puts the view's layout off to one pass later, so that expanding
    // only notes each row instead of laying out the rows below it at once.
    m_treeView->setRootIndex(m_treeView->rootIndex());
    const QVector<QModelIndex> matches = m_proxyModel->directlyAcceptedIndexes();
    for (const QModelIndex &match : matches) {
        // Starts at the parent: a match has to be visible, but its own children stay closed.
        for (QModelIndex ancestor = match.parent(); ancestor.isValid(); ancestor = ancestor.parent()) {
            // Each walk climbs to the top, so an ancestor opened by an earlier match has its own
            // ancestors open already. A hundred matches under one parent thus climb the rest of
            // the path once.
            if (m_treeView->isExpanded(ancestor))
                break;
            m_treeView->expand(ancestor);
        }
    }
    // Restored only after the last expansion, so that columns sized to their contents are not
    // measured for every opened row.
    restoreHeaderResizeModes();
}

void ComponentSelectionPagePrivate::storeHeaderResizeModes()
{
    // Must be followed by restoreHeaderResizeModes() before it is called again: a second call in
    // between would record the Fixed modes set here as the ones to bring back.
    QHeaderView *header = m_treeView->header();
    m_headerStretchLastSection = header->stretchLastSection();
    m_headerResizeModes.clear();
    for (int section = 0; section < HeaderSections; ++section)
        m_headerResizeModes.insert(section, header->sectionResizeMode(section));
    // Fixed first: a section still sized to its contents would measure the rows once more.
    for (int section = 0; section < HeaderSections; ++section)
        header->setSectionResizeMode(section, QHeaderView::Fixed);
    header->setStretchLastSection(false);
}

void ComponentSelectionPagePrivate::restoreHeaderResizeModes()
{
    QHeaderView *header = m_treeView->header();
    // Undoes storeHeaderResizeModes(); a section without a stored mode falls back to Interactive.
    header->setStretchLastSection(m_headerStretchLastSection);
    for (int section = 0; section < HeaderSections; ++section)
        header->setSectionResizeMode(section, m_headerResizeModes.value(section, QHeaderView::Interactive));
}

// Repository categories

void ComponentSelectionPagePrivate::setupCategoryLayout()
{
    // Built once and then kept, so the check boxes hold their state when the page is entered
    // again.
    if (m_categoryWidget)
        return;
    m_categoryWidget = new QWidget;
    auto *vLayout = new QVBoxLayout(m_categoryWidget);
    vLayout->setContentsMargins(0, 0, 0, 0);
    m_categoryGroupBox = new QGroupBox(q);
    m_categoryGroupBox->setObjectName(QStringLiteral("CategoryGroupBox"));
    auto *categoryLayout = new QVBoxLayout(m_categoryGroupBox);
    const QMap<QString, RepositoryCategory> categories = m_core->settings().organizedRepositoryCategories();
    for (const RepositoryCategory &category : categories) {
        auto *checkBox = new QCheckBox(m_categoryGroupBox);
        // The object name doubles as the key: fetchRepositoryCategories() passes it on to find the
        // category, so the two must stay the same.
        checkBox->setObjectName(category.displayname());
        checkBox->setText(category.displayname());
        checkBox->setChecked(category.isEnabled());
        checkBox->setToolTip(category.tooltip());
        categoryLayout->addWidget(checkBox);
    }
    auto *fetchButton = new QPushButton(QObject::tr("Filter"), m_categoryGroupBox);
    fetchButton->setObjectName(QStringLiteral("FetchCategoryButton"));
    fetchButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fetchButton->setToolTip(ComponentSelectionPage::tr("Filter the enabled repository categories"));
    connect(fetchButton, &QPushButton::clicked, this,
            &ComponentSelectionPagePrivate::fetchRepositoryCategories);
    categoryLayout->addWidget(fetchButton);
    vLayout->addWidget(m_categoryGroupBox);
    vLayout->addStretch();
    // On the still empty tab widget this index is out of range and the tab is simply appended; it
    // moves to position 1 when showCategoryLayout() inserts the description at 0.
    m_tabWidget->insertTab(1, m_categoryWidget, m_core->settings().repositoryCategoryDisplayName());
}

void ComponentSelectionPagePrivate::showCategoryLayout(bool show)
{
    // Acts only when the visibility changes, as entering() calls this on every visit and a second
    // pass would insert the tabs again.
    if (show && !m_categoryLayoutVisible) {
        setupCategoryLayout();
        m_rightSideVLayout->removeWidget(m_descriptionBaseWidget);
        m_tabWidget->insertTab(0, m_descriptionBaseWidget, QObject::tr("Information"));
        // With the description removed only the browse button is left in the layout, so count() -
        // 1 is 0 and the tabs go above it.
        m_rightSideVLayout->insertWidget(m_rightSideVLayout->count() - 1, m_tabWidget);
        m_tabWidget->setCurrentIndex(0);
        m_tabWidget->show();
    } else if (!show && m_categoryWidget && m_categoryLayoutVisible) {
        // Takes the description out of the tabs without deleting it. The category tab stays in the
        // hidden tab widget for the next time.
        m_tabWidget->removeTab(0);
        m_rightSideVLayout->removeWidget(m_tabWidget);
        m_rightSideVLayout->insertWidget(m_rightSideVLayout->count() - 1, m_descriptionBaseWidget);
        // A page taken out of a tab widget may be hidden, so it is shown explicitly.
        m_descriptionBaseWidget->show();
        m_tabWidget->hide();
    }
    m_categoryLayoutVisible = show;
}

void ComponentSelectionPagePrivate::fetchRepositoryCategories()
{
    updateWidgetVisibility(true);
    const QList<QCheckBox *> checkBoxes = m_categoryGroupBox->findChildren<QCheckBox *>();
    // All the ticks are written to the settings before the fetch starts. If the fetch fails the
    // new choice stays stored, and only the message is shown.
    for (const QCheckBox *checkBox : checkBoxes)
        enableRepositoryCategory(checkBox->objectName(), checkBox->isChecked());
    if (!m_core->fetchRemotePackagesTree()) {
        MessageBoxHandler::critical(MessageBoxHandler::currentBestSuitParent(),
                                    QStringLiteral("FailToFetchPackages"), QObject::tr("Error"),
                                    m_core->error());
    }
    updateWidgetVisibility(false);
    // The open rows are set anew after the fetch: the paths to the matches if a search is active,
    // otherwise the defaults.
    if (!m_searchLineEdit->text().isEmpty())
        expandSearchResults();
    else
        expandDefault();
}

void ComponentSelectionPagePrivate::enableRepositoryCategory(const QString &repositoryName, bool enable)
{
    // A name without a category, or one whose category is not in the stored set, leaves the
    // settings untouched.
    const QMap<QString, RepositoryCategory> organized = m_core->settings().organizedRepositoryCategories();
    const auto found = organized.constFind(repositoryName);
    if (found == organized.constEnd())
        return;
    QSet<RepositoryCategory> categories = m_core->settings().repositoryCategories();
    if (!categories.contains(found.value()))
        return;
    RepositoryCategory replacement = found.value();
    replacement.setEnabled(enable);
    // The old entry is taken out first, because inserting into a QSet does not replace an element
    // that compares equal.
    categories.remove(found.value());
    categories.insert(replacement);
    // Replaced as a whole: added to the stored list, the old entry would stay beside the new one.
    m_core->settings().setRepositoryCategories(categories);
}

// Compressed repositories

void ComponentSelectionPagePrivate::vaxoButtonClicked()
{
    const QStringList fileNames
        = QFileDialog::getOpenFileNames(nullptr, ComponentSelectionPage::tr("Open File"),
                                        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
                                        ComponentSelectionPage::tr("VAXO or 7z Files (*.vaxo *.7z)"));
    // A set, so equal repositories are added once. If the dialog is cancelled the list is empty,
    // nothing is fetched, and the final call just shows the selection view.
    QSet<Repository> repositories;
    for (const QString &fileName : fileNames) {
        Repository repository = Repository::fromUserInput(fileName, true);
        repository.setEnabled(true);
        repositories.insert(repository);
    }
    if (!repositories.isEmpty()) {
        // Switched before the fetch, so that the progress the core reports meanwhile is visible.
        updateWidgetVisibility(true);
        m_core->settings().addTemporaryRepositories(repositories, false);
        if (!m_core->fetchCompressedPackagesTree()) {
            MessageBoxHandler::critical(MessageBoxHandler::currentBestSuitParent(),
                                        QStringLiteral("FailToFetchPackages"), QObject::tr("Error"),
                                        m_core->error());
        }
    }
    updateWidgetVisibility(false);
}

// Progress view

void ComponentSelectionPagePrivate::updateWidgetVisibility(bool show)
{
    if (show) {
        m_stackedLayout->setCurrentIndex(1);
        // The page must not be left, nor a second fetch started from this button, while one is
        // running. The wizard and its buttons are looked up with checks, since the page may not be
        // in a wizard.
        m_browseButton->setEnabled(false);
        if (QWizard *wizard = q->wizard()) {
            if (QAbstractButton *next = wizard->button(QWizard::NextButton))
                next->setEnabled(false);
            if (QAbstractButton *back = wizard->button(QWizard::BackButton))
                back->setEnabled(false);
        }
    } else {
        m_stackedLayout->setCurrentIndex(0);
        m_browseButton->setEnabled(true);
    }
}

void ComponentSelectionPagePrivate::onProgressChanged(int progress)
{
    // Once a total is set, QProgressBar ignores values outside its range: with a total of 100 a
    // value of 150 changes nothing.
    m_progressBar->setValue(progress);
}

void ComponentSelectionPagePrivate::setTotalProgress(int totalProgress)
{
    // A total above 0 turns the busy indicator into a measured bar, and a total of 0 turns it
    // back.
    if (m_progressBar)
        m_progressBar->setRange(0, totalProgress);
}

void ComponentSelectionPagePrivate::setMessage(const QString &msg)
{
    QWizard *wizard = q->wizard();
    // The text is taken only while this page is the current one. The comparison relies on the
    // object name set in the page's constructor, so both must change together.
    if (wizard && wizard->currentPage()
        && wizard->currentPage()->objectName() == QLatin1String("ComponentSelectionPage")) {
        m_progressLabel->setText(msg);
    }
}

} // namespace Ombrix
