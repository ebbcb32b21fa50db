#include "views/menubar/ErrorMessages.h"

#include "accounts/KeychainError.h"

#include <initializer_list>

namespace quorril {

namespace {

bool containsAny(const QString &text, std::initializer_list<const char *> needles) {
    for (const char *needle : needles) {
        if (text.contains(QLatin1String(needle)))
            return true;
    }
    return false;
}

QString byProvider(const QString &text, const char *gitlab, const char *gitea, const char *other) {
    if (text.contains(QLatin1String("gitlab")))
        return QString::fromUtf8(gitlab);
    if (text.contains(QLatin1String("gitea")))
        return QString::fromUtf8(gitea);
    return QString::fromUtf8(other);
}

/// The keyring could not be read: the stored token is fine, and a new one would not help.
bool isKeyringError(QStringView text) {
    return text == QLatin1String(kKeyringLockedError) ||
           text.startsWith(QLatin1String(kKeyringErrorPrefix));
}

} // namespace

QString friendlyErrorMessage(QStringView errorText) {
    // Ahead of the table: the keyring's own text may mention timeouts or connections.
    if (errorText == QLatin1String(kKeyringLockedError))
        return QString::fromLatin1(kKeyringLockedError);
    if (isKeyringError(errorText))
        return QStringLiteral("The keyring cannot be read. Check that it is running, then retry.");
    const QString text = errorText.toString().toLower();
    if (containsAny(text, {"unauthorized", "401"}))
        return byProvider(text, "Your GitLab token is invalid or expired. Please update it.",
                          "Your Gitea token is invalid or expired. Please update it.",
                          "Your token is invalid or expired. Please update it.");
    if (containsAny(text, {"forbidden", "403"}))
        return QStringLiteral("Access denied. Please check your token permissions.");
    if (containsAny(text, {"rate limit", "429"}))
        return byProvider(text, "GitLab API rate limit exceeded. Try again later.",
                          "Gitea API rate limit exceeded. Try again later.",
                          "API rate limit exceeded. Try again later.");
    if (containsAny(text, {"ssl", "tls", "certificate"}))
        return QStringLiteral("SSL error. Check your network security settings or try again.");
    if (containsAny(text, {"no internet", "not connected to internet"}))
        return QStringLiteral("No internet connection. Check your network settings.");
    if (containsAny(text, {"dns", "cannot reach server"}))
        return QStringLiteral("Cannot reach server. Check your DNS or network settings.");
    if (containsAny(text, {"timed out", "timeout"}))
        return QStringLiteral("Request timed out. Your connection may be slow or unstable.");
    if (containsAny(text, {"connection failed"}))
        return QStringLiteral("Connection failed. The server may be unreachable.");
    if (containsAny(text, {"offline"}))
        return QStringLiteral("You appear to be offline. Check your internet connection.");
    if (containsAny(text, {"network", "internet", "connection"}))
        return QStringLiteral("Network error. Check your connection and try again.");
    if (containsAny(text, {"500", "502", "503", "504"}))
        return QStringLiteral("Server error. The service may be temporarily unavailable.");
    return QStringLiteral("Something went wrong. Please try again.");
}

bool isTokenError(QStringView errorText) {
    if (isKeyringError(errorText))
        return false;
    return containsAny(errorText.toString().toLower(), {"unauthorized", "token", "401", "403"});
}

} // namespace quorril
