/*
 * Drives the `accounts` subcommand of runCommandLine in-process, with a temporary preferences
 * file, the shared keyring store and two strings that capture standard output and standard error.
 * init() stores two accounts and a token for the first one only. Most tests call run() and then
 * check the printed text, the stored account list and the vault. The plain-HTTP test builds its
 * own context with a refusing transport, which shows what standard error held at the moment the
 * request went out, so the test can check that the warning came before the token was sent.
 */
#include "CaptureLogSink.h"
#include "RunToEnd.h"
#include "VirtualClock.h"
#include "app/CommandLine.h"
#include "state/RateBudgetStore.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <QCoro/QCoroTask>

using namespace quorril;
using quorril::test::runToEnd;

namespace {

/// Stands for a server on the network: refuses every token and notes what the command had
/// written to standard error by the time the request went out.
class RefusingTransport : public HttpTransport {
public:
    // Set by the test and called inside send(), so each snapshot holds only what was written
    // before that request, not the command's final output.
    std::function<QString()> errorSoFar;
    QStringList errorAtSend;
    // Answers every request with status 401 and an empty JSON object, so token validation fails
    // and the command ends with kExitFailure after its request.
    QCoro::Task<HttpResult> send(HttpRequest, CancellationPtr) override {
        errorAtSend << errorSoFar();
        co_return HttpResult{HttpResponse{true, 401, {}}, QByteArray("{}")};
    }
};

} // namespace

class AccountsCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_prefs = std::make_shared<Preferences>(m_dir->filePath(QStringLiteral("quorril.conf")));
        m_vault = std::make_shared<TokenVault>(LibsecretStore::shared());
        m_accounts = std::make_shared<AccountManager>(m_prefs, m_vault);
        // The last field is the enabled flag: Work starts enabled and Home disabled, which the
        // listing prints as "enabled" and "disabled" and which the enable/disable rows flip.
        m_work = {QUuid::createUuid(), GitProvider::github, u"Work"_qs,
                  u"https://api.github.com"_qs, true};
        m_home = {QUuid::createUuid(), GitProvider::gitea, u"Home"_qs,
                  u"https://git.example.org"_qs, false};
        m_accounts->saveAccounts({m_work, m_home});
        // Only Work gets a token; the removal and refusal tests read it back to tell whether the
        // command touched the vault.
        runToEnd(m_vault->saveToken(u"work-token"_qs, tokenKey(m_work.id)));
        // QtTest reuses one object for every slot, so the captured strings must be cleared or
        // earlier tests' output would leak into later checks.
        m_out.clear();
        m_err.clear();
    }

    void listsTheStoredAccounts() {
        QCOMPARE(run({u"accounts"_qs}), kExitSuccess);
        // The plain listing prints one line per account in stored order, and each line starts with
        // the account's canonical id text.
        const QStringList lines = m_out.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith(canonicalIdText(m_work.id)));
        QVERIFY(lines[0].contains(u"GitHub"_qs) && lines[0].contains(u"enabled"_qs));
        QVERIFY(lines[1].contains(u"Home"_qs) && lines[1].contains(u"disabled"_qs));

        m_out.clear();
        QCOMPARE(run({u"accounts"_qs, u"--json"_qs}), kExitSuccess);
        // The JSON form must decode back to exactly the stored records, and it never carries the
        // token.
        QCOMPARE(decodeAccountList(m_out.toUtf8()), QList<ProviderAccount>({m_work, m_home}));
        QVERIFY(!m_out.contains(u"work-token"_qs));
    }

    void jsonCarriesTheBudgetsTheApplicationSaw() {
        // As the running application leaves them after a refresh; a budget of an account that
        // is gone is dropped.
        const QDateTime reset(QDate(2026, 3, 4), QTime(14, 5), Qt::UTC);
        // The second argument lists the ids of the accounts that still exist. update() must report
        // success for QVERIFY to pass.
        QVERIFY(RateBudgetStore(RateBudgetStore::standardFilePath())
                    .update({{m_work.id, RateBudget{4812, 5000, reset}},
                             {QUuid::createUuid(), RateBudget{1, 2, {}}}},
                            {m_work.id, m_home.id}));
        QCOMPARE(run({u"accounts"_qs, u"--json"_qs}), kExitSuccess);
        const QJsonArray records = QJsonDocument::fromJson(m_out.toUtf8()).array();
        QCOMPARE(records.size(), 2);
        // The reset time is written as UTC ISO-8601 text with a Z suffix, and the remaining and
        // limit counts are plain integers.
        QCOMPARE(records[0][u"rateLimit"_qs].toObject(),
                 (QJsonObject{{u"remaining"_qs, 4812},
                              {u"limit"_qs, 5000},
                              {u"resetAt"_qs, u"2026-03-04T14:05:00Z"_qs}}));
        // Home never had a budget saved, so its rateLimit field is JSON null rather than missing.
        QVERIFY(records[1][u"rateLimit"_qs].isNull());
    }

    void removeDeletesTheRecordAndItsToken() {
        // Removal by display name prints a confirmation that names the account and its provider
        // label.
        QCOMPARE(run({u"accounts"_qs, u"remove"_qs, u"Work"_qs}), kExitSuccess);
        QCOMPARE(m_accounts->loadAccounts(), QList<ProviderAccount>{m_home});
        // getToken yields nullopt afterwards, which shows the keyring entry was deleted together
        // with the record.
        QCOMPARE(runToEnd(m_vault->getToken(tokenKey(m_work.id))), std::nullopt);
        QCOMPARE(m_out, u"Removed Work (GitHub)\n"_qs);
    }

    void enableAndDisableSwitchOneAccount_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("workEnabled");
        QTest::addColumn<bool>("homeEnabled");
        // Because Work starts enabled and Home disabled, each row changes exactly one account and
        // leaves the other as init() set it.
        QTest::newRow("disable by name")
            << QStringList{u"disable"_qs, u"Work"_qs} << false << false;
        // The test body replaces HOME_ID with Home's canonical id in lower case, so this row shows
        // that ids match without regard to letter case.
        QTest::newRow("enable by lower-case id")
            << QStringList{u"enable"_qs, u"HOME_ID"_qs} << true << true;
    }
    void enableAndDisableSwitchOneAccount() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, workEnabled);
        QFETCH(bool, homeEnabled);
        arguments.replaceInStrings(u"HOME_ID"_qs, canonicalIdText(m_home.id).toLower());
        QCOMPARE(run(QStringList{u"accounts"_qs} + arguments), kExitSuccess);
        const QList<ProviderAccount> stored = m_accounts->loadAccounts();
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored[0].isEnabled, workEnabled);
        QCOMPARE(stored[1].isEnabled, homeEnabled);
    }

    void anAmbiguousOrUnknownNameChangesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("listsIds");
        QTest::newRow("a name two accounts share is refused with their ids") << u"Work"_qs << true;
        QTest::newRow("a name no account has") << u"Nobody"_qs << false;
    }
    void anAmbiguousOrUnknownNameChangesNothing() {
        QFETCH(QString, name);
        QFETCH(bool, listsIds);
        // A second account named Work makes that name match two records. In the "Nobody" row it is
        // present but matches nothing.
        const ProviderAccount twin{QUuid::createUuid(), GitProvider::gitlab, u"Work"_qs,
                                   u"https://gitlab.com/api/v4"_qs, true};
        m_accounts->addAccount(twin);
        // The raw stored bytes are kept so that any rewrite of the account list, not only a
        // visible change, fails the comparison below.
        const auto before = m_prefs->bytes(QLatin1String(AccountManager::accountsKey));

        QCOMPARE(run({u"accounts"_qs, u"remove"_qs, name}), kExitFailure);
        QCOMPARE(m_prefs->bytes(QLatin1String(AccountManager::accountsKey)), before);
        QCOMPARE(runToEnd(m_vault->getToken(tokenKey(m_work.id))), u"work-token"_qs);
        // Only the ambiguous name lists the candidates' ids on standard error so the user can
        // choose one; an unknown name prints neither id.
        QCOMPARE(m_err.contains(canonicalIdText(m_work.id)), listsIds);
        QCOMPARE(m_err.contains(canonicalIdText(twin.id)), listsIds);
    }

    void addWarnsBeforeSendingATokenOverPlainHttp_data() {
        QTest::addColumn<QString>("baseURL");
        QTest::addColumn<bool>("warned");
        QTest::newRow("plain http to a server on the network")
            << "http://gitea.example.com/api/v1" << true;
        // Loopback addresses get no warning, because the token does not leave the machine.
        QTest::newRow("plain http to this machine") << "http://127.0.0.1:3000/api/v1" << false;
        QTest::newRow("https") << "https://gitea.example.com/api/v1" << false;
    }
    void addWarnsBeforeSendingATokenOverPlainHttp() {
        QFETCH(QString, baseURL);
        QFETCH(bool, warned);
        auto transport = std::make_shared<RefusingTransport>();
        // Captures this, so the transport reads the live m_err at send time and not a copy taken
        // here.
        transport->errorSoFar = [this] { return m_err; };
        QBuffer in;
        // --token-stdin reads the token from this buffer, and its secret part must never show up
        // on standard error.
        in.setData("tok-s3cret\n");
        in.open(QIODevice::ReadOnly);
        QTextStream out(&m_out);
        QTextStream err(&m_err);
        // Unlike run(), this context supplies a clock, the vault, the refusing transport and the
        // input device that the add command needs.
        CommandLineContext context{m_prefs,    std::make_shared<test::VirtualClock>(),
                                   &out,       &err,
                                   m_accounts, m_vault,
                                   nullptr,    transport,
                                   &in,        false};
        // QCoro::waitFor runs an event loop until the command's task finishes and returns its exit
        // status.
        const int status = QCoro::waitFor(
            runCommandLine({u"accounts"_qs, u"add"_qs, u"--provider"_qs, u"gitea"_qs, u"--name"_qs,
                            u"Forge"_qs, u"--base-url"_qs, baseURL, u"--token-stdin"_qs},
                           context));

        // Warned, not refused: the token still went out and the server's answer decided.
        QCOMPARE(transport->errorAtSend.size(), 1);
        QCOMPARE(transport->errorAtSend.first().contains(u"The token will be sent unencrypted"_qs),
                 warned);
        // The command still fails, because the transport's 401 answer rejects the token.
        QCOMPARE(status, kExitFailure);
        QVERIFY(!m_err.contains(u"s3cret"_qs));
    }

private:
    // Services that the list, remove and switch commands do not use are passed as null here.
    int run(const QStringList &arguments) {
        // The streams are local, so any text they buffer is flushed into m_out and m_err when
        // run() returns.
        QTextStream out(&m_out);
        QTextStream err(&m_err);
        CommandLineContext context{m_prefs, nullptr, &out,    &err,   m_accounts,
                                   nullptr, nullptr, nullptr, nullptr};
        return runToEnd(runCommandLine(arguments, context));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<Preferences> m_prefs;
    std::shared_ptr<TokenVault> m_vault;
    std::shared_ptr<AccountManager> m_accounts;
    ProviderAccount m_work;
    ProviderAccount m_home;
    QString m_out;
    QString m_err;
};

// Builds a main() that runs every private slot under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(AccountsCommandTest)
#include "AccountsCommandTest.moc"
