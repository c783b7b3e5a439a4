/*
 * Checks the title, the contents and the closing of an application's about dialog. Each test
 * function creates its own core, brings it into the state its data row asks for and only then
 * constructs the dialog over it, because the title and the icon depend on that state. The dialog
 * is examined through its child widgets and their cells in the grid layout; closing() also runs
 * its event loop.
 */
#include "aboutapplicationdialog.h"
#include "packagemanagercore.h"
#include "settings.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Ombrix;

class tst_AboutApplicationDialog : public QObject
{
    Q_OBJECT

private slots:
    void title_data();
    void title();
    void content_data();
    void content();
    void closing_data();
    void closing();
};

void tst_AboutApplicationDialog::title_data()
{
    QTest::addColumn<bool>("installer");
    QTest::addColumn<QString>("productName"); // null: not set
    QTest::addColumn<QString>("title");
    QTest::newRow("installer") << true << QStringLiteral("Sample")
                               << QStringLiteral("About Sample installer");
    QTest::newRow("maintenance tool")
        << false << QStringLiteral("Sample") << QStringLiteral("About Sample Maintenance Tool");
    // An unset name leaves nothing between the blank after "About" and the one before "installer",
    // hence the two blanks in a row.
    QTest::newRow("no product name") << true << QString() << QStringLiteral("About  installer");
}

void tst_AboutApplicationDialog::title()
{
    QFETCH(bool, installer);
    QFETCH(QString, productName);
    QFETCH(QString, title);
    PackageManagerCore core;
    if (installer)
        core.setInstaller();
    else
        core.setPackageManager();
    // A null string skips the call altogether; an empty string that is not null would still be set
    // as a value.
    if (!productName.isNull())
        core.setValue(QStringLiteral("ProductName"), productName);
    AboutApplicationDialog dialog(&core);
    QCOMPARE(dialog.objectName(), QStringLiteral("AboutApplicationDialog"));
    QCOMPARE(dialog.windowTitle(), title);
}

void tst_AboutApplicationDialog::content_data()
{
    QTest::addColumn<bool>("withIcon");
    QTest::newRow("window icon") << true;
    QTest::newRow("no window icon") << false;
}

void tst_AboutApplicationDialog::content()
{
    QFETCH(bool, withIcon);
    QTemporaryDir dir;
    QByteArray config = "<Installer><Name>Sample</Name><Version>1.0</Version>";
    if (withIcon) {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(dir.filePath(QStringLiteral("window.png"))));
        config += "<InstallerWindowIcon>window.png</InstallerWindowIcon>";
    }
    config += "</Installer>";
    QFile file(dir.filePath(QStringLiteral("config.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(config);
    // Closing writes out the buffered bytes before the settings read the file by its name.
    file.close();

    PackageManagerCore core;
    // The config names window.png without a directory; the image lies beside config.xml in the
    // directory passed as the prefix.
    core.settings() = Settings::fromFileAndPrefix(file.fileName(), dir.path());
    AboutApplicationDialog dialog(&core);

    const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
    QCOMPARE(labels.size(), 2);
    auto *layout = qobject_cast<QGridLayout *>(dialog.layout());
    QVERIFY(layout);
    QCOMPARE(layout->sizeConstraint(), QLayout::SetFixedSize);
    auto *icon = qobject_cast<QLabel *>(layout->itemAtPosition(0, 0)->widget());
    auto *text = qobject_cast<QLabel *>(layout->itemAtPosition(0, 1)->widget());
    QVERIFY(icon && text);
    // The label returns a null pixmap when it has none, so the row without an icon expects true
    // here.
    QCOMPARE(icon->pixmap(Qt::ReturnByValue).isNull(), !withIcon);
    QVERIFY2(text->text().startsWith(QStringLiteral("<h3>Built with Ombrix ")), qPrintable(text->text()));
    // The preprocessor joins QT_VERSION_STR into the literal, so the expected text names the Qt
    // version this test was compiled against.
    QVERIFY(text->text().contains(QStringLiteral("Based on Qt " QT_VERSION_STR "<br/><br/>")));
    QVERIFY(text->text().contains(QStringLiteral("Built on " __DATE__ "<br/><br/>")));
    QVERIFY(text->text().contains(QStringLiteral("From revision ")));
    QVERIFY(text->wordWrap());
    QCOMPARE(text->textInteractionFlags(), Qt::TextBrowserInteraction);
    auto *buttons = qobject_cast<QDialogButtonBox *>(layout->itemAtPosition(4, 0)->widget());
    QVERIFY(buttons);
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Close);
}

void tst_AboutApplicationDialog::closing_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Close button") << QStringLiteral("button");
    QTest::newRow("Escape key") << QStringLiteral("escape");
    QTest::newRow("window closed") << QStringLiteral("window");
}

void tst_AboutApplicationDialog::closing()
{
    QFETCH(QString, way);
    PackageManagerCore core;
    AboutApplicationDialog dialog(&core);
    // exec() blocks until the dialog is closed, so the closing action is queued first and runs
    // once the dialog's event loop is going.
    QTimer::singleShot(0, &dialog, [&] {
        if (way == QLatin1String("button"))
            dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->click();
        else if (way == QLatin1String("escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
    });
    // All three ways count as a rejection: Close has the reject role in a button box, Escape
    // rejects a dialog, and so does closing its visible window.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(tst_AboutApplicationDialog)
#include "tst_aboutapplicationdialog.moc"
