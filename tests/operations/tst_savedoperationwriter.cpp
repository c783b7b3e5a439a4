/*
 * Compares two saved forms of one operation, the text built by the writer and the text of the DOM
 * document, then loads the writer's text into a second operation to see that nothing was lost. A
 * data row gives an operation name, arguments, values, the key of a value that stays out of the
 * saved form, and whether the text can be parsed. Rows write the target directory as %T, which is
 * expanded to the test program's directory, the same one the core gets as TargetDir.
 * Ombrix::init() runs before the first row.
 */
#include "init.h"
#include "operationdocument.h"
#include "packagemanagercore.h"
#include "savedoperationwriter.h"
#include "updateoperationfactory.h"

#include <QtTest>

#include <memory>

using ZelUpdater::UpdateOperation;

namespace {

// "%T" in an argument or value: the target directory, which the saved form relocates.
QString withTarget(QString text)
{
    return text.replace("%T", QCoreApplication::applicationDirPath());
}

QVariant withTarget(const QVariant &value)
{
    // Strings and string lists are expanded; a %T nested in a QVariantList or QVariantMap would
    // stay as it is.
    if (value.type() == QVariant::String)
        return withTarget(value.toString());
    if (value.type() != QVariant::StringList)
        return value;
    QStringList list = value.toStringList();
    for (QString &entry : list)
        entry = withTarget(entry);
    return list;
}

// The document's text with each value's attributes in the writer's order: name, then type.
QString attributesInOrder(QString text)
{
    // Quotes inside an attribute are escaped, so a run without a quote spans a whole attribute
    // value. For example type="int" name="count" becomes name="count" type="int"; text already in
    // that order does not match and stays.
    static const QRegularExpression swapped("<value type=\"([^\"]*)\" name=\"([^\"]*)\"");
    return text.replace(swapped, "<value name=\"\\2\" type=\"\\1\"");
}

QString tricky()
{
    // Mixes markup characters, the CDATA end mark, both quotes, CR LF, a tab and a four-byte UTF-8
    // character, which a QString holds as a surrogate pair.
    return QString("a<b&c>d]]>e]>f\"g'h\r\ni\tj") + QString::fromUtf8("\xf0\x9f\x98\x80");
}

} // namespace

class tst_SavedOperationWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameAsDocument_data();
    void sameAsDocument();
};

void tst_SavedOperationWriter::initTestCase()
{
    // The test's own message handler stays, so that expected warnings can be matched.
    const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
    Ombrix::init();
    qInstallMessageHandler(testHandler);
}

void tst_SavedOperationWriter::sameAsDocument_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QString>("unsaved"); // a value that is never saved; empty: none
    QTest::addColumn<bool>("readsBack"); // false: the text is not well-formed XML

    QTest::newRow("copy with its backup") << "Copy" << QStringList {"/src/a", "%T/a"}
                                          << QVariantMap {{"backupOfExistingDestination", "/tmp/a.bak"}}
                                          << "backupOfExistingDestination" << true;
    QTest::newRow("delete with its backup")
        << "Delete" << QStringList {"%T/gone"}
        << QVariantMap {{"backupOfExistingFile", "/tmp/gone.bak"}, {"installer", QVariant()}}
        << "backupOfExistingFile" << true;
    QTest::newRow("copy directory with replaced files")
        << "CopyDirectory" << QStringList {"/src/", "%T"}
        << QVariantMap {{"replaced", QStringList {"%T/x", "%T/x.bak"}}, {"files", QStringList {"%T/x"}}}
        << "replaced" << true;
    QTest::newRow("execute keeps its arguments unclean")
        << "Execute" << QStringList {"%T/bin/tool", "--dir=a//b/../c", "UNDOOPERATION", ""}
        << QVariantMap {{"ExitCode", 0}} << QString() << true;
    QTest::newRow("no arguments, no values")
        << "Mkdir" << QStringList() << QVariantMap() << QString() << true;
    QTest::newRow("values of every saved type")
        << "Mkdir" << QStringList {"%T/d"}
        << QVariantMap {{"text", "%T/share"},
                        {"empty text", ""},
                        {"list", QStringList {"%T/a", "", "/b"}},
                        {"text bytes", QByteArray("plain")},
                        {"binary bytes", QByteArray("\x00\x01\xff", 3)},
                        {"flag", true},
                        {"int", -3},
                        {"uint", 4u},
                        {"long", qlonglong(-5)},
                        {"ulong", qulonglong(6)},
                        {"double", 2.5},
                        {"mixed", QVariantList {1, QString("x"), QVariantMap {{"k", QByteArray("v")}}}},
                        {"invalid", QVariant()}}
        << QString() << true;
    // A parser turns a raw CR LF into LF and raw white space in an attribute into spaces, so
    // getting the same key and text back needs them written as character references.
    QTest::newRow("tricky characters")
        << "Mkdir" << QStringList {tricky(), "", "  spaced  ", "]]]>]]]]>", "<<]]>"}
        << QVariantMap {{tricky(), tricky()}, {"list", QStringList {tricky()}}} << QString() << true;
    // Half a surrogate pair is no character by itself, yet the row expects both halves back
    // unchanged.
    QTest::newRow("lone surrogates") << "Mkdir"
                                     << QStringList {QString(QChar(0xd800)) + "x",
                                                     "y" + QString(QChar(0xdc00))}
                                     << QVariantMap() << QString() << true;
    QTest::newRow("characters XML cannot hold")
        << "Mkdir" << QStringList {QString("\x01") + QChar(0xfffe) + QChar(0xffff) + QChar(0)}
        << QVariantMap() << QString() << false;
}

void tst_SavedOperationWriter::sameAsDocument()
{
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    QFETCH(QVariantMap, values);
    QFETCH(QString, unsaved);
    QFETCH(bool, readsBack);

    Ombrix::PackageManagerCore core;
    core.setValue("TargetDir", QCoreApplication::applicationDirPath());
    auto &factory = ZelUpdater::UpdateOperationFactory::instance();
    std::unique_ptr<UpdateOperation> operation(factory.create(name, &core));
    QVERIFY(operation);
    for (QString &argument : arguments)
        argument = withTarget(argument);
    operation->setArguments(arguments);
    // The operation is created with a core, so it may already hold an installer value. A row that
    // lists the key overwrites it with an invalid variant instead, which keeps the key present.
    if (!values.contains("installer"))
        operation->clearValue("installer");
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        operation->setValue(it.key(), withTarget(it.value()));

    ZelUpdater::SavedOperationWriter writer;
    const QString text = writer.text(*operation);
    QCOMPARE(text, attributesInOrder(operationDocument(*operation).toString(1)));
    if (!unsaved.isEmpty()) {
        // The key is searched in the whole text, so a row must not use it within an argument or
        // another value. The operation itself must still hold the value after writing.
        QVERIFY2(!text.contains(unsaved), qPrintable(text));
        QVERIFY(operation->hasValue(unsaved));
    }
    // A second text from the same writer does not carry anything over from the first.
    QCOMPARE(writer.text(*operation), text);

    std::unique_ptr<UpdateOperation> restored(factory.create(name, &core));
    if (!readsBack)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Error parsing xml"));
    QCOMPARE(restored->fromXml(text), readsBack);
    if (!readsBack)
        return;
    QCOMPARE(restored->arguments(), arguments);
    values.remove(unsaved);
    values.remove("installer");
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QVariant expected = withTarget(it.value());
        // Types are compared first because QVariant equality may convert, so that a number could
        // pass for its text.
        QCOMPARE(restored->value(it.key()).type(), expected.type());
        QCOMPARE(restored->value(it.key()), expected);
    }
    QCOMPARE(restored->hasValue(unsaved), false);
}

QTEST_GUILESS_MAIN(tst_SavedOperationWriter)
#include "tst_savedoperationwriter.moc"
