#ifndef OMBRIX_FINISHEDPAGE_H
#define OMBRIX_FINISHEDPAGE_H

#include "packagemanagerpage.h"

#include <QPointer>

class QAbstractButton;
class QCheckBox;
class QLabel;

namespace Ombrix {

// The last page of every run: tells whether the run succeeded, shows the configured closing text and,
// after a successful installation or update, offers to start the configured program when the user
// finishes. In a maintenance tool the Cancel button serves as Finish while the commit button restarts
// the tool. A commit page. Owns its widgets; holds the finish button (one of the wizard's) without
// owning it. Application thread; never throws. A program that cannot be started is logged and named
// on the page.
class FinishedPage : public PackageManagerPage
{
    Q_OBJECT

public:
    explicit FinishedPage(PackageManagerCore *core);
    ~FinishedPage() override;

    void entering() override;
    void leaving() override;

public slots:
    void handleFinishClicked();
    void cleanupChangedConnects();

private:
    void takeCancelButtonAsFinish();
    void showRunOption(bool show);

    QLabel *m_msgLabel = nullptr;
    QCheckBox *m_runItCheckBox = nullptr;
    QPointer<QAbstractButton> m_commitButton;
    QPointer<QAbstractButton> m_finishButton;
};

} // namespace Ombrix

#endif // OMBRIX_FINISHEDPAGE_H
