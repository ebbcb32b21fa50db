#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

namespace quorril {

/// What the list window keeps across restarts, apart from the settings: its size, where the
/// divider between the list and the details stands, and the entry selected.
struct ListWindowMemory {
    QSize size;
    /// The list's share of the space the divider splits, between 0 and 1 exclusive.
    std::optional<double> listShare;
    /// The web address of the selected entry.
    QString selectedAddress;

    bool operator==(const ListWindowMemory &) const = default;

    QByteArray toJson() const;
    /// What of a stored file reads; a part that does not is left out, a file that does not
    /// read at all gives nothing.
    static ListWindowMemory fromJson(const QByteArray &bytes);

    /// $XDG_STATE_HOME/quorril/list-window.json
    static QString standardFilePath();
    /// An absent or unreadable file remembers nothing.
    static ListWindowMemory load(const QString &path);
    /// Logs when the file cannot be written; the window works on without it.
    void save(const QString &path) const;
};

} // namespace quorril
