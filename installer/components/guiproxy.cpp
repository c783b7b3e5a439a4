/*
 * Bridges script calls and wizard signals through Qt's meta-object system, knowing the wizard only
 * as a QWizard. setPackageManagerGui() has to store a wizard before forwarded calls take effect;
 * it also connects the relayed signals that the wizard declares to the signals of the same
 * signature here. The page lookups share page(), which has the engine wrap the returned widget,
 * while the other forwarding methods invoke the wizard's member by name. Because m_gui is a
 * QPointer, a destroyed wizard counts as no wizard.
 */
#include "guiproxy.h"

#include "scriptengine.h"

#include <QWidget>
#include <QWizard>

namespace Ombrix {

namespace {

const char *const RelayedSignals[]
    = {SIGNAL(interrupted()), SIGNAL(languageChanged()), SIGNAL(finishButtonClicked()),
       SIGNAL(gotRestarted()), SIGNAL(settingsButtonClicked())};

// Asked before connecting, since a wizard class need not declare every relayed signal and a
// string-based connect to an unknown one fails with a runtime warning.
bool hasSignal(const QObject *object, const char *signal)
{
    // SIGNAL() prefixes the signature with a code digit.
    return object->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal + 1)) >= 0;
}

} // namespace

GuiProxy::GuiProxy(ScriptEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{ }

void GuiProxy::setPackageManagerGui(QWizard *gui)
{
    // The old wizard is disconnected first, so handing over the same one twice does not relay its
    // signals twice. If it was destroyed meanwhile, m_gui is null and Qt has already dropped the
    // connections.
    if (m_gui) {
        for (const char *signal : RelayedSignals) {
            if (hasSignal(m_gui, signal))
                disconnect(m_gui, signal, this, signal);
        }
    }
    m_gui = gui;
    if (m_gui) {
        for (const char *signal : RelayedSignals) {
            if (hasSignal(m_gui, signal))
                connect(m_gui, signal, this, signal);
        }
    }
}

// The kind of variant picks the wizard's overload: an invalid one calls the member without
// arguments, an Int passes an int, and anything else passes a string. The result is undefined
// without a wizard and null when the invocation fails, for example because no member has that name
// and signature.
QJSValue GuiProxy::page(const char *member, const QVariant &argument) const
{
    if (!m_gui)
        return QJSValue();
    QWidget *widget = nullptr;
    bool invoked = false;
    if (!argument.isValid()) {
        // The call has to be direct, as Qt refuses return values for queued invocations.
        invoked
            = QMetaObject::invokeMethod(m_gui, member, Qt::DirectConnection, Q_RETURN_ARG(QWidget *, widget));
    } else if (argument.type() == QVariant::Int) {
        invoked = QMetaObject::invokeMethod(m_gui, member, Qt::DirectConnection,
                                            Q_RETURN_ARG(QWidget *, widget), Q_ARG(int, argument.toInt()));
    } else {
        invoked
            = QMetaObject::invokeMethod(m_gui, member, Qt::DirectConnection, Q_RETURN_ARG(QWidget *, widget),
                                        Q_ARG(QString, argument.toString()));
    }
    return invoked ? m_engine->newQObject(widget, true) : QJSValue(QJSValue::NullValue);
}

QJSValue GuiProxy::pageById(int id) const
{
    // The id converts implicitly to an Int variant, which leads page() into its int branch.
    return page("pageById", id);
}

QJSValue GuiProxy::pageByObjectName(const QString &name) const
{
    return page("pageByObjectName", name);
}

QJSValue GuiProxy::currentPageWidget() const
{
    return page("currentPageWidget", QVariant());
}

QJSValue GuiProxy::pageWidgetByObjectName(const QString &name) const
{
    return page("pageWidgetByObjectName", name);
}

QString GuiProxy::defaultButtonText(int wizardButton) const
{
    // Stays empty without a wizard or when the invocation fails, as its outcome is not checked.
    QString text;
    if (m_gui) {
        QMetaObject::invokeMethod(m_gui, "defaultButtonText", Qt::DirectConnection,
                                  Q_RETURN_ARG(QString, text), Q_ARG(int, wizardButton));
    }
    return text;
}

void GuiProxy::clickButton(int wizardButton, int delayInMs)
{
    if (m_gui) {
        // Both clickButton overloads forward to the same member name; the type in the first Q_ARG,
        // int here and QString in the other, decides which of the wizard's versions runs.
        QMetaObject::invokeMethod(m_gui, "clickButton", Qt::DirectConnection, Q_ARG(int, wizardButton),
                                  Q_ARG(int, delayInMs));
    }
}

void GuiProxy::clickButton(const QString &objectName, int delayInMs) const
{
    if (m_gui) {
        QMetaObject::invokeMethod(m_gui, "clickButton", Qt::DirectConnection, Q_ARG(QString, objectName),
                                  Q_ARG(int, delayInMs));
    }
}

bool GuiProxy::isButtonEnabled(int wizardButton)
{
    bool enabled = false;
    if (m_gui) {
        QMetaObject::invokeMethod(m_gui, "isButtonEnabled", Qt::DirectConnection, Q_RETURN_ARG(bool, enabled),
                                  Q_ARG(int, wizardButton));
    }
    return enabled;
}

void GuiProxy::showSettingsButton(bool show)
{
    if (m_gui)
        QMetaObject::invokeMethod(m_gui, "showSettingsButton", Qt::DirectConnection, Q_ARG(bool, show));
}

void GuiProxy::setSettingsButtonEnabled(bool enable)
{
    if (m_gui)
        QMetaObject::invokeMethod(m_gui, "setSettingsButtonEnabled", Qt::DirectConnection,
                                  Q_ARG(bool, enable));
}

QJSValue GuiProxy::findChild(QObject *parent, const QString &objectName)
{
    if (!parent)
        return QJSValue(QJSValue::NullValue);
    return m_engine->newQObject(parent->findChild<QObject *>(objectName), true);
}

QJSValue GuiProxy::findChildren(QObject *parent, const QString &objectName)
{
    // A null parent gives an empty list, so the script still gets an array, of length 0, where
    // findChild() gives null.
    const QList<QObject *> children
        = parent ? parent->findChildren<QObject *>(objectName) : QList<QObject *>();
    QJSValue result = m_engine->newArray(uint(children.size()));
    for (int i = 0; i < children.size(); ++i)
        result.setProperty(quint32(i), m_engine->newQObject(children.at(i), true));
    return result;
}

void GuiProxy::setSilent(bool silent)
{
    if (m_gui)
        QMetaObject::invokeMethod(m_gui, "setSilent", Qt::DirectConnection, Q_ARG(bool, silent));
}

void GuiProxy::setTextItems(QObject *object, const QStringList &items)
{
    if (m_gui) {
        // Qt matches arguments by the type names written here, so they must agree with the
        // wizard's declaration; a mismatch shows up only as a runtime warning.
        QMetaObject::invokeMethod(m_gui, "setTextItems", Qt::DirectConnection, Q_ARG(QObject *, object),
                                  Q_ARG(QStringList, items));
    }
}

void GuiProxy::cancelButtonClicked()
{
    if (m_gui)
        QMetaObject::invokeMethod(m_gui, "cancelButtonClicked", Qt::DirectConnection);
}

void GuiProxy::reject()
{
    if (m_gui)
        QMetaObject::invokeMethod(m_gui, "reject", Qt::DirectConnection);
}

void GuiProxy::rejectWithoutPrompt()
{
    if (m_gui)
        QMetaObject::invokeMethod(m_gui, "rejectWithoutPrompt", Qt::DirectConnection);
}

void GuiProxy::showFinishedPage()
{
    if (m_gui)
        QMetaObject::invokeMethod(m_gui, "showFinishedPage", Qt::DirectConnection);
}

void GuiProxy::setModified(bool value)
{
    if (m_gui)
        QMetaObject::invokeMethod(m_gui, "setModified", Qt::DirectConnection, Q_ARG(bool, value));
}

} // namespace Ombrix
