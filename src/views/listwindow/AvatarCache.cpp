/*
 * Serves authors' pictures by address: avatar() answers from memory, returns nothing for addresses
 * already queued or failed, and otherwise queues a load. startNext() keeps at most kMaxRunning
 * loads going; each load reads a fresh copy from disk on the thread pool and falls back to
 * fetch(), which follows a bounded number of redirects, checks each hop with avatarRefusal and
 * decodes and stores on the pool. m_running, m_wanted, m_failed and m_queue are shared by these
 * steps; the destructor cancels m_cancellation, and every coroutine checks it after each await
 * before touching members.
 */
#include "views/listwindow/AvatarCache.h"

#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/HttpTransport.h"
#include "platform/Log.h"
#include "platform/StateFiles.h"
#include "views/listwindow/AvatarRules.h"

#include <QBuffer>
#include <QCoro/QCoroFuture>
#include <QFileInfo>
#include <QPromise>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUrl>

namespace quorril {

namespace {

// Further loads wait in m_queue in arrival order.
constexpr int kMaxRunning = 4;
// With 2, at most three requests are made: a 3xx seen when redirects already equals 2 is refused.
constexpr int kMaxRedirects = 2;

/// Runs `work` on the global thread pool; the future's result is its answer.
template<class Work, class Result = std::invoke_result_t<Work>>
QFuture<Result> inPool(Work work) {
    // The promise is shared between the caller's future and the pool task, which adds the single
    // result and finishes it.
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, work = std::move(work)]() mutable {
        promise->addResult(work());
        promise->finish();
    });
    return future;
}

// A null image when the file is missing or unreadable, which makes load() fetch instead.
QImage readStored(const QString &path) {
    QImage image;
    image.load(path, "PNG");
    return image;
}

/// Why the picture could not be stored, or empty.
QString store(const QString &path, const QImage &image) {
    // Encoded into memory first, so replaceFile receives the finished bytes in one call.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return QStringLiteral("the picture could not be encoded");
    return replaceFile(path, png).value_or(QString());
}

struct Fetched {
    DecodedAvatar avatar;
    QString storeError;
};

// Header names are matched case-insensitively and the first match wins; empty when absent, which
// fetch() treats as a redirect without an end.
QString locationOf(const HttpResult &result) {
    for (const auto &[name, value] : result.response.headers) {
        if (name.compare(u"location", Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

} // namespace

AvatarCache::AvatarCache(std::shared_ptr<HttpTransport> transport, std::shared_ptr<Clock> clock,
                         QString folder, QObject *parent)
    : QObject(parent)
    , m_transport(std::move(transport))
    , m_clock(std::move(clock))
    , m_folder(std::move(folder))
    , m_cancellation(Cancellation::create()) {}

AvatarCache::~AvatarCache() {
    m_cancellation->cancel();
}

QString AvatarCache::standardFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/quorril/avatars");
}

// Repeated calls for an address already in flight or refused do not queue it again.
QImage AvatarCache::avatar(const QString &address, const QString &entryAddress) {
    if (address.isEmpty())
        return {};
    if (const auto found = m_images.constFind(address); found != m_images.constEnd())
        return *found;
    if (m_wanted.contains(address) || m_failed.contains(address))
        return {};
    m_wanted.insert(address);
    m_queue.append(Pending{address, entryAddress});
    startNext();
    return {};
}

void AvatarCache::startNext() {
    while (m_running < kMaxRunning && !m_queue.isEmpty()) {
        ++m_running;
        load(m_queue.takeFirst());
    }
}

// An address marked failed stays failed for the cache's lifetime; avatar() never queues it again.
void AvatarCache::refuse(const QString &address, const QString &reason) {
    // The host alone: an address may carry more than anyone needs in a log.
    Log::category(u"network")
        .info("Author picture from %s not shown: %s", QUrl(address).host(), reason);
    m_failed.insert(address);
    Q_EMIT avatarFailed(address);
}

QCoro::Task<void> AvatarCache::load(Pending pending) {
    // A copy on the coroutine frame, so the flag can still be read after the cache is destroyed.
    const CancellationPtr cancellation = m_cancellation;
    const QString path = m_folder + u'/' + avatarFileName(pending.address);
    QImage image;
    const QFileInfo stored(path);
    // Freshness is judged from the file's modification time against the injected clock.
    if (stored.exists() && isAvatarFresh(stored.lastModified(), m_clock->now())) {
        // Made apart from the co_await: GCC 12 destroys a lambda inside one twice.
        QFuture<QImage> reading = inPool([path] { return readStored(path); });
        image = co_await reading;
    }
    if (cancellation->isCancelled())
        co_return;
    // Reached when there was no fresh file or reading it failed.
    if (image.isNull()) {
        try {
            image = co_await fetch(pending);
        } catch (const std::exception &error) {
            if (cancellation->isCancelled())
                co_return;
            refuse(pending.address, errorDescription(error));
        }
        if (cancellation->isCancelled())
            co_return;
    }
    // Only reached while the cache is alive; a cancelled load returns above without touching the
    // counters.
    --m_running;
    m_wanted.remove(pending.address);
    if (!image.isNull()) {
        m_images.insert(pending.address, image);
        Q_EMIT avatarReady(pending.address);
    }
    startNext();
}

QCoro::Task<QImage> AvatarCache::fetch(const Pending &pending) {
    const CancellationPtr cancellation = m_cancellation;
    const QUrl entry(pending.entryAddress);
    QUrl url(pending.address);
    for (int redirects = 0;; ++redirects) {
        // Checked on every hop against the entry address; after a redirect the reason is wrapped
        // so the log shows it came from a redirect.
        if (const auto refusal = avatarRefusal(url, entry)) {
            refuse(pending.address,
                   redirects == 0 ? *refusal
                                  : QStringLiteral("redirected elsewhere (%1)").arg(*refusal));
            co_return QImage();
        }
        HttpRequest request;
        request.url = url;
        // Never a token: pictures are public, and these hosts are not the account's API.
        request.setHeader("Accept", "image/*");
        request.timeoutSeconds = 20;
        request.totalLimitSeconds = 30;
        request.maxBodyBytes = kMaxAvatarBytes;
        const HttpResult result = co_await m_transport->send(request, cancellation);
        if (cancellation->isCancelled())
            co_return QImage();
        const int status = result.response.statusCode;
        if (status >= 300 && status < 400) {
            const QString location = locationOf(result);
            if (location.isEmpty() || redirects == kMaxRedirects) {
                refuse(pending.address, QStringLiteral("redirected without an end"));
                co_return QImage();
            }
            // A relative Location is resolved against the current URL.
            url = url.resolved(QUrl(location));
            continue;
        }
        if (status != 200) {
            refuse(pending.address, QStringLiteral("HTTP status %1").arg(status));
            co_return QImage();
        }
        const QString path = m_folder + u'/' + avatarFileName(pending.address);
        // The body is copied into the pool task, which decodes it and, only if that gave a
        // picture, stores it.
        QFuture<Fetched> decoding = inPool([body = result.body, path] {
            Fetched done{decodeAvatar(body), {}};
            if (!done.avatar.image.isNull())
                done.storeError = store(path, done.avatar.image);
            return done;
        });
        const Fetched fetched = co_await decoding;
        if (cancellation->isCancelled())
            co_return QImage();
        // A store error is only logged: the decoded picture is still returned and shown.
        if (fetched.avatar.image.isNull())
            refuse(pending.address, fetched.avatar.refusal);
        else if (!fetched.storeError.isEmpty())
            Log::category(u"app").info("Author picture not stored: %s", fetched.storeError);
        co_return fetched.avatar.image;
    }
}

} // namespace quorril
