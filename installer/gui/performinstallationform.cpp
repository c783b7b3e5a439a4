/*
 * Lays out the progress widgets on a page and keeps them current in two ways. A 30 ms timer polls
 * the coordinator for percentage and step text, while download status and detail lines arrive
 * through slots. setupUi has to run before the other methods, since the widget pointers are null
 * until then and are used without a check. The details log and the product image share one area,
 * and enableDetails and toggleDetails show one of them at a time.
 */
#include "performinstallationform.h"

#include "fileutils.h"
#include "globals.h"
#include "packagemanagercore.h"
#include "progresscoordinator.h"
#include "ratiolabel.h"
#include "settings.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace Ombrix {

PerformInstallationForm::PerformInstallationForm(PackageManagerCore *core, QObject *parent)
    : QObject(parent)
    , m_core(core)
{ }

// Leaves both the log and the image area unhidden; enableDetails sets the starting state. A second
// call on the same form would overwrite the pointers and connect the coordinator twice.
void PerformInstallationForm::setupUi(QWidget *widget)
{
    auto *baseLayout = new QVBoxLayout(widget);
    baseLayout->setObjectName(QStringLiteral("BaseLayout"));
    auto *topLayout = new QVBoxLayout;
    topLayout->setObjectName(QStringLiteral("TopLayout"));

    m_progressBar = new QProgressBar(widget);
    m_progressBar->setRange(0, 100);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar"));
    topLayout->addWidget(m_progressBar);

    m_progressLabel = new QLabel(widget);
    m_progressLabel->setObjectName(QStringLiteral("ProgressLabel"));
    m_progressLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    topLayout->addWidget(m_progressLabel);

    m_downloadStatus = new QLabel(widget);
    m_downloadStatus->setObjectName(QStringLiteral("DownloadStatus"));
    m_downloadStatus->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    m_downloadStatus->setWordWrap(true);
    m_downloadStatus->setTextFormat(Qt::RichText);
    topLayout->addWidget(m_downloadStatus);

    m_detailsButton = new QPushButton(tr("&Show Details"), widget);
    m_detailsButton->setObjectName(QStringLiteral("DetailsButton"));
    m_detailsButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    topLayout->addWidget(m_detailsButton);
    baseLayout->addLayout(topLayout);

    auto *bottomLayout = new QVBoxLayout;
    bottomLayout->setObjectName(QStringLiteral("BottomLayout"));
    bottomLayout->addStretch();

    m_productImagesScrollArea = new QScrollArea(widget);
    m_productImagesScrollArea->setObjectName(QStringLiteral("ProductImagesScrollArea"));
    m_productImagesScrollArea->setWidgetResizable(true);
    m_productImagesScrollArea->setFrameShape(QFrame::NoFrame);
    m_productImagesScrollArea->setStyleSheet(QStringLiteral("background-color:transparent;"));
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    m_productImagesLabel = new AspectRatioLabel;
    m_productImagesLabel->setObjectName(QStringLiteral("ProductImagesLabel"));
    m_productImagesScrollArea->setWidget(m_productImagesLabel);
    bottomLayout->addWidget(m_productImagesScrollArea);

    m_detailsBrowser = new QTextEdit(widget);
    m_detailsBrowser->setObjectName(QStringLiteral("DetailsBrowser"));
    m_detailsBrowser->setReadOnly(true);
    m_detailsBrowser->setLineWrapMode(QTextEdit::NoWrap);
    m_detailsBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    bottomLayout->addWidget(m_detailsBrowser);
    // Index 0 is the stretch added first, 1 the image area and 2 the log. Both get the factor 10,
    // so whichever is visible takes the space; a hidden widget takes none.
    bottomLayout->setStretch(1, 10);
    bottomLayout->setStretch(2, 10);
    baseLayout->addLayout(bottomLayout);

    m_updateTimer = new QTimer(widget);
    m_updateTimer->setInterval(30);
    connect(m_updateTimer, &QTimer::timeout, this, &PerformInstallationForm::updateProgress);
    connect(ProgressCoordinator::instance(), &ProgressCoordinator::additionalProgressStatusChanged, this,
            &PerformInstallationForm::onAdditionalProgressStatusChanged);
    connect(m_detailsButton, &QAbstractButton::clicked, this, &PerformInstallationForm::toggleDetails);
}

// Affects the button alone; the log itself is switched by enableDetails and toggleDetails.
void PerformInstallationForm::setDetailsWidgetVisible(bool visible)
{
    m_detailsButton->setVisible(visible);
}

void PerformInstallationForm::setDetailsButtonEnabled(bool enable)
{
    m_detailsButton->setEnabled(enable);
}

// isVisible() is also false while a parent is hidden, so an open log on a page that is not on
// screen counts as not showing.
bool PerformInstallationForm::isShowingDetails() const
{
    return m_detailsBrowser->isVisible();
}

// Unlike toggleDetails this emits no showDetailsChanged, so a caller that depends on the state has
// to act on the reset itself.
void PerformInstallationForm::enableDetails()
{
    m_detailsButton->setEnabled(true);
    m_detailsButton->setText(tr("&Show Details"));
    m_detailsBrowser->setVisible(false);
    m_productImagesScrollArea->setVisible(true);
}

void PerformInstallationForm::toggleDetails()
{
    // Read once before the widgets change, since setVisible below alters what isShowingDetails
    // returns. The signal comes last so that listeners asking for the state get the new one.
    const bool showing = isShowingDetails();
    m_detailsButton->setText(showing ? tr("&Show Details") : tr("&Hide Details"));
    m_detailsBrowser->setVisible(!showing);
    m_productImagesScrollArea->setVisible(showing);
    emit showDetailsChanged();
}

void PerformInstallationForm::startUpdateProgress()
{
    m_updateTimer->start();
    updateProgress();
}

void PerformInstallationForm::stopUpdateProgress()
{
    m_updateTimer->stop();
    // One more poll after the timer stops picks up progress made since its last tick, such as the
    // final percentage.
    updateProgress();
}

bool PerformInstallationForm::isUpdatingProgress() const
{
    return m_updateTimer->isActive();
}

void PerformInstallationForm::appendProgressDetails(const QString &details)
{
    m_detailsBrowser->append(details);
}

void PerformInstallationForm::clearDetailsBrowser()
{
    m_detailsBrowser->clear();
}

void PerformInstallationForm::onAdditionalProgressStatusChanged(const QString &status)
{
    m_downloadStatus->setText(status);
}

// Only a changed step text is elided and shown, so polling costs no relayout.
void PerformInstallationForm::updateProgress()
{
    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    m_progressBar->setValue(coordinator->progressInPercentage());
    const QString text = coordinator->labelText();
    // The full text is kept in a property because text() may hold the shortened form, which would
    // differ from the coordinator's text on every tick. Before the first change the property is
    // unset and reads as empty, so an empty step text returns here.
    if (text == m_progressLabel->property("fullText").toString())
        return;
    m_progressLabel->setProperty("fullText", text);
    m_progressLabel->setText(
        m_progressLabel->fontMetrics().elidedText(text, Qt::ElideRight, m_progressLabel->width()));
}

void PerformInstallationForm::setImageFromFileName(const QString &fileName, const QString &url)
{
    // A relative name is placed under the Prefix setting: "a.png" with the prefix "/opt/x" becomes
    // "/opt/x/a.png".
    QString path = QFileInfo(fileName).isAbsolute()
        ? fileName
        : m_core->settings().value(QStringLiteral("Prefix")).toString() + QLatin1Char('/') + fileName;
    replaceHighDpiImage(path);
    if (!QFileInfo::exists(path)) {
        qCWarning(lcInstallerInstallLog) << "Image file does not exist:" << fileName;
        return;
    }
    // The reader outlives the load so that its errorString() can explain a null pixmap. On either
    // early return the label keeps its earlier image and URL.
    QImageReader reader(path);
    const QPixmap pixmap = QPixmap::fromImageReader(&reader);
    if (pixmap.isNull()) {
        qCWarning(lcInstallerInstallLog).noquote()
            << tr("Failed to load image '%1' : %2.").arg(path, reader.errorString());
        return;
    }
    m_productImagesLabel->setPixmapAndUrl(pixmap, url);
}

} // namespace Ombrix
