#pragma once

namespace quorril {

/// The settings window's tabs, in their order.
enum class SettingsTab { accounts, general, display, advanced, about };

} // namespace quorril
