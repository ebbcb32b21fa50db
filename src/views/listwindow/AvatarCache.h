#pragma once

#include "platform/Cancellation.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

namespace quorril {

class Clock;
class HttpTransport;

/// Authors' pictures for the list window: fetched once each, without any credentials, kept in
/// memory and on disk for a week, read and decoded away from the event loop.
class AvatarCache : public QObject {
    Q_OBJECT
public:
    /// `folder` holds the stored pictures; it is created when the first one is stored.
    AvatarCache(std::shared_ptr<HttpTransport> transport, std::shared_ptr<Clock> clock,
                QString folder, QObject *parent = nullptr);
    ~AvatarCache() override;

    /// $XDG_CACHE_HOME/quorril/avatars
    static QString standardFolder();

    /// The picture at `address` for an entry at `entryAddress` when it is at hand; otherwise a
    /// null image, and it is fetched unless it failed before.
    QImage avatar(const QString &address, const QString &entryAddress);

Q_SIGNALS:
    /// The picture at `address` is at hand now.
    void avatarReady(const QString &address);
    /// Fetching or reading the picture at `address` ended without one; the placeholder stays.
    void avatarFailed(const QString &address);

private:
    struct Pending {
        QString address;
        QString entryAddress;
    };
    void startNext();
    QCoro::Task<void> load(Pending pending);
    QCoro::Task<QImage> fetch(const Pending &pending);
    void refuse(const QString &address, const QString &reason);

    std::shared_ptr<HttpTransport> m_transport;
    std::shared_ptr<Clock> m_clock;
    QString m_folder;
    CancellationPtr m_cancellation;
    QHash<QString, QImage> m_images;
    QSet<QString> m_wanted;
    QSet<QString> m_failed;
    QList<Pending> m_queue;
    int m_running = 0;
};

} // namespace quorril
