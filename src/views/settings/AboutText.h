#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace quorril {

/// "1.2.0 (34)"; a missing or empty part reads "Unknown".
QString versionText(const std::optional<QString> &version, const std::optional<QString> &build);

/// The support page when the configured address is a web address (http or https with a host);
/// none otherwise, which leaves the Support section out.
std::optional<QUrl> supportPageUrl(const QString &configured);

} // namespace quorril
