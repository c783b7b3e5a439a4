#include "resolvereasons.h"

#include <QtTest>

using namespace Ombrix;

using Resolved = QList<ResolvedComponent>;
Q_DECLARE_METATYPE(Resolved)

class tst_ResolveReasons : public QObject
{
    Q_OBJECT

private slots:
    void html_data();
    void html();
};

void tst_ResolveReasons::html_data()
{
    QTest::addColumn<QString>("installError");
    QTest::addColumn<QString>("uninstallError");
    QTest::addColumn<Resolved>("toUninstall");
    QTest::addColumn<Resolved>("toInstall");
    QTest::addColumn<QString>("expected");

    QTest::newRow("install error only") << "A <needs> B"
                                        << "ignored" << Resolved {{"X", "r"}} << Resolved {}
                                        << "<h2><font color=\"red\">Cannot resolve all "
                                           "dependencies.</font></h2><ul><li> A &lt;needs&gt; B </li></ul>";
    QTest::newRow("uninstall error") << ""
                                     << "broken" << Resolved {} << Resolved {}
                                     << "<h2><font color=\"red\">Cannot resolve components to "
                                        "uninstall.</font></h2><ul><li> broken </li></ul>";
    QTest::newRow("one group of two") << ""
                                      << "" << Resolved {} << Resolved {{"A", "Selected"}, {"B", "Selected"}}
                                      << "<h3>Selected</h3><ul><li> A </li><li> B </li></ul>";
    QTest::newRow("equal reasons apart form separate groups")
        << ""
        << "" << Resolved {} << Resolved {{"A", "x"}, {"B", "y"}, {"C", "x"}}
        << "<h3>x</h3><ul><li> A </li></ul><h3>y</h3><ul><li> B </li></ul><h3>x</h3><ul><li> C </li></ul>";
    QTest::newRow("removals grouped by reason in text order")
        << ""
        << "" << Resolved {{"B", "z"}, {"A", "a"}, {"C", "z"}} << Resolved {}
        << "<h3>Components about to be removed:</h3><ul><h4>a</h4><ul><li> A </li></ul>"
           "<h4>z</h4><ul><li> B </li><li> C </li></ul></ul>";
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
    QCOMPARE(componentResolveReasonsHtml(installError, uninstallError, toUninstall, toInstall), expected);
}

QTEST_GUILESS_MAIN(tst_ResolveReasons)
#include "tst_resolvereasons.moc"
