/*
 * Builds the window-modal warning box of the settings views, repeating the title as its main text
 * and putting the message as informative text.
 */
#include "views/settings/WarningBox.h"

#include "views/PlainText.h"

#include <QMessageBox>

namespace quorril {

QMessageBox *warningBox(QWidget *parent, const QString &title, const QString &message) {
    auto *box = new QMessageBox(QMessageBox::Warning, title, title, QMessageBox::NoButton, parent);
    box->setInformativeText(message);
    showAsPlainText(*box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    return box;
}

} // namespace quorril
