/*
 * Checks the table of temporary variables that Environment lays over the process's inherited
 * environment. Lookups must prefer the table, then the inherited value, then the default, and
 * applying it must reach a copied environment or a child process while the test's own environment
 * stays unchanged. The table belongs to one shared instance, so entries outlive a test and each
 * test uses its own names.
 */
#include "environment.h"

#include <QtTest>

using ZelUpdater::Environment;

class tst_Environment : public QObject
{
    Q_OBJECT

private slots:
    void value();
    void applyTo();
};

void tst_Environment::value()
{
    qputenv("OMBRIX_INHERITED", "inherited");
    qunsetenv("OMBRIX_UNSET");
    Environment &environment = Environment::instance();
    QCOMPARE(&environment, &Environment::instance());

    QCOMPARE(environment.value("OMBRIX_INHERITED", "default"), QString("inherited"));
    QCOMPARE(environment.value("OMBRIX_UNSET", "default"), QString("default"));

    // Setting a name again replaces its entry.
    environment.setTemporaryValue("OMBRIX_INHERITED", "first");
    environment.setTemporaryValue("OMBRIX_INHERITED", "second");
    QCOMPARE(environment.value("OMBRIX_INHERITED"), QString("second"));

    // An empty value is a value: neither the default nor the inherited one.
    environment.setTemporaryValue("OMBRIX_INHERITED", "");
    QCOMPARE(environment.value("OMBRIX_INHERITED", "default"), QString(""));
    QCOMPARE(qgetenv("OMBRIX_INHERITED"), QByteArray("inherited"));
}

void tst_Environment::applyTo()
{
    qputenv("OMBRIX_PARENT_ONLY", "parent");
    Environment &environment = Environment::instance();
    environment.setTemporaryValue("OMBRIX_TABLE", "table");
    environment.setTemporaryValue("OMBRIX_EMPTY", "");

    QProcessEnvironment given;
    given.insert("OMBRIX_TABLE", "given");
    given.insert("OTHER", "kept");
    // The table wins over the given entry, unrelated entries stay, and the argument itself is not
    // modified.
    const QProcessEnvironment applied = environment.applyTo(given);
    QCOMPARE(applied.value("OMBRIX_TABLE"), QString("table"));
    QCOMPARE(applied.value("OTHER"), QString("kept"));
    QCOMPARE(given.value("OMBRIX_TABLE"), QString("given"));
    QVERIFY(qgetenv("OMBRIX_TABLE").isNull());

    // A started program sees the inherited environment with the table laid over it.
    QProcess process;
    environment.applyTo(&process);
    // Without a colon, ${NAME-unset} prints "unset" only for a missing variable. The empty field
    // in "table||parent" thus proves that the empty value was passed on.
    process.start("/bin/sh",
                  {"-c",
                   "printf '%s|%s|%s' \"$OMBRIX_TABLE\" \"${OMBRIX_EMPTY-unset}\" "
                   "\"$OMBRIX_PARENT_ONLY\""});
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.readAllStandardOutput(), QByteArray("table||parent"));
}

QTEST_GUILESS_MAIN(tst_Environment)
#include "tst_environment.moc"
