#ifndef OMBRIX_DYNAMICINSTALLERPAGE_H
#define OMBRIX_DYNAMICINSTALLERPAGE_H

#include "packagemanagerpage.h"

#include <QPointer>

namespace Ombrix {

class ScriptEngine;

// The wizard page around a component's user-interface widget, named "Dynamic" + the widget's object
// name. The widget's dynamic properties "complete", "final" and "commit" drive the page, and scripts
// reach them as properties of the widget's global object. The component keeps owning the widget: the
// page lays it out while it lives and gives it back (without a parent) when it goes. Application
// thread; never throws.
class DynamicInstallerPage : public PackageManagerPage
{
    Q_OBJECT
    Q_PROPERTY(bool final READ isFinal WRITE setFinal)
    Q_PROPERTY(bool commit READ isCommit WRITE setCommit)
    Q_PROPERTY(bool complete READ isComplete WRITE setComplete)

public:
    DynamicInstallerPage(QWidget *widget, PackageManagerCore *core);
    ~DynamicInstallerPage() override;

    QWidget *widget() const;
    // Gives the widget back to its component (no parent, no longer laid out here).
    void releaseWidget();

    bool isComplete() const override;

    bool isFinal() const;
    void setFinal(bool final);
    bool isCommit() const;
    void setCommit(bool commit);
    void setComplete(bool complete);

    // Publishes the page and its widget in the engine and, when the widget's object name is a script
    // identifier, the widget's "final", "commit" and "complete" properties.
    void addPageAndProperties(ScriptEngine *engine);

    // Whether an object name may enter generated script text.
    static bool isScriptIdentifier(const QString &name);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QPointer<QWidget> m_widget;
};

} // namespace Ombrix

#endif // OMBRIX_DYNAMICINSTALLERPAGE_H
