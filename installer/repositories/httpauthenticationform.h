/*
 * Builds the fixed widgets of a login dialog on a two-column grid. setupUi() creates and places
 * them, has retranslateUi() set the texts and connects the buttons; filling in the site
 * description and reading the two edits is left to the caller. The pointers are null before
 * setupUi() has run and dangle once the dialog is gone.
 */
#ifndef OMBRIX_HTTPAUTHENTICATIONFORM_H
#define OMBRIX_HTTPAUTHENTICATIONFORM_H

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

namespace ZelUpdater {

// The form of the dialog that asks for a server's user name and password: a description of the site
// ("siteDescription"), the edits "userEdit" and "passwordEdit" and an Ok/Cancel box. The widgets are
// children of the dialog given to setupUi(); the form owns nothing.
class Ui_Dialog
{
public:
    QGridLayout *gridLayout = nullptr;
    QLabel *label = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *siteDescription = nullptr;
    QLabel *label_2 = nullptr;
    QLineEdit *userEdit = nullptr;
    QLabel *label_3 = nullptr;
    QLineEdit *passwordEdit = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    // Meant for one call per dialog: a second one would create all the widgets again, while the
    // dialog would keep its first layout.
    void setupUi(QDialog *dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("Dialog"));
        dialog->resize(389, 243);
        gridLayout = new QGridLayout(dialog);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));

        label = newLabel(dialog, QStringLiteral("label"));
        label->setWordWrap(false);
        gridLayout->addWidget(label, 0, 0, 1, 2);
        label_4 = newLabel(dialog, QStringLiteral("label_4"));
        // This label has no text but holds the first column of row 1, so the description lines up
        // with the edits in the second.
        gridLayout->addWidget(label_4, 1, 0, 1, 1);
        siteDescription = newLabel(dialog, QStringLiteral("siteDescription"));
        QFont font;
        font.setBold(true);
        // 75 is QFont::Bold on the weight scale of Qt 5, in line with setBold(true).
        font.setWeight(75);
        siteDescription->setFont(font);
        siteDescription->setWordWrap(true);
        gridLayout->addWidget(siteDescription, 1, 1, 1, 1);

        label_2 = newLabel(dialog, QStringLiteral("label_2"));
        gridLayout->addWidget(label_2, 2, 0, 1, 1);
        userEdit = new QLineEdit(dialog);
        userEdit->setObjectName(QStringLiteral("userEdit"));
        gridLayout->addWidget(userEdit, 2, 1, 1, 1);
        label_3 = newLabel(dialog, QStringLiteral("label_3"));
        gridLayout->addWidget(label_3, 3, 0, 1, 1);
        passwordEdit = new QLineEdit(dialog);
        passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
        passwordEdit->setEchoMode(QLineEdit::Password);
        gridLayout->addWidget(passwordEdit, 3, 1, 1, 1);

        // Takes the spare height when the dialog grows, which keeps the rows above together and
        // the buttons at the bottom. The layout owns it, as a spacer is no widget.
        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
        gridLayout->addItem(verticalSpacer, 4, 0, 1, 1);
        buttonBox = new QDialogButtonBox(dialog);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
        gridLayout->addWidget(buttonBox, 5, 0, 1, 2);

        retranslateUi(dialog);
        QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
        // Needs the children and their object names to exist, because it connects a dialog slot
        // such as on_userEdit_textChanged to the child of that name.
        QMetaObject::connectSlotsByName(dialog);
    }

    void retranslateUi(QDialog *dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("Dialog", "Http authentication required"));
        label->setText(QCoreApplication::translate(
            "Dialog", "You need to supply a Username and Password to access this site."));
        label_4->setText(QString());
        // A pattern with two places for the caller to fill. Calling retranslateUi() again puts the
        // pattern back, so the text has to be filled once more.
        siteDescription->setText(QCoreApplication::translate("Dialog", "%1 at %2"));
        label_2->setText(QCoreApplication::translate("Dialog", "Username:"));
        label_3->setText(QCoreApplication::translate("Dialog", "Password:"));
    }

private:
    static QLabel *newLabel(QDialog *dialog, const QString &name)
    {
        auto *newOne = new QLabel(dialog);
        newOne->setObjectName(name);
        return newOne;
    }
};

} // namespace ZelUpdater

#endif // OMBRIX_HTTPAUTHENTICATIONFORM_H
