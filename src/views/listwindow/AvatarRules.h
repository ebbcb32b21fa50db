#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QUrl>

#include <optional>

namespace quorril {

/// The largest picture answer read; a bigger one is refused before it is all read.
constexpr qint64 kMaxAvatarBytes = 1024 * 1024;
/// How long a stored picture is used before it is fetched again.
constexpr qint64 kAvatarMaxAgeSeconds = 7 * 24 * 60 * 60;
/// Pictures are stored at this size: twice the row's, for high-density screens.
constexpr int kStoredAvatarSize = 64;

/// Why the picture at `avatar` is not fetched for an entry at `entryAddress`, or nothing when
/// it may be: only over https, and only from the entry's own server, its "avatars." subdomain
/// (GitHub Enterprise Server with subdomain isolation) or its provider's picture host
/// (avatars.githubusercontent.com for github.com, Gravatar's secure host for the others, which
/// GitLab and Gitea use by default).
std::optional<QString> avatarRefusal(const QUrl &avatar, const QUrl &entryAddress);

/// The stored file's name: a hash of the address, never the address itself.
QString avatarFileName(const QString &avatarAddress);

/// A stored picture modified at `modified` is still used at `now`.
bool isAvatarFresh(const QDateTime &modified, const QDateTime &now);

/// The picture in an answer body, scaled to the stored size; why not when it is none.
struct DecodedAvatar {
    QImage image;
    QString refusal;
};
DecodedAvatar decodeAvatar(const QByteArray &body);

} // namespace quorril
