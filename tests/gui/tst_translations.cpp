/*
 * Holds the compiled translation files in the resources against the .ts files they are made from,
 * then tries them at start-up and in the wizard's texts. The three tests that run per language
 * share the rows of addLanguageRows. finishedMessages turns a .ts file into Message records for
 * files and placeholdersKept, while noneUnfinished parses the file itself because it looks for the
 * very entries that parser leaves out. initTestCase must register the resource before a test loads
 * a file from ":/translations/".
 */
#include "componentmodel.h"
#include "fileutils.h"
#include "packagemanagercore.h"
#include "startup.h"
#include "translationresources.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

// The translations the executable carries: every language has the program's and Qt's texts, every
// text of the sources is translated, and no translation loses a placeholder, an accelerator or an
// HTML tag of its source text.
class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void files_data();
    void files();
    void placeholdersKept_data();
    void placeholdersKept();
    void noneUnfinished_data();
    void noneUnfinished();
    void loadedAtStartUp();
    void wizardTextsInTheLanguage_data();
    void wizardTextsInTheLanguage();

private:
    // One message element of a .ts file together with the context it stands in.
    struct Message
    {
        QString context;
        QString source;
        QStringList translations; // one, or each plural form of a numerus message
        bool numerus = false;
    };
    static QList<Message> finishedMessages(const QString &tsFile);
    static QSet<QString> placeholders(const QString &text);
    static int accelerators(const QString &text);
    static QStringList htmlTags(const QString &text);
    void addLanguageRows();
};

void tst_Translations::initTestCase()
{
    TranslationResources::registerResource();
}

void tst_Translations::addLanguageRows()
{
    QTest::addColumn<QString>("language");
    const QStringList languages = QStringLiteral(OMBRIX_LANGUAGES).split(QLatin1Char(','));
    // Guards against a list that was cut short or split wrongly. Adding or removing a language
    // means changing this number as well.
    QCOMPARE(languages.size(), 16);
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

QList<tst_Translations::Message> tst_Translations::finishedMessages(const QString &tsFile)
{
    QList<Message> messages;
    QFile file(tsFile);
    // An unreadable file gives an empty list rather than a failure here; both callers check the
    // size of the list for that reason.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader reader(&file);
    QString context;
    Message message;
    // readNextStartElement() also returns false at each closing tag, so the second condition keeps
    // the loop going until the document ends. After a parse error atEnd() is true, and the
    // messages read so far are returned.
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (!reader.isStartElement())
            continue;
        const QStringRef name = reader.name();
        if (name == QLatin1String("name")) {
            // The name stands at the head of its context and holds for the messages that follow,
            // until the next name replaces it.
            context = reader.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting from a fresh record keeps the plural forms of the previous message out of
            // this one.
            message = Message {context, QString(), QStringList(), false};
            message.numerus = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = reader.readElementText();
        } else if (name == QLatin1String("translation")) {
            // A finished translation has no type attribute; unfinished, vanished and obsolete ones
            // do.
            const bool finished = reader.attributes().value(QLatin1String("type")).isEmpty();
            if (message.numerus) {
                // Each child holds one plural form. readElementText() stops at the end of that
                // child, so the loop ends with the translation element.
                while (reader.readNextStartElement())
                    message.translations.append(reader.readElementText());
            } else {
                // Without this option a child element inside the translation would be a parse
                // error and end the reading.
                message.translations.append(reader.readElementText(QXmlStreamReader::IncludeChildElements));
            }
            // One non-empty plural form is enough to keep a numerus message.
            if (finished && !message.translations.join(QString()).isEmpty())
                messages.append(message);
        }
    }
    return messages;
}

QSet<QString> tst_Translations::placeholders(const QString &text)
{
    // A set, so a translation may reorder or repeat placeholders but not drop or add one. "%1" and
    // "%L1" count as different.
    QSet<QString> found;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%L?\\d+|%n")).globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured(0));
    return found;
}

int tst_Translations::accelerators(const QString &text)
{
    // The second term takes out escaped ampersands: "&Install" gives 1, and "R&&D" gives 1 - 1 =
    // 0. The result serves only to compare a translation with its source.
    return text.count(QRegularExpression(QStringLiteral("&[^&\\s]"))) - text.count(QStringLiteral("&&"));
}

// The names of the HTML tags in a text, sorted; "<pkg ...>" and the like in usage texts are not tags.
QStringList tst_Translations::htmlTags(const QString &text)
{
    // The word boundary keeps "<pkg" from passing for a "p" tag. The capture includes a leading
    // slash but no attributes, so a link gives "a" and "/a".
    static const QRegularExpression tag(
        QStringLiteral(
            "<(/?(?:br|font|b|i|p|a|h\\d|ul|ol|li|center|nobr|tt|pre|span|qt|html|body))\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    QRegularExpressionMatchIterator it = tag.globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured(1).toLower());
    // Sorting lets a translation move its tags around, but unlike the placeholders each one must
    // occur as often as in the source.
    found.sort();
    return found;
}

void tst_Translations::files_data()
{
    addLanguageRows();
}

void tst_Translations::files()
{
    QFETCH(QString, language);
    QTranslator program;
    QVERIFY(program.load(QStringLiteral(":/translations/obx_%1.qm").arg(language)));
    QTranslator qt;
    QVERIFY(qt.load(QStringLiteral(":/translations/qt_%1.qm").arg(language)));
    // A file can load and still hold no messages, so this is checked as well.
    QVERIFY(!qt.isEmpty());
    QVERIFY(!qt.translate("QPlatformTheme", "Cancel").isEmpty());

    // A few texts of the wizard's pages and dialogs and of the command line.
    const char *const texts[][2] = {
        {"SettingsDialog", "Settings"},
        {"SettingsDialog", "Show Passwords"},
        {"Ombrix::ProxyCredentialsDialog", "Proxy Credentials"},
        {"Ombrix::ServerAuthenticationDialog", "Server Requires Authentication"},
        {"Ombrix::IntroductionPage", "Welcome"},
        {"Ombrix::TargetDirectoryPage", "Installation Folder"},
        {"Ombrix::LicenseAgreementPage", "License Agreement"},
        {"Ombrix::ReadyForInstallationPage", "Ready to Install"},
        {"Ombrix::PerformInstallationPage", "&Install"},
        {"Ombrix::FinishedPage", "Finished"},
        {"Ombrix::PackageManagerGui", "&Settings"},
        {"Ombrix::ComponentModel", "Component Name"},
        {"Ombrix::ComponentModel", "New Version"},
        {"Ombrix::StartMenuDirectoryPage", "Start Menu shortcuts"},
        {"main", "The following options are mutually exclusive: %1."},
        {"main", "Unknown option: "},
        {"CommandLineParser", "Displays version information."},
        {"QObject", "Empty value for option 'cache-path'."},
    };
    for (const auto &text : texts) {
        // The translator is asked directly, without being installed, and returns an empty string
        // for a text it does not know.
        const QString translated = program.translate(text[0], text[1]);
        // A translation equal to the English text fails too, so a text added to the table must
        // differ from English in every language.
        QVERIFY2(!translated.isEmpty() && translated != QLatin1String(text[1]), text[1]);
    }
    QVERIFY(
        program.translate("Ombrix::ProxyCredentialsDialog", "The proxy %1 requires a username and password.")
            .contains(QLatin1String("%1")));
    // Plural forms come from the numerus translations.
    const QString minutes = program.translate("Ombrix::DownloadArchivesJob", "%n minute(s)", nullptr, 5);
    QVERIFY(minutes.contains(QLatin1String("%n")) && minutes != QLatin1String("%n minute(s)"));

    // Every finished translation of the source file is in the compiled file.
    const QList<Message> messages
        = finishedMessages(QStringLiteral(OMBRIX_TRANSLATIONS_SOURCE_DIR "/obx_%1.ts").arg(language));
    // Without a lower limit, a source file that could not be read would let the loop below pass
    // with nothing compared.
    QVERIFY(messages.size() > 50);
    for (const Message &message : messages) {
        // Looking up a numerus message needs a count to choose the form, so it has no single
        // translation to compare.
        if (message.numerus)
            continue;
        QCOMPARE(program.translate(message.context.toUtf8().constData(), message.source.toUtf8().constData()),
                 message.translations.first());
    }
}

void tst_Translations::placeholdersKept_data()
{
    addLanguageRows();
}

void tst_Translations::placeholdersKept()
{
    QFETCH(QString, language);
    const QList<Message> messages
        = finishedMessages(QStringLiteral(OMBRIX_TRANSLATIONS_SOURCE_DIR "/obx_%1.ts").arg(language));
    QVERIFY(!messages.isEmpty());
    for (const Message &message : messages) {
        // Names the message in the output when one of the checks below fails.
        const QByteArray where = (message.context + QLatin1String(": ") + message.source).toUtf8();
        // Each plural form is checked by itself, so a singular that spells out the number in place
        // of "%n" fails.
        for (const QString &translation : message.translations) {
            QVERIFY2(placeholders(translation) == placeholders(message.source), where.constData());
            QVERIFY2(accelerators(translation) == accelerators(message.source), where.constData());
            QVERIFY2(htmlTags(translation) == htmlTags(message.source), where.constData());
        }
    }
}

void tst_Translations::noneUnfinished_data()
{
    addLanguageRows();
}

// Every text lupdate found in the sources is translated, the wizard's pages among them.
void tst_Translations::noneUnfinished()
{
    QFETCH(QString, language);
    QFile file(QStringLiteral(OMBRIX_TRANSLATIONS_SOURCE_DIR "/obx_%1.ts").arg(language));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    QXmlStreamReader reader(&file);
    QSet<QString> contexts;
    QString context;
    QString source;
    QStringList unfinished;
    // Steps through every token, so that translations of all types are seen, not only the finished
    // ones.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("name")) {
            context = reader.readElementText();
            contexts.insert(context);
        } else if (reader.name() == QLatin1String("source")) {
            source = reader.readElementText();
        } else if (reader.name() == QLatin1String("translation")) {
            // The attribute has to be read before the text, because readElementText() moves the
            // reader on to the closing tag.
            const bool marked
                = reader.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            // An empty translation counts as unfinished even when it is not marked so.
            if (marked || text.trimmed().isEmpty())
                unfinished.append(context + QLatin1String(": ") + source);
        }
    }
    // A parse error ends the loop early, and an empty list would then prove nothing, so this comes
    // first.
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    // The message names the first five entries at most.
    QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished.mid(0, 5).join(QLatin1Char('\n'))));
    const QStringList wizardContexts = {
        QStringLiteral("Ombrix::PackageManagerGui"),
        QStringLiteral("Ombrix::IntroductionPage"),
        QStringLiteral("Ombrix::TargetDirectoryPage"),
        QStringLiteral("Ombrix::LicenseAgreementPage"),
        QStringLiteral("Ombrix::ReadyForInstallationPage"),
        QStringLiteral("Ombrix::PerformInstallationPage"),
        QStringLiteral("Ombrix::FinishedPage"),
        QStringLiteral("CommandLineParser"),
    };
    // A context that is absent from the file leaves no unfinished entry behind, so the check above
    // cannot notice it.
    for (const QString &wizardContext : wizardContexts)
        QVERIFY2(contexts.contains(wizardContext), qPrintable(wizardContext));
}

void tst_Translations::loadedAtStartUp()
{
    // Set before the translations are loaded; together with the empty list passed below, it is
    // expected to lead to German.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    QObject owner;
    const QLocale language = StartUp::loadTranslations(&owner, QStringList());
    QCOMPARE(language.language(), QLocale::German);
    // QCoreApplication::translate() goes through the installed translators, so these two lines
    // show that both the program's and Qt's texts are installed and not merely loaded.
    QCOMPARE(QCoreApplication::translate("SettingsDialog", "Settings"), QStringLiteral("Einstellungen"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

void tst_Translations::wizardTextsInTheLanguage_data()
{
    QTest::addColumn<QString>("language"); // empty: no translation, as a headless run
    QTest::addColumn<QStringList>("headers"); // the component tree's first and fourth column
    QTest::addColumn<QString>("bytes"); // 373 bytes
    QTest::addColumn<QString>("kilobytes"); // 1536 bytes
    // 1048064 bytes are 512 short of 1024 KB, so the size must stay in KB. With a group separator
    // it would read "1,023.50" or, in German, "1.023,50".
    QTest::addColumn<QString>("megabytes"); // 1023.5 KiB, no group separator

    QTest::newRow("none") << QString() << QStringList {"Component Name", "New Version"} << "373.00 bytes"
                          << "1.50 KB"
                          << "1023.50 KB";
    QTest::newRow("de") << "de" << QStringList {"Komponentenname", "Neue Version"} << "373,00 Bytes"
                        << "1,50 KB"
                        << "1023,50 KB";
    QTest::newRow("ja") << "ja" << QStringList {"コンポーネント名", "新しいバージョン"} << "373.00 バイト"
                        << "1.50 KB"
                        << "1023.50 KB";
}

// The component tree's headers and the sizes in the language of the program's texts: words from the
// translation, numbers in its locale (a decimal comma in German), English in the C locale without one.
void tst_Translations::wizardTextsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, headers);
    QFETCH(QString, bytes);
    QFETCH(QString, kilobytes);
    QFETCH(QString, megabytes);
    // A size formatted before the translation is loaded leaves the later ones free.
    Ombrix::humanReadableSize(1);
    // Its destructor takes it out of the application again, so the next row starts without this
    // language.
    QTranslator program;
    if (!language.isEmpty()) {
        QVERIFY(program.load(QStringLiteral(":/translations/obx_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&program);
    }
    Ombrix::setSizeLocale(language.isEmpty() ? QLocale::c() : QLocale(language));
    // Runs on every way out of the test, also when a failing QCOMPARE returns early, so the locale
    // does not carry over to the next row.
    const auto restore = qScopeGuard([] { Ombrix::setSizeLocale(QLocale::c()); });

    // Created after the translator is installed, so the headers come out translated whether the
    // model fetches them now or on request.
    Ombrix::PackageManagerCore core;
    const Ombrix::ComponentModel *model = core.defaultComponentModel();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((QStringList {model->headerData(0, Qt::Horizontal).toString(),
                           model->headerData(3, Qt::Horizontal).toString()}),
             headers);
    // 373 is below 1024 and stays in bytes; 1536 / 1024 gives 1.50 and 1048064 / 1024 gives
    // 1023.50.
    QCOMPARE(Ombrix::humanReadableSize(373), bytes);
    QCOMPARE(Ombrix::humanReadableSize(1536), kilobytes);
    QCOMPARE(Ombrix::humanReadableSize(1048064), megabytes);
}

// No window is opened here, so a QCoreApplication is enough and the test needs no display.
QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_translations.moc"
