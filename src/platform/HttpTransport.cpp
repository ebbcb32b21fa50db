/*
 * Sends HTTP requests through a QNetworkAccessManager and hands redirects back to the caller.
 * send() builds the Qt request, attaches a ReplyWatch, and awaits the reply's finish. The watch
 * collects the body and aborts the reply on cancellation, on the size cap or on either timeout.
 * Its recorded reason is checked first, because Qt reports every abort alike; failureOf maps that
 * reason, or Qt's error code, to a UrlLoadingError kind. Replies carrying an HTTP status are
 * returned whatever the status. The shared transport drops its manager on quit.
 */
#include "platform/HttpTransport.h"

#include "Version.h"
#include "platform/UrlLoadingError.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QNetworkReply>
#include <QSslError>
#include <QTimer>

#include <cmath>

namespace quorril {

namespace {

enum class EndReason { none, cancelled, timedOut, bodyTooLarge };

// Non-finite seconds become 0, and the result is clamped to 1 ms..2e9 ms so it fits an int and is
// never zero; e.g. 0.0004 s gives 1 ms, 60 s gives 60000 ms.
int timerMilliseconds(double seconds) {
    const double ms = std::isfinite(seconds) ? seconds * 1000.0 : 0.0;
    return static_cast<int>(std::clamp(ms, 1.0, 2.0e9));
}

/// Watches one reply: collects its body under the cap, and aborts it on cancellation, on the
/// cap, after a stretch without progress, or when the whole request runs past its limit (a
/// server trickling bytes never lets the idle timer fire). Qt reports every abort as
/// OperationCanceledError, so the watch keeps its own record of why the reply ended.
class ReplyWatch : public QObject {
    Q_OBJECT
public:
    // Parented to the reply, so it is deleted with it. Both timers start here; progress restarts
    // only the idle one, and the total limit is never restarted.
    ReplyWatch(QNetworkReply *reply, const HttpRequest &request,
               const CancellationPtr &cancellation)
        : QObject(reply)
        , m_reply(reply)
        , m_maxBodyBytes(request.maxBodyBytes) {
        const double timeoutSeconds = request.timeoutSeconds;
        const double totalLimitSeconds = request.totalLimitSeconds;
        m_timer.setSingleShot(true);
        m_timer.setInterval(timerMilliseconds(timeoutSeconds));
        connect(&m_timer, &QTimer::timeout, this, [this] { end(EndReason::timedOut); });
        m_deadline.setSingleShot(true);
        m_deadline.setInterval(timerMilliseconds(totalLimitSeconds));
        connect(&m_deadline, &QTimer::timeout, this, [this] { end(EndReason::timedOut); });
        connect(reply, &QNetworkReply::readyRead, this, &ReplyWatch::collect);
        connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyWatch::checkDeclaredLength);
        connect(reply, &QNetworkReply::downloadProgress, this, &ReplyWatch::progressed);
        connect(reply, &QNetworkReply::uploadProgress, this, &ReplyWatch::progressed);
        connect(reply, &QNetworkReply::sslErrors, this,
                [this](const QList<QSslError> &errors) { m_sslErrors += errors; });
        // Stopping both timers on finish keeps a late timeout from marking an already complete
        // reply as timed out.
        connect(reply, &QNetworkReply::finished, &m_timer, &QTimer::stop);
        connect(reply, &QNetworkReply::finished, &m_deadline, &QTimer::stop);
        if (cancellation)
            connect(cancellation.get(), &Cancellation::cancelled, this,
                    [this] { end(EndReason::cancelled); });
        m_timer.start();
        m_deadline.start();
    }

    EndReason reason() const { return m_reason; }
    qint64 maxBodyBytes() const { return m_maxBodyBytes; }
    const QList<QSslError> &sslErrors() const { return m_sslErrors; }
    QByteArray takeBody() {
        collect();
        return std::move(m_body);
    }

private:
    // Restarts the idle timer only while it is running, so progress reported after finish does not
    // start it again.
    void progressed() {
        if (m_timer.isActive())
            m_timer.start();
    }
    void collect() {
        // After any end the body stays empty: end() cleared it and no later data is read.
        if (m_reason != EndReason::none)
            return;
        m_body += m_reply->readAll();
        // Fails only once the accumulated size exceeds the cap; a body of exactly maxBodyBytes is
        // accepted.
        if (m_body.size() > m_maxBodyBytes)
            end(EndReason::bodyTooLarge);
    }
    void checkDeclaredLength() {
        // A declared Content-Length over the cap ends the reply before the body is read; an absent
        // header leaves only the read-time check.
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_maxBodyBytes)
            end(EndReason::bodyTooLarge);
    }
    void end(EndReason reason) {
        // Only the first reason is kept, so a cancellation arriving after a timeout still reports
        // the timeout.
        if (m_reason != EndReason::none)
            return;
        m_reason = reason;
        m_body.clear();
        // Aborting makes Qt emit finished, which resumes the awaiting coroutine; an already
        // finished reply is left alone.
        if (!m_reply->isFinished())
            m_reply->abort();
    }

    QNetworkReply *m_reply;
    qint64 m_maxBodyBytes;
    QTimer m_timer;
    QTimer m_deadline;
    EndReason m_reason = EndReason::none;
    QByteArray m_body;
    QList<QSslError> m_sslErrors;
};

/// Deleted later: the reply may have finished inside one of its own signal emissions (an
/// abort), and the awaiting coroutine resumes right there.
struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

// Returns the kind of the first recognised certificate error in reported order. With none
// recognised, or no errors recorded, the result is a generic secure-connection failure.
UrlLoadingError::Kind sslFailureKind(const QList<QSslError> &errors) {
    for (const QSslError &e : errors) {
        switch (e.error()) {
        case QSslError::CertificateExpired:
            return UrlLoadingError::Kind::serverCertificateHasBadDate;
        case QSslError::CertificateNotYetValid:
            return UrlLoadingError::Kind::serverCertificateNotYetValid;
        case QSslError::SelfSignedCertificate:
        case QSslError::SelfSignedCertificateInChain:
        case QSslError::CertificateUntrusted:
        case QSslError::HostNameMismatch:
            return UrlLoadingError::Kind::serverCertificateUntrusted;
        case QSslError::UnableToGetLocalIssuerCertificate:
        case QSslError::UnableToGetIssuerCertificate:
        case QSslError::UnableToVerifyFirstCertificate:
            return UrlLoadingError::Kind::serverCertificateHasUnknownRoot;
        default:
            break;
        }
    }
    return UrlLoadingError::Kind::secureConnectionFailed;
}

QString cancelledText() {
    //: Why a network request brought no answer: it was called off
    return QCoreApplication::translate("HttpTransport", "cancelled");
}

// Whole mebibytes print as MiB and anything else as truncated KiB: 10485760 gives "10 MiB",
// 1536000 gives "1500 KiB", 1000 gives "0 KiB".
QString byteCountText(qint64 bytes) {
    constexpr qint64 mebibyte = 1024 * 1024;
    if (bytes >= mebibyte && bytes % mebibyte == 0)
        //: A size in mebibytes (1024 × 1024 bytes)
        return QCoreApplication::translate("HttpTransport", "%1 MiB").arg(bytes / mebibyte);
    //: A size in kibibytes (1024 bytes)
    return QCoreApplication::translate("HttpTransport", "%1 KiB").arg(bytes / 1024);
}

// The watch's reason takes precedence because its aborts all surface from Qt as
// OperationCanceledError.
UrlLoadingError failureOf(const QNetworkReply &reply, const ReplyWatch &watch) {
    using Kind = UrlLoadingError::Kind;
    switch (watch.reason()) {
    case EndReason::cancelled:
        return {Kind::cancelled, cancelledText()};
    case EndReason::timedOut:
        return {Kind::timedOut,
                QCoreApplication::translate("HttpTransport", "The request timed out.")};
    case EndReason::bodyTooLarge:
        //: %1 is a size such as "5 MiB"
        return {Kind::other,
                QCoreApplication::translate("HttpTransport", "The response is larger than %1.")
                    .arg(byteCountText(watch.maxBodyBytes()))};
    case EndReason::none:
        break;
    }
    const QString text = reply.errorString();
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return {Kind::cannotConnectToHost, text};
    case QNetworkReply::RemoteHostClosedError:
        return {Kind::networkConnectionLost, text};
    case QNetworkReply::HostNotFoundError:
        return {Kind::cannotFindHost, text};
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // Qt's own transfer timeout; we never abort
                                                // silently
        return {Kind::timedOut, text};
    case QNetworkReply::SslHandshakeFailedError:
        return {sslFailureKind(watch.sslErrors()), text};
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return {Kind::notConnectedToInternet, text};
    default:
        return {Kind::other, text};
    }
}

// Errors from ContentAccessDenied upward, such as ContentNotFoundError, are not transport failures
// here; send() accepts them only when an HTTP status came back.
bool isTransportFailure(QNetworkReply::NetworkError error) {
    // Qt numbers connection-level and proxy failures below 200; above are HTTP-level outcomes.
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

} // namespace

NetworkTransport::NetworkTransport()
    : m_manager(std::make_unique<QNetworkAccessManager>()) {
    // Redirect responses come back to the caller as ordinary results; each request also sets the
    // same policy itself.
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

void NetworkTransport::shutDown() {
    m_manager.reset();
}

NetworkTransport::~NetworkTransport() = default;

QCoro::Task<HttpResult> NetworkTransport::send(HttpRequest request, CancellationPtr cancellation) {
    // A request after shutDown() has no manager and fails as cancelled, as does one whose
    // cancellation has already fired.
    if ((cancellation && cancellation->isCancelled()) || !m_manager)
        throw UrlLoadingError(UrlLoadingError::Kind::cancelled, cancelledText());

    QNetworkRequest qtRequest(request.url);
    qtRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                           QNetworkRequest::ManualRedirectPolicy);
    // Set before the caller's headers, so a User-Agent in request.headers replaces this one.
    qtRequest.setRawHeader("User-Agent", QByteArray("Quorril/") + kVersion);
    for (const auto &[name, value] : request.headers)
        qtRequest.setRawHeader(name, value);

    std::unique_ptr<QNetworkReply, DeleteLater> reply(
        request.body.isEmpty()
            ? m_manager->sendCustomRequest(qtRequest, request.method)
            : m_manager->sendCustomRequest(qtRequest, request.method, request.body));
    // The watch is a child of the reply and goes away when the reply is deleted later.
    auto *watch = new ReplyWatch(reply.get(), request, cancellation);
    co_await qCoro(reply.get()).waitForFinished();
    // Reads any bytes still buffered after finish; it returns an empty body when the watch ended
    // the reply.
    QByteArray body = watch->takeBody();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Throws when the watch ended the reply, on a connection-level failure, or on any other error
    // without an HTTP status. An HTTP error such as 404 that carries a status is returned as a
    // result.
    if (watch->reason() != EndReason::none || isTransportFailure(reply->error()) ||
        (reply->error() != QNetworkReply::NoError && !status.isValid()))
        throw failureOf(*reply, *watch);

    HttpResult result;
    // Without a status attribute this point is reached only with NoError, so such a reply is
    // marked isHttp false with status 0.
    result.response.isHttp = status.isValid();
    result.response.statusCode = status.toInt();
    for (const auto &[name, value] : reply->rawHeaderPairs())
        result.response.headers.append({QString::fromLatin1(name), QString::fromUtf8(value)});
    result.body = std::move(body);
    co_return result;
}

std::shared_ptr<NetworkTransport> NetworkTransport::shared() {
    // Built on the first call. The quit hook holds only a weak pointer, so it does not keep the
    // transport alive. No hook is installed if no application exists yet.
    static const auto transport = [] {
        auto created = std::make_shared<NetworkTransport>();
        // Static objects die after the application; Qt's connection objects need it alive.
        if (QCoreApplication *app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, app,
                             [weak = std::weak_ptr<NetworkTransport>(created)] {
                                 if (auto alive = weak.lock())
                                     alive->shutDown();
                             });
        return created;
    }();
    return transport;
}

} // namespace quorril

#include "HttpTransport.moc"
