#include "testhelpers.h"

#include <QProcess>
#include <QtTest>

// The example's build program as a product author runs it: small package directories made by the
// test, output paths relative to the working directory, rebuilds and broken inputs.
class tst_BuildExample : public QObject
{
    Q_OBJECT

private slots:
    void relativeOutputAndRebuild();
    void duplicateComponentLeavesNothing();
    void treeWarningAndComponentLines();

private:
    struct Result
    {
        int exitCode;
        QString output;
    };
    static Result build(const QString &workingDirectory, const QStringList &arguments,
                        const QByteArray &hashSeed = QByteArray());
    static void addComponent(const QString &packages, const QString &name, const QString &extra = QString());
    static QStringList entries(const QString &directory);
};

tst_BuildExample::Result tst_BuildExample::build(const QString &workingDirectory,
                                                 const QStringList &arguments, const QByteArray &hashSeed)
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    if (!hashSeed.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_HASH_SEED"), QString::fromLatin1(hashSeed));
        process.setProcessEnvironment(environment);
    }
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral(OMBRIX_BUILD_EXAMPLE),
                  QStringList {QStringLiteral("repository")} + arguments);
    if (!process.waitForFinished(300000))
        return {-1, QStringLiteral("<timeout>")};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            QString::fromLocal8Bit(process.readAll())};
}

void tst_BuildExample::addComponent(const QString &packages, const QString &name, const QString &extra)
{
    const QString component = packages + QLatin1Char('/') + name;
    QVERIFY(QDir().mkpath(component + QLatin1String("/meta")));
    QVERIFY(QDir().mkpath(component + QLatin1String("/data")));
    QVERIFY(writeFixture(component + QLatin1String("/meta/package.xml"),
                         "<Package><DisplayName>" + name.toUtf8()
                             + "</DisplayName><Description>d</Description>"
                               "<Version>1.0</Version><ReleaseDate>2026-01-01</ReleaseDate>"
                             + extra.toUtf8() + "</Package>\n"));
    QVERIFY(writeFixture(component + QLatin1String("/data/") + name + QLatin1String(".txt"), name.toUtf8()));
}

// Every path below directory, relative and sorted.
QStringList tst_BuildExample::entries(const QString &directory)
{
    QStringList result;
    QDirIterator it(directory, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        result.append(QDir(directory).relativeFilePath(it.next()));
    result.sort();
    return result;
}

void tst_BuildExample::relativeOutputAndRebuild()
{
    QTemporaryDir work;
    addComponent(work.filePath(QStringLiteral("packages")), QStringLiteral("a"));
    addComponent(work.filePath(QStringLiteral("packages")), QStringLiteral("b"));

    // Every run of a program hashes with a seed of its own; two fixed ones stand for two runs.
    const Result first = build(work.path(), {QStringLiteral("r1"), QStringLiteral("packages")}, "1");
    QVERIFY2(first.exitCode == 0, qPrintable(first.output));
    const QStringList built = entries(work.filePath(QStringLiteral("r1")));
    QMap<QString, QByteArray> bytes;
    for (const QString &entry : built) {
        if (QFileInfo(work.filePath(QStringLiteral("r1/") + entry)).isFile())
            bytes.insert(entry, readAll(work.filePath(QStringLiteral("r1/") + entry)));
    }
    QVERIFY2(built.contains(QStringLiteral("Updates.xml")), qPrintable(built.join(QLatin1Char(' '))));
    QVERIFY2(built.contains(QStringLiteral("a/1.0meta.7z")), qPrintable(built.join(QLatin1Char(' '))));
    for (const QString &entry : built)
        QVERIFY2(!entry.contains(QLatin1String("r1")), qPrintable(entry));

    // Built again in place: the same repository to the byte, and nothing of the build left beside it.
    const Result second = build(work.path(), {QStringLiteral("r1"), QStringLiteral("packages")}, "2");
    QVERIFY2(second.exitCode == 0, qPrintable(second.output));
    const QStringList rebuilt = entries(work.filePath(QStringLiteral("r1")));
    QCOMPARE(rebuilt, built);
    for (auto it = bytes.cbegin(); it != bytes.cend(); ++it)
        QVERIFY2(readAll(work.filePath(QStringLiteral("r1/") + it.key())) == it.value(),
                 qPrintable(it.key()));
    QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("packages"), QStringLiteral("r1")}));
}

void tst_BuildExample::duplicateComponentLeavesNothing()
{
    QTemporaryDir work;
    addComponent(work.filePath(QStringLiteral("one")), QStringLiteral("a"));
    addComponent(work.filePath(QStringLiteral("two")), QStringLiteral("a"));
    addComponent(work.filePath(QStringLiteral("two")), QStringLiteral("b"));

    const Result fresh
        = build(work.path(), {QStringLiteral("out"), QStringLiteral("one"), QStringLiteral("two")});
    QCOMPARE(fresh.exitCode, 1);
    QVERIFY2(fresh.output.contains(QLatin1String("component a is in both")), qPrintable(fresh.output));
    QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("out"))));

    // A repository that was there stays as it was.
    QVERIFY(build(work.path(), {QStringLiteral("out"), QStringLiteral("two")}).exitCode == 0);
    const QByteArray index = readAll(work.filePath(QStringLiteral("out/Updates.xml")));
    QCOMPARE(
        build(work.path(), {QStringLiteral("out"), QStringLiteral("one"), QStringLiteral("two")}).exitCode,
        1);
    QCOMPARE(readAll(work.filePath(QStringLiteral("out/Updates.xml"))), index);
    QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("one"), QStringLiteral("out"), QStringLiteral("two")}));
}

void tst_BuildExample::treeWarningAndComponentLines()
{
    QTemporaryDir work;
    const QString packages = work.filePath(QStringLiteral("packages"));
    addComponent(packages, QStringLiteral("p"));
    addComponent(packages, QStringLiteral("p.child"));
    addComponent(packages, QStringLiteral("user"), QStringLiteral("<Dependencies>p->=1.0</Dependencies>"));

    const Result result = build(work.path(), {QStringLiteral("repo"), QStringLiteral("packages")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QVERIFY2(result.output.contains(QLatin1String("Other components depend on component p which has child "
                                                  "components. This will not work properly.")),
             qPrintable(result.output));
    for (const char *name : {"p", "p.child", "user"})
        QVERIFY2(result.output.contains(QStringLiteral("Packing %1 1.0\n").arg(QLatin1String(name))),
                 qPrintable(result.output));
}

QTEST_GUILESS_MAIN(tst_BuildExample)

#include "tst_buildexample.moc"
