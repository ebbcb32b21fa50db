#pragma once

#include "platform/Errors.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class QSettings;

namespace quorril {

/// The settings file: an INI file kept in memory and written at once. A failed write is logged
/// and leaves the previous value in place, so what is read stays what the file holds.
class SettingsStore {
    Q_DECLARE_TR_FUNCTIONS(SettingsStore)

public:
    explicit SettingsStore(const QString &filePath);
    virtual ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    QString filePath() const;

    /// Raw stored bytes of a key; none when absent.
    std::optional<QByteArray> bytes(const QString &key) const;
    /// Whether the value reached the file.
    bool setBytes(const QString &key, const QByteArray &value);
    bool contains(const QString &key) const;
    /// The text shown when a write failed: "Could not save settings: " and the reason.
    QString writeFailureMessage() const;

protected:
    QVariant raw(const QString &key) const;
    /// Whether the value reached the file.
    bool write(const QString &key, const QVariant &value);
    /// Takes in what another process wrote to the file.
    void sync();
    /// A write of `key` reached the file.
    virtual void wrote(const QString &key) { Q_UNUSED(key); }

private:
    std::unique_ptr<QSettings> m_settings;
};

/// A write to the settings file failed; the description says so and why.
class SettingsWriteError : public DescribedError {
public:
    explicit SettingsWriteError(QString description)
        : m_description(std::move(description)) {}
    QString description() const override { return m_description; }

private:
    QString m_description;
};

} // namespace quorril
