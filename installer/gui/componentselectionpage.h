#ifndef OMBRIX_COMPONENTSELECTIONPAGE_H
#define OMBRIX_COMPONENTSELECTIONPAGE_H

#include "packagemanagerpage.h"

#include <memory>

namespace Ombrix {

class ComponentSelectionPagePrivate;

// The page where the user chooses what to install, update or remove: the run's component tree with
// check boxes behind a search filter, the description and size of the current component, an action
// box (default, all, none), optionally the repository categories to switch on and off and a button
// that adds compressed repository files. Every change of the check states makes the core recalculate;
// leaving forward loads the post-load scripts of the components to install. Owns its widgets and its
// private part; holds the core and its models without owning them. Application thread; never throws
// (failures are shown in message boxes, and the page stays).
class ComponentSelectionPage : public PackageManagerPage
{
    Q_OBJECT
    Q_DISABLE_COPY(ComponentSelectionPage)

public:
    explicit ComponentSelectionPage(PackageManagerCore *core);
    ~ComponentSelectionPage() override;

    bool validatePage() override;
    bool isComplete() const override;
    void entering() override;
    void leaving() override;

    // The control script's interface.
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void deselectAll();
    Q_INVOKABLE void selectDefault();
    Q_INVOKABLE void selectComponent(const QString &id);
    Q_INVOKABLE void deselectComponent(const QString &id);
    Q_INVOKABLE void allowCompressedRepositoryInstall();
    Q_INVOKABLE bool addVirtualComponentToUninstall(const QString &name);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void setModified(bool modified);

private:
    friend class ComponentSelectionPagePrivate;
    const std::unique_ptr<ComponentSelectionPagePrivate> d;
};

} // namespace Ombrix

#endif // OMBRIX_COMPONENTSELECTIONPAGE_H
