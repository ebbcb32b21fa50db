#include "views/menubar/TrayIconView.h"

#include "platform/DesktopAppearance.h"
#include "state/Preferences.h"
#include "views/menubar/TrayHost.h"

#include <QCursor>
#include <QDBusConnection>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPalette>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace quorril {

namespace {
constexpr int kSpinIntervalMs = 100;
constexpr qreal kSpinStepDegrees = 30;
} // namespace

TrayIconView::TrayIconView(QMenu *menu, QObject *parent)
    : QObject(parent)
    , m_tray(new QSystemTrayIcon(this))
    , m_menu(menu)
    , m_spin(new QTimer(this)) {
    m_tray->setContextMenu(menu);
    m_spin->setObjectName(QStringLiteral("spinTimer"));
    m_spin->setInterval(kSpinIntervalMs);
    connect(m_spin, &QTimer::timeout, this, [this] {
        m_angle = std::fmod(m_angle + kSpinStepDegrees, 360.0);
        render();
    });
    // Where the desktop lets the application draw the menu itself, a left click opens it too.
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        QMenu *menu = m_popupMenu ? m_popupMenu() : m_menu;
        if (r == QSystemTrayIcon::Trigger && menu && !menu->isVisible())
            menu->popup(QCursor::pos());
    });
    // A desktop theme switched at run time reaches the application palette.
    qApp->installEventFilter(this);
    m_tone = trayIconTone(toneInputs());
}

TrayIconView::~TrayIconView() {
    m_tray->setContextMenu(nullptr);
}

QList<int> TrayIconView::iconSizes() {
    return {16, 22, 24, 32, 48, 64};
}

void TrayIconView::followAppearance(std::shared_ptr<Preferences> preferences,
                                    DesktopAppearance *desktop, TrayPanel panel) {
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
    if (!m_tray->icon().isNull())
        render();
}

void TrayIconView::show(const TrayLabel &label) {
    const bool changed = !(label == m_label) || m_tray->icon().isNull();
    m_label = label;
    if (label.spins && !m_spin->isActive()) {
        m_spin->start();
    } else if (!label.spins) {
        m_spin->stop();
        m_angle = 0;
    }
    if (changed) {
        render();
        m_tray->setToolTip(label.toolTip());
    }
}

void TrayIconView::render() {
    const TrayIconColors colors = trayIconColors(m_tone);
    QIcon icon;
    for (const int size : iconSizes())
        icon.addPixmap(QPixmap::fromImage(
            renderTrayIcon(m_symbols, m_label.symbol, m_label.badgeText, m_angle, colors, size)));
    m_tray->setIcon(icon);
}

} // namespace quorril
