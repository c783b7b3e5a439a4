#ifndef OMBRIX_TARGETDIRECTORYPAGE_H
#define OMBRIX_TARGETDIRECTORYPAGE_H

#include "packagemanagerpage.h"

#include <QTimer>

class QLabel;
class QLineEdit;

namespace Ombrix {

// The page on which the user chooses the installation directory: proposes one, shows the core's
// warning for the typed path 200 ms after the last edit, offers a directory dialog, lets the core
// refuse or question an existing directory, and stores the choice in the core's value "TargetDir"
// when left. Owns its widgets. Application thread; never throws.
class TargetDirectoryPage : public PackageManagerPage
{
    Q_OBJECT

public:
    explicit TargetDirectoryPage(PackageManagerCore *core);

    QString targetDir() const;
    void setTargetDir(const QString &dirName);

    void initializePage() override;
    bool validatePage() override;
    bool isComplete() const override;
    void entering() override;
    void leaving() override;

    // The checks of Next on this page for a directory chosen without it (a control script hid the page
    // and set "TargetDir"): the core's warning is shown in the critical box "WrongTargetDirectory",
    // then the core decides as on the page. True when the directory may be installed into.
    static bool acceptTargetDirectory(PackageManagerCore *core, const QString &targetDir);

private slots:
    void dirRequested();

private:
    QLineEdit *m_lineEdit = nullptr;
    QLabel *m_warningLabel = nullptr;
    QTimer m_timer;
};

} // namespace Ombrix

#endif // OMBRIX_TARGETDIRECTORYPAGE_H
