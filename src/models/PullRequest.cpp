/*
 * Turns pull-request records into JSON objects and back, along with the text forms of the review
 * and checks states. Enum values map to text by position in two constant arrays, so the arrays
 * must list their texts in the enums' declaration order. fromJson requires the ten original keys
 * and treats each detail key as optional, while toJson leaves out details that are unknown or
 * empty. Building a PullRequest always derives its repository name from htmlURL through
 * deriveRepositoryName.
 */
#include "models/PullRequest.h"

#include "models/JsonInteger.h"

#include <QJsonArray>
#include <QUrl>

#include <array>

namespace quorril {

namespace {
// Indexed by ReviewState's underlying value: changesRequested is 0, so index 0 must hold its text.
constexpr std::array kReviewStateTexts{u"CHANGES_REQUESTED", u"APPROVED", u"COMMENTED",
                                       u"DISMISSED"};
constexpr std::array kChecksStateTexts{u"success", u"failure", u"pending"};

// Linear search that returns the index of the first exact match, cast to the enum. The comparison
// is case-sensitive, so "approved" gives none.
template<typename Enum, std::size_t N>
std::optional<Enum> parseEnumText(QStringView text, const std::array<const char16_t *, N> &texts) {
    for (std::size_t i = 0; i < N; ++i) {
        if (text == QStringView(texts[i]))
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

QJsonValue lastReviewJson(const LastReview &review) {
    return QJsonObject{{QStringLiteral("state"), reviewStateText(review.state)},
                       {QStringLiteral("at"), review.at}};
}

// A missing or non-object value becomes an empty object here, so a record without this key ends up
// with no review instead of failing.
std::optional<LastReview> lastReviewFromJson(const QJsonValue &value) {
    const QJsonObject o = value.toObject();
    const auto state = parseReviewState(o.value(QStringLiteral("state")).toString());
    const QJsonValue at = o.value(QStringLiteral("at"));
    if (!state || !at.isString())
        return std::nullopt;
    return LastReview{*state, at.toString()};
}
} // namespace

QString reviewStateText(ReviewState state) {
    // at() checks bounds, so a value outside the enum's range throws std::out_of_range instead of
    // reading past the array.
    return QString::fromUtf16(kReviewStateTexts.at(static_cast<std::size_t>(state)));
}

std::optional<ReviewState> parseReviewState(QStringView text) {
    return parseEnumText<ReviewState>(text, kReviewStateTexts);
}

QString checksStateText(ChecksState state) {
    return QString::fromUtf16(kChecksStateTexts.at(static_cast<std::size_t>(state)));
}

std::optional<ChecksState> parseChecksState(QStringView text) {
    return parseEnumText<ChecksState>(text, kChecksStateTexts);
}

QJsonObject User::toJson() const {
    // Only login is always written. An empty avatar and a false isBot are left out, and fromJson
    // reads their absence back as those same defaults, so the round trip is exact.
    QJsonObject o{{QStringLiteral("login"), login}};
    if (!avatarURL.isEmpty())
        o.insert(QStringLiteral("avatarURL"), avatarURL);
    if (isBot)
        o.insert(QStringLiteral("isBot"), true);
    return o;
}

std::optional<User> User::fromJson(const QJsonValue &value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const QJsonValue login = o.value(QStringLiteral("login"));
    if (!login.isString())
        return std::nullopt;
    // Files stored before pictures and bots were kept have neither key: they still load.
    return User{login.toString(), o.value(QStringLiteral("avatarURL")).toString(),
                o.value(QStringLiteral("isBot")).toBool(false)};
}

// Members are initialised in declaration order, so m_fields already holds the moved fields when
// the repository name is derived from its htmlURL.
PullRequest::PullRequest(Fields fields)
    : m_fields(std::move(fields))
    , m_repositoryName(deriveRepositoryName(m_fields.htmlURL)) {}

// Every member of Fields is listed by hand. A member added to Fields must be added here too, or
// two records differing only in it compare equal.
bool PullRequest::operator==(const PullRequest &o) const {
    const Fields &a = m_fields;
    const Fields &b = o.m_fields;
    return a.id == b.id && a.number == b.number && a.title == b.title && a.htmlURL == b.htmlURL &&
           a.state == b.state && a.isDraft == b.isDraft && a.user == b.user &&
           a.createdAt == b.createdAt && a.updatedAt == b.updatedAt && a.labels == b.labels &&
           a.requestedDirectly == b.requestedDirectly && a.requestedTeams == b.requestedTeams &&
           a.yourLastReview == b.yourLastReview && a.checks == b.checks &&
           a.waitingSince == b.waitingSince && m_repositoryName == o.m_repositoryName;
}

const QString &PullRequest::waitingSince() const {
    // Returns a reference to one of the stored strings, so the result lives only as long as this
    // record.
    return m_fields.waitingSince.isEmpty() ? m_fields.createdAt : m_fields.waitingSince;
}

QJsonObject PullRequest::toJson() const {
    QJsonObject o{{QStringLiteral("id"), m_fields.id},
                  {QStringLiteral("number"), m_fields.number},
                  {QStringLiteral("title"), m_fields.title},
                  {QStringLiteral("state"), m_fields.state},
                  {QStringLiteral("isDraft"), m_fields.isDraft},
                  {QStringLiteral("user"), m_fields.user.toJson()},
                  {QStringLiteral("labels"), QJsonArray::fromStringList(m_fields.labels)},
                  {QStringLiteral("html_url"), m_fields.htmlURL},
                  {QStringLiteral("created_at"), m_fields.createdAt},
                  {QStringLiteral("updated_at"), m_fields.updatedAt}};
    // Unknown details are left out, as files of earlier versions have them.
    if (m_fields.requestedDirectly)
        o.insert(QStringLiteral("requestedDirectly"), *m_fields.requestedDirectly);
    // An empty team list is omitted, and fromJson reads its absence back as an empty list, the
    // same value.
    if (!m_fields.requestedTeams.isEmpty())
        o.insert(QStringLiteral("requestedTeams"),
                 QJsonArray::fromStringList(m_fields.requestedTeams));
    if (m_fields.yourLastReview)
        o.insert(QStringLiteral("yourLastReview"), lastReviewJson(*m_fields.yourLastReview));
    if (m_fields.checks)
        o.insert(QStringLiteral("checks"), checksStateText(*m_fields.checks));
    if (!m_fields.waitingSince.isEmpty())
        o.insert(QStringLiteral("waitingSince"), m_fields.waitingSince);
    return o;
}

std::optional<PullRequest> PullRequest::fromJson(const QJsonValue &value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    // Gives a key's string, or none when the key is missing or not a string, so a number in a text
    // field fails the whole record.
    auto text = [&](const char *key) -> std::optional<QString> {
        const QJsonValue v = o.value(QLatin1String(key));
        return v.isString() ? std::optional(v.toString()) : std::nullopt;
    };
    const auto id = text("id");
    // jsonInteger accepts 12.0 but not 12.5 or the string "12", so number must be a whole JSON
    // number.
    const auto number = jsonInteger(o.value(QStringLiteral("number")));
    const auto title = text("title");
    const auto state = text("state");
    const QJsonValue isDraft = o.value(QStringLiteral("isDraft"));
    const auto user = User::fromJson(o.value(QStringLiteral("user")));
    const QJsonValue labels = o.value(QStringLiteral("labels"));
    const auto htmlURL = text("html_url");
    const auto createdAt = text("created_at");
    const auto updatedAt = text("updated_at");
    if (!id || !number || !title || !state || !isDraft.isBool() || !user || !labels.isArray() ||
        !htmlURL || !createdAt || !updatedAt)
        return std::nullopt;
    QStringList labelNames;
    // Any non-string label rejects the whole record, unlike the team list below, which skips bad
    // entries one by one.
    for (const QJsonValue &label : labels.toArray()) {
        if (!label.isString())
            return std::nullopt;
        labelNames.append(label.toString());
    }
    // Positional initialisation follows the member order of Fields, so htmlURL comes fourth even
    // though it is read later. The detail members keep their defaults until they are set below.
    Fields fields{*id,   *number,    *title,     *htmlURL,  *state, isDraft.toBool(),
                  *user, *createdAt, *updatedAt, labelNames};
    const QJsonValue direct = o.value(QStringLiteral("requestedDirectly"));
    if (direct.isBool())
        fields.requestedDirectly = direct.toBool();
    // A missing or non-array value gives an empty array. Empty or non-string team names are
    // dropped individually rather than failing the record.
    for (const QJsonValue &team : o.value(QStringLiteral("requestedTeams")).toArray()) {
        if (team.isString() && !team.toString().isEmpty())
            fields.requestedTeams.append(team.toString());
    }
    fields.yourLastReview = lastReviewFromJson(o.value(QStringLiteral("yourLastReview")));
    // A missing key gives empty text, which parseChecksState maps to none.
    fields.checks = parseChecksState(o.value(QStringLiteral("checks")).toString());
    // A present but empty waitingSince stays empty, which waitingSince() treats as unknown and
    // replaces with createdAt.
    if (const auto since = text("waitingSince"))
        fields.waitingSince = *since;
    return PullRequest(std::move(fields));
}

QString deriveRepositoryName(const QString &address) {
    // In StrictMode, invalid characters make the address invalid instead of being corrected. A
    // relative address has no host, so both cases give the empty name.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    // Split the encoded path so that an encoded slash stays inside its segment.
    const QString path = url.path(QUrl::FullyEncoded);
    const QList<QStringView> raw = QStringView(path).split(u'/', Qt::SkipEmptyParts);
    if (raw.size() < 2)
        return {};
    // Decoding happens only after splitting, so the example gives "owner/re/po" with the encoded
    // slash kept inside the repository part.
    return QUrl::fromPercentEncoding(raw[0].toUtf8()) + u'/' +
           QUrl::fromPercentEncoding(raw[1].toUtf8());
}

} // namespace quorril
