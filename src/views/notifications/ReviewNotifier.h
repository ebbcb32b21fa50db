#pragma once

#include "models/PullRequest.h"
#include "platform/NotificationBus.h"
#include "views/menubar/PullRequestActions.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>

#include <optional>

namespace quorril {

/// Shows desktop notifications of new review requests and carries out their default action:
/// open the pull request, or for a summary ask for the list window. A later summary replaces
/// the earlier one instead of stacking.
class ReviewNotifier : public QObject {
    Q_OBJECT
public:
    ReviewNotifier(QDBusConnection connection, UrlOpener opener, QObject *parent = nullptr);
    ~ReviewNotifier() override;

    void notify(const QList<quorril::PullRequest> &newRequests);

Q_SIGNALS:
    /// A summary's default action: show the list of pull requests.
    void listWindowRequested();

private:
    void invoke(uint id, const QString &actionKey);
    void forget(uint id);

    NotificationBus *m_bus;
    UrlOpener m_opener;
    NotificationImage m_image;
    /// What each shown notification's action does: a pull request to open, or none for the list.
    QHash<uint, std::optional<PullRequest>> m_targets;
    uint m_summaryId = 0;
};

} // namespace quorril
