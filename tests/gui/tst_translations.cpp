#include "startup.h"
#include "translationresources.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

// The translations the executable carries: every language has the program's and Qt's texts, and no
// translation loses a placeholder or an accelerator of its source text.
class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void files_data();
    void files();
    void placeholdersKept_data();
    void placeholdersKept();
    void loadedAtStartUp();

private:
    struct Message
    {
        QString context;
        QString source;
        QString translation;
    };
    static QList<Message> finishedMessages(const QString &tsFile);
    static QSet<QString> placeholders(const QString &text);
    static int accelerators(const QString &text);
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
    QCOMPARE(languages.size(), 16);
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

QList<tst_Translations::Message> tst_Translations::finishedMessages(const QString &tsFile)
{
    QList<Message> messages;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader reader(&file);
    QString context;
    Message message;
    bool finished = false;
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (!reader.isStartElement())
            continue;
        const QStringRef name = reader.name();
        if (name == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (name == QLatin1String("source")) {
            message = Message {context, reader.readElementText(), QString()};
        } else if (name == QLatin1String("translation")) {
            finished = reader.attributes().value(QLatin1String("type")).isEmpty();
            message.translation = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            if (finished && !message.translation.isEmpty())
                messages.append(message);
        }
    }
    return messages;
}

QSet<QString> tst_Translations::placeholders(const QString &text)
{
    QSet<QString> found;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%L?\\d+|%n")).globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured(0));
    return found;
}

int tst_Translations::accelerators(const QString &text)
{
    return text.count(QRegularExpression(QStringLiteral("&[^&\\s]"))) - text.count(QStringLiteral("&&"));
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
    QVERIFY(!qt.isEmpty());
    QVERIFY(!qt.translate("QPlatformTheme", "Cancel").isEmpty());

    // A few texts of the wizard's dialogs and the command line.
    const char *const texts[][2] = {
        {"SettingsDialog", "Settings"},
        {"SettingsDialog", "Show Passwords"},
        {"Ombrix::ProxyCredentialsDialog", "Proxy Credentials"},
        {"Ombrix::ServerAuthenticationDialog", "Server Requires Authentication"},
        {"main", "The following options are mutually exclusive: %1."},
    };
    for (const auto &text : texts) {
        const QString translated = program.translate(text[0], text[1]);
        QVERIFY2(!translated.isEmpty() && translated != QLatin1String(text[1]), text[1]);
    }
    QVERIFY(
        program.translate("Ombrix::ProxyCredentialsDialog", "The proxy %1 requires a username and password.")
            .contains(QLatin1String("%1")));

    // Every finished translation of the source file is in the compiled file.
    const QList<Message> messages
        = finishedMessages(QStringLiteral(OMBRIX_TRANSLATIONS_SOURCE_DIR "/obx_%1.ts").arg(language));
    QVERIFY(messages.size() > 50);
    for (const Message &message : messages) {
        QCOMPARE(program.translate(message.context.toUtf8().constData(), message.source.toUtf8().constData()),
                 message.translation);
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
        const QByteArray where = (message.context + QLatin1String(": ") + message.source).toUtf8();
        QVERIFY2(placeholders(message.translation) == placeholders(message.source), where.constData());
        QVERIFY2(accelerators(message.translation) == accelerators(message.source), where.constData());
    }
}

void tst_Translations::loadedAtStartUp()
{
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    QObject owner;
    const QLocale language = StartUp::loadTranslations(&owner, QStringList());
    QCOMPARE(language.language(), QLocale::German);
    QCOMPARE(QCoreApplication::translate("SettingsDialog", "Settings"), QStringLiteral("Einstellungen"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_translations.moc"
