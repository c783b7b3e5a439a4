// The reference for the first-page benchmark: a bare widget application that shows a one-page
// wizard and closes it from the event loop, as the control script closes the installer's first page.
#include <QApplication>
#include <QTimer>
#include <QWizard>
#include <QWizardPage>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWizard wizard;
    auto *page = new QWizardPage;
    page->setTitle(QStringLiteral("Welcome"));
    wizard.addPage(page);
    wizard.show();
    QTimer::singleShot(0, &wizard, &QWizard::reject);
    return app.exec();
}
