/*
 * Walks the wizard's page ids twice, so the control script engine holds every page before the
 * component script engine receives its first.
 */
#include "wizardpublisher.h"

#include "packagemanagercore.h"
#include "scriptengine.h"

#include <QWizard>

namespace Ombrix {
namespace WizardPublisher {

void publishPages(QWizard *wizard, PackageManagerCore *core)
{
    const QList<int> ids = wizard->pageIds();
    for (int id : ids)
        core->controlScriptEngine()->addToGlobalObject(wizard->page(id));
    for (int id : ids)
        core->componentScriptEngine()->addToGlobalObject(wizard->page(id));
}

} // namespace WizardPublisher
} // namespace Ombrix
