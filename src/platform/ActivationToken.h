#pragma once

#include <QString>

#include <functional>

namespace quorril {

/// Runs `activate` (which raises a window) with the compositor's activation token where Qt's
/// Wayland windows look for it, then takes it away: it serves one activation, and no process
/// started later inherits it.
void activateWithToken(const QString &token, const std::function<void()> &activate);

} // namespace quorril
