/*
 * Masks or shows cell text and decides whether an editor opens, driven by two flags that both
 * start true: text readable, editing off. The setters just store a flag; they neither repaint the
 * view nor touch an editor already open.
 */
#include "passworddelegate.h"

#include <QLineEdit>

PasswordDelegate::PasswordDelegate(QWidget *parent)
    : QStyledItemDelegate(parent)
{ }

PasswordDelegate::~PasswordDelegate() = default;

void PasswordDelegate::showPasswords(bool show)
{
    m_showPasswords = show;
}

void PasswordDelegate::disableEditing(bool disable)
{
    m_disabledEditor = disable;
}

QWidget *PasswordDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    Q_UNUSED(option)
    Q_UNUSED(index)
    if (m_disabledEditor)
        return nullptr;
    auto *editor = new QLineEdit(parent);
    editor->setEchoMode(m_showPasswords ? QLineEdit::Normal : QLineEdit::Password);
    return editor;
}

QString PasswordDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    const QString text = QStyledItemDelegate::displayText(value, locale);
    if (m_showPasswords)
        return text;
    // One circle per UTF-16 unit: "abc" gives three, an empty value an empty string.
    return QString(text.length(), QChar(0x25CF));
}
