/*
 * Keeps the unscaled pixmap and hands the base label a copy fitted to the current size, made
 * afresh when the pixmap or the size changes. Scaling from the original each time avoids the loss
 * that repeated scaling would add. A press opens the stored URL unless the window is inactive or
 * was activated a moment ago.
 */
#include "ratiolabel.h"

#include <QDesktopServices>
#include <QEvent>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace Ombrix {

AspectRatioLabel::AspectRatioLabel(QWidget *parent)
    : QLabel(parent)
{
    setMinimumSize(1, 1);
    setScaledContents(false);
    setAlignment(Qt::AlignCenter);
}

AspectRatioLabel::~AspectRatioLabel() = default;

bool AspectRatioLabel::event(QEvent *event)
{
    // The press that activates a window can arrive just after WindowActivate, so the flag is held
    // for another 100 ms.
    if (event->type() == QEvent::WindowDeactivate)
        m_discardMousePress = true;
    else if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(100, this, [this] { m_discardMousePress = false; });
    return QLabel::event(event);
}

QSize AspectRatioLabel::sizeHint() const
{
    const int w = width();
    return QSize(w, heightForWidth(w));
}

int AspectRatioLabel::heightForWidth(int w) const
{
    if (m_pixmap.isNull() || m_pixmap.width() == 0)
        return height();
    // Multiplying first keeps integer precision: a 400 by 300 pixmap at width 200 gives 200 * 300
    // / 400 = 150.
    return w * m_pixmap.height() / m_pixmap.width();
}

QString AspectRatioLabel::url() const
{
    return m_clickUrl;
}

void AspectRatioLabel::setPixmap(const QPixmap &pixmap)
{
    setPixmapAndUrl(pixmap, QString());
}

void AspectRatioLabel::setPixmapAndUrl(const QPixmap &pixmap, const QString &url)
{
    m_clickUrl = url;
    m_pixmap = pixmap;
    // The base version is named because this class's own setPixmap calls back here and would
    // recurse without end.
    QLabel::setPixmap(scaledPixmap());
}

void AspectRatioLabel::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event)
    if (!m_pixmap.isNull())
        QLabel::setPixmap(scaledPixmap());
}

void AspectRatioLabel::mousePressEvent(QMouseEvent *event)
{
    if (!m_clickUrl.isEmpty() && !m_discardMousePress)
        QDesktopServices::openUrl(QUrl(m_clickUrl));
    QLabel::mousePressEvent(event);
}

QPixmap AspectRatioLabel::scaledPixmap() const
{
    const qreal ratio = m_pixmap.devicePixelRatio();
    // The target is in device pixels: a label 100 wide with a pixmap ratio of 2 asks for 200.
    const QSize target(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
    return m_pixmap.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace Ombrix
