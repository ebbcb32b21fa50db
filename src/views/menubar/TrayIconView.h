#pragma once

#include "views/menubar/TrayIconImage.h"
#include "views/menubar/TrayIconTone.h"
#include "views/menubar/TrayLabel.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace quorril {

class DesktopAppearance;
class Preferences;

/// The tray item: the label as a rendered icon with a count badge, the tooltip, and the
/// rotation, whose timer exists only while the label spins. The icon is drawn light or dark
/// for the panel.
class TrayIconView : public QObject {
    Q_OBJECT
public:
    explicit TrayIconView(QMenu *menu, QObject *parent = nullptr);
    ~TrayIconView() override;

    void show(const TrayLabel &label);
    /// The menu a left click pops up, drawn by Qt; the context menu when not set.
    void setPopupMenu(std::function<QMenu *()> popupMenu) { m_popupMenu = std::move(popupMenu); }
    QSystemTrayIcon *trayIcon() const { return m_tray; }
    bool isSpinning() const { return m_spin->isActive(); }
    const SymbolImageCache &symbolImages() const { return m_symbols; }

    /// Draws for the panel from now on: the trayIconStyle preference as it changes, the
    /// desktop's colour scheme (`desktop` may be null) and the panel the tray host draws.
    void followAppearance(std::shared_ptr<Preferences> preferences, DesktopAppearance *desktop,
                          TrayPanel panel);
    /// The same with the portal and the tray host of the session bus.
    void followDesktopAppearance(std::shared_ptr<Preferences> preferences);
    TrayIconTone tone() const { return m_tone; }
    /// The pixel sizes the icon is drawn at; a panel scales the nearest.
    static QList<int> iconSizes();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render();
    TrayIconToneInputs toneInputs() const;
    void updateTone();

    QSystemTrayIcon *m_tray;
    QMenu *m_menu;
    std::function<QMenu *()> m_popupMenu;
    TrayLabel m_label;
    QTimer *m_spin;
    SymbolImageCache m_symbols;
    qreal m_angle = 0;
    std::shared_ptr<Preferences> m_preferences;
    QPointer<DesktopAppearance> m_desktop;
    TrayPanel m_panel = TrayPanel::unknown;
    TrayIconTone m_tone = TrayIconTone::dark;
};

} // namespace quorril
