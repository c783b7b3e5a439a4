/*
 * Paints the combo box itself only when there is no current entry and a placeholder is set;
 * otherwise the base class does all the painting.
 */
#include "customcombobox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace Ombrix {

CustomComboBox::CustomComboBox(QWidget *parent)
    : QComboBox(parent)
{ }

void CustomComboBox::paintEvent(QPaintEvent *event)
{
    if (currentIndex() >= 0 || placeholderText().isEmpty()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    option.currentText = placeholderText();
    const QColor placeholder = option.palette.color(QPalette::PlaceholderText);
    // The style picks the colour group by widget state, so each group gets the placeholder colour.
    // Only the option's palette copy changes, not the widget's.
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        option.palette.setColor(QPalette::ColorGroup(group), QPalette::ButtonText, placeholder);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace Ombrix
