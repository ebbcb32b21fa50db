/*
 * Renders the tray icon as a QIcon in several sizes from the current label and tone, and spins the
 * symbol with a timer while the label asks for it. The tone is worked out again when the icon
 * style preference, the desktop's colour scheme or the application palette changes. iconChanged
 * and labelChanged tell listeners to fetch the new icon and label. Nothing is rendered before the
 * first show(), because updateTone skips rendering while there is no icon.
 */
#include "views/menubar/TrayIconView.h"

#include "platform/DesktopAppearance.h"
#include "state/Preferences.h"
#include "views/menubar/TrayHost.h"

#include <QDBusConnection>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QPixmap>

namespace quorril {

namespace {
constexpr int kSpinIntervalMs = 100;
constexpr qreal kSpinStepDegrees = 30;
} // namespace

TrayIconView::TrayIconView(QObject *parent)
    : QObject(parent)
    , m_spin(new QTimer(this)) {
    m_spin->setObjectName(QStringLiteral("spinTimer"));
    m_spin->setInterval(kSpinIntervalMs);
    connect(m_spin, &QTimer::timeout, this, [this] {
        // 30 degrees every 100 ms makes a full turn in 1.2 s; fmod keeps the angle in [0, 360).
        m_angle = std::fmod(m_angle + kSpinStepDegrees, 360.0);
        render();
    });
    // A desktop theme switched at run time reaches the application palette.
    qApp->installEventFilter(this);
    // Before followAppearance, only the palette can change the default.
    m_tone = trayIconTone(toneInputs());
}

QList<int> TrayIconView::iconSizes() {
    return {16, 22, 24, 32, 48, 64};
}

void TrayIconView::followAppearance(std::shared_ptr<Preferences> preferences,
                                    DesktopAppearance *desktop, TrayPanel panel) {
    // Old connections are dropped first, so a second call follows only the new sources.
    if (m_preferences)
        disconnect(&m_preferences->notifier(), nullptr, this, nullptr);
    if (m_desktop)
        disconnect(m_desktop, nullptr, this, nullptr);
    m_preferences = std::move(preferences);
    m_desktop = desktop;
    m_panel = panel;
    if (m_preferences) {
        connect(&m_preferences->notifier(), &PreferencesNotifier::changed, this,
                [this](const QStringList &keys) {
                    if (keys.contains(QLatin1String(PreferenceKeys::trayIconStyle)))
                        updateTone();
                });
    }
    if (m_desktop)
        connect(m_desktop, &DesktopAppearance::colorSchemeChanged, this, &TrayIconView::updateTone);
    updateTone();
}

void TrayIconView::followDesktopAppearance(std::shared_ptr<Preferences> preferences) {
    // Parented to this view; the panel is looked up once, from the host's name when there is one.
    auto *desktop = new DesktopAppearance(QDBusConnection::sessionBus(), this);
    followAppearance(std::move(preferences), desktop,
                     trayPanel(trayHostProcessName(), qEnvironmentVariable("XDG_CURRENT_DESKTOP")));
}

bool TrayIconView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        updateTone();
    return QObject::eventFilter(watched, event);
}

TrayIconToneInputs TrayIconView::toneInputs() const {
    return {m_preferences ? m_preferences->trayIconStyle() : TrayIconStyle::automatic,
            m_desktop ? m_desktop->colorScheme() : std::nullopt, m_panel,
            isDarkPalette(QGuiApplication::palette())};
}

void TrayIconView::updateTone() {
    const TrayIconTone tone = trayIconTone(toneInputs());
    if (tone == m_tone)
        return;
    m_tone = tone;
    if (!m_icon.isNull())
        render();
}

void TrayIconView::show(const TrayLabel &label) {
    // Renders when the label differs or when nothing has been rendered yet.
    const bool changed = !(label == m_label) || m_icon.isNull();
    m_label = label;
    // A running timer is left running, so repeated calls do not reset the spin; stopping resets
    // the angle so the still symbol is upright.
    if (label.spins && !m_spin->isActive()) {
        m_spin->start();
    } else if (!label.spins) {
        m_spin->stop();
        m_angle = 0;
    }
    if (changed) {
        render();
        // Spin frames emit only iconChanged; labelChanged follows a new label.
        Q_EMIT labelChanged();
    }
}

void TrayIconView::render() {
    const TrayIconColors colors = trayIconColors(m_tone);
    QIcon icon;
    // One pixmap per size, from 16 to 64, so a host can choose the nearest size.
    for (const int size : iconSizes())
        icon.addPixmap(QPixmap::fromImage(
            renderTrayIcon(m_symbols, m_label.symbol, m_label.badgeText, m_angle, colors, size)));
    m_icon = icon;
    Q_EMIT iconChanged();
}

} // namespace quorril
