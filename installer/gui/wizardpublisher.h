#ifndef OMBRIX_WIZARDPUBLISHER_H
#define OMBRIX_WIZARDPUBLISHER_H

class QWizard;

namespace Ombrix {

class PackageManagerCore;

namespace WizardPublisher {

// Makes every page the wizard has registered a global object of the core's control script engine and
// then of its component script engine, under the page's object name.
void publishPages(QWizard *wizard, PackageManagerCore *core);

} // namespace WizardPublisher
} // namespace Ombrix

#endif // OMBRIX_WIZARDPUBLISHER_H
