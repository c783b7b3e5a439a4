#ifndef OMBRIX_PERFORMINSTALLATIONFORM_H
#define OMBRIX_PERFORMINSTALLATIONFORM_H

#include <QObject>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTextEdit;
class QTimer;
class QWidget;

namespace Ombrix {

class AspectRatioLabel;
class PackageManagerCore;

// Builds and drives the widgets of the page that performs a run: overall progress polled from the
// progress coordinator while the run goes, the current step, the download status, the log of details
// and the product images. The widgets belong to the page given to setupUi; the form holds the core
// without owning it. Application thread; never throws (a missing or broken image is logged).
class PerformInstallationForm : public QObject
{
    Q_OBJECT

public:
    explicit PerformInstallationForm(PackageManagerCore *core, QObject *parent = nullptr);

    void setupUi(QWidget *widget);

    void setDetailsWidgetVisible(bool visible);
    void setDetailsButtonEnabled(bool enable);
    bool isShowingDetails() const;
    void enableDetails();
    void startUpdateProgress();
    void stopUpdateProgress();
    bool isUpdatingProgress() const;

signals:
    void showDetailsChanged();

public slots:
    void appendProgressDetails(const QString &details);
    void updateProgress();
    void toggleDetails();
    void clearDetailsBrowser();
    void onAdditionalProgressStatusChanged(const QString &status);
    void setImageFromFileName(const QString &fileName, const QString &url);

private:
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_progressLabel = nullptr;
    QLabel *m_downloadStatus = nullptr;
    QScrollArea *m_productImagesScrollArea = nullptr;
    AspectRatioLabel *m_productImagesLabel = nullptr;
    QPushButton *m_detailsButton = nullptr;
    QTextEdit *m_detailsBrowser = nullptr;
    QTimer *m_updateTimer = nullptr;
    PackageManagerCore *const m_core;
};

} // namespace Ombrix

#endif // OMBRIX_PERFORMINSTALLATIONFORM_H
