#pragma once

#include "models/GitProvider.h"

#include <QAbstractButton>

class QLabel;

namespace quorril {

/// One selectable provider on the first-run screen: icon, name, and for Gitea "Self-hosted";
/// the selected card is filled with the accent colour and carries a check mark.
class ProviderCard : public QAbstractButton {
    Q_OBJECT
public:
    explicit ProviderCard(GitProvider provider, QWidget *parent = nullptr);

    GitProvider provider() const { return m_provider; }

Q_SIGNALS:
    /// Enter, Return or Space on the card: this provider, and go on with it.
    void chosen();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void render();

    GitProvider m_provider;
    QLabel *m_icon = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_detail = nullptr;
    QLabel *m_check = nullptr;
};

} // namespace quorril
