#include "operationtracer.h"
#include "packagemanagercore.h"
#include "testoperation.h"

#include <QtTest>

#include <memory>

using namespace Ombrix;

class tst_OperationTracer : public QObject
{
    Q_OBJECT

private slots:
    void traceLines();
    void unreplacedVariables();
    void minimumProgressIsSilent();
    void maskSecrets_data();
    void maskSecrets();
};

void tst_OperationTracer::traceLines()
{
    TestOperation operation;
    operation.setArguments({"x", "y z"});
    operation.setValue("component", "Comp");
    MessageCapture capture;
    {
        OperationTracer tracer(&operation);
        tracer.trace("perform");
        QCOMPARE(capture.messages(), QStringList({"perform Comp operation: Fake", "\t- arguments: x, y z"}));
    }
    QCOMPARE(capture.messages().last(), QString("Done"));

    TestOperation withoutComponent;
    ConcurrentOperationTracer concurrent(&withoutComponent);
    concurrent.trace("backup");
    QCOMPARE(capture.messages().mid(3),
             QStringList({"backup  concurrent operation: Fake", "\t- arguments: ", "Started"}));
}

void tst_OperationTracer::unreplacedVariables()
{
    PackageManagerCore core;
    core.setValue("TargetDir", "/opt/app");
    TestOperation operation(&core);
    operation.setArguments({"@TargetDir@/bin", "@@"});
    MessageCapture capture;

    OperationTracer(&operation).trace("undo");
    QCOMPARE(capture.messages().at(1), QString("\t- arguments: @TargetDir@/bin, @@"));

    operation.setRequiresUnreplacedVariables(true);
    OperationTracer(&operation).trace("undo");
    QCOMPARE(capture.messages().at(4), QString("\t- arguments: /opt/app/bin, "));
    QCOMPARE(operation.arguments(), QStringList({"@TargetDir@/bin", "@@"}));
}

void tst_OperationTracer::minimumProgressIsSilent()
{
    TestOperation operation(nullptr, "MinimumProgress");
    MessageCapture capture;
    {
        OperationTracer tracer(&operation);
        tracer.trace("perform");
        ConcurrentOperationTracer(&operation).trace("perform");
    }
    QCOMPARE(capture.messages(), QStringList());
}

void tst_OperationTracer::maskSecrets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("url credentials") << "--repo=https://user:s3cr%40t@example.org/repo"
                                     << "--repo=https://******@example.org/repo";
    QTest::newRow("colon in password") << "ftp://me:a:b@host"
                                       << "ftp://******@host";
    QTest::newRow("at sign in password") << "https://me:ss@cret@host/x@y"
                                         << "https://******@host/x@y";
    QTest::newRow("empty password") << "http://me:@host"
                                    << "http://******@host";
    QTest::newRow("user name alone (a token)") << "http://me@host/x"
                                               << "http://******@host/x";
    QTest::newRow("port, at sign in path") << "http://host:8080/path@x"
                                           << "http://host:8080/path@x";
    QTest::newRow("two urls") << "http://a:1@h http://b:2@h"
                              << "http://******@h http://******@h";
    QTest::newRow("password variable") << "--pw=hunter2 and hunter2"
                                       << "--pw=**** and ****";
    QTest::newRow("any letter case") << "token=Kx9-long"
                                     << "token=****";
    QTest::newRow("longest secret first") << "hunter2hunter2!"
                                          << "****";
    QTest::newRow("other variables shown") << "visible /opt/app"
                                           << "visible /opt/app";
}

void tst_OperationTracer::maskSecrets()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    PackageManagerCore core;
    core.setValue("DbPassword", "hunter2");
    core.setValue("proxy_PASSWORD_2", "Kx9-long");
    core.setValue("LongPassword", "hunter2hunter2!");
    core.setValue("EmptyPassword", "");
    core.setValue("Other", "visible");
    QCOMPARE(Ombrix::maskSecrets(text, &core), expected);

    // Through the tracer, and URLs also without a core.
    TestOperation operation(&core);
    operation.setArguments({text});
    MessageCapture capture;
    OperationTracer(&operation).trace("perform");
    QCOMPARE(capture.messages().at(1), "\t- arguments: " + expected);

    QCOMPARE(Ombrix::maskSecrets("https://u:p@h", nullptr), QString("https://******@h"));
}

QTEST_GUILESS_MAIN(tst_OperationTracer)
#include "tst_operationtracer.moc"
