/*
 * Checks the free helper functions declared in utils.h: placeholder and environment variable
 * replacement, locale fallback lists, hashing, waiting, detached processes and command line
 * decoding. Qt Test runs each private slot as a test, and a slot ending in _data fills the table
 * whose rows the slot of the same name then fetches one at a time. Several slots share their name
 * with the helper they test, so the helper is called with its Ombrix prefix there; without it the
 * lookup inside the class would find the slot.
 */
#include "utils.h"

#include <QtTest>

using namespace Ombrix;

namespace {

// Delivers some bytes, then fails.
class BrokenDevice : public QIODevice
{
public:
    // Opened at construction because QIODevice refuses to read from a device that is not open.
    BrokenDevice() { open(QIODevice::ReadOnly); }

protected:
    // The first call hands out at most four bytes; later calls return -1, which QIODevice treats
    // as an error rather than a normal end of data.
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_delivered)
            return -1;
        m_delivered = true;
        const qint64 n = qMin<qint64>(maxSize, 4);
        memcpy(data, "abcd", size_t(n));
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    bool m_delivered = false;
};

} // namespace

class tst_Utils : public QObject
{
    Q_OBJECT

private slots:
    void replaceDelimitedNames_data();
    void replaceDelimitedNames();
    void replaceVariables_data();
    void replaceVariables();
    void replaceEnvironmentVariables();
    void localeCandidates_data();
    void localeCandidates();
    void calculateHash();
    void uiDetachedWaitProcessesEvents();
    void startDetachedReportsPid();
    void parseCommandLineArgs();
};

void tst_Utils::replaceDelimitedNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // each name looked up shows as <name>
    QTest::newRow("name") << "@TargetDir@/bin"
                          << "<TargetDir>/bin";
    QTest::newRow("empty name looked up too") << "a@@b"
                                              << "a<>b";
    // Pairing goes strictly left to right: the first two signs enclose "B ", so "TargetDir@" is
    // left with a single sign and stays as it is, although it looks like the end of a name.
    QTest::newRow("at signs pair in order") << "A@B @TargetDir@"
                                            << "A<B >TargetDir@";
    QTest::newRow("trailing at sign") << "50@"
                                      << "50@";
    QTest::newRow("lone at sign") << "@"
                                  << "@";
    QTest::newRow("third at sign kept") << "@Name@@"
                                        << "<Name>@";
    QTest::newRow("adjacent names") << "@a@@b@"
                                    << "<a><b>";
    QTest::newRow("name with line break") << "@a\nb@|"
                                          << "<a\nb>|";
    QTest::newRow("empty") << ""
                           << "";
}

// The one scanner of placeholders, over text and over bytes alike; text without a pair comes back
// shared.
void tst_Utils::replaceDelimitedNames()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QString replaced
        = Ombrix::replaceDelimitedNames(text, QLatin1Char('@'), [](const QString &name) -> QString {
              return QLatin1Char('<') + name + QLatin1Char('>');
          });
    QCOMPARE(replaced, expected);
    // The byte overload must agree with the text overload on the same rows, so the expected text
    // is simply encoded as UTF-8.
    const QByteArray bytes = text.toUtf8();
    const QByteArray replacedBytes = Ombrix::replaceDelimitedNames(
        bytes, '@', [](const QByteArray &name) { return QByteArray('<' + name + '>'); });
    QCOMPARE(replacedBytes, expected.toUtf8());
    if (text == expected)
        QVERIFY(replaced.isSharedWith(text));
}

void tst_Utils::replaceVariables_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("known") << "@TargetDir@/bin"
                           << "/opt/app/bin";
    QTest::newRow("two names") << "@TargetDir@ @Name@"
                               << "/opt/app Demo";
    QTest::newRow("single at sign") << "mail@example.org"
                                    << "mail@example.org";
    // The empty name between the signs is not in the table of variables, so it vanishes like an
    // unknown name.
    QTest::newRow("only two at signs") << "@@"
                                       << "";
    QTest::newRow("unknown name removed") << "a@Unknown@b"
                                          << "ab";
    QTest::newRow("third at sign kept") << "@Name@@"
                                        << "Demo@";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_Utils::replaceVariables()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QHash<QString, QString> vars {{"TargetDir", "/opt/app"}, {"Name", "Demo"}};
    QCOMPARE(Ombrix::replaceVariables(vars, text), expected);
}

void tst_Utils::replaceEnvironmentVariables()
{
    // Set for the whole process, so the value also stays visible to the slots that run after this
    // one.
    qputenv("OMBRIX_TEST_VALUE", "value");
    // The set variable becomes "value", the unset one becomes nothing, and the last percent sign
    // has no partner and is kept: "a" + "value" + "b" + "" + "c 100%".
    QCOMPARE(replaceWindowsEnvironmentVariables("a%OMBRIX_TEST_VALUE%b%OMBRIX_NOT_SET%c 100%"),
             QStringLiteral("avaluebc 100%"));
}

void tst_Utils::localeCandidates_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("candidates");
    // The full name comes first, then one hyphenated part fewer each time. Only a hyphen with text
    // before it splits, so "de_DE" and "-de" give just themselves.
    QTest::newRow("three parts") << "zh-Hant-TW" << QStringList {"zh-Hant-TW", "zh-Hant", "zh"};
    QTest::newRow("underscore") << "de_DE" << QStringList {"de_DE"};
    QTest::newRow("leading hyphen") << "-de" << QStringList {"-de"};
    QTest::newRow("empty") << "" << QStringList {""};
}

void tst_Utils::localeCandidates()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, candidates);
    QCOMPARE(Ombrix::localeCandidates(locale), candidates);
}

void tst_Utils::calculateHash()
{
    // Hashing starts at the device's current position. With nothing left to read the result is the
    // SHA-1 of empty input, not that of "already read".
    QBuffer atEnd;
    atEnd.setData("already read");
    QVERIFY(atEnd.open(QIODevice::ReadOnly));
    atEnd.seek(atEnd.size());
    QCOMPARE(Ombrix::calculateHash(&atEnd, QCryptographicHash::Sha1).toHex(),
             QByteArray("da39a3ee5e6b4b0d3255bfef95601890afd80709"));

    QTemporaryDir dir;
    const QString path = dir.filePath("data");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 3145745 bytes: the odd 17 at the end make the last read a partial one for any buffer of a
    // round size.
    const QByteArray data(3 * 1024 * 1024 + 17, 'x'); // more than one buffer
    file.write(data);
    // Closing flushes the data, so the hash by path below reads the complete file.
    file.close();
    QCOMPARE(Ombrix::calculateHash(path, QCryptographicHash::Sha1),
             QCryptographicHash::hash(data, QCryptographicHash::Sha1));

    // An empty array marks failure and cannot be confused with a digest, which has 20 bytes for
    // SHA-1.
    QVERIFY(Ombrix::calculateHash(dir.filePath("missing"), QCryptographicHash::Sha1).isEmpty());

    // A read error is a failure, not the digest of what came before it.
    BrokenDevice broken;
    QVERIFY(Ombrix::calculateHash(&broken, QCryptographicHash::Sha1).isEmpty());
}

void tst_Utils::uiDetachedWaitProcessesEvents()
{
    bool fired = false;
    // A zero timer fires only when events are processed, so the flag can turn true only if the
    // wait, even one of 0 ms, runs the event loop.
    QTimer::singleShot(0, this, [&fired] { fired = true; });
    uiDetachedWait(0);
    QVERIFY(fired);
}

void tst_Utils::startDetachedReportsPid()
{
    QTemporaryDir dir;
    qint64 pid = 0;
    // The shell writes its own process id to a relative path. Finding the file in dir therefore
    // proves the working directory, and its content can be compared with the reported pid.
    QVERIFY(startDetached("/bin/sh", {"-c", "echo $$ > pid.txt"}, dir.path(), &pid));
    QVERIFY(pid > 0);
    QFile file(dir.filePath("pid.txt"));
    // The process runs on its own, and the shell creates the file before echo fills it, so both
    // existence and size are polled.
    QTRY_VERIFY(file.exists() && file.size() > 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().trimmed().toLongLong(), pid);
}

void tst_Utils::parseCommandLineArgs()
{
    // Writable arrays, since argv is an array of char pointers and string literals do not convert
    // to those. The two escaped bytes are one non-ASCII letter in UTF-8, which must be decoded as
    // a single character.
    char program[] = "ombrixbase";
    char word[] = "TargetDir=/tmp/\xc3\xa4";
    char *argv[] = {program, word};
    QCOMPARE(Ombrix::parseCommandLineArgs(2, argv), QStringList({"ombrixbase", QString::fromUtf8(word)}));
}

QTEST_GUILESS_MAIN(tst_Utils)
#include "tst_utils.moc"
