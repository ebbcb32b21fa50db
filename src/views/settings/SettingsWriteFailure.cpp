#include "views/settings/SettingsWriteFailure.h"

#include <QMessageBox>

namespace quorril {

void showSettingsWriteFailure(QWidget *parent, const QString &message) {
    const QString title = QStringLiteral("Could Not Save Settings");
    auto *box = new QMessageBox(QMessageBox::Warning, title, title, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("settingsWriteFailure"));
    // The message holds a file path, which is not markup.
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(message.toHtmlEscaped());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

} // namespace quorril
