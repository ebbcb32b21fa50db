/*
 * Builds window titles that end with the application's name and gives windows their close
 * shortcuts.
 */
#include "views/TopLevelWindow.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace quorril {

QString windowTitleFor(const QString &subject, const QString &applicationName) {
    if (subject.isEmpty())
        return applicationName;
    // E.g. "Settings" and "Quorril" give "Settings — Quorril", the two joined by an em dash with a
    // space on each side.
    return subject + QStringLiteral(" \u2014 ") + applicationName;
}

QString windowTitleFor(const QString &subject) {
    // Takes the name from the application's display name.
    return windowTitleFor(subject, QGuiApplication::applicationDisplayName());
}

void addCloseKeys(QWidget *window) {
    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        // Parented to the window, so each shortcut is deleted with it; in the default context it
        // fires only while that window is active.
        auto *shortcut = new QShortcut(keys, window);
        QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
    }
}

} // namespace quorril
