#pragma once

#include "state/Snooze.h"

#include <QString>

#include <optional>

namespace quorril {

/// The snoozed entries, kept in a small JSON file that the command line and the tray both
/// change.
class SnoozeStore {
public:
    explicit SnoozeStore(QString filePath);

    /// $XDG_STATE_HOME/quorril/snoozed.json; ~/.local/state when the variable is unset or not an
    /// absolute path.
    static QString standardFilePath();
    /// Where the demo's samples keep their snoozes beside `filePath`: snoozed-demo.json for
    /// snoozed.json, so that the samples never show a real entry's snooze nor lose their own.
    static QString demoFilePath(const QString &filePath);
    const QString &filePath() const { return m_filePath; }

    /// The stored entries; no file reads empty. An unreadable file logs a warning and yields
    /// none: nothing is snoozed then, and the next change rewrites it.
    std::optional<SnoozedEntries> load() const;
    /// Replaces the file atomically; the reason, logged too, when it cannot be written.
    std::optional<QString> save(const SnoozedEntries &snoozed) const;

private:
    QString m_filePath;
};

} // namespace quorril
