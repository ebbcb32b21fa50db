/*
 * Turns raw error texts into short translated messages and tells whether an error calls for a new
 * token. Keyring errors are recognised first and kept apart from token errors. Any other text is
 * brought to its English form, lowered, and matched against keyword groups in a fixed order where
 * the first match wins, ending in a generic message.
 */
#include "views/menubar/ErrorMessages.h"

#include "accounts/KeychainError.h"
#include "services/GitServiceError.h"
#include "state/FetchCollector.h"

#include <QCoreApplication>

#include <initializer_list>

namespace quorril {

namespace {

// A plain, case-sensitive substring test; callers pass lowered text, so needles are lower case.
bool containsAny(const QString &text, std::initializer_list<const char *> needles) {
    for (const char *needle : needles) {
        if (text.contains(QLatin1String(needle)))
            return true;
    }
    return false;
}

// "gitlab" wins when both names appear.
QString byProvider(const QString &text, const QString &gitlab, const QString &gitea,
                   const QString &other) {
    if (text.contains(QLatin1String("gitlab")))
        return gitlab;
    if (text.contains(QLatin1String("gitea")))
        return gitea;
    return other;
}

/// The keyring could not be read: the stored token is fine, and a new one would not help.
bool isKeyringError(QStringView text) {
    // Three forms count: the exact locked text, the prefixed form, or whatever isKeyringErrorText
    // accepts.
    return text == QLatin1String(kKeyringLockedError) ||
           text.startsWith(QLatin1String(kKeyringErrorPrefix)) || isKeyringErrorText(text);
}

/// The table below looks for English words: an error of ours recorded in the user's language
/// is read in its English form.
QString inEnglish(QStringView errorText) {
    if (const std::optional<QString> english = GitServiceError::englishDescription(errorText))
        return *english;
    // The missing-token error is matched against its translation and given back in English.
    if (errorText == QCoreApplication::translate("FetchCollector", kMissingTokenError))
        return QString::fromLatin1(kMissingTokenError);
    return errorText.toString();
}

} // namespace

QString friendlyErrorMessage(QStringView errorText) {
    // Ahead of the table: the keyring's own text may mention timeouts or connections.
    if (errorText == QLatin1String(kKeyringLockedError) || errorText == keyringLockedError())
        return keyringLockedError();
    if (isKeyringError(errorText))
        return QCoreApplication::translate(
            "ErrorMessages", "The keyring cannot be read. Check that it is running, then retry.");
    // Lowered so the matching ignores case.
    const QString text = inEnglish(errorText).toLower();
    // Order matters: "401 unauthorized: network" gives the token message, not a network one. Codes
    // match as substrings, so "401" anywhere counts.
    if (containsAny(text, {"unauthorized", "401"}))
        return byProvider(
            text,
            QCoreApplication::translate(
                "ErrorMessages", "Your GitLab token is invalid or expired. Please update it."),
            QCoreApplication::translate(
                "ErrorMessages", "Your Gitea token is invalid or expired. Please update it."),
            QCoreApplication::translate("ErrorMessages",
                                        "Your token is invalid or expired. Please update it."));
    if (containsAny(text, {"forbidden", "403"}))
        return QCoreApplication::translate("ErrorMessages",
                                           "Access denied. Please check your token permissions.");
    if (containsAny(text, {"rate limit", "429"}))
        return byProvider(text,
                          QCoreApplication::translate(
                              "ErrorMessages", "GitLab API rate limit exceeded. Try again later."),
                          QCoreApplication::translate(
                              "ErrorMessages", "Gitea API rate limit exceeded. Try again later."),
                          QCoreApplication::translate("ErrorMessages",
                                                      "API rate limit exceeded. Try again later."));
    if (containsAny(text, {"ssl", "tls", "certificate"}))
        return QCoreApplication::translate(
            "ErrorMessages", "SSL error. Check your network security settings or try again.");
    // Must precede the general "internet" group below, which would otherwise take these texts.
    if (containsAny(text, {"no internet", "not connected to internet"}))
        return QCoreApplication::translate("ErrorMessages",
                                           "No internet connection. Check your network settings.");
    if (containsAny(text, {"dns", "cannot reach server"}))
        return QCoreApplication::translate(
            "ErrorMessages", "Cannot reach server. Check your DNS or network settings.");
    if (containsAny(text, {"timed out", "timeout"}))
        return QCoreApplication::translate(
            "ErrorMessages", "Request timed out. Your connection may be slow or unstable.");
    if (containsAny(text, {"connection failed"}))
        return QCoreApplication::translate("ErrorMessages",
                                           "Connection failed. The server may be unreachable.");
    if (containsAny(text, {"offline"}))
        return QCoreApplication::translate(
            "ErrorMessages", "You appear to be offline. Check your internet connection.");
    // Broad network words come after the specific ones; "connection failed" is matched above
    // before this group can take it.
    if (containsAny(text, {"network", "internet", "connection"}))
        return QCoreApplication::translate("ErrorMessages",
                                           "Network error. Check your connection and try again.");
    // Server codes are tried last, after every network word.
    if (containsAny(text, {"500", "502", "503", "504"}))
        return QCoreApplication::translate(
            "ErrorMessages", "Server error. The service may be temporarily unavailable.");
    return QCoreApplication::translate("ErrorMessages", "Something went wrong. Please try again.");
}

// Keyring errors are never token errors; any text naming "token", such as the missing-token error
// in English, counts, as do 401 and 403.
bool isTokenError(QStringView errorText) {
    if (isKeyringError(errorText))
        return false;
    return containsAny(inEnglish(errorText).toLower(), {"unauthorized", "token", "401", "403"});
}

} // namespace quorril
