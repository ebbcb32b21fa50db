/*
 * Decides whether an author's picture may be fetched, names the file a fetched picture is stored
 * under, says when a stored copy must be fetched again, and turns an answer body into a square
 * picture at kStoredAvatarSize. The functions share no state. avatarRefusal looks only at the two
 * addresses. decodeAvatar checks the picture's declared size before decoding its pixels.
 */
#include "views/listwindow/AvatarRules.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>

namespace quorril {

namespace {

/// Larger pictures are refused unread: decoding one would take the memory of its pixels.
constexpr int kMaxAvatarSide = 4096;

} // namespace

// Checks run in order and the first that fails names the refusal, so a plain http address with
// credentials is refused as "not https".
std::optional<QString> avatarRefusal(const QUrl &avatar, const QUrl &entryAddress) {
    if (!avatar.isValid() || avatar.host().isEmpty())
        return QStringLiteral("not a web address");
    if (avatar.scheme() != u"https")
        return QStringLiteral("not https");
    if (!avatar.userInfo().isEmpty())
        return QStringLiteral("carries credentials");
    // Both hosts are lowered, so the comparison ignores case. An entry address without a host
    // skips the two own-server checks and falls through to the picture-host check.
    const QString host = avatar.host().toLower();
    const QString entryHost = entryAddress.host().toLower();
    if (!entryHost.isEmpty() && host == entryHost)
        return std::nullopt;
    // GitHub Enterprise Server with subdomain isolation serves pictures from its own subdomain.
    if (!entryHost.isEmpty() && host == QStringLiteral("avatars.") + entryHost)
        return std::nullopt;
    // Only an entry on github.com is given GitHub's picture host; every other entry host, an empty
    // one included, gets secure.gravatar.com.
    const QString pictureHost = entryHost == u"github.com"
                                    ? QStringLiteral("avatars.githubusercontent.com")
                                    : QStringLiteral("secure.gravatar.com");
    if (host == pictureHost)
        return std::nullopt;
    return QStringLiteral("not from the entry's server");
}

// A SHA-256 hex digest is 64 characters, so every name is 68 characters with ".png" and holds only
// hex digits. The same address always maps to the same file.
QString avatarFileName(const QString &avatarAddress) {
    return QString::fromLatin1(
               QCryptographicHash::hash(avatarAddress.toUtf8(), QCryptographicHash::Sha256)
                   .toHex()) +
           QStringLiteral(".png");
}

// An invalid time counts as stale, so the picture is fetched again. With kAvatarMaxAgeSeconds at
// 604800, a picture modified 604799 seconds before now is fresh and one modified 604800 seconds
// before is not.
bool isAvatarFresh(const QDateTime &modified, const QDateTime &now) {
    if (!modified.isValid())
        return false;
    const qint64 age = modified.secsTo(now);
    // A time ahead of now is a clock that moved back: fetch again rather than trust it.
    return age >= 0 && age < kAvatarMaxAgeSeconds;
}

DecodedAvatar decodeAvatar(const QByteArray &body) {
    QBuffer buffer;
    buffer.setData(body);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return {{}, QStringLiteral("not an image")};
    // The size read from the header can be invalid when the format does not declare one; then the
    // side limit is skipped and decoding happens at full size.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxAvatarSide || size.height() > kMaxAvatarSide))
        return {{}, QStringLiteral("too large a picture")};
    // Decoding straight to the covering size keeps a large picture from being held at full
    // resolution. For example, 1000×500 becomes 128×64.
    if (size.isValid() && !size.isEmpty())
        reader.setScaledSize(
            size.scaled(kStoredAvatarSize, kStoredAvatarSize, Qt::KeepAspectRatioByExpanding));
    QImage image = reader.read();
    if (image.isNull())
        return {{}, QStringLiteral("not an image")};
    // Square, centred, at the stored size.
    image = image.scaled(kStoredAvatarSize, kStoredAvatarSize, Qt::KeepAspectRatioByExpanding,
                         Qt::SmoothTransformation);
    // After the expanding scale, one side is 64 and the other is at least 64. For 128×64 the crop
    // starts at x = 32, y = 0 and keeps the middle 64 columns.
    const QRect square((image.width() - kStoredAvatarSize) / 2,
                       (image.height() - kStoredAvatarSize) / 2, kStoredAvatarSize,
                       kStoredAvatarSize);
    // An empty refusal marks success. The conversion gives every stored picture the same pixel
    // format, whatever the source's format was.
    return {image.copy(square).convertToFormat(QImage::Format_ARGB32_Premultiplied), {}};
}

} // namespace quorril
