#ifndef OMBRIX_RATIOLABEL_H
#define OMBRIX_RATIOLABEL_H

#include <QLabel>
#include <QPixmap>
#include <QString>

namespace Ombrix {

// A label that shows one pixmap scaled to its size with the pixmap's aspect ratio kept, and opens a
// URL with the desktop's handler when clicked. The click that brings the window back to the front is
// ignored. Application thread; never throws.
class AspectRatioLabel : public QLabel
{
    Q_OBJECT

public:
    explicit AspectRatioLabel(QWidget *parent = nullptr);
    ~AspectRatioLabel() override;

    bool event(QEvent *event) override;
    QSize sizeHint() const override;
    int heightForWidth(int w) const override;
    QString url() const;

public slots:
    void setPixmap(const QPixmap &pixmap);
    void setPixmapAndUrl(const QPixmap &pixmap, const QString &url);
    void resizeEvent(QResizeEvent *event) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPixmap scaledPixmap() const;

    QPixmap m_pixmap;
    bool m_discardMousePress = false;
    QString m_clickUrl;
};

} // namespace Ombrix

#endif // OMBRIX_RATIOLABEL_H
