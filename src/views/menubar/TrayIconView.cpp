#include "views/menubar/TrayIconView.h"

#include "views/menubar/TrayIconImage.h"

#include <QCursor>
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
}

TrayIconView::~TrayIconView() {
    m_tray->setContextMenu(nullptr);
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
    const QColor color = QGuiApplication::palette().color(QPalette::WindowText);
    QIcon icon;
    for (const int size : {22, 44})
        icon.addPixmap(QPixmap::fromImage(
            renderTrayIcon(m_symbols, m_label.symbol, m_label.countText, m_angle, color, size)));
    m_tray->setIcon(icon);
}

} // namespace quorril
