#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace quorril {

/// A window-modal warning over `parent`, titled `title`, with `message` below it, both shown as
/// written; it deletes itself when closed. The caller adds the buttons and opens it.
QMessageBox *warningBox(QWidget *parent, const QString &title, const QString &message);

} // namespace quorril
