#include "models/WebAddress.h"

#include <QTest>

using namespace quorril;

class WebAddressTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onlyWebAddressesAreOpenable_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("opened");
        const QString none;
        QTest::newRow("an https address is opened as given")
            << "https://github.com/team/web/pull/42"
            << "https://github.com/team/web/pull/42";
        QTest::newRow("an http address with a port is opened")
            << "http://gitea.local:3000/team/web/pulls/3"
            << "http://gitea.local:3000/team/web/pulls/3";
        QTest::newRow("an upper-case HTTPS scheme is still the web")
            << "HTTPS://github.com/team/web/pull/42"
            << "https://github.com/team/web/pull/42";
        QTest::newRow("an address with user information is opened as given")
            << "https://octo@github.com/team/web/pull/42"
            << "https://octo@github.com/team/web/pull/42";
        QTest::newRow("a local file opens nothing") << "file:///etc/passwd" << none;
        QTest::newRow("a file address with a host opens nothing") << "file://server/share" << none;
        QTest::newRow("a Windows share opens nothing") << "smb://server/share/setup.exe" << none;
        QTest::newRow("script opens nothing") << "javascript:alert(1)" << none;
        QTest::newRow("a custom scheme handler opens nothing")
            << "vscode://vscode.git/clone?url=x" << none;
        QTest::newRow("ftp opens nothing") << "ftp://example.org/pub" << none;
        QTest::newRow("an absolute path without scheme opens nothing")
            << "/team/web/pull/42" << none;
        QTest::newRow("a relative path opens nothing") << "team/web/pull/42" << none;
        QTest::newRow("a host without scheme opens nothing")
            << "//github.com/team/web/pull/42" << none;
        QTest::newRow("empty text opens nothing") << "" << none;
        QTest::newRow("https without a host opens nothing") << "https:///team/web/pull/42" << none;
        QTest::newRow("https with only a path opens nothing") << "https:team/web/pull/42" << none;
        QTest::newRow("a text with blanks opens nothing") << "https://exa mple.org/pull/1" << none;
    }
    void onlyWebAddressesAreOpenable() {
        QFETCH(QString, text);
        QFETCH(QString, opened);
        const std::optional<QUrl> url = openableWebAddress(text);
        QCOMPARE(url.has_value(), !opened.isEmpty());
        if (url)
            QCOMPARE(url->toString(QUrl::FullyEncoded), opened);
    }

    void plainHttpToAnotherHostSendsTheTokenUnencrypted_data() {
        QTest::addColumn<QString>("baseURL");
        QTest::addColumn<bool>("unencrypted");
        QTest::newRow("http to a server on the network")
            << "http://gitea.example.com/api/v1" << true;
        QTest::newRow("upper-case HTTP to a server") << "HTTP://gitea.example.com/api/v1" << true;
        QTest::newRow("http to a private network address")
            << "http://192.168.1.10:3000/api/v1" << true;
        QTest::newRow("http with user information") << "http://me@gitea.example.com/api/v1" << true;
        QTest::newRow("http typed with blanks around it")
            << "  http://gitea.example.com/api/v1 " << true;
        QTest::newRow("a host name that only begins like loopback")
            << "http://127.0.0.1.example.com/api/v1" << true;
        QTest::newRow("a host name that only begins with localhost")
            << "http://localhost.example.com/api/v1" << true;
        QTest::newRow("https to a server") << "https://gitea.example.com/api/v1" << false;
        QTest::newRow("the hosted GitLab service") << "https://gitlab.com/api/v4" << false;
        QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:3000/api/v1" << false;
        QTest::newRow("http anywhere in 127.0.0.0/8") << "http://127.8.9.10/api/v1" << false;
        QTest::newRow("http to ::1") << "http://[::1]:3000/api/v1" << false;
        QTest::newRow("http to localhost") << "http://localhost:3000/api/v1" << false;
        QTest::newRow("http to LOCALHOST in capitals") << "http://LOCALHOST/api/v1" << false;
        QTest::newRow("no scheme sends nothing at all") << "gitea.example.com/api/v1" << false;
        QTest::newRow("empty text") << "" << false;
    }
    void plainHttpToAnotherHostSendsTheTokenUnencrypted() {
        QFETCH(QString, baseURL);
        QFETCH(bool, unencrypted);
        QCOMPARE(sendsTokenUnencrypted(baseURL), unencrypted);
    }

    void anEnterpriseServerIsStoredUnderItsAddress_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // null: refused
        const QString refused;
        const QString server = QStringLiteral("https://github.example.com");
        QTest::newRow("the server's address") << "https://github.example.com" << server;
        QTest::newRow("the address with a trailing slash")
            << "https://github.example.com/" << server;
        QTest::newRow("the REST root") << "https://github.example.com/api/v3" << server;
        QTest::newRow("the REST root with a trailing slash")
            << "https://github.example.com/api/v3/" << server;
        QTest::newRow("the API root") << "https://github.example.com/api" << server;
        QTest::newRow("the API root with a trailing slash")
            << "https://github.example.com/api/" << server;
        QTest::newRow("blanks around it and a host in capitals")
            << "  https://GitHub.Example.com/api/v3 " << server;
        QTest::newRow("plain http with a port keeps both") << "http://127.0.0.1:8443/api/v3"
                                                           << "http://127.0.0.1:8443";
        QTest::newRow("an IPv6 host") << "https://[::1]:8443"
                                      << "https://[::1]:8443";
        QTest::newRow("the GraphQL endpoint is no root")
            << "https://github.example.com/api/graphql" << refused;
        QTest::newRow("another path") << "https://example.com/github" << refused;
        QTest::newRow("a GitLab root") << "https://example.com/api/v4" << refused;
        QTest::newRow("two trailing slashes") << "https://github.example.com/api/v3//" << refused;
        QTest::newRow("user information, where a token could hide")
            << "https://ghp_x@github.example.com" << refused;
        QTest::newRow("a query") << "https://github.example.com/?next=x" << refused;
        QTest::newRow("a fragment") << "https://github.example.com/#api" << refused;
        QTest::newRow("ftp") << "ftp://github.example.com" << refused;
        QTest::newRow("no scheme") << "github.example.com" << refused;
        QTest::newRow("no host") << "https:///api/v3" << refused;
        QTest::newRow("blank") << "  " << refused;
    }
    void anEnterpriseServerIsStoredUnderItsAddress() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(enterpriseServerAddress(typed).value_or(QString()), stored);
    }
};

QTEST_GUILESS_MAIN(WebAddressTest)
#include "WebAddressTest.moc"
