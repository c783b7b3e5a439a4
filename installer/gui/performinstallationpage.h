#ifndef OMBRIX_PERFORMINSTALLATIONPAGE_H
#define OMBRIX_PERFORMINSTALLATIONPAGE_H

#include "packagemanagerpage.h"

#include <QString>
#include <QTimer>

namespace Ombrix {

class PerformInstallationForm;

// The page where the run happens: entering it starts the core's installation, update or
// uninstallation road from the event loop, the same roads the command line runs. While the road runs
// the form shows its progress and details, and product images cycle in file-name order. With the
// details hidden the wizard moves on by itself when the road ends; with them shown the user presses
// Next. The only interruptible page. Owns its form and timers; the timers stop when the page is left.
// Application thread; never throws (the road reports through the core's status).
class PerformInstallationPage : public PackageManagerPage
{
    Q_OBJECT

public:
    explicit PerformInstallationPage(PackageManagerCore *core);
    ~PerformInstallationPage() override;

    bool isInterruptible() const override;
    void entering() override;
    void leaving() override;

    bool isAutoSwitching() const;
    bool isImageTimerActive() const;
    PerformInstallationForm *form() const;

signals:
    void setAutomatedPageSwitchEnabled(bool request);

public slots:
    void setTitleMessage(const QString &title);
    void changeCurrentImage();

private slots:
    void installationStarted();
    void installationFinished();
    void uninstallationStarted();
    void uninstallationFinished();
    void toggleDetailsWereChanged();
    void updatePageListTitle();

private:
    void setCancelEnabled(bool enable);

    PerformInstallationForm *m_performInstallationForm = nullptr;
    QTimer m_imageChangeTimer;
    QString m_currentImage;
};

} // namespace Ombrix

#endif // OMBRIX_PERFORMINSTALLATIONPAGE_H
