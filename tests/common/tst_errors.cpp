/*
 * Checks that Ombrix::Error keeps its message through a clone, a raise and a trip out of Qt's
 * thread pool.
 */
#include "errors.h"

#include <QtConcurrent>
#include <QtTest>

#include <exception>
#include <memory>

using Ombrix::Error;

class tst_Error : public QObject
{
    Q_OBJECT

private slots:
    void keepsMessage_data();
    void keepsMessage();
    void crossesThreadPool();
    void standardDescriptionIsGeneric();
};

void tst_Error::keepsMessage_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QString();
    QTest::newRow("text") << QStringLiteral("Cannot open file \"a\": denied");
}

void tst_Error::keepsMessage()
{
    QFETCH(QString, message);
    const Error error(message);
    QCOMPARE(error.messageText(), message);

    // Qt carries an exception between threads with clone() and raise(), so both must keep the type
    // and the message. The clone belongs to the caller.
    const std::unique_ptr<Error> copy(error.clone());
    QCOMPARE(copy->messageText(), message);

    try {
        error.raise();
        QFAIL("raise() returned");
    } catch (const Error &raised) {
        QCOMPARE(raised.messageText(), message);
    }
}

void tst_Error::crossesThreadPool()
{
    // The exception is kept in the future and thrown again, in this thread, by waitForFinished().
    QFuture<void> future = QtConcurrent::run([] { throw Error(QStringLiteral("from the pool")); });
    try {
        future.waitForFinished();
        QFAIL("no exception arrived");
    } catch (const Error &error) {
        QCOMPARE(error.messageText(), QStringLiteral("from the pool"));
    }
}

void tst_Error::standardDescriptionIsGeneric()
{
    const Error error(QStringLiteral("specific text"));
    const std::exception &base = error;
    // A handler for std::exception sees only the generic text; the message is reached through
    // messageText() alone.
    QCOMPARE(QByteArray(base.what()), QByteArray(std::exception().what()));
}

QTEST_GUILESS_MAIN(tst_Error)
#include "tst_errors.moc"
