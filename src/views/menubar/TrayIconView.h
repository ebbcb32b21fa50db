#pragma once

#include "views/menubar/TrayIconImage.h"
#include "views/menubar/TrayLabel.h"

#include <QObject>
#include <QTimer>

#include <functional>

class QMenu;
class QSystemTrayIcon;

namespace quorril {

/// The tray item: the label as a rendered icon with a count badge, the tooltip, and the
/// rotation, whose timer exists only while the label spins.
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

private:
    void render();

    QSystemTrayIcon *m_tray;
    QMenu *m_menu;
    std::function<QMenu *()> m_popupMenu;
    TrayLabel m_label;
    QTimer *m_spin;
    SymbolImageCache m_symbols;
    qreal m_angle = 0;
};

} // namespace quorril
