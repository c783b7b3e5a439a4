/*
 * Checks checkXmlNesting, which accepts or refuses XML by how deeply its elements are nested
 * before a DOM parser gets to see it. One table tries documents around the default limit and
 * broken input, the other tries markup that could mislead a count, with small limits given per
 * row. The rows are run through more than one overload, for bytes, text or a device, and the
 * answers must agree. Input that is malformed but shallow is accepted, since reporting that is
 * left to the DOM parser.
 */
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
    void markup_data();
    void markup();
    void deviceKeepsPosition();
};

void tst_XmlNesting::check_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("flat") << QByteArray("<Packages><Package><Name>a</Name></Package></Packages>") << true;
    // The limit itself is still allowed: 256 levels pass and 257 do not.
    QTest::newRow("at the limit") << nested(scMaxXmlNesting) << true;
    QTest::newRow("one level too deep") << nested(scMaxXmlNesting + 1) << false;
    QTest::newRow("30000 levels") << nested(30000) << false;
    // Cut just before the first end tag, so only start tags remain; the depth must be noticed
    // without waiting for the elements to close.
    QTest::newRow("deep but unclosed") << nested(30000).left(nested(30000).indexOf("</a>")) << false;
    // The stream reader stops at the byte it cannot decode; the DOM parser reads past it.
    QTest::newRow("deep, then not UTF-8") << nested(30000).left(60000) + "\xfd" << false;
    QTest::newRow("shallow, then not UTF-8") << nested(10) + "\xfd" << true;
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
    // Decoding turns undecodable bytes into replacement characters, so the text overload sees
    // different input for those rows but must reach the same answer.
    QCOMPARE(checkXmlNesting(QString::fromUtf8(xml)), accepted);
    if (!accepted) {
        // The position is checked only for refused input. Each start tag is three characters long,
        // so the 257th, the first one too deep, ends at column 3 * 257 = 771.
        QCOMPARE(message, QStringLiteral("elements nested deeper than 256 levels"));
        QCOMPARE(line, 2);
        QCOMPARE(column, 3 * (scMaxXmlNesting + 1));
    }
}

// Only elements count, wherever markup hides text that looks like them.
void tst_XmlNesting::markup_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("maxDepth");
    QTest::addColumn<bool>("accepted");

    // The quoted > does not end the tag of a, so b is counted at level 3 and the limit of 2 is
    // exceeded.
    QTest::newRow("quoted >") << QByteArray("<r><a k=\"x>y\"><b/></a></r>") << 2 << false;
    // The quoted /> must not close r. With r still open, a is at level 2, which passes here and
    // fails in the next row with a limit of 1.
    QTest::newRow("quoted />") << QByteArray("<r k='/>'><a/></r>") << 2 << true;
    QTest::newRow("quoted />, one level") << QByteArray("<r k='/>'><a/></r>") << 1 << false;
    QTest::newRow("empty element counts") << QByteArray("<r><a/></r>") << 1 << false;
    // If "</a >" were not taken as an end tag, b would be counted at level 3 and wrongly refused.
    QTest::newRow("end tag with blank") << QByteArray("<r><a></a ><b/></r>") << 2 << true;
    QTest::newRow("comment") << QByteArray("<r><!--<a><b>--></r>") << 1 << true;
    QTest::newRow("CDATA") << QByteArray("<r><![CDATA[<a><b>]]></r>") << 1 << true;
    QTest::newRow("processing instruction") << QByteArray("<r><?p <a><b> ?></r>") << 1 << true;
    // The elements sit in the entity's text and count where it is used: r, a and b make three
    // levels.
    QTest::newRow("entity with elements")
        << QByteArray("<!DOCTYPE r [<!ENTITY e \"<a><b/></a>\">]><r>&e;</r>") << 2 << false;
    QTest::newRow("Latin-1") << QByteArray(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><a>\xe9<b/></a></r>")
                             << 2 << false;
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end: 2 bytes of byte order mark plus 18 characters of 2 bytes each.
    QTest::newRow("UTF-16") << QByteArray("\xff\xfe<\0r\0>\0<\0a\0>\0<\0b\0/\0>\0<\0/\0a\0>\0<\0/\0r\0>\0",
                                          38)
                            << 2 << false;
    // The stream reader refuses the encoding before the first element; the DOM parser reads on.
    QTest::newRow("not UTF-8") << QByteArray("<r><a><b/>\xff</a></r>") << 2 << false;
    QTest::newRow("not UTF-8, within the limit") << QByteArray("<r><a><b/>\xff</a></r>") << 3 << true;
    // After the undecodable byte only r and a are real elements, two levels; the tags in the
    // comment, CDATA section, processing instruction and attribute value must not add to them.
    QTest::newRow("not UTF-8, markup hidden")
        << QByteArray("<r>\xff<!--<a><b>--><![CDATA[<a>]]><?p <a>?><a k='<b>'/></r>") << 2 << true;
}

void tst_XmlNesting::markup()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, maxDepth);
    QFETCH(bool, accepted);

    QCOMPARE(checkXmlNesting(xml, nullptr, nullptr, nullptr, maxDepth), accepted);
    // The same bytes through the device overload, which must give the same answer.
    QBuffer buffer(&xml);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(checkXmlNesting(&buffer, nullptr, nullptr, nullptr, maxDepth), accepted);
}

void tst_XmlNesting::deviceKeepsPosition()
{
    QByteArray data = "junk" + nested(300);
    QBuffer buffer(&data);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // Skips "junk": the check has to begin at the current position, not at the start of the
    // device.
    QVERIFY(buffer.seek(4));
    QVERIFY(!checkXmlNesting(&buffer));
    // The position is restored after a refusal and, below, after an acceptance with the limit
    // raised to 300, so a parser can then read the same document from the device.
    QCOMPARE(buffer.pos(), qint64(4));
    QVERIFY(checkXmlNesting(&buffer, nullptr, nullptr, nullptr, 300));
    QCOMPARE(buffer.pos(), qint64(4));
}

QTEST_GUILESS_MAIN(tst_XmlNesting)

#include "tst_xmlnesting.moc"
