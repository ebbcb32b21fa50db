/*
 * Turns version and build strings into the "version (build)" label, with a translated "Unknown" in
 * place of any missing or empty part, and accepts a configured support address only when it is a
 * web address with a host.
 */
#include "views/settings/AboutText.h"

#include <QCoreApplication>

namespace quorril {

QString versionText(const std::optional<QString> &version, const std::optional<QString> &build) {
    const auto orUnknown = [](const std::optional<QString> &text) {
        // A nullopt and an empty string count alike, so version "1.2.0" with no build gives "1.2.0
        // (Unknown)".
        return text && !text->isEmpty() ? *text
                                        //: Version or build number that is not known
                                        : QCoreApplication::translate("AboutText", "Unknown");
    };
    return orUnknown(version) + QStringLiteral(" (") + orUnknown(build) + QStringLiteral(")");
}

std::optional<QUrl> supportPageUrl(const QString &configured) {
    const QUrl url(configured.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return std::nullopt;
    return url;
}

} // namespace quorril
