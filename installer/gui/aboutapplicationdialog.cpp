/*
 * Builds the about box in one pass: buildText() supplies the fixed text, and the constructor asks
 * the core for the product name, the kind of run and the icon path, without keeping the pointer.
 */
#include "aboutapplicationdialog.h"

#include "packagemanagercore.h"
#include "settings.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

// The four build texts are fixed when the program is built.
#ifndef OMBRIX_VERSION
#define OMBRIX_VERSION "0.0.0"
#endif
#ifndef OMBRIX_SOURCE_REVISION
#define OMBRIX_SOURCE_REVISION "0000000"
#endif

namespace {

// Fixed when the program is built, and not translated.
QString buildText()
{
    // This form of arg() fills all four places at once, so a percent sign and digit inside a
    // version or revision text is not taken for another placeholder.
    return QStringLiteral("<h3>%1</h3>%2<br/><br/>%3<br/><br/>%4<br/><br/>")
               .arg(QStringLiteral("Built with Ombrix ") + QLatin1String(OMBRIX_VERSION),
                    QStringLiteral("Based on Qt ") + QLatin1String(QT_VERSION_STR),
                    QStringLiteral("Built on ") + QLatin1String(__DATE__),
                    QStringLiteral("From revision ") + QLatin1String(OMBRIX_SOURCE_REVISION))
        + QStringLiteral("<br/>");
}

} // namespace

AboutApplicationDialog::AboutApplicationDialog(Ombrix::PackageManagerCore *core, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutApplicationDialog"));
    const QString productName = core->value(QStringLiteral("ProductName"));
    if (core->isInstaller())
        setWindowTitle(tr("About %1 installer").arg(productName));
    else
        setWindowTitle(tr("About %1 Maintenance Tool").arg(productName));

    auto *layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *icon = new QLabel(this);
    const QString iconFile = core->settings().installerWindowIcon();
    // Without a configured icon the label stays empty but still holds its grid cell.
    if (!iconFile.isEmpty())
        icon->setPixmap(QPixmap(iconFile));

    auto *text = new QLabel(buildText(), this);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextBrowserInteraction);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so the box emits rejected() for it.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    layout->addWidget(icon, 0, 0, 1, 1);
    // The text covers rows 0 to 3 and columns 1 to 4; the buttons therefore start in row 4 and
    // span five columns.
    layout->addWidget(text, 0, 1, 4, 4);
    layout->addWidget(buttons, 4, 0, 1, 5);
}
