// Shows the list window with three known entries until its standard input closes, for the test
// that reads the window through the accessibility bus as a screen reader does.
#include "TokenSources.h"
#include "platform/Clock.h"
#include "state/AppState.h"
#include "views/listwindow/ListWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTextStream>

#include <unistd.h>

using namespace quorril;

namespace {

// A git service whose fetch ignores its arguments and always returns the same three open entries.
class FixedEntries : public GitServiceProtocol {
public:
    QCoro::Task<QList<PullRequest>> fetchPullRequests(bool, QStringList, CancellationPtr) override {
        // Times are taken from the current clock, so the ages read the same whenever the probe
        // runs: about two hours, three days and five minutes since the last update.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const auto entry = [&now](const char *repo, qint64 number, const char *title,
                                  const char *author, qint64 updatedAgo) {
            const QString address = QStringLiteral("https://github.com/%1/pull/%2")
                                        .arg(QLatin1String(repo))
                                        .arg(number);
            // The address also serves as the id. Every entry is created thirty days back and
            // labelled bug.
            return PullRequest(PullRequest::Fields{address,
                                                   number,
                                                   QString::fromUtf8(title),
                                                   address,
                                                   QStringLiteral("open"),
                                                   false,
                                                   User{QString::fromUtf8(author)},
                                                   now.addDays(-30).toString(Qt::ISODate),
                                                   now.addSecs(-updatedAgo).toString(Qt::ISODate),
                                                   {QStringLiteral("bug")}});
        };
        // The third title mixes right-to-left letters, an emoji and a Latin word, giving the
        // reader a bidirectional row.
        co_return QList<PullRequest>{entry("team/web", 7, "Fix login", "octo", 2 * 3600 + 60),
                                     entry("team/api", 12, "Add cache", "hubot", 3 * 86400 + 60),
                                     entry("team/web", 9,
                                           "\u05EA\u05D9\u05E7\u05D5\u05DF \U0001F680 rocket",
                                           "dana", 5 * 60 + 5)};
    }
};

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorril-list-window-probe"));
    QTemporaryDir dir;
    // Preferences live in a temporary file, so no existing settings are read. Grouping by
    // repository makes the list show group headers.
    auto preferences = std::make_shared<Preferences>(dir.filePath(QStringLiteral("q.conf")));
    preferences->setGroupByRepo(true);
    // A single account with no tokens whose service factory yields nothing; the entries come from
    // the FixedEntries instance handed to AppState.
    ProviderAccount account;
    account.id = QUuid::createUuid();
    account.name = QStringLiteral("Work");
    AppState state(AppStateDependencies{preferences, SystemClock::shared(),
                                        [account] { return QList<ProviderAccount>{account}; },
                                        quorril::test::noTokens(),
                                        [](const ProviderAccount &, const QString &) {
                                            return std::shared_ptr<GitServiceProtocol>();
                                        },
                                        [] { return true; }},
                   std::make_shared<FixedEntries>(), nullptr, false);
    MenuContentActions actions;
    actions.clipboard = QGuiApplication::clipboard();
    ListWindow window(
        state, [] { return true; }, actions);
    window.show();
    // Prints ready once a refresh has finished holding all three entries, a line the driving
    // process can wait for before reading the window.
    QObject::connect(&state, &AppState::refreshStateChanged, &app, [&state] {
        if (state.refreshState().prs.size() == 3 && !state.refreshState().isRefreshing)
            QTextStream(stdout) << "ready" << Qt::endl;
    });
    // Starts the fetch whose completion prints ready.
    state.startManualRefresh();
    // Watches standard input. read returns 0 at end of file and a negative value on error, and
    // either one ends the event loop; any bytes read are discarded.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            QCoreApplication::quit();
    });
    return QApplication::exec();
}
