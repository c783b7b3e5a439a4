/*
 * Downloads a list of files within one blocking call that runs its own event loop. The task hands
 * its items to a Downloader, which starts a request for each on one access manager and keeps the
 * state of each transfer in a map keyed by the reply. Incoming bytes go to the file and the digest
 * together; when a reply finishes, it is redirected, recorded as failed or reported as a result,
 * and the batch ends once the map is empty. Failures are stored in the shared future, which also
 * cancels it, and the next check for cancellation then ends the whole batch.
 */
#include "downloadfiletask.h"
#include "downloadfiletask_p.h"

#include "filedownloaderproxyfactory.h"
#include "globals.h"
#include "taskexception.h"
#include "urlorigin.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QTemporaryFile>

namespace Ombrix {

namespace {

// The most that is read and written between two checks for cancellation.
constexpr int ReadChunkSize = 32768;
constexpr qint64 ReplyBufferSize = 1 << 20;
// The loop check finds only repeated addresses; this limit also ends a chain that keeps leading to
// new ones.
constexpr int MaximumRedirects = 20;

// The context the texts of this file are translated in.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(AuthenticationRequiredException)
};

} // namespace

// -- DownloadFileTask

DownloadFileTask::DownloadFileTask(const QList<FileTaskItem> &items)
{
    setTaskItems(items);
}

DownloadFileTask::DownloadFileTask(const FileTaskItem &item)
    : AbstractFileTask(item)
{ }

DownloadFileTask::~DownloadFileTask() = default;

void DownloadFileTask::setAuthenticator(const QAuthenticator &authenticator)
{
    m_authenticator = authenticator;
}

void DownloadFileTask::setProxyFactory(ZelUpdater::FileDownloaderProxyFactory *factory)
{
    // The task owns the factory. Without the check, setting the same one again could delete the
    // object that is to be kept.
    if (factory != m_proxyFactory.get())
        m_proxyFactory.reset(factory);
}

void DownloadFileTask::doTask(QFutureInterface<FileTaskResult> &future)
{
    QEventLoop loop;
    // Declared after the loop and so destroyed before it; its destructor aborts what is still
    // running when the loop ends early.
    Downloader downloader;
    QObject::connect(&downloader, &Downloader::finished, &loop, &QEventLoop::quit);

    QList<FileTaskItem> items = taskItems();
    if (!m_authenticator.isNull()) {
        for (FileTaskItem &item : items) {
            // Credentials that an item brings itself take precedence over those of the task.
            if (item.value(Authenticator).isNull())
                item.insert(Authenticator, QVariant::fromValue(m_authenticator));
        }
    }
    // The access manager takes ownership of its factory, so it gets a clone and the task keeps its
    // own for another run.
    downloader.download(future, items, m_proxyFactory ? m_proxyFactory->clone() : nullptr);
    loop.exec();
}

// -- Downloader

Downloader::Downloader()
{
    connect(&m_timer, &QTimer::timeout, this, &Downloader::onTimeout);
    connect(&m_nam, &QNetworkAccessManager::finished, this, &Downloader::onFinished);
}

Downloader::~Downloader()
{
    // Disconnecting comes first because abort() emits finished() at once: onFinished() would then
    // erase entries from the map while this loop walks through it.
    m_nam.disconnect(this);
    for (const auto &transfer : m_downloads) {
        transfer.first->disconnect(this);
        transfer.first->abort();
        transfer.first->deleteLater();
    }
    m_downloads.clear(); // closes the files
    m_redirects.clear();
}

void Downloader::download(QFutureInterface<FileTaskResult> &future, const QList<FileTaskItem> &items,
                          ZelUpdater::FileDownloaderProxyFactory *factory)
{
    m_items = items;
    // Only the address is stored, so the future has to outlive the batch.
    m_future = &future;
    m_future->reportStarted();
    m_future->setExpectedResultCount(items.count());
    if (factory)
        m_nam.setProxyFactory(factory);
    connect(&m_nam, &QNetworkAccessManager::authenticationRequired, this,
            &Downloader::onAuthenticationRequired);
    connect(&m_nam, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &Downloader::onProxyAuthenticationRequired);
    // Deferred until the caller's event loop runs. If the batch ended inside this call, finished()
    // would come before exec() and the loop would never be told to quit.
    QTimer::singleShot(0, this, &Downloader::doDownload);
}

void Downloader::doDownload()
{
    // Lets a cancellation be noticed within about a second even when no data arrives.
    m_timer.start(1000);
    for (const FileTaskItem &item : qAsConst(m_items)) {
        if (!startDownload(item))
            break; // later orders are not requested
    }
    // An invalid URL has canceled the future through reportFailure(). An empty list has to be
    // ended here, as no reply will ever do it.
    if (m_future->isCanceled())
        endCanceledBatch();
    else if (m_items.isEmpty())
        endBatch();
}

// An empty origin marks a first request, whose own URL becomes the origin. A redirected request
// passes on the first one, which later decides where stored credentials may go.
QNetworkReply *Downloader::startDownload(const FileTaskItem &item, const QUrl &origin)
{
    const QUrl source(item.value(SourceFile).toString());
    if (!source.isValid()) {
        reportFailure(
            TaskException(tr("Invalid source URL \"%1\": %2").arg(source.toString(), source.errorString())));
        return nullptr;
    }
    QNetworkReply *reply = m_nam.get(QNetworkRequest(source));
    // Bounded, so that a slow disk holds the transfer back instead of filling memory.
    reply->setReadBufferSize(ReplyBufferSize);
    m_downloads[reply] = std::make_unique<Data>(item, origin.isEmpty() ? source : origin);

    connect(reply, &QNetworkReply::readyRead, this, &Downloader::onReadyRead);
    connect(reply, &QNetworkReply::errorOccurred, this, &Downloader::onError);
    connect(reply, &QNetworkReply::sslErrors, this, &Downloader::onSslErrors);
    connect(reply, &QNetworkReply::downloadProgress, this, &Downloader::onDownloadProgress);
    return reply;
}

void Downloader::onReadyRead()
{
    if (testCanceled()) {
        endCanceledBatch();
        return;
    }
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    const auto it = m_downloads.find(reply);
    if (it == m_downloads.end())
        return;
    Data &data = *it->second;
    // The file is opened with the first bytes, so an answer without a body creates none and its
    // result has an empty file name.
    if (!data.file && !openFile(data))
        return;
    if (!data.file->isOpen()) {
        reportFailure(TaskException(
            tr("File \"%1\" not open for writing: %2")
                .arg(QDir::toNativeSeparators(data.file->fileName()), data.file->errorString())));
        return;
    }
    writeAvailable(reply, data);
}

bool Downloader::openFile(Data &data)
{
    const QString target = data.taskItem.value(TargetFile).toString();
    std::unique_ptr<QFile> file;
    if (target.isEmpty()) {
        auto temporary = std::make_unique<QTemporaryFile>();
        // The result passes on only the file's name, so the file has to remain after this object
        // is gone.
        temporary->setAutoRemove(false);
        file = std::move(temporary);
    } else {
        // A link could point anywhere; only a plain file (or none yet) is written.
        const QFileInfo info(target);
        // The link test is separate because exists() follows links and is false for one whose
        // target is missing.
        if ((info.exists() && !info.isFile()) || info.isSymLink()) {
            reportFailure(
                TaskException(tr("Target file \"%1\" already exists but is not a file.").arg(target)));
            return false;
        }
        file = std::make_unique<QFile>(target);
    }
    const bool opened = target.isEmpty() ? static_cast<QTemporaryFile *>(file.get())->open()
                                         : file->open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!opened) {
        reportFailure(
            TaskException(tr("Cannot open file \"%1\" for writing: %2")
                              .arg(QDir::toNativeSeparators(file->fileName()), file->errorString())));
        return false;
    }
    // Set only after a successful open, so a transfer with a file has had it opened.
    data.file = std::move(file);
    return true;
}

// Returns false when the batch was canceled or a write failed; the caller then must not go on to
// report a result.
bool Downloader::writeAvailable(QNetworkReply *reply, Data &data)
{
    QByteArray buffer(ReadChunkSize, Qt::Uninitialized);
    while (reply->bytesAvailable() > 0) {
        if (testCanceled()) {
            endCanceledBatch();
            return false;
        }
        const qint64 read = reply->read(buffer.data(), buffer.size());
        if (read <= 0)
            break;
        qint64 written = 0;
        // A write may take less than it was given: of 32768 bytes it might accept 20000, and the
        // next round offers the other 12768.
        while (written < read) {
            const qint64 result = data.file->write(buffer.constData() + written, read - written);
            if (result <= 0) {
                reportFailure(TaskException(
                    tr("Writing to file \"%1\" failed: %2")
                        .arg(QDir::toNativeSeparators(data.file->fileName()), data.file->errorString())));
                return false;
            }
            written += result;
        }
        data.observer->addSample(read);
        data.observer->addBytesTransfered(read);
        // The digest is built from the same bytes as the file, so the file need not be read again.
        data.observer->addCheckSumData(buffer.constData(), int(read));
        if (!reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid())
            updateProgress(data);
    }
    return true;
}

void Downloader::updateProgress(const Data &data)
{
    // A finished item counts 100. With four items, one finished and the others at 50, 30 and 0,
    // the value is 180 / 4 = 45.
    int progress = 100 * m_finished;
    for (const auto &transfer : m_downloads)
        progress += transfer.second->observer->progressValue();
    m_future->setProgressValueAndText(progress / qMax(1, m_items.count()), data.observer->progressText());
}

void Downloader::onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    Q_UNUSED(bytesReceived)
    const auto it = m_downloads.find(qobject_cast<QNetworkReply *>(sender()));
    // Qt gives -1 as the total while the size is unknown.
    if (it != m_downloads.end())
        it->second->observer->setBytesToTransfer(bytesTotal);
}

void Downloader::onFinished(QNetworkReply *reply)
{
    const auto it = m_downloads.find(reply);
    if (it == m_downloads.end())
        return;
    Data &data = *it->second;

    // Redirects are handled first, as their answer is neither a result nor an error.
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!m_future->isCanceled() && target.isValid()) {
        followRedirect(reply, data, target);
        return;
    }

    // An error answer is no file: its body (an error page) is never read as one.
    if (!m_future->isCanceled() && reply->error() != QNetworkReply::NoError) {
        finishFailedTransfer(reply, data);
        return;
    }

    // Whatever the reply still holds belongs to the file and to its digest.
    if (!m_future->isCanceled() && reply->bytesAvailable() > 0 && (data.file || openFile(data))) {
        if (!writeAvailable(reply, data))
            return;
    }
    // The result is reported while the file is still open, so buffered bytes have to reach it
    // first for a receiver to read all of it.
    if (data.file)
        data.file->flush();

    const QByteArray digest = data.observer->checkSum();
    const QByteArray expected = data.taskItem.value(Checksum).toByteArray();
    // The expected checksum is hex text in either case, and an empty one means no check. A
    // mismatch is only marked in the result and does not stop the batch.
    const bool mismatch = !expected.isEmpty() && expected.toLower() != digest.toHex();
    const FileTaskResult result(data.file ? data.file->fileName() : QString(), digest, data.taskItem,
                                mismatch);
    if (!m_future->isCanceled() && !m_future->isFinished())
        m_future->reportResult(result);

    // Destroys the transfer's entry, so "data" must not be used after this.
    dropTransfer(reply);
    ++m_finished;
    if (m_future->isCanceled())
        endCanceledBatch();
    else if (m_downloads.empty())
        endBatch();
}

// Reached for errors that onError() let pass without canceling the batch, such as that of an index
// file. The item gets a result with an empty file name and the reason, and the other transfers go
// on.
void Downloader::finishFailedTransfer(QNetworkReply *reply, Data &data)
{
    const QString source = reply->url().toString(QUrl::RemoveUserInfo);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Without an HTTP answer the status is 0 and Qt's error text is used; a 404 is described with
    // the server's own phrase.
    const QString reason = status >= 400
        ? tr("the server answered %1 %2 for \"%3\"")
              .arg(status)
              .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(), source)
        : tr("\"%1\": %2").arg(source, reply->errorString());
    // What was written so far is a partial file or an error page, so it is removed.
    if (data.file) {
        data.file->close();
        data.file->remove();
    }
    FileTaskResult result(QString(), QByteArray(), data.taskItem, false);
    result.insert(TransferError, reason);
    if (!m_future->isFinished())
        m_future->reportResult(result);
    dropTransfer(reply);
    ++m_finished;
    if (m_downloads.empty())
        endBatch();
}

bool Downloader::followRedirect(QNetworkReply *reply, Data &data, const QUrl &target)
{
    // The target may be relative; "/new/file" is completed from the URL that sent it.
    const QUrl next = reply->url().resolved(target);
    // Holds the targets followed so far, but not the first URL. Going from /a to /b, back to /a
    // and again to /b is therefore stopped at the second /b.
    const QList<QUrl> chain = m_redirects.values(reply);
    if (chain.contains(next)) {
        reportFailure(TaskException(tr("Redirect loop detected for \"%1\".").arg(next.toString())));
        return false;
    }
    const QString refusal = redirectRefusal(reply, next);
    if (!refusal.isEmpty()) {
        reportFailure(TaskException(refusal));
        return false;
    }
    if (data.file) {
        data.file->close();
        data.file->remove();
    }
    // Item and origin are copied because dropTransfer() destroys the data they come from.
    FileTaskItem item = data.taskItem;
    item.insert(SourceFile, next.toString());
    const QUrl origin = data.origin;
    dropTransfer(reply);
    QNetworkReply *redirected = startDownload(item, origin);
    if (!redirected)
        return false;
    // The history moves to the new reply, so that the loop check and the limit cover the whole
    // chain.
    for (const QUrl &url : chain)
        m_redirects.insert(redirected, url);
    m_redirects.insert(redirected, next);
    return true;
}

// Returns the reason to refuse, or an empty string to go on. Only http, https and ftp are
// followed, so a server cannot point to a local file, and https may lead only to https.
QString Downloader::redirectRefusal(QNetworkReply *reply, const QUrl &target) const
{
    const QString scheme = target.scheme().toLower();
    const bool allowed = scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("ftp");
    const bool downgrade
        = reply->url().scheme().toLower() == QLatin1String("https") && scheme != QLatin1String("https");
    if (!allowed || downgrade) {
        return tr("Redirect from \"%1\" to \"%2\" refused.")
            .arg(reply->url().toString(QUrl::RemoveUserInfo), target.toString(QUrl::RemoveUserInfo));
    }
    // With 20 targets recorded, the twenty-first redirect is refused.
    if (m_redirects.count(reply) >= MaximumRedirects)
        return tr("Too many redirects while downloading \"%1\".")
            .arg(reply->url().toString(QUrl::RemoveUserInfo));
    return QString();
}

void Downloader::dropTransfer(QNetworkReply *reply)
{
    m_downloads.erase(reply); // closes the file
    m_redirects.remove(reply);
    // The reply may be the sender of the signal being handled, so it is cut off now and deleted
    // later from the event loop.
    reply->disconnect(this);
    reply->deleteLater();
}

void Downloader::onError(QNetworkReply::NetworkError error)
{
    if (error == QNetworkReply::ProxyAuthenticationRequiredError
        || error == QNetworkReply::AuthenticationRequiredError)
        return; // the authentication handlers have dealt with it

    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply) {
        reportFailure(TaskException(tr("Unknown network error while downloading \"%1\".").arg(int(error))));
        return;
    }
    const auto it = m_downloads.find(reply);
    if (it == m_downloads.end())
        return;
    const QString source = it->second->taskItem.value(SourceFile).toString();
    // The failed index is reported once, with the server's status, when its transfer finishes.
    if (source.contains(QLatin1String("Updates.xml"), Qt::CaseInsensitive)) {
        qCDebug(lcDeveloperBuild).noquote()
            << QStringLiteral("Network error while downloading '%1': %2.").arg(source, reply->errorString());
        return;
    }
    // Cancels the future and so stops the whole batch: Qt emits finished() for this reply next,
    // and onFinished() ends the batch there.
    reportFailure(
        TaskException(tr("Network error while downloading '%1': %2.").arg(source, reply->errorString())));
}

// The errors are only logged. As they are not ignored, Qt fails the transfer, and onError() then
// deals with it.
void Downloader::onSslErrors(const QList<QSslError> &errors)
{
    for (const QSslError &error : errors)
        qCWarning(lcServer).noquote() << "SSL error:" << error.errorString();
}

void Downloader::onAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator)
{
    if (!reply || !authenticator)
        return;
    const auto it = m_downloads.find(reply);
    if (it == m_downloads.end())
        return;
    Data &data = *it->second;

    const QAuthenticator stored = data.taskItem.value(Authenticator).value<QAuthenticator>();
    // Credentials answer one challenge, and only from the origin they were given for.
    if (!stored.user().isEmpty() && isSameOrigin(reply->url(), data.origin)) {
        authenticator->setUser(stored.user());
        authenticator->setPassword(stored.password());
        // Qt asks again when credentials are rejected. With the role cleared, that second
        // challenge goes on to the exception below instead of sending the same pair again.
        data.taskItem.insert(Authenticator, QVariant());
        return;
    }
    AuthenticationRequiredException exception(
        AuthenticationRequiredException::Type::Server,
        Texts::tr("%1 at %2").arg(authenticator->realm(), reply->url().host(QUrl::FullyDecoded)));
    // The item travels with the exception, so that whoever asks the user has both the order and
    // this authenticator at hand.
    data.taskItem.insert(Authenticator, QVariant::fromValue(*authenticator));
    exception.setFileTaskItem(data.taskItem);
    reportFailure(exception);
}

// The authenticator is left unfilled, so this attempt fails. The exception carries the proxy,
// which tells the receiver whose credentials are needed.
void Downloader::onProxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator)
{
    Q_UNUSED(authenticator)
    AuthenticationRequiredException exception(AuthenticationRequiredException::Type::Proxy,
                                              Texts::tr("Proxy requires authentication."));
    exception.setProxy(proxy);
    reportFailure(exception);
}

void Downloader::onTimeout()
{
    if (testCanceled())
        endCanceledBatch();
}

// Writes to the exception store directly, because reportException() does nothing on a future that
// is already canceled.
void Downloader::endCanceledBatch()
{
    // An earlier failure keeps its text.
    m_future->exceptionStore().setException(TaskException(tr("Network transfers canceled.")));
    endBatch();
}

// Besides storing the exception, reportException() cancels the future. The batch itself ends at
// the next check, at the latest when the timer fires.
void Downloader::reportFailure(const TaskException &exception)
{
    m_future->reportException(exception);
}

void Downloader::endBatch()
{
    // Comes before the signal, which lets doTask() return and destroy this object.
    m_future->reportFinished();
    emit finished();
}

// Does more than test: a paused future is resumed and given a failure, which cancels it, so a
// pause ends the batch as well.
bool Downloader::testCanceled()
{
    if (m_future->isPaused()) {
        m_future->setPaused(false);
        reportFailure(TaskException(tr("Pause and resume not supported by network transfers.")));
    }
    return m_future->isCanceled();
}

} // namespace Ombrix
