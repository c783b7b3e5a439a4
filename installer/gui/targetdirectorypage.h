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

private slots:
    void dirRequested();

private:
    QLineEdit *m_lineEdit = nullptr;
    QLabel *m_warningLabel = nullptr;
    QTimer m_timer;
};

} // namespace Ombrix

#endif // OMBRIX_TARGETDIRECTORYPAGE_H
