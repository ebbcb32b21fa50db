/*
 * Serves scripted HTTP/1.1 responses to tests over loopback TCP or TLS. Accepted sockets become
 * Connection records in m_open. readFrom buffers their bytes, cuts off each complete request by
 * header end and Content-Length, records it, and picks a response from the queue, then the
 * responder, then a 500. answer writes that response according to its Ending, possibly after a
 * delay or one byte at a time. Free functions give a refused address and a throwaway self-signed
 * TLS setup.
 */
#include "LoopbackHttpServer.h"

#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>
#include <QTimer>

namespace quorril::test {

namespace {
// Gives the text after the code on the status line; a code without a case, such as 500, gets
// "Status".
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 429:
        return "Too Many Requests";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}
} // namespace

ScriptedResponse ScriptedResponse::json(int status, QByteArray body, HeaderList headers) {
    ScriptedResponse r;
    r.status = status;
    r.body = std::move(body);
    r.headers = std::move(headers);
    // Content-Type goes in front of the caller's headers, so a caller header of the same name is
    // written after it.
    r.headers.prepend({"Content-Type", "application/json"});
    return r;
}

// Every other field keeps its default: status 200, empty body, Content-Length sent.
ScriptedResponse ScriptedResponse::endingWith(Ending ending) {
    ScriptedResponse r;
    r.ending = ending;
    return r;
}

QByteArray RecordedRequest::header(const QByteArray &name) const {
    for (const auto &[n, v] : headers) {
        // Names compare without regard to case and the first match wins, so a repeated header
        // shows only its first value here.
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    }
    return {};
}

// Counts matches in any case, so a test can see a header sent twice, which header() would hide.
int RecordedRequest::headerCount(const QByteArray &name) const {
    return static_cast<int>(std::count_if(headers.begin(), headers.end(), [&](const auto &h) {
        return h.first.compare(name, Qt::CaseInsensitive) == 0;
    }));
}

// The QPointer turns null once the socket is destroyed; buffer holds bytes not yet consumed as a
// whole request.
struct LoopbackHttpServer::Connection {
    QPointer<QTcpSocket> socket;
    QByteArray buffer;
};

LoopbackHttpServer::LoopbackHttpServer(std::optional<QSslConfiguration> tls)
    : m_tls(tls.has_value()) {
    // Both kinds are held as QTcpServer, so the rest of the class does not branch on TLS; m_tls
    // only changes the scheme in url().
    if (tls) {
        auto server = std::make_unique<QSslServer>();
        server->setSslConfiguration(*tls);
        m_server = std::move(server);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this,
            &LoopbackHttpServer::accept);
    // Port 0 lets the system pick a free port, read back by port(); failing to listen ends the
    // test run at once.
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        qFatal("loopback server cannot listen");
}

// Aborts each open connection; the sockets are children of this object, so QObject deletes them
// afterwards.
LoopbackHttpServer::~LoopbackHttpServer() {
    for (auto &c : m_open) {
        if (c->socket)
            c->socket->abort();
    }
}

QString LoopbackHttpServer::url(const QString &path) const {
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port())
        .arg(path);
}

quint16 LoopbackHttpServer::port() const {
    return m_server->serverPort();
}

void LoopbackHttpServer::enqueue(ScriptedResponse response) {
    m_queue.append(std::move(response));
}

void LoopbackHttpServer::setResponder(
    std::function<ScriptedResponse(const RecordedRequest &)> responder) {
    m_responder = std::move(responder);
}

void LoopbackHttpServer::accept() {
    // Drains every pending socket, since one signal can stand for several connections.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // Never decremented, so connectionCount() is the total number of connections ever opened.
        ++m_connections;
        socket->setParent(this);
        auto connection = std::make_unique<Connection>();
        connection->socket = socket;
        // The raw pointer stays valid: the heap Connection does not move when m_open grows, and
        // nothing here erases from m_open.
        Connection *raw = connection.get();
        m_open.push_back(std::move(connection));
        connect(socket, &QTcpSocket::readyRead, this, [this, raw] { readFrom(raw); });
        // Reads once at once, for bytes already buffered before readyRead was connected.
        readFrom(raw);
    }
}

void LoopbackHttpServer::readFrom(Connection *connection) {
    if (!connection->socket)
        return;
    connection->buffer += connection->socket->readAll();
    // Loops so that several requests in one read are each answered in turn. It returns once no
    // complete request is left, keeping partial bytes for the next readyRead.
    for (;;) {
        const qsizetype headEnd = connection->buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        // Splits on \n alone; trimmed() drops the request line's \r, and header lines lose theirs
        // below.
        const QList<QByteArray> lines = connection->buffer.left(headEnd).split('\n');
        RecordedRequest request;
        // "GET /a?b=1 HTTP/1.1" gives method GET and target /a?b=1; value() yields empty arrays
        // for missing parts.
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
            const qsizetype colon = line.indexOf(':');
            if (colon < 0)
                continue;
            request.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
        }
        // A missing or non-numeric Content-Length reads as 0, so that request has no body.
        length = request.header("Content-Length").toLongLong();
        // If the head ends at offset 40 with Content-Length 10, 54 bytes are needed; with fewer,
        // nothing is consumed and the head is parsed again later.
        if (connection->buffer.size() < headEnd + 4 + length)
            return;
        request.body = connection->buffer.mid(headEnd + 4, length);
        // Only this request's bytes are removed, so the next request starts the buffer.
        connection->buffer.remove(0, headEnd + 4 + length);
        m_requests.append(request);

        // Each queued response answers exactly one request.
        ScriptedResponse response = !m_queue.isEmpty() ? m_queue.takeFirst()
                                    : m_responder      ? m_responder(request)
                                                       : ScriptedResponse::json(500, "{}");
        // If the connection died before a delayed answer, the QPointer is null and answer does
        // nothing.
        QPointer<QTcpSocket> socket = connection->socket;
        // A delay does not hold the loop, so a later undelayed request in the same buffer is
        // answered first.
        if (response.delayMs > 0)
            QTimer::singleShot(response.delayMs, this,
                               [this, socket, response] { answer(socket, response); });
        else
            answer(socket, response);
    }
}

void LoopbackHttpServer::answer(QPointer<QTcpSocket> socket, const ScriptedResponse &response) {
    if (!socket)
        return;
    using Ending = ScriptedResponse::Ending;
    // Endings that send nothing return before any bytes are built; noAnswer leaves the socket open
    // until the client or the destructor ends it.
    switch (response.ending) {
    case Ending::noAnswer:
        return;
    case Ending::closeWithoutAnswer:
        socket->disconnectFromHost();
        return;
    case Ending::complete:
    case Ending::closeMidBody:
    case Ending::trickle:
        break;
    }
    // Status 404, for example, starts "HTTP/1.1 404 Not Found\r\n".
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                     reasonPhrase(response.status) + "\r\n";
    for (const auto &[name, value] : response.headers)
        out += name + ": " + value + "\r\n";
    if (response.sendLength)
        out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    out += "\r\n";
    if (response.ending == Ending::closeMidBody) {
        // Content-Length still announces the whole body, but only the first half, rounded down, is
        // sent: 2 bytes of a 5-byte body.
        out += response.body.left(response.body.size() / 2);
        socket->write(out);
        socket->disconnectFromHost();
        return;
    }
    if (response.ending == Ending::trickle) {
        socket->write(out);
        // The timer is the socket's child and the lambda uses the socket as context, so both go
        // when the socket is destroyed.
        auto *timer = new QTimer(socket);
        connect(
            timer, &QTimer::timeout, socket,
            [socket = socket.data(), timer, body = response.body, sent = qsizetype(0)]() mutable {
                if (sent >= body.size()) {
                    timer->stop();
                    return;
                }
                // Writes one byte per tick; when all are out the timer stops and the connection
                // stays open.
                socket->write(body.mid(sent++, 1));
            });
        timer->start(response.trickleMs);
        return;
    }
    out += response.body;
    socket->write(out);
    // Without a length, closing is the only way the client can find the body's end; with one, the
    // connection stays open for more requests.
    if (!response.sendLength)
        socket->disconnectFromHost();
}

QString refusedAddress() {
    // Bind a port, then free it: nothing listens there afterwards.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

// Makes a key and a one-day certificate with the openssl tool in a temporary directory, which is
// removed on return after both files are read.
QSslConfiguration selfSignedServerConfiguration() {
    QTemporaryDir dir;
    const QString keyPath = dir.filePath(QStringLiteral("key.pem"));
    const QString certPath = dir.filePath(QStringLiteral("cert.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certPath,
                   QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=127.0.0.1")});
    // A missing, failing or slow (over 30 s) openssl ends the test run.
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        qFatal("openssl could not make a test certificate");
    QFile keyFile(keyPath);
    QFile certFile(certPath);
    keyFile.open(QIODevice::ReadOnly);
    certFile.open(QIODevice::ReadOnly);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));
    configuration.setLocalCertificate(QSslCertificate(certFile.readAll()));
    // Clients are asked for no certificate.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

} // namespace quorril::test
