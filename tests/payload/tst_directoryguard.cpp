/*
 * Checks a guard that makes the missing directories of a path and, unless released, takes them
 * away again when it goes out of scope. Each row of the first table describes one run: what exists
 * beforehand, what the guard must report as created, and what must be left once its destructor has
 * run. The second table holds paths the guard has to refuse with an exception. Rows use relative
 * names, which the test bodies place below a temporary directory.
 */
#include "directoryguard.h"
#include "errors.h"

#include <QtTest>

using namespace Ombrix;

class tst_DirectoryGuard : public QObject
{
    Q_OBJECT

private slots:
    void guard_data();
    void guard();
    void errors_data();
    void errors();
};

void tst_DirectoryGuard::guard_data()
{
    QTest::addColumn<QString>("existing"); // made before the guard
    QTest::addColumn<QString>("path"); // the guarded path
    QTest::addColumn<QStringList>("created"); // what tryCreate reports
    QTest::addColumn<bool>("release");
    QTest::addColumn<QString>("file"); // put in place before the guard ends
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QString>("warned"); // the directory that had to stay

    // The order matters, since the lists are compared element by element: outermost directory
    // first.
    const QStringList abc {"a/b", "a/b/c"};
    QTest::newRow("only a exists") << "a"
                                   << "a/b/c" << abc << false << "" << QStringList {"a"} << "";
    QTest::newRow("released") << "a"
                              << "a/b/c" << abc << true << "" << QStringList {"a/b/c"} << "";
    QTest::newRow("existing directory") << "a/b"
                                        << "a/b" << QStringList() << false << "" << QStringList {"a/b"} << "";
    QTest::newRow("backslashes") << "a"
                                 << "a\\b\\c" << abc << false << "" << QStringList {"a"} << "";
    QTest::newRow("deepest holds a file")
        << "a"
        << "a/b/c" << abc << false << "a/b/c/f" << QStringList {"a/b/c"} << "a/b/c";
    // Only c is empty here, so it is removed, while a/b has to stay and is the one named in the
    // warning.
    QTest::newRow("parent holds a file")
        << "a"
        << "a/b/c" << abc << false << "a/b/f" << QStringList {"a/b"} << "a/b";
}

void tst_DirectoryGuard::guard()
{
    QFETCH(QString, existing);
    QFETCH(QString, path);
    QFETCH(QStringList, created);
    QFETCH(bool, release);
    QFETCH(QString, file);
    QFETCH(QStringList, remaining);
    QFETCH(QString, warned);

    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(existing)));
    for (QString &directory : created)
        directory = dir.filePath(directory);

    {
        DirectoryGuard guard(dir.path() + "/" + path);
        QCOMPARE(guard.tryCreate(), created);
        // On Unix a backslash is an ordinary file name character. Looking for a/b/c proves that
        // the guard split the path into nested directories instead of making a single one named
        // a\b\c.
        QVERIFY(QFileInfo(dir.filePath(QString(path).replace('\\', '/'))).isDir());
        if (!file.isEmpty()) {
            QFile f(dir.filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        if (release)
            guard.release();
        // Announced before the scope closes because the guard's destructor prints the warning.
        // QtTest fails the case if an announced message never comes, so this also asserts the
        // warning.
        if (!warned.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable("Cannot delete directory \"" + dir.filePath(warned) + "\""));
    }

    for (const QString &directory : remaining)
        QVERIFY2(QFileInfo(dir.filePath(directory)).isDir(), qPrintable(directory));
    // Whatever the guard made beyond what remains is gone again.
    for (const QString &directory : created) {
        // A created directory survives if it is a remaining one or an ancestor of one. With a/b/c
        // remaining, a/b/ is a prefix of a/b/c/, so both stay; with only a remaining, neither
        // does. The added slashes keep a/b from matching a name like a/bc.
        const bool kept = std::any_of(remaining.cbegin(), remaining.cend(), [&](const QString &r) {
            return QString(dir.filePath(r) + "/").startsWith(directory + "/");
        });
        QCOMPARE(QFileInfo::exists(directory), kept);
    }
}

void tst_DirectoryGuard::errors_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::newRow("path is a file") << "file"
                                    << "Path \"%1\" exists but is not a directory.";
    QTest::newRow("below a file") << "file/sub"
                                  << "Cannot create directory \"%1\".";
    // A link at the path itself is never followed, whatever it points to.
    QTest::newRow("link to a directory") << "link-to-dir"
                                         << "Path \"%1\" is a symbolic link.";
    QTest::newRow("link to a directory, trailing slash") << "link-to-dir/"
                                                         << "Path \"%1\" is a symbolic link.";
    QTest::newRow("dangling link") << "dangling"
                                   << "Path \"%1\" is a symbolic link.";
}

void tst_DirectoryGuard::errors()
{
    QFETCH(QString, path);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QFile file(dir.filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QDir().mkdir(dir.filePath("dir")));
    QVERIFY(QFile::link(dir.filePath("dir"), dir.filePath("link-to-dir")));
    QVERIFY(QFile::link(dir.filePath("missing"), dir.filePath("dangling")));

    DirectoryGuard guard(dir.filePath(path));
    try {
        guard.tryCreate();
        QFAIL("no error");
    } catch (const Error &error) {
        // cleanPath drops a trailing slash, so the row link-to-dir/ expects the message to name
        // link-to-dir.
        QCOMPARE(error.messageText(), message.arg(QDir::cleanPath(dir.filePath(path))));
    }
    // Creating directories through the dangling link would have made its destination.
    QVERIFY(!QFileInfo::exists(dir.filePath("missing")));
    // An empty path is no error: nothing is created and nothing is reported.
    QVERIFY(DirectoryGuard(QString()).tryCreate().isEmpty());
}

QTEST_GUILESS_MAIN(tst_DirectoryGuard)
#include "tst_directoryguard.moc"
