#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace quorril::test {

using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

/// One answer the server plays, in the order queued.
struct ScriptedResponse {
    enum class Ending {
        complete,           ///< the whole response
        closeWithoutAnswer, ///< close the connection as soon as the request is read
        noAnswer,           ///< keep the connection open and never answer
        closeMidBody,       ///< announce the body, send half of it, close
        trickle,            ///< announce the body, then send one byte every trickleMs
    };
    int status = 200;
    HeaderList headers;
    QByteArray body;
    /// Milliseconds between reading the request and answering.
    int delayMs = 0;
    /// Without a Content-Length the body ends when the server closes the connection.
    bool sendLength = true;
    Ending ending = Ending::complete;
    int trickleMs = 50;

    static ScriptedResponse json(int status, QByteArray body, HeaderList headers = {});
    static ScriptedResponse endingWith(Ending ending);
};

/// A request as it arrived.
struct RecordedRequest {
    QByteArray method;
    /// Path with query, exactly as sent on the request line.
    QByteArray target;
    HeaderList headers;
    QByteArray body;

    /// The value of the first header named `name` (without regard to case); empty if none.
    QByteArray header(const QByteArray &name) const;
    int headerCount(const QByteArray &name) const;
};

/// A small HTTP/1.1 server on 127.0.0.1 for tests: answers each request with the next queued
/// response (a 500 when the queue is empty) and records what it received. With an SSL
/// configuration it speaks TLS only.
class LoopbackHttpServer : public QObject {
    Q_OBJECT
public:
    explicit LoopbackHttpServer(std::optional<QSslConfiguration> tls = std::nullopt);
    ~LoopbackHttpServer() override;

    /// The server's root address followed by `path`.
    QString url(const QString &path = {}) const;
    quint16 port() const;

    void enqueue(ScriptedResponse response);
    /// Answers with `responder` whenever the queue is empty (instead of a 500).
    void setResponder(std::function<ScriptedResponse(const RecordedRequest &)> responder);
    const QList<RecordedRequest> &requests() const { return m_requests; }
    /// Drops the requests recorded so far: a long run would otherwise keep every one.
    void forgetRequests() { m_requests.clear(); }
    int connectionCount() const { return m_connections; }

private:
    struct Connection;
    void accept();
    void readFrom(Connection *connection);
    void answer(QPointer<QTcpSocket> socket, const ScriptedResponse &response);

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls = false;
    QList<ScriptedResponse> m_queue;
    std::function<ScriptedResponse(const RecordedRequest &)> m_responder;
    QList<RecordedRequest> m_requests;
    std::vector<std::unique_ptr<Connection>> m_open;
    int m_connections = 0;
};

/// A local address on which nothing listens: connecting to it is refused.
QString refusedAddress();

/// A fresh self-signed certificate for 127.0.0.1 and its key, made with the openssl tool.
QSslConfiguration selfSignedServerConfiguration();

} // namespace quorril::test
