/*
 * Checks patching of files in place and the parsing of qmake's output. Binary patching overwrites
 * every hit and fills up with zero bytes, so offsets and file size stay the same, while text
 * patching lets the file grow. The refusal tests also make sure that a file or buffer which cannot
 * be patched keeps its content. Most tests go through a file in a temporary directory.
 */
#include "toolstestutils.h"

#include "qtpatch.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

class tst_QtPatch : public QObject
{
    Q_OBJECT

private slots:
    void patchFile_data();
    void patchFile();
    void refusesDevice_data();
    void refusesDevice();
    void refusesOpenOrMissingFile();
    void patchTextFile();
    void readQmakeOutput();
};

void tst_QtPatch::patchFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("search");
    QTest::addColumn<QByteArray>("replacement");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("two hits") << QByteArray("xxMARKERyyMARKERzz") << QByteArray("MARKER")
                              << QByteArray("TIME01") << QByteArray("xxTIME01yyTIME01zz");
    // The two bytes of T1 replace six, so four zero bytes follow, and 1 + 2 + 4 + 1 gives 8. The
    // length is passed because QByteArray would otherwise stop at the first zero byte.
    QTest::newRow("shorter padded") << QByteArray("aMARKERb") << QByteArray("MARKER") << QByteArray("T1")
                                    << QByteArray("aT1\0\0\0\0b", 8);
    QTest::newRow("adjacent hits") << QByteArray("MARKERMARKER") << QByteArray("MARKER")
                                   << QByteArray("abcdef") << QByteArray("abcdefabcdef");
    // The hits lie at 0 and 2, and each becomes one a and one zero byte.
    QTest::newRow("replacement holds the search")
        << QByteArray("aaaa") << QByteArray("aa") << QByteArray("a") << QByteArray("a\0a\0", 4);
    QTest::newRow("no hit") << QByteArray("nothing here") << QByteArray("MARKER") << QByteArray("X")
                            << QByteArray("nothing here");
}

void tst_QtPatch::patchFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, search);
    QFETCH(QByteArray, replacement);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("binary"));
    QVERIFY(writeFixture(path, content));
    QVERIFY(QtPatch::patchBinaryFile(path, search, replacement));
    QCOMPARE(readAll(path), expected);
    QCOMPARE(QFileInfo(path).size(), qint64(content.size()));
}

// Patching has to read, go back and overwrite. The first two modes lack one half of that, and
// Append sends writes to the end.
void tst_QtPatch::refusesDevice_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("read only") << int(QIODevice::ReadOnly);
    QTest::newRow("write only") << int(QIODevice::WriteOnly);
    QTest::newRow("read write append") << int(QIODevice::ReadWrite | QIODevice::Append);
}

void tst_QtPatch::refusesDevice()
{
    QFETCH(int, mode);
    QByteArray data("aMARKERb");
    QBuffer buffer(&data);
    QVERIFY(buffer.open(QIODevice::OpenMode(mode)));
    // The expected warning is announced before the call, and Qt Test fails the test if it does not
    // appear.
    QTest::ignoreMessage(QtWarningMsg, "qpatch: warning: This function needs an open device for writing.");
    QVERIFY(!QtPatch::patchBinaryFile(&buffer, "MARKER", "X"));
    QCOMPARE(data, QByteArray("aMARKERb"));
}

void tst_QtPatch::refusesOpenOrMissingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("binary"));
    QVERIFY(writeFixture(path, "MARKER"));
    QFile open(path);
    QVERIFY(open.open(QIODevice::ReadOnly));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("is open, so it cannot be opened again")));
    QVERIFY(!QtPatch::openFileForPatching(&open));

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("qpatch: warning: file .* not found")));
    QVERIFY(!QtPatch::patchBinaryFile(dir.filePath(QStringLiteral("missing")), "MARKER", "X"));
    // Fifteen bytes do not fit over the six of the search text, so the call fails and the file
    // keeps its content.
    QVERIFY(!QtPatch::patchBinaryFile(path, "MARKER", "TOO LONG A TEXT"));
    QCOMPARE(readAll(path), QByteArray("MARKER"));
}

void tst_QtPatch::patchTextFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text"));
    QVERIFY(writeFixture(path, "prefix=/old/path\nlib=/old/path/lib\n"));
    // Both occurrences are replaced, and what follows them moves back to make room for the longer
    // path.
    QVERIFY(QtPatch::patchTextFile(path, {{"/old/path", "/a/much/longer/new/path"}}));
    QCOMPARE(readAll(path), QByteArray("prefix=/a/much/longer/new/path\nlib=/a/much/longer/new/path/lib\n"));
}

void tst_QtPatch::readQmakeOutput()
{
    // A line is split at its first colon, so the URL keeps its others. The unknown value and the
    // line without a colon are dropped, and the later prefix replaces the earlier, which leaves 2
    // of 5 lines.
    const QHash<QString, QByteArray> values
        = QtPatch::readQmakeOutput("QT_INSTALL_PREFIX:/usr\nQT_HOST_DATA:**Unknown**\nno colon "
                                   "here\nQT_URL:http://x:80/y\nQT_INSTALL_PREFIX:/opt\n");
    QCOMPARE(values.size(), 2);
    QCOMPARE(values.value(QStringLiteral("QT_INSTALL_PREFIX")), QByteArray("/opt"));
    QCOMPARE(values.value(QStringLiteral("QT_URL")), QByteArray("http://x:80/y"));
}

QTEST_GUILESS_MAIN(tst_QtPatch)

#include "tst_qtpatch.moc"
