#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace quorril {

/// The address a browser may be asked to open: an absolute http or https address with a host.
/// Any other scheme (file, smb, a custom handler) or a text that is no valid address gives none.
std::optional<QUrl> openableWebAddress(const QString &text);

/// True when a token sent to this API base address travels as plain http to a host other than
/// this machine (127.0.0.0/8, ::1, localhost).
bool sendsTokenUnencrypted(const QString &baseURL);

} // namespace quorril
