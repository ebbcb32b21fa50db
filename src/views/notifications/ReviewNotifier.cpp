/*
 * Sends desktop notifications through NotificationBus and routes their default action back. notify
 * waits for the server's capabilities, builds the contents, sends each one and, once the server
 * returns an id, records it with the pull request to open, or with none for a summary. invoke
 * looks up that record when an action arrives; forget drops it when the notification closes, and a
 * server change clears every record. m_summaryId lets each new summary replace the earlier one
 * while that one is still shown.
 */
#include "views/notifications/ReviewNotifier.h"

#include "platform/Log.h"
#include "platform/NotificationBus.h"
#include "views/ApplicationIcon.h"
#include "views/notifications/ReviewNotificationContent.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>

namespace quorril {

namespace {

const QString kDefaultAction = QStringLiteral("default");
constexpr int kImageSize = 48;

/// Quorril's icon as pixels: not every server finds an icon by its name.
NotificationImage applicationImage() {
    // Drawn at a device pixel ratio of 1 so the size is in plain pixels, and converted to RGBA8888
    // so the bytes are in one fixed layout.
    const QImage image = applicationIcon()
                             .pixmap(QSize(kImageSize, kImageSize), 1.0)
                             .toImage()
                             .convertToFormat(QImage::Format_RGBA8888);
    // A null image yields an empty NotificationImage.
    if (image.isNull())
        return {};
    return {image.width(), image.height(), int(image.bytesPerLine()),
            QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes())};
}

} // namespace

ReviewNotifier::ReviewNotifier(QDBusConnection connection, UrlOpener opener, QObject *parent)
    : QObject(parent)
    , m_bus(new NotificationBus(std::move(connection), this))
    , m_opener(std::move(opener))
    , m_image(applicationImage()) {
    connect(m_bus, &NotificationBus::actionInvoked, this, &ReviewNotifier::invoke);
    connect(m_bus, &NotificationBus::notificationClosed, this, &ReviewNotifier::forget);
    // Ids belong to the server that issued them, so a new server invalidates every record and the
    // summary id.
    connect(m_bus, &NotificationBus::serverChanged, this, [this] {
        m_targets.clear();
        m_summaryId = 0;
    });
}

ReviewNotifier::~ReviewNotifier() = default;

void ReviewNotifier::notify(const QList<PullRequest> &newRequests) {
    if (newRequests.isEmpty())
        return;
    // Sending waits until the bus knows the server's capabilities; newRequests is captured by
    // value because the callback may run later.
    m_bus->whenReady([this, newRequests](const QStringList &capabilities) {
        for (const ReviewNotificationContent &content :
             reviewNotificationContents(newRequests, capabilities)) {
            const bool summary = !content.pullRequest.has_value();
            DesktopNotification notification{content.summary, content.body, {}, 0, m_image};
            if (content.hasDefaultAction) {
                //: Notification button that opens the new pull request, or the list of them
                const QString open = QCoreApplication::translate("ReviewNotifier", "Open");
                notification.actions = {kDefaultAction, open};
            }
            // With a summary id of 0 the server creates a new notification; otherwise it replaces
            // the earlier summary in place.
            if (summary)
                notification.replacesId = m_summaryId;
            m_bus->send(notification, [this, content, summary](uint id) {
                // The record is stored only once the server has returned the id, so an action can
                // only match a notification that was sent.
                m_targets.insert(id, content.pullRequest);
                if (summary)
                    m_summaryId = id;
                Log::category(u"app").info("Sent notification for %ld new review request(s)",
                                           content.count);
            });
        }
    });
}

void ReviewNotifier::invoke(uint id, const QString &actionKey) {
    const auto target = m_targets.constFind(id);
    // Only the default action of a recorded notification does anything; other keys and unknown ids
    // are ignored.
    if (actionKey != kDefaultAction || target == m_targets.cend())
        return;
    if (target->has_value())
        openPullRequest(**target, m_opener);
    else
        Q_EMIT listWindowRequested();
}

void ReviewNotifier::forget(uint id) {
    m_targets.remove(id);
    // Once the summary closes, its id is reset, so the next summary opens a new notification
    // instead of replacing a closed one.
    if (id == m_summaryId)
        m_summaryId = 0;
}

} // namespace quorril
