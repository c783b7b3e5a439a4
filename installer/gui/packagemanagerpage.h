#ifndef OMBRIX_PACKAGEMANAGERPAGE_H
#define OMBRIX_PACKAGEMANAGERPAGE_H

#include <QMultiMap>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWizardPage>

namespace Ombrix {

class Component;
class PackageManagerCore;
class PackageManagerGui;

// The base of every wizard page: the configured images and title colour, a completeness flag, the
// page's entry in the page list, a component that may validate the page, widgets that components
// insert at run time, and the hooks entering() and leaving() the wizard calls on page changes. Its
// nextId() skips the license page when no component to install brings a license. Holds the core and
// the validator component without owning them; its custom widgets are children of the page. Lives on
// the application thread; never throws (a failing component validator reads as false).
class PackageManagerPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit PackageManagerPage(PackageManagerCore *core);

    PackageManagerCore *packageManagerCore() const;

    bool validatePage() override;
    bool isComplete() const override;
    int nextId() const override;

    virtual QString productName() const;
    virtual QPixmap wizardPixmap(const QString &pixmapType) const;
    // Only the page that performs the installation answers true: Cancel may interrupt it.
    virtual bool isInterruptible() const;
    // Inserts widget into the box layout that holds the named child, offset places after it.
    virtual void insertWidget(QWidget *widget, const QString &siblingName, int offset = 0);
    virtual QWidget *findWidget(const QString &objectName) const;

    void setColoredTitle(const QString &title);
    void setColoredSubTitle(const QString &subTitle);

    void setPageListTitle(const QString &title);
    QString pageListTitle() const;

    void setShowOnPageList(bool show);
    bool showOnPageList() const;

    bool settingsButtonRequested() const;
    void setSettingsButtonRequested(bool request);

    void setValidatePageComponent(Component *component);

    // The widgets components inserted, ordered by position; among equal positions the widget
    // inserted last comes first.
    QList<QWidget *> customWidgets() const;
    void addCustomWidget(QWidget *widget, int position);
    void removeCustomWidget(const QWidget *widget);

    // Sets the completeness, moves the focus to Next and announces the change, also when the value
    // stays the same.
    void setComplete(bool complete);

    virtual void entering();
    virtual void leaving();

signals:
    void entered();
    void left();
    void showOnPageListChanged();

protected:
    // The wizard this page belongs to, or null.
    PackageManagerGui *gui() const;
    QString coloredText(const QString &text) const;

private:
    bool m_complete = true;
    QString m_titleColor;
    QString m_pageListTitle;
    bool m_showOnPageList = true;
    bool m_settingsButtonRequested = false;
    PackageManagerCore *const m_core;
    QPointer<Component> m_validatorComponent;
    QMultiMap<int, QWidget *> m_customWidgets;
};

} // namespace Ombrix

#endif // OMBRIX_PACKAGEMANAGERPAGE_H
