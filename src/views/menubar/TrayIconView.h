#pragma once

#include "views/menubar/TrayIconImage.h"
#include "views/menubar/TrayLabel.h"

#include <QIcon>
#include <QObject>
#include <QTimer>

namespace quorril {

/// The tray item's picture: the label as a rendered icon with a count badge, the tooltip, and
/// the rotation, whose timer exists only while the label spins. Whichever tray shows the item
/// takes them from here.
class TrayIconView : public QObject {
    Q_OBJECT
public:
    explicit TrayIconView(QObject *parent = nullptr);

    void show(const TrayLabel &label);
    QIcon icon() const { return m_icon; }
    QString toolTip() const { return m_label.toolTip(); }
    const TrayLabel &label() const { return m_label; }
    bool isSpinning() const { return m_spin->isActive(); }
    const SymbolImageCache &symbolImages() const { return m_symbols; }

Q_SIGNALS:
    void iconChanged();
    /// The label changed: its tooltip and accessibility texts with it.
    void labelChanged();

private:
    void render();

    QIcon m_icon;
    TrayLabel m_label;
    QTimer *m_spin;
    SymbolImageCache m_symbols;
    qreal m_angle = 0;
};

} // namespace quorril
