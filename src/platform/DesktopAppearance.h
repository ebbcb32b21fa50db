#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QVariant>

#include <optional>

class QDBusMessage;
class QDBusPendingCallWatcher;

namespace quorril {

/// The desktop's colour scheme as the XDG desktop portal tells it.
enum class ColorScheme { noPreference, preferDark, preferLight };

/// The scheme a portal value of org.freedesktop.appearance color-scheme stands for, however
/// deeply it is wrapped in variants: 1 dark, 2 light, anything else no preference.
ColorScheme colorSchemeFromPortalValue(const QVariant &value);

/// Reads the desktop's colour scheme from the portal on the bus and follows its changes. The
/// first read is asynchronous: start-up never waits for the portal.
class DesktopAppearance : public QObject {
    Q_OBJECT
public:
    explicit DesktopAppearance(QDBusConnection bus, QObject *parent = nullptr);
    ~DesktopAppearance() override;

    /// None until the portal has answered, and for good when there is none.
    std::optional<ColorScheme> colorScheme() const { return m_colorScheme; }

Q_SIGNALS:
    void colorSchemeChanged();

private Q_SLOTS:
    void settingChanged(const QDBusMessage &message);

private:
    void read(const QString &method);
    void readFinished(QDBusPendingCallWatcher *call, const QString &method);
    void setColorScheme(ColorScheme scheme);

    QDBusConnection m_bus;
    std::optional<ColorScheme> m_colorScheme;
    /// A SettingChanged seen before the first read answered wins over that answer.
    bool m_changeSeen = false;
};

} // namespace quorril
