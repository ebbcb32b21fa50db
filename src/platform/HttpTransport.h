#pragma once

#include "platform/Cancellation.h"
#include "platform/HttpRequest.h"
#include "platform/HttpResponse.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>

#include <memory>

namespace quorril {

/// The response of one request together with its body.
struct HttpResult {
    HttpResponse response;
    QByteArray body;
};

/// Sends one request. Any reply carrying an HTTP status is a result, whatever the status;
/// a request that brings back no response throws UrlLoadingError.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    /// The transport must outlive every request it is sending.
    virtual QCoro::Task<HttpResult> send(HttpRequest request, CancellationPtr cancellation) = 0;
};

/// The transport over QNetworkAccessManager: redirects are handed back, never followed, so a
/// token never travels to a host the user did not configure; bodies are capped.
class NetworkTransport : public HttpTransport {
public:
    static constexpr qint64 kMaxBodyBytes = kDefaultMaxBodyBytes;

    NetworkTransport();
    ~NetworkTransport() override;

    QCoro::Task<HttpResult> send(HttpRequest request, CancellationPtr cancellation) override;

    /// The process-wide transport. It closes its connections when the application quits, while
    /// the event loop can still tear them down; later requests fail as cancelled.
    static std::shared_ptr<NetworkTransport> shared();
    void shutDown();

private:
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

} // namespace quorril
