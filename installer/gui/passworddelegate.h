#ifndef OMBRIX_PASSWORDDELEGATE_H
#define OMBRIX_PASSWORDDELEGATE_H

#include <QStyledItemDelegate>

// The item delegate of a password column: shows the text as black circles of the same length unless
// passwords are shown, and edits it in a line edit with password echo then. With editing disabled it
// opens no editor, so a column can use it to stay read-only. Application thread; never fails.
class PasswordDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(PasswordDelegate)

public:
    explicit PasswordDelegate(QWidget *parent = nullptr);
    ~PasswordDelegate() override;

    void showPasswords(bool show);
    void disableEditing(bool disable);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    QString displayText(const QVariant &value, const QLocale &locale) const override;

private:
    bool m_showPasswords = true;
    bool m_disabledEditor = true;
};

#endif // OMBRIX_PASSWORDDELEGATE_H
