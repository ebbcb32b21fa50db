#include "views/menubar/TrayIconView.h"

#include "views/menubar/TrayIconImage.h"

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
        m_angle = std::fmod(m_angle + kSpinStepDegrees, 360.0);
        render();
    });
}

void TrayIconView::show(const TrayLabel &label) {
    const bool changed = !(label == m_label) || m_icon.isNull();
    m_label = label;
    if (label.spins && !m_spin->isActive()) {
        m_spin->start();
    } else if (!label.spins) {
        m_spin->stop();
        m_angle = 0;
    }
    if (changed) {
        render();
        Q_EMIT labelChanged();
    }
}

void TrayIconView::render() {
    const QColor color = QGuiApplication::palette().color(QPalette::WindowText);
    QIcon icon;
    for (const int size : {22, 44})
        icon.addPixmap(QPixmap::fromImage(
            renderTrayIcon(m_symbols, m_label.symbol, m_label.countText, m_angle, color, size)));
    m_icon = icon;
    Q_EMIT iconChanged();
}

} // namespace quorril
