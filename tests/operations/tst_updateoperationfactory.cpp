/*
 * Checks the factory that turns an operation name into an Operation object. The tests share the
 * one instance() and its registrations, so a test that changes a registration has to put it back
 * before it ends. Objects from create() belong to the caller, hence the unique_ptr around those
 * that are not null.
 */
#include "packagemanagercore.h"
#include "testoperation.h"
#include "updateoperationfactory.h"
#include "updateoperations.h"

#include <QtTest>

#include <memory>

using namespace Ombrix;
using ZelUpdater::UpdateOperationFactory;

class tst_UpdateOperationFactory : public QObject
{
    Q_OBJECT

private slots:
    void builtInNames_data();
    void builtInNames();
    void unknownNames();
    void reRegistrationReplaces();
};

void tst_UpdateOperationFactory::builtInNames_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"Copy", "Move", "Delete", "Mkdir", "Rmdir", "AppendFile", "PrependFile"})
        QTest::newRow(name) << QString(name);
}

void tst_UpdateOperationFactory::builtInNames()
{
    QFETCH(QString, name);
    // Equals the length of the name list in the data function, so a newly registered built-in
    // needs a row there and a new number here.
    QCOMPARE(UpdateOperationFactory::instance().productCount(), 7);
    QVERIFY(UpdateOperationFactory::instance().containsProduct(name));

    PackageManagerCore core;
    const std::unique_ptr<Operation> operation(UpdateOperationFactory::instance().create(name, &core));
    QVERIFY(operation);
    QCOMPARE(operation->name(), name);
    QCOMPARE(operation->packageManager(), &core);
    QCOMPARE(operation->group(), Operation::Install);
    QVERIFY(operation->testOperation());

    const std::unique_ptr<Operation> withoutCore(UpdateOperationFactory::instance().create(name, nullptr));
    QVERIFY(withoutCore);
    QCOMPARE(withoutCore->packageManager(), nullptr);
}

void tst_UpdateOperationFactory::unknownNames()
{
    UpdateOperationFactory &factory = UpdateOperationFactory::instance();
    // Lookup is case-sensitive, and create() answers an unknown name with a null pointer.
    QVERIFY(!factory.containsProduct("copy"));
    QCOMPARE(factory.create("copy", nullptr), nullptr);
    QCOMPARE(factory.create("NoSuchOperation", nullptr), nullptr);

    const std::unique_ptr<Operation> copy(factory.create("Copy", nullptr));
    QVERIFY(dynamic_cast<ZelUpdater::CopyOperation *>(copy.get()));
}

void tst_UpdateOperationFactory::reRegistrationReplaces()
{
    UpdateOperationFactory &factory = UpdateOperationFactory::instance();
    factory.registerProduct<TestOperation>("Copy");
    // Still 7, because registering a name that is already present replaces its entry.
    QCOMPARE(factory.productCount(), 7);
    std::unique_ptr<Operation> replaced(factory.create("Copy", nullptr));
    QVERIFY(dynamic_cast<TestOperation *>(replaced.get()));

    // The factory outlives this function, so without this step later users would receive a
    // TestOperation for "Copy".
    factory.registerProduct<ZelUpdater::CopyOperation>("Copy");
    replaced.reset(factory.create("Copy", nullptr));
    QVERIFY(dynamic_cast<ZelUpdater::CopyOperation *>(replaced.get()));
}

QTEST_GUILESS_MAIN(tst_UpdateOperationFactory)
#include "tst_updateoperationfactory.moc"
