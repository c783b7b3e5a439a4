/*
 * Carries the graphical run from the application object to the exit status. run() initializes the
 * core, registers the embedded fonts and then calls runWizard(), which connects the core, the
 * control script and a fitting window through a TabController and enters the event loop. The core
 * in m_core is shared by these steps and is deleted in the destructor.
 */
#include "ombrixbase.h"

#include "globals.h"
#include "init.h"
#include "installergui.h"
#include "maintenancegui.h"
#include "messageboxhandler.h"
#include "tabcontroller.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>

OmbrixBase::OmbrixBase(int &argc, char *argv[])
    : SDKApp<QApplication>(argc, argv)
{
    Ombrix::init();
}

OmbrixBase::~OmbrixBase()
{
    // Done in the destructor's body, while the QApplication base still exists; the base is
    // destroyed only afterwards.
    deleteCore();
}

int OmbrixBase::run()
{
    QString errorMessage;
    if (!init(errorMessage)) {
        // A finished removal is a success that leaves nothing to show, so it is logged and gives 0
        // instead of the message box and 1.
        if (removalFinished()) {
            qCWarning(Ombrix::lcInstallerInstallLog).noquote() << errorMessage;
            return 0;
        }
        Ombrix::MessageBoxHandler::information(
            nullptr, QStringLiteral("UnableToStart"),
            QApplication::translate("QApplication", "Unable to start installer"), errorMessage,
            QMessageBox::Ok, QMessageBox::NoButton);
        return 1;
    }
    // Set before runWizard() creates the window.
    if (m_parser.isSet(QStringLiteral("show-virtual-components"))) {
        QFont italic;
        italic.setItalic(true);
        Ombrix::PackageManagerCore::setVirtualComponentsFont(italic);
    }
    const QStringList languages = QLocale::system().uiLanguages();
    qCDebug(Ombrix::lcInstallerInstallLog).noquote()
        << "Language:"
        << (languages.isEmpty() ? QStringLiteral("No UI language set") : languages.constFirst());
    registerFonts(QStringLiteral(":/fonts"));
    return runWizard();
}

int OmbrixBase::runWizard()
{
    TabController controller;
    controller.setManager(m_core);
    controller.setControlScript(controlScript());
    if (m_core->isInstaller())
        controller.setGui(new InstallerGui(m_core));
    else
        controller.setGui(new MaintenanceGui(m_core));

    // The manager, script and window are all set by now. A result other than 0 ends the run
    // without entering the event loop.
    int result = controller.init();
    if (result != 0)
        return result;
    // A signal taken by a loop of the start ended that loop only: the wizard never shows.
    if (canceledBySignal())
        return Ombrix::PackageManagerCore::Canceled;
    result = QCoreApplication::exec();
    // The event loop can end with 0 although the work was not completed. Then a canceled core
    // gives 3 and another state 1; a nonzero result passes unchanged.
    if (result == 0 && !m_core->finishedWithSuccess())
        result = m_core->status() == Ombrix::PackageManagerCore::Canceled ? 3 : 1;
    return result;
}

void OmbrixBase::registerFonts(const QString &directory)
{
    // Lists the directory's direct entries only, without descending. A missing or empty directory
    // simply gives no rounds.
    QDirIterator fonts(directory, QDir::AllEntries | QDir::NoDotAndDotDot);
    while (fonts.hasNext()) {
        const QString font = fonts.next();
        qCDebug(Ombrix::lcDeveloperBuild).noquote()
            << QStringLiteral("Registering custom font \"%1\"").arg(font);
        // Qt returns -1 for a font it cannot load; that is logged and the remaining fonts are
        // still registered.
        if (QFontDatabase::addApplicationFont(font) == -1)
            qCWarning(Ombrix::lcDeveloperBuild) << "Failed to register font!";
    }
}
