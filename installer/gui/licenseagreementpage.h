#ifndef OMBRIX_LICENSEAGREEMENTPAGE_H
#define OMBRIX_LICENSEAGREEMENTPAGE_H

#include "packagemanagerpage.h"

#include <QUrl>

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTextBrowser;

namespace Ombrix {

// The page that shows the licenses of the components to install, ordered by priority and name,
// and lets the user go on only after accepting them. Gathers the licenses anew on every entry; the
// acceptance stays across visits. Links in a license open only through the program's link rule.
// Owns its widgets. Application thread; never throws.
class LicenseAgreementPage : public PackageManagerPage
{
    Q_OBJECT
    class ClickForwarder;

public:
    explicit LicenseAgreementPage(PackageManagerCore *core);

    bool isComplete() const override;
    void entering() override;

private slots:
    void openLicenseUrl(const QUrl &url);
    void currentItemChanged(QListWidgetItem *current);

private:
    void createLicenseWidgets();
    void updateUi();

    QListWidget *m_licenseListWidget = nullptr;
    QTextBrowser *m_textBrowser = nullptr;
    QCheckBox *m_acceptCheckBox = nullptr;
    QLabel *m_acceptLabel = nullptr;
};

} // namespace Ombrix

#endif // OMBRIX_LICENSEAGREEMENTPAGE_H
