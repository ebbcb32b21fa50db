/*
 * Shows a settings save failure as a warning from warningBox with a single Ok button, opened
 * without waiting; the box deletes itself when closed.
 */
#include "views/settings/SettingsWriteFailure.h"

#include "views/settings/WarningBox.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace quorril {

void showSettingsWriteFailure(QWidget *parent, const QString &message) {
    QMessageBox *box = warningBox(
        parent, QCoreApplication::translate("SettingsWriteFailure", "Could Not Save Settings"),
        message);
    box->setObjectName(QStringLiteral("settingsWriteFailure"));
    box->addButton(QMessageBox::Ok);
    box->open();
}

} // namespace quorril
