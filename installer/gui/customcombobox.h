#ifndef OMBRIX_CUSTOMCOMBOBOX_H
#define OMBRIX_CUSTOMCOMBOBOX_H

#include <QComboBox>

namespace Ombrix {

// A combo box that works as a menu of actions: with no current entry it paints its placeholder text
// in the placeholder colour, as an empty line edit does. Owns nothing beyond its items; application
// thread; never throws.
class CustomComboBox : public QComboBox
{
    Q_OBJECT
    Q_DISABLE_COPY(CustomComboBox)

public:
    explicit CustomComboBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Ombrix

#endif // OMBRIX_CUSTOMCOMBOBOX_H
