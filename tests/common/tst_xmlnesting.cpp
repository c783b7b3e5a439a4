#include "xmlnesting.h"

#include <QBuffer>
#include <QtTest>

using namespace Ombrix;

namespace {

QByteArray nested(int depth)
{
    return QByteArray("<?xml version=\"1.0\"?>\n") + QByteArray("<a>").repeated(depth)
        + QByteArray("</a>").repeated(depth);
}

} // namespace

class tst_XmlNesting : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void deviceKeepsPosition();
};

void tst_XmlNesting::check_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("flat") << QByteArray("<Packages><Package><Name>a</Name></Package></Packages>") << true;
    QTest::newRow("at the limit") << nested(scMaxXmlNesting) << true;
    QTest::newRow("one level too deep") << nested(scMaxXmlNesting + 1) << false;
    QTest::newRow("30000 levels") << nested(30000) << false;
    QTest::newRow("deep but unclosed") << nested(30000).left(nested(30000).indexOf("</a>")) << false;
    // Left to the DOM parser, which words its own message.
    QTest::newRow("truncated") << QByteArray("<Packages><Pack") << true;
    QTest::newRow("empty") << QByteArray() << true;
}

void tst_XmlNesting::check()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, accepted);

    QString message;
    int line = 0;
    int column = 0;
    QCOMPARE(checkXmlNesting(xml, &message, &line, &column), accepted);
    QCOMPARE(checkXmlNesting(QString::fromUtf8(xml)), accepted);
    if (!accepted) {
        QCOMPARE(message, QStringLiteral("elements nested deeper than 256 levels"));
        QCOMPARE(line, 2);
        QCOMPARE(column, 3 * (scMaxXmlNesting + 1));
    }
}

void tst_XmlNesting::deviceKeepsPosition()
{
    QByteArray data = "junk" + nested(300);
    QBuffer buffer(&data);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QVERIFY(buffer.seek(4));
    QVERIFY(!checkXmlNesting(&buffer));
    QCOMPARE(buffer.pos(), qint64(4));
    QVERIFY(checkXmlNesting(&buffer, nullptr, nullptr, nullptr, 300));
    QCOMPARE(buffer.pos(), qint64(4));
}

QTEST_GUILESS_MAIN(tst_XmlNesting)

#include "tst_xmlnesting.moc"
