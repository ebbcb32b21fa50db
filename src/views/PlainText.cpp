#include "views/PlainText.h"

#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>

namespace quorril {

QString plainToolTip(const QString &text) {
    // Escaped text in a paragraph is always taken for markup, so it shows as written.
    return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

void showAsPlainText(QMessageBox &box) {
    box.setTextFormat(Qt::PlainText);
    // The informative text has a label of its own, and it would open links.
    for (QLabel *label : box.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
}

} // namespace quorril
