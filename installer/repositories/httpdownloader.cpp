/*
 * Fetches one URL into a file through Qt's asynchronous network classes, hashing the bytes as they
 * are written. doDownload() sends the request; the reply's signals then move the data into the
 * destination, follow redirects with a fresh request and file, and end in finishDownload(),
 * failDownload() or httpDone(). A deadline timer, pushed back by progress, replaces a silent reply
 * with a ranged request that continues the same file. The steps share the state in Private, where
 * a null reply means that no request is under way although the download may still be running.
 */
#include "httpdownloader.h"

#include "downloadprompts.h"
#include "filedownloaderproxyfactory.h"
#include "globals.h"
#include "loggingutils.h"
#include "urlorigin.h"

#include <QDir>
#include <QFileInfo>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QTemporaryFile>
#include <QTimerEvent>

namespace ZelUpdater {

namespace {

constexpr int ReadBufferSize = 16384;
// The most a reply holds unread: when the file is written more slowly than the network delivers, the
// transfer waits instead of the reply growing by the size of the archive.
constexpr qint64 ReplyBufferSize = 1 << 20;

// One read buffer for every downloader of a thread.
char *readBuffer()
{
    static thread_local QByteArray buffer(ReadBufferSize, Qt::Uninitialized);
    return buffer.data();
}

// 0 when there was no HTTP answer, such as after a failed connection; httpDone() counts that as
// worth another try for a resumed request.
int httpStatus(const QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// The first and the total figure of a Content-Range header ("bytes 100-199/200", "bytes */200");
// -1 where a figure is missing.
QPair<qint64, qint64> contentRange(const QNetworkReply *reply)
{
    static const QRegularExpression pattern(QStringLiteral("^bytes\\s+(?:(\\d+)-\\d+|\\*)/(\\d+|\\*)"));
    const QRegularExpressionMatch match
        = pattern.match(QString::fromLatin1(reply->rawHeader(QByteArrayLiteral("Content-Range"))).trimmed());
    if (!match.hasMatch())
        return {-1, -1};
    bool ok = false;
    const qint64 first = match.captured(1).toLongLong(&ok);
    bool totalOk = false;
    const qint64 total = match.captured(2).toLongLong(&totalOk);
    return {ok ? first : -1, totalOk ? total : -1};
}

} // namespace

struct HttpDownloader::Private
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = nullptr;
    // The address of the current request, which differs from url() after a redirect; relative
    // redirects and resumed requests start from it.
    QUrl requestUrl;
    QFile *destination = nullptr;
    QString destinationName;
    bool downloaded = false;
    // Set while cancelDownload() aborts, so that the signals of the aborted reply are not taken
    // for a failure.
    bool canceling = false;
    // 0: nothing tried, 1: stored credentials had their turn, 2: the user's turn is used up.
    quint32 authAttempts = 0;

    // Stays true while the download is paused or waits for the deadline without a reply.
    bool running = false;
    int redirects = 0;
    int resumeAttempts = 0;
    bool rangeChecked = true;
    bool certificateRefused = false;
    QString lastResumeError;
};

HttpDownloader::HttpDownloader(QObject *parent)
    : FileDownloader(QStringLiteral("http"), parent)
    , p(new Private)
{
    connect(&p->manager, &QNetworkAccessManager::sslErrors, this, &HttpDownloader::onSslErrors);
    connect(&p->manager, &QNetworkAccessManager::authenticationRequired, this,
            &HttpDownloader::onAuthenticationRequired);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    connect(&p->manager, &QNetworkAccessManager::networkAccessibleChanged, this,
            [this](QNetworkAccessManager::NetworkAccessibility accessible) {
                onNetworkAccessibleChanged(int(accessible));
            });
    QT_WARNING_POP
}

HttpDownloader::~HttpDownloader()
{
    releaseReply();
    if (isAutoRemoveDownloadedFile() && !p->destinationName.isEmpty())
        QFile::remove(p->destinationName);
}

bool HttpDownloader::canDownload() const
{
    return true;
}

bool HttpDownloader::isDownloaded() const
{
    return p->downloaded;
}

QString HttpDownloader::downloadedFileName() const
{
    return p->destinationName;
}

void HttpDownloader::setDownloadedFileName(const QString &name)
{
    p->destinationName = name;
}

HttpDownloader *HttpDownloader::clone(QObject *parent) const
{
    return new HttpDownloader(parent);
}

void HttpDownloader::doDownload()
{
    if (p->downloaded || p->reply)
        return;
    p->running = true;
    p->redirects = 0;
    p->resumeAttempts = 0;
    p->certificateRefused = false;
    startDownload(url());
    // startDownload() can fail at once and leave no reply; timers started then would resume a dead
    // download.
    if (p->reply) {
        runDownloadSpeedTimer();
        runDownloadDeadlineTimer();
    }
}

// Also called for each redirect, so it resets what belongs to one request but leaves the redirect
// count alone, which would otherwise never reach its limit.
void HttpDownloader::startDownload(const QUrl &url)
{
    p->requestUrl = url;
    p->authAttempts = 0;
    p->rangeChecked = true;
    setDownloadResumed(false);
    p->manager.setProxyFactory(proxyFactory());
    clearBytesDownloadedBeforeResume();

    // Sending before the file is open loses nothing, because the reply delivers its data through
    // the event loop after this method has returned.
    p->reply = p->manager.get(QNetworkRequest(url));
    connectReply();

    if (openDestination())
        return;
    qCWarning(Ombrix::lcInstallerInstallLog).nospace()
        << "Failed to open file " << p->destination->fileName() << ": " << p->destination->errorString()
        << ". Trying again.";

    const QFileInfo info(p->destination->fileName());
    if (!QDir().mkpath(info.absolutePath())) {
        failDownload(tr("Cannot download %1. Cannot create directory for \"%2\"")
                         .arg(url.toString(), info.absoluteFilePath()));
        return;
    }
    if (p->destination->open(QIODevice::ReadWrite | QIODevice::Truncate))
        return;
    qCWarning(Ombrix::lcInstallerInstallLog).noquote()
        << (info.exists() ? QStringLiteral("File exists but installer is unable to open it.")
                          : QStringLiteral("File does not exist."));
    failDownload(tr("Cannot download %1. Cannot create file \"%2\": %3")
                     .arg(url.toString(), p->destination->fileName(), p->destination->errorString()));
}

bool HttpDownloader::openDestination()
{
    releaseDestination();
    if (p->destinationName.isEmpty()) {
        auto *temporary = new QTemporaryFile(this);
        p->destination = temporary;
        return temporary->open();
    }
    p->destination = new QFile(p->destinationName, this);
    return p->destination->open(QIODevice::ReadWrite | QIODevice::Truncate);
}

void HttpDownloader::connectReply()
{
    p->reply->setReadBufferSize(ReplyBufferSize);
    connect(p->reply, &QNetworkReply::readyRead, this, &HttpDownloader::httpReadyRead);
    connect(p->reply, &QNetworkReply::downloadProgress, this, &HttpDownloader::httpReadProgress);
    connect(p->reply, &QNetworkReply::finished, this, &HttpDownloader::httpReqFinished);
    connect(p->reply, &QNetworkReply::errorOccurred, this, &HttpDownloader::httpError);
}

void HttpDownloader::releaseReply()
{
    if (!p->reply)
        return;
    // The order matters: deleteLater() leaves the reply alive for a while, as this can run inside
    // one of its own signals, and it must not report back after p->reply was cleared.
    p->reply->disconnect(this);
    p->reply->deleteLater();
    p->reply = nullptr;
}

void HttpDownloader::releaseDestination()
{
    delete p->destination; // a temporary destination is removed with it
    p->destination = nullptr;
}

// Callers build the message from the reply and the file before both are released here. The abort
// is announced last, when running is false and the timers are stopped, so a listener finds a
// finished download.
void HttpDownloader::failDownload(const QString &message)
{
    releaseReply();
    releaseDestination();
    resetCheckSumData();
    stopDownloadSpeedTimer();
    stopDownloadDeadlineTimer();
    p->running = false;
    setDownloadAborted(message);
}

void HttpDownloader::httpReadyRead()
{
    if (!p->reply || !p->destination)
        return;
    if (followRedirects() && p->reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid())
        return; // the body of a redirect is not the file
    if (!p->rangeChecked && !acceptResumedAnswer())
        return;
    writeAvailableData();
}

// False means that failDownload() has already run and p->destination is gone, so the caller must
// stop.
bool HttpDownloader::writeAvailableData()
{
    char *buffer = readBuffer();
    while (p->reply->bytesAvailable() > 0) {
        const qint64 read = p->reply->read(buffer, ReadBufferSize);
        if (read <= 0)
            break;
        qint64 written = 0;
        // write() may take less than offered: of 16384 bytes it might store 10000, and the next
        // round offers the other 6384.
        while (written < read) {
            const qint64 result = p->destination->write(buffer + written, read - written);
            if (result <= 0) {
                failDownload(
                    tr("Cannot download %1. Writing to file \"%2\" failed: %3")
                        .arg(url().toString(), p->destination->fileName(), p->destination->errorString()));
                return false;
            }
            written += result;
        }
        // Hash and byte counter advance by just what the file received, which lets a later ranged
        // request continue both.
        addSample(written);
        addCheckSumData(buffer, int(read));
        updateBytesDownloadedBeforeResume(written);
        // Written data clears the count, so the limit applies to fruitless attempts in a row.
        p->resumeAttempts = 0;
    }
    return true;
}

// A ranged request must come back as a partial answer that starts where the file ends; a full answer
// starts the file over, so that no byte is written twice.
bool HttpDownloader::acceptResumedAnswer()
{
    const int status = httpStatus(p->reply);
    // rangeChecked stays false here, so the body of an error answer is not written to the file.
    if (status >= 400)
        return false; // the error notification ends this request
    p->rangeChecked = true;
    if (status == 206) {
        // With 5000 bytes stored the header must start at 5000, as in "bytes 5000-9999/10000"; a
        // missing header gives -1 and fails.
        if (contentRange(p->reply).first == totalBytesDownloadedBeforeResume())
            return true;
        failDownload(tr("Cannot download %1. The server answered the resumed request with a wrong range.")
                         .arg(url().toString()));
        return false;
    }
    p->destination->seek(0);
    p->destination->resize(0);
    resetCheckSumData();
    clearBytesDownloadedBeforeResume();
    return true;
}

void HttpDownloader::httpReadProgress(qint64 done, qint64 total)
{
    if (!p->reply)
        return;
    if (followRedirects()
        && p->reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl().isValid())
        return;
    // A resumed reply counts from its own start: with 5000 bytes stored, 1000 of 5000 becomes 6000
    // of 10000, or 0.6. An unknown total stays negative and reports 0.0.
    const qint64 offset = isDownloadResumed() ? totalBytesDownloadedBeforeResume() : 0;
    const qint64 received = done + offset;
    const qint64 toReceive = total < 0 ? total : total + offset;
    setProgress(received, toReceive);
    runDownloadDeadlineTimer();
    emit downloadProgress(toReceive > 0 ? double(received) / double(toReceive) : 0.0);
}

void HttpDownloader::httpError(QNetworkReply::NetworkError error)
{
    Q_UNUSED(error)
    if (!p->canceling)
        httpDone(true);
}

// Ends a download that failed or was canceled. A resumed request that met a network failure or a
// server error, say status 0 or 503, is left to wait for the next deadline instead, with the file
// still open; 404 ends it.
void HttpDownloader::httpDone(bool error)
{
    if (!error)
        return;
    if (isDownloadResumed() && !p->canceling && !p->certificateRefused && p->reply) {
        if (isResumeFinished()) {
            finishDownload();
            return;
        }
        const int status = httpStatus(p->reply);
        if (status < 400 || status >= 500) {
            // Retried when the deadline passes again.
            p->lastResumeError = p->reply->errorString();
            releaseReply();
            return;
        }
    }
    QString message = p->reply ? p->reply->errorString() : QString();
    // The status says what the server refused; an authentication refusal has its own text.
    const int status = p->reply ? httpStatus(p->reply) : 0;
    if (status >= 400 && status != 401 && status != 407) {
        message = tr("the server answered %1 %2")
                      .arg(httpStatus(p->reply))
                      .arg(p->reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    }
    releaseReply();
    onError();
    p->running = false;
    if (p->canceling) {
        p->canceling = false;
        setDownloadCanceled();
        setDownloadResumed(false);
    } else {
        setDownloadAborted(message);
    }
}

// A range that starts at the end of the file is refused with 416 and the file's size: nothing is
// missing then.
bool HttpDownloader::isResumeFinished() const
{
    if (httpStatus(p->reply) != 416)
        return false;
    const qint64 total = contentRange(p->reply).second;
    return total >= 0 && total == bytesDownloadedBeforeResume();
}

void HttpDownloader::httpReqFinished()
{
    const QUrl target
        = p->reply ? p->reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl() : QUrl();
    if (followRedirects() && target.isValid()) {
        const QUrl next = p->requestUrl.resolved(target);
        const QString refusal = redirectRefusal(next);
        if (!refusal.isEmpty()) {
            failDownload(refusal);
            return;
        }
        ++p->redirects;
        releaseReply();
        releaseDestination();
        resetCheckSumData();
        startDownload(next);
        return;
    }
    if (!p->reply || p->canceling)
        return;
    logHostDiagnostic();
    // The body can be empty or partly unread at this point, so the range check and the read are
    // done here as well.
    if (!p->rangeChecked && !acceptResumedAnswer())
        return;
    if (writeAvailableData())
        finishDownload();
}

void HttpDownloader::finishDownload()
{
    // Buffered bytes may fail to reach the disk only now, so a full disk must be noticed before
    // success is announced.
    if (!p->destination->flush()) {
        failDownload(tr("Cannot download %1. Writing to file \"%2\" failed: %3")
                         .arg(url().toString(), p->destination->fileName(), p->destination->errorString()));
        return;
    }
    QNetworkReply *reply = p->reply;
    p->running = false;
    setDownloadCompleted();
    // Whoever hears of the completion may already have started another request; only the reply
    // that ended is released.
    if (reply && reply == p->reply)
        releaseReply();
}

// An empty text means that the redirect may be followed. Going from https to http is refused, the
// other way is allowed. With a limit of 3, three redirects pass and the fourth is refused.
QString HttpDownloader::redirectRefusal(const QUrl &target) const
{
    const QString scheme = target.scheme().toLower();
    const bool allowed = scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("ftp");
    const bool downgrade
        = p->requestUrl.scheme().toLower() == QLatin1String("https") && scheme != QLatin1String("https");
    if (!target.isValid() || !allowed || downgrade) {
        return tr("Cannot download %1. Redirect to \"%2\" refused.")
            .arg(url().toString(), target.toString(QUrl::RemoveUserInfo));
    }
    if (p->redirects >= maximumRedirects())
        return tr("Cannot download %1. Too many redirects.").arg(url().toString());
    return QString();
}

void HttpDownloader::logHostDiagnostic() const
{
    const QUrl replyUrl = p->reply->url();
    if (!replyUrl.isValid() || !Ombrix::lcServer().isDebugEnabled()
        || Ombrix::LoggingHandler::instance().verboseLevel() != Ombrix::LoggingHandler::Detailed
        || QFileInfo(replyUrl.fileName()).suffix() == QLatin1String("sha1")) {
        return;
    }
    // fromName() blocks until the name is resolved, which is why the checks above return unless
    // detailed logging is on.
    const QHostInfo info = QHostInfo::fromName(replyUrl.host());
    QStringList addresses;
    for (const QHostAddress &address : info.addresses())
        addresses.append(address.toString());
    qCDebug(Ombrix::lcServer).noquote()
        << "Using host:" << replyUrl.host() << "for" << replyUrl.fileName()
        << "\nIP:" << QStringLiteral("(%1)").arg(addresses.join(QLatin1String(", ")));
}

void HttpDownloader::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == downloadSpeedTimerId()) {
        emitDownloadSpeed();
        emitDownloadStatus();
        emitDownloadProgress();
        emitEstimatedDownloadTime();
    } else if (event->timerId() == downloadDeadlineTimerId()) {
        // The silent reply must go first, or its late data would mix with the answer to the ranged
        // request.
        releaseReply();
        resumeDownload();
    }
}

void HttpDownloader::resumeDownload()
{
    if (p->resumeAttempts >= maximumResumeAttempts()) {
        const QString reason
            = p->lastResumeError.isEmpty() ? tr("The server does not answer.") : p->lastResumeError;
        failDownload(
            tr("Cannot download %1. Resuming the transfer failed: %2").arg(url().toString(), reason));
        return;
    }
    ++p->resumeAttempts;
    updateTotalBytesDownloadedBeforeResume();
    p->authAttempts = 0;
    QNetworkRequest request(p->requestUrl);
    // With 5000 bytes stored, "bytes=5000-" asks for everything from the first missing byte.
    request.setRawHeader(QByteArrayLiteral("Range"),
                         QByteArrayLiteral("bytes=") + QByteArray::number(bytesDownloadedBeforeResume())
                             + '-');
    setDownloadResumed(true);
    p->rangeChecked = false;
    p->reply = p->manager.get(request);
    connectReply();
    runDownloadSpeedTimer();
    runDownloadDeadlineTimer();
}

void HttpDownloader::onNetworkAccessibleChanged(int accessible)
{
    if (!p->running)
        return;
    // 0 is NotAccessible and 1 is Accessible; the unknown state, -1, changes nothing. The deadline
    // is stopped so that being offline does not use up the resume attempts.
    if (accessible == 0) {
        releaseReply();
        setDownloadPaused(true);
        setDownloadResumed(false);
        stopDownloadDeadlineTimer();
    } else if (accessible == 1 && isDownloadPaused()) {
        setDownloadPaused(false);
        resumeDownload();
    }
}

void HttpDownloader::cancelDownload()
{
    if (!p->running)
        return;
    p->canceling = true;
    // Signals that abort() sets off meet handlers that see canceling and stand back, which leaves
    // the cleanup to the httpDone() call below. That call also serves a download that has no reply
    // at the moment.
    if (p->reply)
        p->reply->abort();
    httpDone(true);
}

void HttpDownloader::onError()
{
    p->downloaded = false;
    // A file name set earlier is forgotten, so another attempt goes to a temporary file unless the
    // name is set again.
    p->destinationName.clear();
    releaseDestination();
    stopDownloadSpeedTimer();
    stopDownloadDeadlineTimer();
}

void HttpDownloader::onSuccess()
{
    p->downloaded = true;
    if (p->destination) {
        // Name and auto-remove have to be settled before releaseDestination(), which would
        // otherwise delete the temporary file along with its object.
        p->destinationName = p->destination->fileName();
        if (auto *temporary = qobject_cast<QTemporaryFile *>(p->destination))
            temporary->setAutoRemove(false);
        releaseDestination();
    }
    stopDownloadSpeedTimer();
    stopDownloadDeadlineTimer();
    setDownloadResumed(false);
}

void HttpDownloader::onAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    if (!reply || reply != p->reply || !authenticator)
        return;
    // Stored credentials belong to the origin of url(); another origin reached by a redirect gets none.
    const QAuthenticator stored
        = Ombrix::isSameOrigin(p->requestUrl, url()) ? this->authenticator() : QAuthenticator();
    // Stored credentials answer the first challenge; a second one means they were refused and
    // brings the question to the user; a third is left unanswered, so wrong input cannot loop.
    if (p->authAttempts == 0) {
        p->authAttempts = 1;
        // Empty credentials leave the challenge unanswered in the network layer, so the question to the
        // user follows at once.
        if (!stored.user().isEmpty()) {
            authenticator->setUser(stored.user());
            authenticator->setPassword(stored.password());
            return;
        }
    }
    if (p->authAttempts > 1)
        return;
    p->authAttempts = 2;
    if (!isWidgetRun())
        return; // unanswered: the request ends with the network layer's authentication error

    // The reply can be deleted or replaced while the user is being asked, so the guard is checked
    // before authenticator is touched again. The stopped deadline keeps a slow user from
    // triggering a resume.
    QPointer<QNetworkReply> guard(reply);
    stopDownloadDeadlineTimer();
    QAuthenticator answer;
    const bool accepted = askForServerCredentials(authenticator->realm(), url().host(), stored, &answer);
    if (!guard || guard != p->reply)
        return;
    runDownloadDeadlineTimer();
    if (!accepted) {
        failDownload(tr("Authentication request canceled."));
        emit downloadCanceled();
        return;
    }
    authenticator->setUser(answer.user());
    authenticator->setPassword(answer.password());
    emit authenticatorChanged(answer);
}

void HttpDownloader::onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    QStringList texts;
    for (const QSslError &error : errors)
        texts.append(error.errorString());
    const QString joined = texts.join(QLatin1String(", "));
    qCWarning(Ombrix::lcInstallerInstallLog).noquote() << joined;

    // A refused certificate ends the download, also when it was met by a resumed request.
    if (!isWidgetRun() || isScriptedRun()) {
        // The errors are not ignored, so Qt fails the request, and the flag keeps httpDone() from
        // leaving it for another try.
        p->certificateRefused = true;
        return;
    }
    const QSslCertificate certificate = reply->sslConfiguration().peerCertificate();
    const QString fingerprint
        = QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());

    // As with the credentials, the reply may be gone when the answer comes, and the download may
    // have ended meanwhile, hence the two checks after the question.
    QPointer<QNetworkReply> guard(reply);
    stopDownloadDeadlineTimer();
    const bool accepted = askToAcceptCertificate(url().toString(), joined, fingerprint);
    if (p->running)
        runDownloadDeadlineTimer();
    if (!guard)
        return;
    if (accepted)
        reply->ignoreSslErrors(errors);
    else
        p->certificateRefused = true;
}

} // namespace ZelUpdater
