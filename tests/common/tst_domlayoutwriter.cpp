/*
 * Writes one small document twice, as a QDomDocument and by calls to DomLayoutWriter in document
 * order, and compares the results as text and as UTF-8. The data rows vary only the text and the
 * indent. The shape is fixed: nested elements, an attribute, and empty elements that end a group
 * and the root.
 */
#include "domlayoutwriter.h"

#include <QDomDocument>
#include <QtTest>

using Ombrix::DomLayoutWriter;

// The writer must give the very text the DOM writer gives for the same document, whatever the
// texts hold, so that files written either way are the same bytes.
class tst_DomLayoutWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesAsTheDomDoes_data();
    void writesAsTheDomDoes();
};

void tst_DomLayoutWriter::writesAsTheDomDoes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("indent");

    // Gathers what a serializer may treat specially: markup characters and quotes, "]]>" and near
    // misses of it, line ends and a tab, a control character, characters of two, three and four
    // UTF-8 bytes, and half a surrogate pair.
    const QString awkward = QString("a<b>&c]]>d]>e\"f'g\r\nh\ti ") + QChar(1)
        + QString::fromUtf8("\u00e9\u4e2d\U0001F600") + QChar(0xd800) + "]]]>";
    // For the DOM writer 0 still breaks lines but does not indent, while -1 adds no white space at
    // all.
    for (int indent : {4, 1, 0, -1}) {
        QTest::addRow("empty, indent %d", indent) << QString() << indent;
        QTest::addRow("plain, indent %d", indent) << QString("plain text") << indent;
        QTest::addRow("awkward, indent %d", indent) << awkward << indent;
    }
}

void tst_DomLayoutWriter::writesAsTheDomDoes()
{
    QFETCH(QString, text);
    QFETCH(int, indent);

    QDomDocument document;
    QDomElement root = document.createElement("root");
    document.appendChild(root);
    QDomElement plain = document.createElement("plain");
    plain.appendChild(document.createTextNode(text));
    root.appendChild(plain);
    QDomElement group = document.createElement("group");
    root.appendChild(group);
    QDomElement attributed = document.createElement("attributed");
    attributed.setAttribute("value", text);
    attributed.appendChild(document.createTextNode(text));
    group.appendChild(attributed);
    group.appendChild(document.createElement("empty"));
    root.appendChild(document.createElement("last"));

    // These calls mirror the DOM built above, element by element, so a change to one side needs
    // the same change on the other. Each startElement() is matched by an endElement().
    QString written;
    DomLayoutWriter writer(&written, indent);
    writer.startElement(QLatin1String("root"));
    writer.textElement(QLatin1String("plain"), text);
    writer.startElement(QLatin1String("group"));
    writer.textElement(QLatin1String("attributed"), text, {{QLatin1String("value"), text}});
    writer.emptyElement(QLatin1String("empty"));
    writer.endElement();
    writer.emptyElement(QLatin1String("last"));
    writer.endElement();

    QCOMPARE(written, document.toString(indent));
    QCOMPARE(written.toUtf8(), document.toByteArray(indent));
}

QTEST_GUILESS_MAIN(tst_DomLayoutWriter)

#include "tst_domlayoutwriter.moc"
