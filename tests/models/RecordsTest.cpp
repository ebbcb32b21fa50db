#include "models/GitProvider.h"
#include "models/IsoTimestamp.h"
#include "models/ProviderAccount.h"
#include "models/PullRequest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace quorril;

namespace {
PullRequest samplePullRequest(QStringList labels = {QStringLiteral("bug"), QStringLiteral("ui")}) {
    return PullRequest(PullRequest::Fields{
        QStringLiteral("PR_1"), 12, QStringLiteral("Fix it"),
        QStringLiteral("https://github.com/acme/widgets/pull/12"), QStringLiteral("open"), false,
        User{QStringLiteral("octo")}, QStringLiteral("2024-05-01T12:00:00Z"),
        QStringLiteral("2024-05-02T12:00:00Z"), std::move(labels)});
}

QJsonObject pullRequestJson() {
    return samplePullRequest().toJson();
}
} // namespace

class RecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void providerRawValues_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("parses");
        QTest::newRow("GitHub parses") << "GitHub" << true;
        QTest::newRow("GitLab parses") << "GitLab" << true;
        QTest::newRow("Gitea parses") << "Gitea" << true;
        QTest::newRow("GitHub Enterprise Server parses") << "GitHub Enterprise Server" << true;
        QTest::newRow("the command line's github-enterprise is no stored value")
            << "github-enterprise" << false;
        QTest::newRow("lower-case github does not") << "github" << false;
        QTest::newRow("upper-case GITHUB does not") << "GITHUB" << false;
        QTest::newRow("empty text does not") << "" << false;
    }
    void providerRawValues() {
        QFETCH(QString, raw);
        QFETCH(bool, parses);
        const auto provider = gitProviderFromRawValue(raw);
        QCOMPARE(provider.has_value(), parses);
        if (provider)
            QCOMPARE(displayName(*provider), raw);
    }

    void providerDefaults() {
        QCOMPARE(allGitProviders(),
                 (QList<GitProvider>{GitProvider::github, GitProvider::gitlab, GitProvider::gitea,
                                     GitProvider::githubEnterprise}));
        QCOMPARE(defaultBaseURL(GitProvider::github), QStringLiteral("https://api.github.com"));
        QCOMPARE(defaultBaseURL(GitProvider::gitlab), QStringLiteral("https://gitlab.com/api/v4"));
        QVERIFY(defaultBaseURL(GitProvider::gitea).isEmpty());
        // An Enterprise Server has no public address to fall back on.
        QVERIFY(defaultBaseURL(GitProvider::githubEnterprise).isEmpty());
        QVERIFY(qHash(GitProvider::gitlab) != qHash(GitProvider::github));
        QVERIFY(qHash(GitProvider::gitlab) != qHash(GitProvider::gitea));
    }

    void accountRoundTripsThroughJson() {
        const ProviderAccount account{QUuid::createUuid(), GitProvider::gitea,
                                      QStringLiteral("Home"),
                                      QStringLiteral("https://git.example.org/api/v1"), false};
        const QByteArray data = encodeAccountList({account});
        const QString id =
            QJsonDocument::fromJson(data).array().at(0)[QStringLiteral("id")].toString();
        QCOMPARE(id.size(), 36);
        QCOMPARE(id, id.toUpper());
        QCOMPARE(tokenKey(account.id), QStringLiteral("token-") + id);
        QCOMPARE(decodeAccountList(data), std::optional(QList<ProviderAccount>{account}));
        QCOMPARE(accountLabel(account), QStringLiteral("Home (Gitea)"));
    }

    void theStoredAccountListHasExactlyThisText() {
        const QByteArray stored =
            R"([{"baseURL":"","id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","isEnabled":true,)"
            R"("name":"Work","provider":"GitHub"},)"
            R"({"baseURL":"https://git.example.org/api/v1",)"
            R"("id":"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9","isEnabled":false,"name":"Home",)"
            R"("provider":"Gitea"}])";
        const QList<ProviderAccount> accounts{
            {QUuid(QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff")), GitProvider::github,
             QStringLiteral("Work"), QString(), true},
            {QUuid(QStringLiteral("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9")), GitProvider::gitea,
             QStringLiteral("Home"), QStringLiteral("https://git.example.org/api/v1"), false},
        };
        QCOMPARE(encodeAccountList(accounts), stored);
        QCOMPARE(decodeAccountList(stored), std::optional(accounts));
        // Another writer may order the keys differently and add white space.
        const QByteArray reordered =
            R"([ { "provider": "GitLab", "name": "Team", "isEnabled": true,)"
            R"( "id": "6F9619FF-8B86-D011-B42D-00C04FC964FF",)"
            R"( "baseURL": "https://gitlab.example.com/api/v4" } ])";
        QCOMPARE(decodeAccountList(reordered),
                 std::optional(QList<ProviderAccount>{
                     {QUuid(QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff")),
                      GitProvider::gitlab, QStringLiteral("Team"),
                      QStringLiteral("https://gitlab.example.com/api/v4"), true}}));
    }

    void anEnterpriseAccountIsStoredBesideTheOthers() {
        const QByteArray stored =
            R"([{"baseURL":"","id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","isEnabled":true,)"
            R"("name":"Work","provider":"GitHub"},)"
            R"({"baseURL":"https://github.example.com",)"
            R"("id":"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9","isEnabled":true,"name":"Office",)"
            R"("provider":"GitHub Enterprise Server"}])";
        const ProviderAccount office{QUuid(QStringLiteral("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9")),
                                     GitProvider::githubEnterprise, QStringLiteral("Office"),
                                     QStringLiteral("https://github.example.com"), true};
        const QList<ProviderAccount> accounts{
            {QUuid(QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff")), GitProvider::github,
             QStringLiteral("Work"), QString(), true},
            office,
        };
        QCOMPARE(encodeAccountList(accounts), stored);
        QCOMPARE(decodeAccountList(stored), std::optional(accounts));
        QCOMPARE(accountLabel(office), QStringLiteral("Office (GitHub Enterprise Server)"));
    }

    void accountDecodeFailsAsAWhole_data() {
        QTest::addColumn<QByteArray>("json");
        const QByteArray id = "\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964FF\"";
        QTest::newRow("missing isEnabled")
            << "[{" + id + ",\"provider\":\"GitHub\",\"name\":\"W\",\"baseURL\":\"\"}]";
        QTest::newRow("isEnabled as text") << "[{" + id +
                                                  ",\"provider\":\"GitHub\",\"name\":\"W\","
                                                  "\"baseURL\":\"\",\"isEnabled\":\"true\"}]";
        QTest::newRow("unknown provider")
            << "[{" + id +
                   ",\"provider\":\"github\",\"name\":\"W\",\"baseURL\":\"\",\"isEnabled\":true}]";
        QTest::newRow("a provider a later version may add")
            << "[{" + id +
                   ",\"provider\":\"Bitbucket\",\"name\":\"W\",\"baseURL\":\"\","
                   "\"isEnabled\":true}]";
        QTest::newRow("id that is not a UUID") << QByteArray(
            "[{\"id\":\"abc\",\"provider\":\"GitHub\",\"name\":\"W\",\"baseURL\":\"\","
            "\"isEnabled\":true}]");
        QTest::newRow("one bad element spoils the list")
            << "[{" + id +
                   ",\"provider\":\"GitHub\",\"name\":\"W\",\"baseURL\":\"\",\"isEnabled\":true},{}"
                   "]";
        QTest::newRow("not an array") << QByteArray("{}");
        QTest::newRow("not JSON") << QByteArray("\x00\x01garbage", 9);
    }
    void accountDecodeFailsAsAWhole() {
        QFETCH(QByteArray, json);
        QVERIFY(!decodeAccountList(json).has_value());
    }

    void deriveRepositoryName_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("GitHub pull request page")
            << "https://github.com/example/awesome-app/pull/123"
            << "example/awesome-app";
        QTest::newRow("GitLab subgroup keeps the first two segments")
            << "https://gitlab.com/group/subgroup/project/-/merge_requests/5"
            << "group/subgroup";
        QTest::newRow("Gitea pulls page") << "https://git.example.org/acme/widgets/pulls/7"
                                          << "acme/widgets";
        QTest::newRow("percent-encoded segments are decoded")
            << "https://example.org/my%20org/r%C3%A9po/pull/1" << QString::fromUtf8("my org/répo");
        QTest::newRow("one segment is not enough") << "https://example.org/x"
                                                   << "";
        QTest::newRow("no host") << "acme/widgets/pull/1"
                                 << "";
        QTest::newRow("not a URL") << "not a url at all"
                                   << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void deriveRepositoryName() {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(quorril::deriveRepositoryName(address), expected);
    }

    void pullRequestEquality() {
        QCOMPARE(samplePullRequest(), samplePullRequest());
        QVERIFY(samplePullRequest({QStringLiteral("bug"), QStringLiteral("ui")}) !=
                samplePullRequest({QStringLiteral("ui"), QStringLiteral("bug")}));
        QCOMPARE(samplePullRequest().repositoryName(), QStringLiteral("acme/widgets"));
    }

    void pullRequestRoundTripsThroughJson() {
        const auto decoded = PullRequest::fromJson(pullRequestJson());
        QVERIFY(decoded);
        QCOMPARE(*decoded, samplePullRequest());
        QCOMPARE(decoded->repositoryName(), QStringLiteral("acme/widgets"));
    }

    void pullRequestDecodeFails_data() {
        QTest::addColumn<QString>("removedKey");
        QTest::addColumn<QString>("addedKey");
        QTest::addColumn<QJsonValue>("addedValue");
        QTest::newRow("without labels") << "labels"
                                        << "" << QJsonValue();
        QTest::newRow("web address under htmlURL")
            << "html_url"
            << "htmlURL" << QJsonValue(QStringLiteral("https://github.com/a/b/pull/1"));
        QTest::newRow("number with a fraction") << "number"
                                                << "number" << QJsonValue(12.5);
        QTest::newRow("number as text") << "number"
                                        << "number" << QJsonValue(QStringLiteral("12"));
        QTest::newRow("user without login")
            << "user"
            << "user" << QJsonValue(QJsonObject{{QStringLiteral("name"), 1}});
        QTest::newRow("label that is not text")
            << "labels"
            << "labels" << QJsonValue(QJsonArray{QStringLiteral("a"), 3});
    }
    void pullRequestDecodeFails() {
        QFETCH(QString, removedKey);
        QFETCH(QString, addedKey);
        QFETCH(QJsonValue, addedValue);
        QJsonObject o = pullRequestJson();
        o.remove(removedKey);
        if (!addedKey.isEmpty())
            o.insert(addedKey, addedValue);
        QVERIFY(!PullRequest::fromJson(o).has_value());
    }

    void pullRequestDetailsAreOptionalInTheStoredForm_data() {
        QTest::addColumn<QByteArray>("details"); // members after the ten of earlier versions
        QTest::addColumn<QString>("direct");     // "true", "false" or "unknown"
        QTest::addColumn<QStringList>("teams");
        QTest::addColumn<QString>("review"); // "STATE at" or empty
        QTest::addColumn<QString>("checks");
        QTest::addColumn<QString>("waitingSince");
        QTest::addColumn<bool>("bot");
        const QString created = "2024-05-01T12:00:00Z";
        QTest::newRow("a record of an earlier version knows no details")
            << QByteArray() << "unknown" << QStringList() << QString() << QString() << created
            << false;
        QTest::newRow("a record with every detail")
            << QByteArray(R"(,"requestedDirectly":false,"requestedTeams":["Core","Web"],)"
                          R"("yourLastReview":{"state":"CHANGES_REQUESTED",)"
                          R"("at":"2024-05-03T08:00:00Z"},"checks":"failure",)"
                          R"("waitingSince":"2024-05-04T09:00:00Z")")
            << "false" << QStringList{"Core", "Web"} << "CHANGES_REQUESTED 2024-05-03T08:00:00Z"
            << "failure"
            << "2024-05-04T09:00:00Z" << false;
        QTest::newRow("details of the wrong type stay unknown; the record still reads")
            << QByteArray(R"(,"requestedDirectly":"yes","requestedTeams":"Core",)"
                          R"("yourLastReview":{"state":"LIKED","at":"x"},"checks":"amber",)"
                          R"("waitingSince":5)")
            << "unknown" << QStringList() << QString() << QString() << created << false;
        QTest::newRow("unnamed teams are dropped")
            << QByteArray(R"(,"requestedTeams":["",3,"QA"])") << "unknown" << QStringList{"QA"}
            << QString() << QString() << created << false;
    }
    void pullRequestDetailsAreOptionalInTheStoredForm() {
        QFETCH(QByteArray, details);
        QFETCH(QString, direct);
        QFETCH(QStringList, teams);
        QFETCH(QString, review);
        QFETCH(QString, checks);
        QFETCH(QString, waitingSince);
        QFETCH(bool, bot);
        // As an earlier version wrote it, with the details after.
        const QByteArray stored =
            R"({"id":"PR_1","number":12,"title":"Fix it","state":"open","isDraft":false,)"
            R"("user":{"login":"octo"},"labels":["bug"],)"
            R"("html_url":"https://github.com/acme/widgets/pull/12",)"
            R"("created_at":"2024-05-01T12:00:00Z","updated_at":"2024-05-02T12:00:00Z")" +
            details + "}";
        const auto decoded = PullRequest::fromJson(QJsonDocument::fromJson(stored).object());
        QVERIFY(decoded);
        QCOMPARE(decoded->title(), QStringLiteral("Fix it"));
        const auto d = decoded->requestedDirectly();
        QCOMPARE(d ? (*d ? QStringLiteral("true") : QStringLiteral("false")) : "unknown", direct);
        QCOMPARE(decoded->requestedTeams(), teams);
        const auto &last = decoded->yourLastReview();
        QCOMPARE(last ? reviewStateText(last->state) + u' ' + last->at : QString(), review);
        QCOMPARE(decoded->checks() ? checksStateText(*decoded->checks()) : QString(), checks);
        QCOMPARE(decoded->waitingSince(), waitingSince);
        QCOMPARE(decoded->user().isBot, bot);
    }

    void pullRequestDetailsRoundTripAndCount() {
        PullRequest::Fields fields{QStringLiteral("PR_1"),
                                   12,
                                   QStringLiteral("Fix it"),
                                   QStringLiteral("https://github.com/acme/widgets/pull/12"),
                                   QStringLiteral("open"),
                                   false,
                                   User{QStringLiteral("dependabot"), {}, true},
                                   QStringLiteral("2024-05-01T12:00:00Z"),
                                   QStringLiteral("2024-05-02T12:00:00Z"),
                                   {}};
        fields.requestedDirectly = true;
        fields.requestedTeams = {QStringLiteral("Core")};
        fields.yourLastReview =
            LastReview{ReviewState::approved, QStringLiteral("2024-05-03T08:00:00Z")};
        fields.checks = ChecksState::pending;
        fields.waitingSince = QStringLiteral("2024-05-04T09:00:00Z");
        const PullRequest full(fields);
        const QJsonObject json = full.toJson();
        QCOMPARE(json.value("user").toObject().value("isBot"), QJsonValue(true));
        QCOMPARE(json.value("checks"), QJsonValue(QStringLiteral("pending")));
        QCOMPARE(PullRequest::fromJson(json), std::optional(full));
        // Each detail takes part in equality, so a changed one is a changed entry.
        PullRequest::Fields other = fields;
        other.checks = ChecksState::success;
        QVERIFY(PullRequest(other) != full);
        other = fields;
        other.requestedDirectly = std::nullopt;
        QVERIFY(PullRequest(other) != full);
        other = fields;
        other.waitingSince.clear();
        QVERIFY(PullRequest(other) != full);
        // Unknown details write nothing: the form of earlier versions.
        QCOMPARE(samplePullRequest().toJson().keys().size(), 10);
    }

    void authorPictureIsOptionalInStoredRecords() {
        const User withPicture{QStringLiteral("octo"), QStringLiteral("https://a.example/u/1")};
        QCOMPARE(User::fromJson(withPicture.toJson()), withPicture);
        // Records written before authors had pictures.
        const auto old = User::fromJson(QJsonObject{{QStringLiteral("login"), "octo"}});
        QVERIFY(old);
        QCOMPARE(*old, User{QStringLiteral("octo")});
        QVERIFY(!User{QStringLiteral("octo")}.toJson().contains(QStringLiteral("avatarURL")));
    }

    void wholeNumberWrittenWithFractionDecodes() {
        QJsonObject o = pullRequestJson();
        o.insert(QStringLiteral("number"), 12.0);
        const auto decoded = PullRequest::fromJson(o);
        QVERIFY(decoded);
        QCOMPARE(decoded->number(), 12);
    }

    void isoTimestamps_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        const QDateTime noon(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
        QTest::newRow("Z") << "2024-05-01T12:00:00Z" << noon;
        QTest::newRow("positive offset is the same instant") << "2024-05-01T14:00:00+02:00" << noon;
        QTest::newRow("negative offset") << "2024-05-01T07:30:00-04:30" << noon;
        QTest::newRow("GitLab milliseconds") << "2024-05-01T12:00:00.123Z" << noon.addMSecs(123);
        QTest::newRow("one fraction digit") << "2024-05-01T12:00:00.5Z" << noon.addMSecs(500);
        QTest::newRow("long fraction is cut to milliseconds")
            << "2024-05-01T12:00:00.123456789+00:00" << noon.addMSecs(123);
        QTest::newRow("dot without digits") << "2024-05-01T12:00:00.Z" << QDateTime();
        QTest::newRow("no zone") << "2024-05-01T12:00:00" << QDateTime();
        QTest::newRow("no seconds") << "2024-05-01T12:00Z" << QDateTime();
        QTest::newRow("space instead of T") << "2024-05-01 12:00:00Z" << QDateTime();
        QTest::newRow("offset without colon") << "2024-05-01T12:00:00+0200" << QDateTime();
        QTest::newRow("impossible date") << "2024-02-30T12:00:00Z" << QDateTime();
        QTest::newRow("hour 24") << "2024-05-01T24:00:00Z" << QDateTime();
        QTest::newRow("trailing text") << "2024-05-01T12:00:00Zjunk" << QDateTime();
        QTest::newRow("date only") << "2024-05-01" << QDateTime();
        QTest::newRow("empty") << "" << QDateTime();
    }
    void isoTimestamps() {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const auto parsed = isoTimestampParser().date(text);
        QCOMPARE(parsed.has_value(), expected.isValid());
        if (parsed)
            QCOMPARE(*parsed, expected);
    }

    void isoTimestampWritesWholeSecondsInUtc() {
        const QDateTime t(QDate(2024, 5, 1), QTime(14, 0, 7, 250), Qt::OffsetFromUTC, 7200);
        QCOMPARE(isoTimestampParser().string(t), QStringLiteral("2024-05-01T12:00:07Z"));
    }
};

QTEST_GUILESS_MAIN(RecordsTest)
#include "RecordsTest.moc"
