#ifndef OMBRIX_PACKAGEMANAGERGUI_H
#define OMBRIX_PACKAGEMANAGERGUI_H

#include "packagemanagercore.h"

#include <QString>
#include <QStringList>
#include <QWizard>

#include <memory>

class QListWidget;

namespace Ombrix {

class Component;
class PackageManagerPage;

// The window of a graphical run: a QWizard over the run's core that shows the pages its variants
// register, in id order. It owns its pages by id (removed and hidden pages too, until it goes); pages
// reach each other only through it. It wires itself to the core's page, widget and finish signals,
// asks its Cancel questions through the message-box handler, follows the configured style and size,
// loads the control script and calls its page callbacks, and is what scripts see as "gui". Holds the
// core without owning it. Application thread only. loadControlScript throws Ombrix::Error; every
// other call logs its failures and goes on.
class PackageManagerGui : public QWizard
{
    Q_OBJECT

public:
    explicit PackageManagerGui(PackageManagerCore *core, QWidget *parent = nullptr);
    ~PackageManagerGui() override = 0;

    PackageManagerCore *packageManagerCore() const;

    // The style for a configured name; case matters, and an unknown name gives ModernStyle.
    static QWizard::WizardStyle getStyle(const QString &name);

    void setSilent(bool silent);
    bool isSilent() const;

    // The text the button had when the texts were last taken; empty for ids outside 0 to 5.
    Q_INVOKABLE QString defaultButtonText(int wizardButton) const;
    Q_INVOKABLE void showSettingsButton(bool show);
    void requestSettingsButtonByInstaller(bool request);
    Q_INVOKABLE void setSettingsButtonEnabled(bool enable);
    void updateButtonLayout();

    // Control script. Loading throws Ombrix::Error (unreadable file, script error, no Controller)
    // and leaves an earlier script in place.
    void loadControlScript(const QString &scriptPath);
    void callControlScriptMethod(const QString &methodName);
    void executeControlScript(int pageId);

    // Clicks happen from the event loop after the delay, never inside the call.
    Q_INVOKABLE void clickButton(int wizardButton, int delayInMs = 0);
    Q_INVOKABLE void clickButton(const QString &objectName, int delayInMs = 0) const;
    Q_INVOKABLE bool isButtonEnabled(int wizardButton);

    Q_INVOKABLE QWidget *pageById(int id) const;
    Q_INVOKABLE QWidget *currentPageWidget() const;
    Q_INVOKABLE QWidget *pageByObjectName(const QString &name) const;
    Q_INVOKABLE QWidget *pageWidgetByObjectName(const QString &name) const;
    Q_INVOKABLE void setTextItems(QObject *object, const QStringList &items);

    bool isAutomatedPageSwitchEnabled() const;
    QListWidget *pageListWidget() const;

signals:
    void interrupted();
    void languageChanged();
    void finishButtonClicked();
    void gotRestarted();
    void settingsButtonClicked();
    void aboutApplicationClicked();

public slots:
    void cancelButtonClicked();
    void reject() override;
    void rejectWithoutPrompt();
    void showFinishedPage();
    void setModified(bool value);
    void setMaxSize();
    void updatePageListWidget();

protected slots:
    void wizardPageInsertionRequested(QWidget *widget, Ombrix::PackageManagerCore::WizardPage page);
    void wizardPageRemovalRequested(QWidget *widget);
    void wizardWidgetInsertionRequested(QWidget *widget, Ombrix::PackageManagerCore::WizardPage page,
                                        int position);
    void wizardWidgetRemovalRequested(QWidget *widget);
    void wizardPageVisibilityChangeRequested(bool visible, int page);
    void setValidatorForCustomPageRequested(Ombrix::Component *component, const QString &name,
                                            const QString &callbackName);
    void setAutomatedPageSwitchEnabled(bool request);

private slots:
    void onLanguageChanged();
    void customButtonClicked(int which);
    void dependsOnLocalInstallerBinary();
    void currentPageChanged(int newId);

protected:
    bool validateCurrentPage() override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    class Private;
    Q_DISABLE_COPY(PackageManagerGui)

    void createSideWidget();
    void applyStyleSheet();
    void connectToCore();
    void takeDefaultButtonTexts();
    void switchSettingsButton(bool show);
    QString cancelQuestion(bool *interrupt) const;
    int resolvedButton(int wizardButton) const;
    void warnButtonNotFound(int wizardButton) const;
    void publishPage(QWidget *page);
    void unpublishPage(QWidget *page);

    PackageManagerCore *const m_core;
    QListWidget *m_pageListWidget = nullptr;
    const std::unique_ptr<Private> d;
};

} // namespace Ombrix

#endif // OMBRIX_PACKAGEMANAGERGUI_H
