#pragma once

#include "views/menubar/TrayIconImage.h"
#include "views/menubar/TrayIconTone.h"
#include "views/menubar/TrayLabel.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace quorril {

class DesktopAppearance;
class Preferences;

/// The tray item's picture: the label as a rendered icon with a count badge, the tooltip, and
/// the rotation, whose timer exists only while the label spins. The icon is drawn light or dark
/// for the panel. Whichever tray shows the item takes them from here.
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

    /// Draws for the panel from now on: the trayIconStyle preference as it changes, the
    /// desktop's colour scheme (`desktop` may be null) and the panel the tray host draws.
    void followAppearance(std::shared_ptr<Preferences> preferences, DesktopAppearance *desktop,
                          TrayPanel panel);
    /// The same with the portal and the tray host of the session bus.
    void followDesktopAppearance(std::shared_ptr<Preferences> preferences);
    TrayIconTone tone() const { return m_tone; }
    /// The pixel sizes the icon is drawn at; a panel scales the nearest.
    static QList<int> iconSizes();

Q_SIGNALS:
    void iconChanged();
    /// The label changed: its tooltip and accessibility texts with it.
    void labelChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render();
    TrayIconToneInputs toneInputs() const;
    void updateTone();

    QIcon m_icon;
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
