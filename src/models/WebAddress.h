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

/// The address of a GitHub Enterprise Server as it is stored: scheme, host and port, no path.
/// Also takes the server's API roots HOST/api/v3 and HOST/api, each with or without a trailing
/// slash, and blanks around the text. None for another scheme than http or https, no host,
/// any other path, user information, a query or a fragment.
std::optional<QString> enterpriseServerAddress(const QString &text);

} // namespace quorril
