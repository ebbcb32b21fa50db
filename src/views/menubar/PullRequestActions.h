#pragma once

#include "models/PullRequest.h"

#include <QUrl>

#include <functional>

class QClipboard;

namespace quorril {

/// Hands a web address to the desktop's default handler.
using UrlOpener = std::function<void(const QUrl &)>;

UrlOpener desktopUrlOpener();

/// Opens the pull request's page. Only an http or https address with a host is handed to the
/// opener; anything else (no valid address, file:, smb:, a custom scheme) opens nothing.
void openPullRequest(const PullRequest &pr, const UrlOpener &opener);

/// Replaces the clipboard's content with the address exactly as stored, valid or not.
void copyPullRequestURL(const PullRequest &pr, QClipboard *clipboard);

} // namespace quorril
