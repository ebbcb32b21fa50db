#include "views/listwindow/AvatarCache.h"
#include "CaptureLogSink.h"
#include "LoopbackHttpServer.h"
#include "VirtualClock.h"
#include "platform/HttpTransport.h"
#include "views/listwindow/AvatarRules.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

namespace {

QByteArray pngOf(QColor colour, int side = 48) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

ScriptedResponse picture(const QByteArray &body) {
    return ScriptedResponse{200, {{"Content-Type", "image/png"}}, body};
}

} // namespace

class AvatarCacheTest : public QObject {
    Q_OBJECT

    QSslConfiguration m_tls;
    std::shared_ptr<VirtualClock> m_clock;
    std::unique_ptr<QTemporaryDir> m_folder;

    /// The address of the entry the picture belongs to: on the same server.
    static QString entryOn(const LoopbackHttpServer &server) {
        return server.url(QStringLiteral("/team/web/pull/7"));
    }

    std::unique_ptr<AvatarCache> cache() {
        return std::make_unique<AvatarCache>(std::make_shared<NetworkTransport>(), m_clock,
                                             m_folder->filePath(QStringLiteral("avatars")));
    }

    /// Waits until the cache settles on the address: ready or failed.
    static bool settle(AvatarCache &cache, const QString &address, const QString &entry,
                       bool *ready) {
        QSignalSpy readySpy(&cache, &AvatarCache::avatarReady);
        QSignalSpy failedSpy(&cache, &AvatarCache::avatarFailed);
        cache.avatar(address, entry);
        const bool settled =
            QTest::qWaitFor([&] { return !readySpy.isEmpty() || !failedSpy.isEmpty(); }, 20000);
        *ready = !readySpy.isEmpty();
        return settled;
    }

private Q_SLOTS:
    void initTestCase() {
        m_tls = selfSignedServerConfiguration();
        // The test server's own certificate is the one authority trusted here.
        QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
        trusting.addCaCertificate(m_tls.localCertificate());
        QSslConfiguration::setDefaultConfiguration(trusting);
    }

    void init() {
        // Stored files carry the real time as theirs.
        m_clock = std::make_shared<VirtualClock>(QDateTime::currentDateTimeUtc());
        m_folder = std::make_unique<QTemporaryDir>();
    }

    void aPictureIsFetchedOnceWithoutCredentialsAndKept() {
        LoopbackHttpServer server(m_tls);
        server.enqueue(picture(pngOf(Qt::red)));
        const QString address = server.url(QStringLiteral("/avatars/u/1?s=64"));
        {
            auto avatars = cache();
            QVERIFY(avatars->avatar(address, entryOn(server)).isNull());
            QSignalSpy ready(avatars.get(), &AvatarCache::avatarReady);
            QVERIFY(ready.wait(20000));
            QCOMPARE(ready.at(0).at(0).toString(), address);
            const QImage image = avatars->avatar(address, entryOn(server));
            QCOMPARE(image.size(), QSize(kStoredAvatarSize, kStoredAvatarSize));
            QCOMPARE(image.pixelColor(32, 32), QColor(Qt::red));
            // Asked again while at hand: no second request.
            avatars->avatar(address, entryOn(server));
        }
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests().at(0).headerCount("Authorization"), 0);
        QCOMPARE(server.requests().at(0).headerCount("Cookie"), 0);

        // Stored under a hashed name, and read from there by the next process.
        const QString stored =
            m_folder->filePath(QStringLiteral("avatars/") + avatarFileName(address));
        QVERIFY(QFile::exists(stored));
        QCOMPARE(QDir(m_folder->filePath(QStringLiteral("avatars"))).entryList(QDir::Files),
                 QStringList{avatarFileName(address)});
        auto next = cache();
        bool ready = false;
        QVERIFY(settle(*next, address, entryOn(server), &ready));
        QVERIFY(ready);
        QCOMPARE(server.requests().size(), 1);

        // A week on, the stored picture is fetched again.
        m_clock->advance(kAvatarMaxAgeSeconds + 60);
        server.enqueue(picture(pngOf(Qt::blue)));
        auto later = cache();
        QVERIFY(settle(*later, address, entryOn(server), &ready));
        QVERIFY(ready);
        QCOMPARE(server.requests().size(), 2);
        QCOMPARE(later->avatar(address, entryOn(server)).pixelColor(32, 32), QColor(Qt::blue));
    }

    void anAnswerThatIsNoUsablePictureLeavesThePlaceholder_data() {
        QTest::addColumn<QList<ScriptedResponse>>("answers");
        QTest::addColumn<QString>("logged");
        QTest::newRow("five megabytes")
            << QList<ScriptedResponse>{picture(pngOf(Qt::red) + QByteArray(5 * 1024 * 1024, 'x'))}
            << "larger than 1 MiB";
        QTest::newRow("an HTML page")
            << QList<ScriptedResponse>{ScriptedResponse{
                   200, {{"Content-Type", "text/html"}}, "<html><body>Sign in</body></html>"}}
            << "not an image";
        QTest::newRow("a redirect to another host")
            << QList<ScriptedResponse>{ScriptedResponse{
                   302, {{"Location", "https://tracker.example.net/a.png"}}, {}}}
            << "redirected elsewhere";
        QTest::newRow("a redirect to plain http on the same host")
            << QList<ScriptedResponse>{ScriptedResponse{
                   301, {{"Location", "http://127.0.0.1/a.png"}}, {}}}
            << "redirected elsewhere (not https)";
        QTest::newRow("a missing picture")
            << QList<ScriptedResponse>{ScriptedResponse{
                   404, {{"Content-Type", "text/plain"}}, "not found"}}
            << "HTTP status 404";
    }
    void anAnswerThatIsNoUsablePictureLeavesThePlaceholder() {
        QFETCH(QList<ScriptedResponse>, answers);
        QFETCH(QString, logged);
        ScopedLogCapture log;
        LoopbackHttpServer server(m_tls);
        for (const ScriptedResponse &answer : answers)
            server.enqueue(answer);
        const QString address = server.url(QStringLiteral("/avatar.png"));
        auto avatars = cache();
        bool ready = true;
        QVERIFY(settle(*avatars, address, entryOn(server), &ready));
        QVERIFY(!ready);
        QVERIFY(avatars->avatar(address, entryOn(server)).isNull());
        QCOMPARE(server.requests().size(), answers.size());
        const QStringList lines = log->texts(QStringLiteral("network"), LogLevel::Info);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).contains(logged), qPrintable(lines.at(0)));
        QVERIFY(lines.at(0).contains(QStringLiteral("127.0.0.1")));
        // Failed once, not asked again in this run.
        avatars->avatar(address, entryOn(server));
        QTest::qWait(50);
        QCOMPARE(server.requests().size(), answers.size());
        QVERIFY(QDir(m_folder->filePath(QStringLiteral("avatars"))).isEmpty());
    }

    void aPictureFromAnotherHostOrOverHttpIsNeverAsked() {
        ScopedLogCapture log;
        LoopbackHttpServer plain;
        auto avatars = cache();
        bool ready = true;
        QVERIFY(settle(*avatars, plain.url(QStringLiteral("/a.png")), entryOn(plain), &ready));
        QVERIFY(!ready);
        QVERIFY(settle(*avatars, QStringLiteral("https://tracker.example.net/a.png"),
                       QStringLiteral("https://gitea.example.org/team/web/pulls/7"), &ready));
        QVERIFY(!ready);
        QVERIFY(plain.requests().isEmpty());
        QCOMPARE(log->texts(QStringLiteral("network"), LogLevel::Info),
                 (QStringList{"Author picture from 127.0.0.1 not shown: not https",
                              "Author picture from tracker.example.net not shown: not from "
                              "the entry's server"}));
    }

    void addressRules_data() {
        QTest::addColumn<QString>("avatar");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("refusal");
        const QString github = QStringLiteral("https://github.com/o/r/pull/1");
        const QString gitlab = QStringLiteral("https://gitlab.example.com/o/r/-/merge_requests/1");
        QTest::newRow("GitHub's picture host for a github.com entry")
            << "https://avatars.githubusercontent.com/u/1?v=4" << github << "";
        QTest::newRow("the server itself, as GitHub Enterprise serves them")
            << "https://ghe.example.com/avatars/u/3"
            << "https://ghe.example.com/o/r/pull/1"
            << "";
        QTest::newRow("a GitLab server's own uploads")
            << "https://gitlab.example.com/uploads/-/system/user/avatar/1/a.png" << gitlab << "";
        QTest::newRow("Gravatar for a GitLab server")
            << "https://secure.gravatar.com/avatar/ab?s=80&d=identicon" << gitlab << "";
        QTest::newRow("host names compare without case")
            << "https://Avatars.GitHubUserContent.com/u/1" << github << "";
        QTest::newRow("plain http from the right host")
            << "http://avatars.githubusercontent.com/u/1" << github << "not https";
        QTest::newRow("Gravatar is not GitHub's")
            << "https://secure.gravatar.com/avatar/ab" << github << "not from the entry's server";
        QTest::newRow("a look-alike host")
            << "https://avatars.githubusercontent.com.evil.example/u/1" << github
            << "not from the entry's server";
        QTest::newRow("a host that only ends like the entry's server")
            << "https://evilgitlab.example.com/a.png" << gitlab << "not from the entry's server";
        QTest::newRow("a data address")
            << "data:image/png;base64,AAAA" << github << "not a web address";
        QTest::newRow("a file on this machine")
            << "file:///etc/passwd" << github << "not a web address";
        QTest::newRow("credentials in the address")
            << "https://user:secret@avatars.githubusercontent.com/u/1" << github
            << "carries credentials";
        QTest::newRow("no address at all") << "" << github << "not a web address";
    }
    void addressRules() {
        QFETCH(QString, avatar);
        QFETCH(QString, entry);
        QFETCH(QString, refusal);
        QCOMPARE(avatarRefusal(QUrl(avatar), QUrl(entry)).value_or(QString()), refusal);
    }

    void anEnterpriseServersPictureSubdomainIsItsOwn_data() {
        QTest::addColumn<QString>("avatar");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("subdomain isolation serves pictures from avatars.HOST")
            << "https://avatars.ghe.example.com/u/3?s=64"
            << "";
        QTest::newRow("in any case of letters") << "https://Avatars.GHE.example.com/u/3"
                                                << "";
        QTest::newRow("but only over https") << "http://avatars.ghe.example.com/u/3"
                                             << "not https";
        QTest::newRow("and never with credentials")
            << "https://me:secret@avatars.ghe.example.com/u/3"
            << "carries credentials";
        QTest::newRow("another subdomain is another host") << "https://media.ghe.example.com/u/3"
                                                           << "not from the entry's server";
        QTest::newRow("a host that only ends alike")
            << "https://avatars.ghe.example.com.evil.example/u/3"
            << "not from the entry's server";
        QTest::newRow("the subdomain of another server") << "https://avatars.example.com/u/3"
                                                         << "not from the entry's server";
    }
    void anEnterpriseServersPictureSubdomainIsItsOwn() {
        QFETCH(QString, avatar);
        QFETCH(QString, refusal);
        QCOMPARE(avatarRefusal(QUrl(avatar), QUrl("https://ghe.example.com/o/r/pull/1"))
                     .value_or(QString()),
                 refusal);
    }

    void storedNamesAndAges() {
        const QString address = QStringLiteral("https://a.example/../../etc/passwd");
        const QString name = avatarFileName(address);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}\\.png$")).match(name).hasMatch());
        QVERIFY(name != avatarFileName(address + u'x'));
        const QDateTime now(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC);
        QVERIFY(isAvatarFresh(now.addSecs(-3600), now));
        QVERIFY(!isAvatarFresh(now.addSecs(-kAvatarMaxAgeSeconds), now));
        // A file from the future is a clock that went back: not trusted.
        QVERIFY(!isAvatarFresh(now.addSecs(3600), now));
        QVERIFY(!isAvatarFresh(QDateTime(), now));
    }
};

QTEST_MAIN(AvatarCacheTest)
#include "AvatarCacheTest.moc"
