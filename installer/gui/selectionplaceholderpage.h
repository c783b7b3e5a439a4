#ifndef OMBRIX_SELECTIONPLACEHOLDERPAGE_H
#define OMBRIX_SELECTIONPLACEHOLDERPAGE_H

#include "packagemanagerpage.h"

namespace Ombrix {

// Holds the component selection's place (id, object name "ComponentSelectionPage", page-list entry)
// until the wizard has its checkable tree: it tells the user that the core's default choice is
// installed, and scripts choose components through the core (installer.selectComponent). Owns its
// label. Application thread; never fails.
class SelectionPlaceholderPage : public PackageManagerPage
{
    Q_OBJECT

public:
    explicit SelectionPlaceholderPage(PackageManagerCore *core);

    void entering() override;
};

} // namespace Ombrix

#endif // OMBRIX_SELECTIONPLACEHOLDERPAGE_H
