#include "savedoperationreader.h"
#include "xmlnesting.h"

#include <QtTest>

using ZelUpdater::SavedOperationReader;
using ZelUpdater::SavedOperationTexts;

namespace {

QString nestedTooDeep()
{
    const int levels = Ombrix::scMaxXmlNesting + 1;
    return QString("<a>").repeated(levels) + QString("</a>").repeated(levels);
}

// The texts as the DOM has them, or nothing for a document the DOM parser refuses.
bool readWithDom(const QString &xml, SavedOperationTexts *texts)
{
    QDomDocument document;
    if (!Ombrix::checkXmlNesting(xml) || !document.setContent(xml, false))
        return false;
    *texts = SavedOperationReader::fromDocument(document);
    return true;
}

QStringList valueTriples(const SavedOperationTexts &texts)
{
    QStringList triples;
    for (const SavedOperationTexts::Value &value : texts.values)
        triples << value.name + '|' + value.type + '|' + value.text;
    return triples;
}

} // namespace

// Operations saved by earlier runs are scanned in one pass; every document the scanner reads must give
// the very texts the DOM gives, and whatever it cannot read so goes to the DOM.
class tst_SavedOperationReader : public QObject
{
    Q_OBJECT

private slots:
    void readsAsTheDomDoes_data();
    void readsAsTheDomDoes();
    void referenceBeyondTheBasicPlane();
};

void tst_SavedOperationReader::readsAsTheDomDoes_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("scanned");
    QTest::addColumn<QStringList>("arguments"); // as the DOM has them
    QTest::addColumn<QStringList>("values"); // name|type|text

    QTest::newRow("written form")
        << "<operation>\n <arguments>\n  <argument>@RELOCATABLE_PATH@/a</argument>\n  <argument></argument>\n"
           "  <argument/>\n </arguments>\n <values>\n  <value type=\"QString\" name=\"v\">x</value>\n"
           "  <value name=\"e\" type=\"QByteArray\"/>\n </values>\n</operation>\n"
        << true << QStringList {"@RELOCATABLE_PATH@/a", "", ""}
        << QStringList {"v|QString|x", "e|QByteArray|"};
    QTest::newRow("escapes")
        << "<operation><arguments><argument> &amp; &lt;]]&gt;\"'&#xd;&#x9;</argument>"
           "<argument>&#x20;</argument><argument> \n\t</argument></arguments></operation>"
        << true << QStringList {" & <]]>\"'\r\t", "", ""} << QStringList();
    QTest::newRow("markup inside texts")
        << "<x><arguments><argument>a<b>c</b> <!--c--> d<?p q?></argument><c><argument>no</argument></c>"
           "<argument><![CDATA[ ]]></argument></arguments><arguments><argument>second</argument></arguments>"
           "<values><value name=\"n\">t<v>u</v></value><other "
           "name=\"o\"/></values><values><value/></values></x>"
        << false << QStringList {"ac d", " "} << QStringList {"n||tu"};
    QTest::newRow("attribute references")
        << "<o><values><value name=\"a&#x9;b&#xa;&amp;\" type=\"&quot;\"/></values></o>" << true
        << QStringList() << QStringList {"a\tb\n&|\"|"};
    QTest::newRow("prefixed tags")
        << "<o xmlns:x=\"urn:x\"><x:arguments><argument>a</argument></x:arguments>"
           "<arguments><x:argument>b</x:argument><argument>c</argument></arguments></o>"
        << false << QStringList {"c"} << QStringList();
    QTest::newRow("beyond the basic plane")
        << QString("<o><arguments><argument>\U0001F600</argument></arguments></o>") << true
        << QStringList {QString("\U0001F600")} << QStringList();
    QTest::newRow("declaration")
        << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><o><arguments><argument>\u00e9"
           "</argument></arguments></o>"
        << false << QStringList {QString("\u00e9")} << QStringList();

    QTest::newRow("single quotes and spaces in tags")
        << "<o ><arguments\t><argument>a</argument ></arguments><values><value type='t'\n name = "
           "'n'/></values></o>"
        << false << QStringList {"a"} << QStringList {"n|t|"};
    QTest::newRow("character references")
        << "<o><arguments><argument>&#65;&#xe9;&#xa0;</argument><argument>"
           "&#xA0;</argument></arguments></o>"
        << true << QStringList {QString("A\u00e9\u00a0"), ""} << QStringList();

    // Left to the DOM.
    QTest::newRow("space in attribute") << "<o><values><value name=\"a\tb\" type=\"x y\"/></values></o>"
                                        << false << QStringList() << QStringList {"a\tb|x y|"};
    QTest::newRow("carriage return") << "<o><arguments><argument>a\r\nb</argument></arguments></o>" << false
                                     << QStringList {"a\r\nb"} << QStringList();
    QTest::newRow("undeclared prefix") << "<o><arguments><x:argument>a</x:argument><argument>b</argument>"
                                          "</arguments></o>"
                                       << false << QStringList {"b"} << QStringList();
    QTest::newRow("document type")
        << "<!DOCTYPE o [<!ENTITY e \"ent\">]><o><arguments><argument>&e;</argument>"
           "</arguments></o>"
        << false << QStringList {"ent"} << QStringList();
    QTest::newRow("lone surrogate") << QString("<o><arguments><argument>a") + QChar(0xd800)
            + "</argument></arguments></o>"
                                    << false << QStringList {QString("a") + QChar(0xd800)} << QStringList();
    // A NUL is no XML character: the DOM keeps it, the scanner leaves such a document to the DOM.
    QTest::newRow("NUL after a bracket")
        << QString("<o><arguments><argument>x]") + QChar(0) + "y</argument>" + "</arguments></o>" << false
        << QStringList {QString("x]") + QChar(0) + "y"} << QStringList();
    QTest::newRow("reference to no character") << "<o><arguments><argument>&#0;</argument></arguments></o>"
                                               << false << QStringList {QString(QChar(0))} << QStringList();
    QTest::newRow("unknown entity") << "<o><arguments><argument>&e;</argument></arguments></o>" << false
                                    << QStringList {""} << QStringList();
    QTest::newRow("mismatched tags") << "<o><arguments><argument>a</arguments></argument></o>" << false
                                     << QStringList() << QStringList();
    QTest::newRow("malformed") << "<o><arguments></o>" << false << QStringList() << QStringList();
    QTest::newRow("empty") << "" << false << QStringList() << QStringList();
    QTest::newRow("two roots") << "<o/><o/>" << false << QStringList() << QStringList();
    QTest::newRow("nested too deep") << nestedTooDeep() << false << QStringList() << QStringList();
}

void tst_SavedOperationReader::readsAsTheDomDoes()
{
    QFETCH(QString, xml);
    QFETCH(bool, scanned);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, values);

    SavedOperationTexts dom;
    const bool domReads = readWithDom(xml, &dom);
    QCOMPARE(dom.arguments, arguments);
    QCOMPARE(valueTriples(dom), values);

    SavedOperationTexts texts;
    QCOMPARE(SavedOperationReader::read(xml, &texts), scanned);
    if (!scanned)
        return;
    QVERIFY(domReads);
    QCOMPARE(texts.arguments, dom.arguments);
    QCOMPARE(valueTriples(texts), valueTriples(dom));
}

// The DOM parser cuts a reference to a character beyond the basic plane to 16 bits; the scanner gives
// the character itself.
void tst_SavedOperationReader::referenceBeyondTheBasicPlane()
{
    const QString withSpace("<o><arguments><argument>&#x1F600; </argument></arguments></o>");
    const QString plain("<o><arguments><argument>&#128512;</argument></arguments></o>");
    for (const QString &xml : {withSpace, plain}) {
        SavedOperationTexts texts;
        QVERIFY(SavedOperationReader::read(xml, &texts));
        QCOMPARE(texts.arguments, QStringList {QString("\U0001F600") + (xml == withSpace ? " " : "")});
        QVERIFY(readWithDom(xml, &texts));
        QCOMPARE(texts.arguments.value(0).at(0), QChar(0xf600));
    }
}

QTEST_GUILESS_MAIN(tst_SavedOperationReader)

#include "tst_savedoperationreader.moc"
