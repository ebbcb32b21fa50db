#pragma once

#include "views/menubar/TrayIconImage.h"
#include "views/menubar/TrayLabel.h"

#include <QObject>
#include <QTimer>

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
    QSystemTrayIcon *trayIcon() const { return m_tray; }
    bool isSpinning() const { return m_spin->isActive(); }
    const SymbolImageCache &symbolImages() const { return m_symbols; }

private:
    void render();

    QSystemTrayIcon *m_tray;
    QMenu *m_menu;
    TrayLabel m_label;
    QTimer *m_spin;
    SymbolImageCache m_symbols;
    qreal m_angle = 0;
};

} // namespace quorril
