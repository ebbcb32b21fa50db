#pragma once

namespace quorril {

/// Where the running tray application answers on the session bus.
inline constexpr const char *kDBusServiceName = "org.quorril.Quorril";
inline constexpr const char *kDBusObjectPath = "/org/quorril/Quorril";
inline constexpr const char *kDBusInterface = "org.quorril.Quorril1";

} // namespace quorril
