/*
 * Checks the modal windows that HttpDownloader opens during a transfer: the request for
 * credentials and the warning about a certificate. Such a window blocks its caller in a nested
 * event loop, so a ModalAnswerer is set up before runDownload() and fills in or closes the window
 * from a timer. The handlers also copy out what the window showed, and the test compares it after
 * the download has ended. Both fixture servers are started once, in initTestCase().
 */
#include "httpdownloader.h"

#include "downloadwaiter.h"
#include "testservers.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSslCertificate>
#include <QtTest>

#include <functional>

using namespace ZelUpdater;

namespace {

// Answers every modal window that opens while it lives with the given handler.
class ModalAnswerer
{
public:
    // The lambda keeps this, so the object has to stay where it was built. The connection ends
    // with m_timer, and no handler runs after the destructor.
    explicit ModalAnswerer(std::function<void(QWidget *)> answer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            // The timer also fires inside the nested event loop of a modal window, which is the
            // only chance to act while the downloader waits for an answer.
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == m_last)
                return;
            // Remembered before the handler runs, so that a window still open at the next tick is
            // not answered twice. QPointer turns null when the window is deleted, so a later
            // window at the same address counts as new.
            m_last = modal;
            ++count;
            answer(modal);
        });
        // Looks for a window every 20 ms, so a prompt stays open only briefly.
        m_timer.start(20);
    }
    int count = 0;

private:
    QTimer m_timer;
    QPointer<QWidget> m_last;
};

// The fields are found by object name, so renaming them in the dialog breaks these tests. The
// password is the same in each call, which leaves the user name to decide whether the server
// agrees. The window has to be a QDialog, as the casts do not check it.
void fillDialog(QWidget *dialog, const QString &user, bool accept)
{
    dialog->findChild<QLineEdit *>(QStringLiteral("userEdit"))->setText(user);
    dialog->findChild<QLineEdit *>(QStringLiteral("passwordEdit"))->setText(QStringLiteral("secret"));
    if (accept)
        static_cast<QDialog *>(dialog)->accept();
    else
        static_cast<QDialog *>(dialog)->reject();
}

} // namespace

class tst_DownloadPrompts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void authenticationDialog();
    void authenticationDialogRefused();
    void wrongDialogEntry();
    void certificateBox_data();
    void certificateBox();

private:
    QTemporaryDir m_dir;
    FixtureServer m_server;
    FixtureServer m_tlsServer;
    QString m_certificate;
};

// The TLS server takes the certificate and key as arguments, so they are made first. A failure
// here keeps QtTest from running the test functions.
void tst_DownloadPrompts::initTestCase()
{
    QString key;
    QVERIFY(makeSelfSignedCertificate(m_dir.path(), &m_certificate, &key));
    QVERIFY(m_server.start());
    QVERIFY(m_tlsServer.start({QStringLiteral("--cert"), m_certificate, QStringLiteral("--key"), key}, true));
}

// Credentials typed into the dialog are announced once through authenticatorChanged but not stored
// in the downloader: its own authenticator still has no user afterwards.
void tst_DownloadPrompts::authenticationDialog()
{
    HttpDownloader downloader;
    downloader.setUrl(m_server.url(QStringLiteral("/data/100?auth=1")));
    QSignalSpy changes(&downloader, &FileDownloader::authenticatorChanged);
    QString description;
    // The start value differs from the expected empty name, so the later check also proves that
    // the handler has read the field.
    QString prefilledUser = QStringLiteral("unset");
    ModalAnswerer answerer([&](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Http authentication required"));
        description = dialog->findChild<QLabel *>(QStringLiteral("siteDescription"))->text();
        prefilledUser = dialog->findChild<QLineEdit *>(QStringLiteral("userEdit"))->text();
        fillDialog(dialog, QStringLiteral("user"), true);
    });
    const DownloadOutcome outcome = runDownload(&downloader);
    QVERIFY2(outcome.completed, qPrintable(outcome.abortMessage));
    QCOMPARE(answerer.count, 1); // attempt 0 used the (empty) stored credentials, attempt 1 the dialog
    QCOMPARE(description, QStringLiteral("Fixture at 127.0.0.1"));
    QVERIFY(prefilledUser.isEmpty());
    QCOMPARE(readAll(downloader.downloadedFileName()), patternBytes(100));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).value<QAuthenticator>().user(), QStringLiteral("user"));
    QVERIFY(downloader.authenticator().user().isEmpty());
}

// Rejecting the dialog cancels the download. The same text has to reach the abort message and the
// last status, and downloadCanceled is emitted once, although the fields were filled in.
void tst_DownloadPrompts::authenticationDialogRefused()
{
    HttpDownloader downloader;
    downloader.setUrl(m_server.url(QStringLiteral("/data/100?auth=1")));
    QSignalSpy status(&downloader, &FileDownloader::downloadStatus);
    QSignalSpy canceled(&downloader, &FileDownloader::downloadCanceled);
    ModalAnswerer answerer([](QWidget *dialog) { fillDialog(dialog, QStringLiteral("user"), false); });
    const DownloadOutcome outcome = runDownload(&downloader);
    QCOMPARE(outcome.abortMessage, QStringLiteral("Authentication request canceled."));
    QCOMPARE(canceled.count(), 1);
    QCOMPARE(status.last().at(0).toString(), QStringLiteral("Authentication request canceled."));
}

// The stored credentials fail first, then those from the dialog. One window is shown, prefilled
// with the stored user "wrong", and after the second refusal the download aborts instead of asking
// again.
void tst_DownloadPrompts::wrongDialogEntry()
{
    HttpDownloader downloader;
    downloader.setUrl(m_server.url(QStringLiteral("/data/100?auth=1")));
    QAuthenticator stored;
    stored.setUser(QStringLiteral("wrong"));
    stored.setPassword(QStringLiteral("wrong"));
    downloader.setAuthenticator(stored);
    QString prefilledUser;
    ModalAnswerer answerer([&](QWidget *dialog) {
        prefilledUser = dialog->findChild<QLineEdit *>(QStringLiteral("userEdit"))->text();
        fillDialog(dialog, QStringLiteral("intruder"), true);
    });
    const DownloadOutcome outcome = runDownload(&downloader);
    QVERIFY(!outcome.completed);
    QVERIFY2(outcome.abortMessage.contains(QLatin1String("requires authentication")),
             qPrintable(outcome.abortMessage));
    QCOMPARE(answerer.count, 1); // the third challenge is not answered
    QCOMPARE(prefilledUser, QStringLiteral("wrong"));
}

void tst_DownloadPrompts::certificateBox_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("cancel") << false;
    QTest::newRow("accept certificate") << true;
}

// The certificate is not added to the trusted ones, so the handshake raises an error in both rows
// and the answer in the box decides. Accepting must finish the download with a single box, so the
// second attempt does not ask again.
void tst_DownloadPrompts::certificateBox()
{
    QFETCH(bool, accept);
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(m_certificate);
    QCOMPARE(certificates.size(), 1);
    // Builds the fingerprint in the form the box shows: SHA-256 as upper case pairs joined by
    // colons, 32 pairs or 95 characters.
    const QString fingerprint
        = QString::fromLatin1(certificates.first().digest(QCryptographicHash::Sha256).toHex(':').toUpper());

    HttpDownloader downloader;
    const QUrl source = m_tlsServer.url(QStringLiteral("/data/100"));
    downloader.setUrl(source);
    ModalAnswerer answerer([&](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Secure Connection Failed"));
        QCOMPARE(box->text(),
                 QStringLiteral("There was an error during connection to: %1.").arg(source.toString()));
        // Cancel is the default button, so pressing Enter without reading does not accept the
        // certificate.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));
        QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("Accept Certificate and Try Again"));
        QVERIFY2(box->detailedText().contains(fingerprint), qPrintable(box->detailedText()));
        // OpenSSL releases differ in the spelling of this error, so both forms are accepted.
        QVERIFY(box->detailedText().contains(QLatin1String("self signed"), Qt::CaseInsensitive)
                || box->detailedText().contains(QLatin1String("self-signed"), Qt::CaseInsensitive));
        box->button(accept ? QMessageBox::Yes : QMessageBox::Cancel)->click();
    });
    // The dot matches the space as well as the hyphen. The warning has to be announced before the
    // download starts, and QtTest fails either row in which it does not appear.
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("self.signed"), QRegularExpression::CaseInsensitiveOption));
    const DownloadOutcome outcome = runDownload(&downloader);
    QCOMPARE(answerer.count, 1);
    if (accept) {
        QVERIFY2(outcome.completed, qPrintable(outcome.abortMessage));
        QCOMPARE(readAll(downloader.downloadedFileName()), patternBytes(100));
    } else {
        QVERIFY(!outcome.completed);
        QVERIFY2(outcome.abortMessage.contains(QLatin1String("SSL"), Qt::CaseInsensitive),
                 qPrintable(outcome.abortMessage));
    }
}

// The prompts are widgets and need a full QApplication, unlike tests that get by with an event
// loop alone.
QTEST_MAIN(tst_DownloadPrompts)
#include "tst_downloadprompts.moc"
