/*
 * Wraps a widget in a wizard page and keeps the two in step through dynamic properties on the
 * widget. Setters and scripts only write these properties; the resulting change event reaches
 * eventFilter(), which updates the wizard's page flags. The widget is held by a guarded pointer,
 * so the getters still work after it is released or destroyed.
 */
#include "dynamicinstallerpage.h"

#include "globals.h"
#include "packagemanagercore.h"
#include "scriptengine.h"

#include <QEvent>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QVariant>
#include <QWizard>

namespace Ombrix {

namespace {

const char *const ScriptProperties[] = {"final", "commit", "complete"};

bool widgetFlag(const QWidget *widget, const char *name)
{
    // A null widget or an unset property reads as false, so a page that has released its widget is
    // not complete.
    return widget && widget->property(name).toBool();
}

} // namespace

DynamicInstallerPage::DynamicInstallerPage(QWidget *widget, PackageManagerCore *core)
    : PackageManagerPage(core)
    , m_widget(widget)
{
    // The script accessors built in addPageAndProperties() address the page by this name, so the
    // prefix must be the same in both places.
    setObjectName(QLatin1String("Dynamic") + widget->objectName());
    setPixmap(QWizard::WatermarkPixmap, QPixmap());
    setColoredSubTitle(QStringLiteral(" "));
    setColoredTitle(widget->windowTitle());

    widget->setProperty("complete", true);
    widget->setProperty("final", false);
    widget->setProperty("commit", false);
    // The filter goes in after the initial values are set, so these writes do not run
    // eventFilter() on a half-built page.
    widget->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget);

    addPageAndProperties(core->controlScriptEngine());
    addPageAndProperties(core->componentScriptEngine());
}

DynamicInstallerPage::~DynamicInstallerPage()
{
    // The component owns the widget and may show it on a later page.
    releaseWidget();
}

void DynamicInstallerPage::releaseWidget()
{
    if (!m_widget)
        return;
    m_widget->removeEventFilter(this);
    // A widget deletes its remaining children when it is destroyed, so the parent must be cleared
    // before the page's base destructor runs.
    m_widget->setParent(nullptr);
    m_widget.clear();
}

QWidget *DynamicInstallerPage::widget() const
{
    return m_widget;
}

bool DynamicInstallerPage::isComplete() const
{
    return widgetFlag(m_widget, "complete");
}

bool DynamicInstallerPage::isFinal() const
{
    return widgetFlag(m_widget, "final");
}

void DynamicInstallerPage::setFinal(bool final)
{
    // The page flag is not set here: the property write sends a change event, and eventFilter()
    // passes the value on to the wizard.
    if (m_widget && final != isFinal())
        m_widget->setProperty("final", final);
}

bool DynamicInstallerPage::isCommit() const
{
    return widgetFlag(m_widget, "commit");
}

void DynamicInstallerPage::setCommit(bool commit)
{
    if (m_widget && commit != isCommit())
        m_widget->setProperty("commit", commit);
}

void DynamicInstallerPage::setComplete(bool complete)
{
    if (m_widget && complete != isComplete())
        m_widget->setProperty("complete", complete);
}

bool DynamicInstallerPage::isScriptIdentifier(const QString &name)
{
    // "Page_1" passes; "1Page", "my-page" and an empty name do not.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_$][A-Za-z0-9_$]*$"));
    return identifier.match(name).hasMatch();
}

void DynamicInstallerPage::addPageAndProperties(ScriptEngine *engine)
{
    engine->addToGlobalObject(this);
    engine->addToGlobalObject(m_widget);

    // The name is pasted into program text: anything but an identifier could end the statement.
    const QString name = m_widget->objectName();
    if (!isScriptIdentifier(name)) {
        qCWarning(lcDeveloperBuild).noquote()
            << QStringLiteral("Widget object name \"%1\" is not a script identifier: its properties "
                              "final, commit and complete are not defined for scripts.")
                   .arg(name);
        return;
    }
    // For a widget named "Options", reading Options.final returns DynamicOptions.final, and
    // assigning to it calls setFinal() on the page. The page then writes the widget's dynamic
    // property.
    for (const char *property : ScriptProperties) {
        engine->evaluate(QStringLiteral("Object.defineProperty(%1, \"%2\", {get : function() { return "
                                        "Dynamic%1.%2; },set: function(val) { Dynamic%1.%2 = val; }});")
                             .arg(name, QLatin1String(property)),
                         QString(), 1);
    }
}

bool DynamicInstallerPage::eventFilter(QObject *object, QEvent *event)
{
    if (object != m_widget)
        return PackageManagerPage::eventFilter(object, event);
    if (event->type() == QEvent::WindowTitleChange) {
        setColoredTitle(m_widget->windowTitle());
    } else if (event->type() == QEvent::DynamicPropertyChange) {
        // The event arrives for a change of whichever dynamic property, after the new value is
        // stored. The wizard asks isComplete() again on this signal, and the two flags below are
        // passed on only when they differ.
        emit completeChanged();
        if (isFinal() != isFinalPage())
            setFinalPage(isFinal());
        if (isCommit() != isCommitPage())
            setCommitPage(isCommit());
    }
    return PackageManagerPage::eventFilter(object, event);
}

} // namespace Ombrix
