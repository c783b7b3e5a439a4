#ifndef OMBRIX_READYFORINSTALLATIONPAGE_H
#define OMBRIX_READYFORINSTALLATIONPAGE_H

#include "packagemanagerpage.h"

class QLabel;
class QTextBrowser;

namespace Ombrix {

// The last page before the run: says what is about to happen in the run's mode, has the core
// recalculate and shows why each component was chosen, checks the free disk space and blocks the
// commit when the calculation fails or space is short. A commit page. Owns its widgets. Application
// thread; never throws (a throwing calculation counts as failed).
class ReadyForInstallationPage : public PackageManagerPage
{
    Q_OBJECT

public:
    explicit ReadyForInstallationPage(PackageManagerCore *core);

    void entering() override;
    void leaving() override;

private slots:
    void updatePageListTitle();

private:
    bool recalculate();

    QLabel *m_msgLabel = nullptr;
    QTextBrowser *m_taskDetailsBrowser = nullptr;
};

} // namespace Ombrix

#endif // OMBRIX_READYFORINSTALLATIONPAGE_H
