/*
 * Checks text as a web address for three purposes: whether a browser may open it, whether a token
 * sent to it would travel unencrypted, and reducing an Enterprise Server address to the scheme,
 * host and port that get stored.
 */
#include "models/WebAddress.h"

#include <QHostAddress>

namespace quorril {

std::optional<QUrl> openableWebAddress(const QString &text) {
    const QUrl url(text, QUrl::StrictMode);
    // QUrl keeps schemes in lower case, so "HTTPS:" reads as "https" here.
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return std::nullopt;
    return url;
}

bool sendsTokenUnencrypted(const QString &baseURL) {
    const QUrl url(baseURL.trimmed());
    // Anything other than http counts as encrypted or unusable, and so does an address without a
    // host, including text that does not parse.
    if (url.scheme() != QLatin1String("http") || url.host().isEmpty())
        return false;
    const QString host = url.host();
    if (host == QLatin1String("localhost"))
        return false;
    const QHostAddress address(host);
    // A host that is not an IP literal gives a null address and counts as remote. Only localhost
    // and literal loopback addresses are exempt.
    return address.isNull() || !address.isLoopback();
}

std::optional<QString> enterpriseServerAddress(const QString &text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http")) ||
        !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    QString path = url.path();
    if (path.endsWith(u'/'))
        path.chop(1);
    if (!path.isEmpty() && path != QLatin1String("/api") && path != QLatin1String("/api/v3"))
        return std::nullopt;
    QUrl server;
    server.setScheme(scheme);
    server.setHost(url.host());
    server.setPort(url.port());
    return server.toString(QUrl::FullyEncoded);
}

} // namespace quorril
