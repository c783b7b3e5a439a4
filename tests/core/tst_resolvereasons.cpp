/*
 * Checks how the outcome of dependency resolution is written as rich text and as plain text. Both
 * tests are table driven: Qt Test runs the `_data` slot first and then the slot of the same name
 * once per row, so the column names and types must match the QFETCH lines of that slot. The rich
 * text is compared with literal markup. The plain text is compared with the rich text passed
 * through htmlToString(), and with a literal as well where the row gives one.
 */
#include "globals.h"
#include "resolvereasons.h"

#include <QtTest>

using namespace Ombrix;

using Resolved = QList<ResolvedComponent>;
// Test tables store their cells by metatype, so the list type is declared here before
// addColumn<Resolved>() and QFETCH use it. The macro specializes a Qt template and has to stay
// outside any namespace.
Q_DECLARE_METATYPE(Resolved)

class tst_ResolveReasons : public QObject
{
    Q_OBJECT

private slots:
    void html_data();
    void html();
    void text_data();
    void text();
};

void tst_ResolveReasons::html_data()
{
    QTest::addColumn<QString>("installError");
    QTest::addColumn<QString>("uninstallError");
    QTest::addColumn<Resolved>("toUninstall");
    QTest::addColumn<Resolved>("toInstall");
    QTest::addColumn<QString>("expected");

    // An install error wins over everything else: neither the uninstall error "ignored" nor the
    // removal of X appears in the expected markup. The angle brackets of the message come out
    // escaped.
    QTest::newRow("install error only") << "A <needs> B"
                                        << "ignored" << Resolved {{"X", "r"}} << Resolved {}
                                        << "<h2><font color=\"red\">Cannot resolve all "
                                           "dependencies.</font></h2><ul><li> A &lt;needs&gt; B </li></ul>";
    QTest::newRow("uninstall error") << ""
                                     << "broken" << Resolved {} << Resolved {}
                                     << "<h2><font color=\"red\">Cannot resolve components to "
                                        "uninstall.</font></h2><ul><li> broken </li></ul>";
    // Neighbours with the same reason share one heading and keep their list order.
    QTest::newRow("one group of two") << ""
                                      << "" << Resolved {} << Resolved {{"A", "Selected"}, {"B", "Selected"}}
                                      << "<h3>Selected</h3><ul><li> A </li><li> B </li></ul>";
    // Installed components are grouped by runs, not by reason: x, y, x gives three headings, so
    // the output still shows the order A, B, C.
    QTest::newRow("equal reasons apart form separate groups")
        << ""
        << "" << Resolved {} << Resolved {{"A", "x"}, {"B", "y"}, {"C", "x"}}
        << "<h3>x</h3><ul><li> A </li></ul><h3>y</h3><ul><li> B </li></ul><h3>x</h3><ul><li> C </li></ul>";
    // Removals are gathered by reason across the whole list, unlike installations. B(z), A(a),
    // C(z) becomes a: A, then z: B, C, with the headings sorted and the names of a group in list
    // order.
    QTest::newRow("removals grouped by reason in text order")
        << ""
        << "" << Resolved {{"B", "z"}, {"A", "a"}, {"C", "z"}} << Resolved {}
        << "<h3>Components about to be removed:</h3><ul><h4>a</h4><ul><li> A </li></ul>"
           "<h4>z</h4><ul><li> B </li><li> C </li></ul></ul>";
    // With both lists filled, removals come first. Names and reasons are escaped in both parts.
    QTest::newRow("names and reasons are escaped")
        << ""
        << "" << Resolved {{"<img src=x>", "<b>gone</b>"}} << Resolved {{"a&b", "<script>"}}
        << "<h3>Components about to be removed:</h3><ul><h4>&lt;b&gt;gone&lt;/b&gt;</h4><ul>"
           "<li> &lt;img src=x&gt; </li></ul></ul><h3>&lt;script&gt;</h3><ul><li> a&amp;b </li></ul>";
}

void tst_ResolveReasons::html()
{
    QFETCH(QString, installError);
    QFETCH(QString, uninstallError);
    QFETCH(Resolved, toUninstall);
    QFETCH(Resolved, toInstall);
    QFETCH(QString, expected);
    // The comparison is exact, so the blanks just inside each list item count too.
    QCOMPARE(componentResolveReasonsHtml(installError, uninstallError, toUninstall, toInstall), expected);
}

// The log's text reads as the rich text without its markup, whichever way it is made.
void tst_ResolveReasons::text_data()
{
    QTest::addColumn<QString>("installError");
    QTest::addColumn<QString>("uninstallError");
    QTest::addColumn<Resolved>("toUninstall");
    QTest::addColumn<Resolved>("toInstall");
    QTest::addColumn<QString>("expected");

    // An empty expected text means that text() skips the literal comparison. The row then checks
    // just that the plain text equals the converted rich text.
    QTest::newRow("nothing") << ""
                             << "" << Resolved {} << Resolved {} << "";
    // The blank at the end stems from the one before the closing item tag. The blank after the
    // opening tag does not reach the text.
    QTest::newRow("install error") << "A needs B"
                                   << "" << Resolved {} << Resolved {}
                                   << "Cannot resolve all dependencies.\nA needs B ";
    QTest::newRow("uninstall error") << ""
                                     << "broken" << Resolved {} << Resolved {}
                                     << "Cannot resolve components to uninstall.\nbroken ";
    // "Dependency of D" sorts before "Deselected", so C leads although it is last in the list,
    // while B stays ahead of A within their group. The installations follow in list order.
    QTest::newRow("both ways") << ""
                               << ""
                               << Resolved {{"B", "Deselected"},
                                            {"A", "Deselected"},
                                            {"C", "Dependency of D"}}
                               << Resolved {{"D", "Selected"}, {"E", "Selected"}, {"F", "Dependency of D"}}
                               << "Components about to be removed:\nDependency of D\nC \nDeselected\nB \nA \n"
                                  "Selected\nD \nE \nDependency of D\nF ";
    QTest::newRow("letters beyond ASCII")
        << ""
        << "" << Resolved {} << Resolved {{"Ünïcödé.名前", "Gewählt"}} << "Gewählt\nÜnïcödé.名前 ";
    // Markup, entities and white space the rich text reads its own way.
    QTest::newRow("markup") << ""
                            << "" << Resolved {{"<img src=x>", "<b>gone</b>"}}
                            << Resolved {{"a&b", "<script>"}, {"&amp;", "x"}} << "";
    QTest::newRow("error markup") << "<p>A</p>  &nbsp;"
                                  << "" << Resolved {} << Resolved {} << "";
    // Rich text collapses runs of blanks, tabs and line breaks, so the plain text has to treat
    // them in the same way, at the edges of a name or reason as well as inside.
    QTest::newRow("blanks") << ""
                            << "" << Resolved {{" lead", "two  blanks"}}
                            << Resolved {{"tab\there", "trail "}, {"line\nbreak", "x"}} << "";
    // Characters that a rich text conversion may replace or drop. They are inserted by code point
    // because most of them cannot be seen in the source.
    QTest::newRow("special characters")
        << ""
        << "" << Resolved {{QString("no%1break").arg(QChar(0xa0)), "r"}}
        << Resolved {{QString("obj%1ect").arg(QChar(0xfffc)), QString("soft%1hyphen").arg(QChar(0xad))},
                     {QString("zero%1width").arg(QChar(0x200b)), QString("para%1sep").arg(QChar(0x2029))}}
        << "";
    QTest::newRow("empty names and reasons") << ""
                                             << "" << Resolved {{"", ""}} << Resolved {{"n", ""}} << "";
}

void tst_ResolveReasons::text()
{
    QFETCH(QString, installError);
    QFETCH(QString, uninstallError);
    QFETCH(Resolved, toUninstall);
    QFETCH(Resolved, toInstall);
    QFETCH(QString, expected);
    const QString text = componentResolveReasonsText(installError, uninstallError, toUninstall, toInstall);
    // The rich text is the reference in every row, so a change to its layout must be matched in
    // the plain text function.
    QCOMPARE(text,
             htmlToString(componentResolveReasonsHtml(installError, uninstallError, toUninstall, toInstall)));
    if (!expected.isEmpty())
        QCOMPARE(text, expected);
}

QTEST_GUILESS_MAIN(tst_ResolveReasons)
#include "tst_resolvereasons.moc"
