/*
 * Keeps the application's settings in an INI file through QSettings. Each write is synced to disk
 * at once and, on failure, undone in memory and logged. Reads return stored values as they are, or
 * as bytes.
 */
#include "platform/SettingsStore.h"

#include "platform/Log.h"

#include <QSettings>

namespace quorril {

SettingsStore::SettingsStore(const QString &filePath)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::filePath() const {
    return m_settings->fileName();
}

QVariant SettingsStore::raw(const QString &key) const {
    return m_settings->value(key);
}

bool SettingsStore::contains(const QString &key) const {
    return m_settings->contains(key);
}

void SettingsStore::sync() {
    m_settings->sync();
}

// The previous value, or its absence, is kept so a failed sync can be undone in memory.
bool SettingsStore::write(const QString &key, const QVariant &value) {
    const std::optional<QVariant> previous =
        m_settings->contains(key) ? std::optional(m_settings->value(key)) : std::nullopt;
    m_settings->setValue(key, value);
    m_settings->sync();
    // The status reflects the sync just done; wrote() is called only when it succeeded.
    if (m_settings->status() == QSettings::NoError) {
        wrote(key);
        return true;
    }
    Log::category(u"error").error("%s", writeFailureMessage());
    // A key that did not exist before is removed rather than set back.
    if (previous)
        m_settings->setValue(key, *previous);
    else
        m_settings->remove(key);
    return false;
}

QString SettingsStore::writeFailureMessage() const {
    const QString path = m_settings->fileName();
    if (m_settings->status() == QSettings::FormatError)
        //: %1 is the path of the settings file
        return tr("Could not save settings: %1 is not a valid settings file").arg(path);
    //: %1 is the path of the settings file
    return tr("Could not save settings: cannot write %1").arg(path);
}

// Absent keys give nullopt; text is returned as UTF-8, and a value of any other type gives empty
// bytes, unlike an absent key.
std::optional<QByteArray> SettingsStore::bytes(const QString &key) const {
    if (!m_settings->contains(key))
        return std::nullopt;
    const QVariant v = m_settings->value(key);
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    if (v.typeId() == QMetaType::QString)
        return v.toString().toUtf8();
    return QByteArray();
}

bool SettingsStore::setBytes(const QString &key, const QByteArray &value) {
    return write(key, value);
}

} // namespace quorril
