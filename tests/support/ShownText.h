#pragma once

#include <QLabel>
#include <QString>
#include <QTextDocument>

namespace quorril::test {

/// The text a reader sees when Qt shows `text` in the given format; tooltips use AutoText.
/// Markup is interpreted where Qt would interpret it, so an image becomes U+FFFC.
inline QString shownText(const QString &text, Qt::TextFormat format = Qt::AutoText) {
    QTextDocument document;
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text)))
        document.setHtml(text);
    else
        document.setPlainText(text);
    return document.toPlainText();
}

inline QString shownText(const QLabel *label) {
    return shownText(label->text(), label->textFormat());
}

} // namespace quorril::test
