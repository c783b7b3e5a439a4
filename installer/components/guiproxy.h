#ifndef OMBRIX_GUIPROXY_H
#define OMBRIX_GUIPROXY_H

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWizard;

namespace Ombrix {

class ScriptEngine;

// The script object "gui": relays the wizard's signals to scripts and forwards their calls to the
// wizard. The wizard's members are reached by name, so each call is the wizard's own (its page
// lookups, its button rules); without a wizard (a headless run) every call returns a harmless
// default. A child of the script engine; used on its thread; never throws.
class GuiProxy : public QObject
{
    Q_OBJECT

public:
    GuiProxy(ScriptEngine *engine, QObject *parent);

    // Called by the engine whenever the core hands over another wizard (or none).
    void setPackageManagerGui(QWizard *gui);

    Q_INVOKABLE QJSValue pageById(int id) const;
    Q_INVOKABLE QJSValue pageByObjectName(const QString &name) const;
    Q_INVOKABLE QJSValue currentPageWidget() const;
    Q_INVOKABLE QJSValue pageWidgetByObjectName(const QString &name) const;
    Q_INVOKABLE QString defaultButtonText(int wizardButton) const;
    Q_INVOKABLE void clickButton(int wizardButton, int delayInMs = 0);
    Q_INVOKABLE void clickButton(const QString &objectName, int delayInMs = 0) const;
    Q_INVOKABLE bool isButtonEnabled(int wizardButton);
    Q_INVOKABLE void showSettingsButton(bool show);
    Q_INVOKABLE void setSettingsButtonEnabled(bool enable);
    // The first object named objectName anywhere below parent, wrapped for scripts; null when none.
    Q_INVOKABLE QJSValue findChild(QObject *parent, const QString &objectName);
    // Every such object, in the order of the same search, as a script array.
    Q_INVOKABLE QJSValue findChildren(QObject *parent, const QString &objectName);
    Q_INVOKABLE void setSilent(bool silent);
    Q_INVOKABLE void setTextItems(QObject *object, const QStringList &items);

signals:
    void interrupted();
    void languageChanged();
    void finishButtonClicked();
    void gotRestarted();
    void settingsButtonClicked();

public slots:
    void cancelButtonClicked();
    void reject();
    void rejectWithoutPrompt();
    void showFinishedPage();
    void setModified(bool value);

private:
    QJSValue page(const char *member, const QVariant &argument) const;

    ScriptEngine *const m_engine;
    QPointer<QWizard> m_gui;
};

} // namespace Ombrix

#endif // OMBRIX_GUIPROXY_H
