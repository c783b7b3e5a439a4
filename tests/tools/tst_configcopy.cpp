/*
 * Checks how copyConfigData() copies a configuration and the files it names into a target
 * directory. Each row of rewrite_data() gives the elements to put into the configuration, the
 * files to create, and the expected texts, copied files and error; rewrite() builds that source
 * tree, runs the copy and compares the target. Rows that expect an error also state which files
 * remain in the target, but their configuration is not read back.
 */
#include "toolstestutils.h"

#include "configcopy.h"
#include "errors.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

using TextTable = QMap<QString, QString>;

class tst_ConfigCopy : public QObject
{
    Q_OBJECT

private slots:
    void rewrite_data();
    void rewrite();
};

void tst_ConfigCopy::rewrite_data()
{
    QTest::addColumn<QByteArray>("elements");
    QTest::addColumn<QStringList>("files"); // below the configuration's directory; "../" ones beside it
    QTest::addColumn<TextTable>("texts"); // tag to the text written
    QTest::addColumn<QStringList>("copied"); // files in the target besides config.xml
    QTest::addColumn<QString>("error");

    QTest::newRow("picture with high resolution variant")
        << QByteArray("<Logo>images/logo.png</Logo>")
        << QStringList {QStringLiteral("images/logo.png"), QStringLiteral("images/logo@2x.png")}
        << TextTable {{QStringLiteral("Logo"), QStringLiteral("images_logo_png.png")}}
        << QStringList {QStringLiteral("images_logo_png.png"), QStringLiteral("images_logo_png@2x.png")}
        << QString();
    // The element names no suffix, yet icons/setup.png is the file copied. The rewritten text has
    // no suffix either.
    QTest::newRow("application icon without suffix")
        << QByteArray("<InstallerApplicationIcon>icons/setup</InstallerApplicationIcon>")
        << QStringList {QStringLiteral("icons/setup.png")}
        << TextTable {{QStringLiteral("InstallerApplicationIcon"), QStringLiteral("icons_setup")}}
        << QStringList {QStringLiteral("icons_setup.png")} << QString();
    QTest::newRow("several dots") << QByteArray("<Watermark>a.tar.gz</Watermark>")
                                  << QStringList {QStringLiteral("a.tar.gz")}
                                  << TextTable {{QStringLiteral("Watermark"),
                                                 QStringLiteral("a_tar_gz.tar.gz")}}
                                  << QStringList {QStringLiteral("a_tar_gz.tar.gz")} << QString();
    // Title holds the name of an existing file, Banner names a missing file and Background a
    // folder. All three texts must stay as they are and nothing is copied for them, without an
    // error.
    QTest::newRow("control script, other elements untouched")
        << QByteArray(
               "<ControlScript>control.qs</ControlScript><Title>logo.png</Title><Banner>none.png</Banner>"
               "<Background>images</Background><Publisher/>")
        << QStringList {QStringLiteral("control.qs"), QStringLiteral("logo.png"),
                        QStringLiteral("images/x.png")}
        << TextTable {{QStringLiteral("ControlScript"), QStringLiteral("control_qs.qs")},
                      {QStringLiteral("Title"), QStringLiteral("logo.png")},
                      {QStringLiteral("Banner"), QStringLiteral("none.png")},
                      {QStringLiteral("Background"), QStringLiteral("images")},
                      {QStringLiteral("Publisher"), QString()}}
        << QStringList {QStringLiteral("control_qs.qs")} << QString();
    // Unlike the single pictures above, these files keep their subdirectory and name in the
    // target. The text table is empty because rewrite() looks only at direct children of the root
    // element, and Image is nested deeper.
    QTest::newRow("product images keep their paths")
        << QByteArray(
               "<ProductImages><ProductImage><Image>shots/one.png</Image><Url>http://x</Url></ProductImage>"
               "</ProductImages>")
        << QStringList {QStringLiteral("shots/one.png"), QStringLiteral("shots/one@2x.png")} << TextTable()
        << QStringList {QStringLiteral("shots/one.png"), QStringLiteral("shots/one@2x.png")} << QString();
    QTest::newRow("missing product image")
        << QByteArray("<ProductImages><ProductImage><Image>no.png</Image>"
                      "</ProductImage></ProductImages>")
        << QStringList() << TextTable() << QStringList() << QStringLiteral("Cannot copy the Image file");
    // Both elements lead to logo_png.png. The first copy succeeds and stays in the target, the
    // second one fails.
    QTest::newRow("same file twice") << QByteArray("<Logo>logo.png</Logo><Banner>logo.png</Banner>")
                                     << QStringList {QStringLiteral("logo.png")} << TextTable()
                                     << QStringList {QStringLiteral("logo_png.png")}
                                     << QStringLiteral("Target already exist.");
    QTest::newRow("absolute name refused")
        << QByteArray("<StyleSheet>/etc/hostname</StyleSheet>") << QStringList() << TextTable()
        << QStringList() << QStringLiteral("\"/etc/hostname\" named by <StyleSheet> does not lie");
    // The path resolves to secret.png beside the source directory. That file is created, and
    // images/a makes the images folder exist, so the refusal cannot come from a missing file.
    QTest::newRow("escaping name refused")
        << QByteArray("<Logo>images/../../secret.png</Logo>")
        << QStringList {QStringLiteral("../secret.png"), QStringLiteral("images/a")} << TextTable()
        << QStringList() << QStringLiteral("named by <Logo> does not lie");
    QTest::newRow("escaping product image refused")
        << QByteArray(
               "<ProductImages><ProductImage><Image>../secret.png</Image></ProductImage></ProductImages>")
        << QStringList {QStringLiteral("../secret.png")} << TextTable() << QStringList()
        << QStringLiteral("named by <Image> does not lie");
}

void tst_ConfigCopy::rewrite()
{
    QFETCH(QByteArray, elements);
    QFETCH(QStringList, files);
    // The alias is needed here, as the comma in QMap<QString, QString> would split the macro's
    // arguments.
    QFETCH(TextTable, texts);
    QFETCH(QStringList, copied);
    QFETCH(QString, error);

    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("source/config.xml"));
    QVERIFY(writeConfig(config, "    <!-- kept -->\n    " + elements + '\n'));
    // Each file contains its own name, so a proper copy is never empty, which is checked further
    // down.
    for (const QString &file : qAsConst(files))
        QVERIFY(writeTree(dir.filePath(QStringLiteral("source/") + file), file.toUtf8()));
    const QString target = dir.filePath(QStringLiteral("target"));

    try {
        // Reaching the next line means that nothing was thrown, which is right only for rows
        // without an expected error.
        OmbrixTools::copyConfigData(config, target);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    } catch (const Ombrix::Error &e) {
        // The expected text is just a part of the message. The test for an empty one is needed
        // because every string contains the empty string, and an unexpected error would pass.
        QVERIFY2(!error.isEmpty() && e.messageText().contains(error), qPrintable(e.messageText()));
    }

    QStringList found;
    for (QDirIterator it(target, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        found << QDir(target).relativeFilePath(it.next());
    found.removeAll(QStringLiteral("config.xml"));
    found.sort();
    QCOMPARE(found, copied);
    for (const QString &file : qAsConst(copied)) {
        if (!file.contains(QLatin1Char('@')))
            QVERIFY(!readAll(target + QLatin1Char('/') + file).isEmpty());
    }
    if (!error.isEmpty())
        return;

    const QByteArray written = readAll(target + QStringLiteral("/config.xml"));
    // The XML comment and the indentation must survive, so the configuration may not be
    // reformatted when it is written.
    QVERIFY(written.contains("<!-- kept -->"));
    QVERIFY(written.contains("\n    <Name>Product</Name>\n"));
    QDomDocument document;
    QVERIFY(document.setContent(written));
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        QCOMPARE(document.documentElement().firstChildElement(it.key()).text(), it.value());
}

QTEST_GUILESS_MAIN(tst_ConfigCopy)

#include "tst_configcopy.moc"
