#ifndef OMBRIX_RESTARTPAGE_H
#define OMBRIX_RESTARTPAGE_H

#include "packagemanagerpage.h"

namespace Ombrix {

// The maintenance tool's last page, reached from the finished page's Restart button. Entering it
// either closes the wizard (the run needs a hard restart: the program must start anew) or hides the
// Finish button and asks, through the event queue, for a new pass at the introduction page. Owns
// nothing beyond its page. Application thread; never fails.
class RestartPage : public PackageManagerPage
{
    Q_OBJECT

public:
    explicit RestartPage(PackageManagerCore *core);

    int nextId() const override;
    void entering() override;
    void leaving() override;

signals:
    void restart();
};

} // namespace Ombrix

#endif // OMBRIX_RESTARTPAGE_H
