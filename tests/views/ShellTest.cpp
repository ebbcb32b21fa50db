/*
 * Tests the shell's free functions: reading the command line for tray mode and mock data, the
 * version text, the name given to windows, and when onboarding opens. Onboarding is checked at the
 * two points that can open it, when the menu content appears and at launch, through a router that
 * only counts the calls. Log lines are captured per scope, so each block checks only what its own
 * calls logged. The base router is checked on its own to report windows it cannot open.
 */
#include "app/Shell.h"
#include "CaptureLogSink.h"
#include "app/MenuAppearance.h"
#include "state/Preferences.h"
#include "views/WindowRouter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quorril;
using namespace quorril::test;

namespace {
// Only onboarding is overridden; every other window still goes to the base router.
class RecordingRouter : public WindowRouter {
public:
    int onboardingOpened = 0;
    void openOnboarding() override { ++onboardingOpened; }
};
} // namespace

class ShellTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The mock data flag counts only as "-mockData" spelled exactly with one dash, and it may sit
    // among other arguments. Qt's single-dash options and a later "--verbose" keep tray mode. A
    // subcommand, "--help" or an unknown word goes to the command line instead.
    void trayOrCommand_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("mockData");
        QTest::newRow("no arguments") << QStringList{} << true << false;
        QTest::newRow("-mockData") << QStringList{"-mockData"} << true << true;
        QTest::newRow("-mockData among others")
            << QStringList{"-platform", "offscreen", "-mockData", "--verbose"} << true << true;
        QTest::newRow("different letter case is no mock data")
            << QStringList{"-mockdata"} << true << false;
        QTest::newRow("double dash is no mock data") << QStringList{"--mockData"} << true << false;
        QTest::newRow("a command") << QStringList{"list", "--demo"} << false << false;
        QTest::newRow("help") << QStringList{"--help"} << false << false;
        QTest::newRow("an unknown word goes to the command line for its usage error")
            << QStringList{"frobnicate"} << false << false;
    }
    void trayOrCommand() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, tray);
        QFETCH(bool, mockData);
        QCOMPARE(isTrayInvocation(arguments), tray);
        QCOMPARE(wantsMockData(arguments), mockData);
    }

    // An empty string and a null pointer are both treated as having no version.
    void versionTextFallsBackToUnknown() {
        QCOMPARE(launchVersionText("1.2.3"), QStringLiteral("1.2.3"));
        QCOMPARE(launchVersionText(""), QStringLiteral("unknown"));
        QCOMPARE(launchVersionText(nullptr), QStringLiteral("unknown"));
    }

    // Points XDG_DATA_DIRS at an empty temporary directory, so no installed entry is found at
    // first. Once applications/org.quorril.Quorril.desktop exists there, the window takes that
    // entry's name. The variable stays set for the rest of the process.
    void windowsNameTheApplicationWhenNoEntryIsInstalled() {
        // A shell names a window by its desktop entry, and without one by the name given.
        QTemporaryDir dataDirs;
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dataDirs.path()));
        QCOMPARE(windowDesktopFileName(), QStringLiteral("Quorril"));
        QVERIFY(QDir().mkpath(dataDirs.filePath("applications")));
        QFile entry(dataDirs.filePath("applications/org.quorril.Quorril.desktop"));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Quorril\nExec=quorril\n");
        entry.close();
        QCOMPARE(windowDesktopFileName(), QStringLiteral("org.quorril.Quorril"));
    }

    // While onboarding is not completed and there are no accounts, both entry points open it,
    // making two opens. The inner scope ends the first log capture, so the second capture sees
    // only what was logged after completion. Once completed, neither call opens it again and only
    // the appearance line is logged.
    void menuAppearanceOpensOnboardingUntilCompleted() {
        QTemporaryDir dir;
        Preferences preferences(dir.filePath("q.conf"));
        RecordingRouter router;
        {
            ScopedLogCapture log;
            menuContentAppeared(preferences, false, router);
            QCOMPARE(log->texts("app", LogLevel::Info),
                     (QStringList{"Menu bar content view appeared",
                                  "Onboarding not completed, opening onboarding window"}));
            QCOMPARE(router.onboardingOpened, 1);
            launchOnboardingCheck(preferences, false, router);
            QCOMPARE(router.onboardingOpened, 2);
        }
        preferences.setHasCompletedOnboarding(true);
        ScopedLogCapture log;
        menuContentAppeared(preferences, false, router);
        launchOnboardingCheck(preferences, false, router);
        QCOMPARE(log->texts("app", LogLevel::Info), QStringList{"Menu bar content view appeared"});
        QCOMPARE(router.onboardingOpened, 2);
    }

    // The window opens only when onboarding is not completed and no account exists; either one
    // alone keeps it shut.
    void firstRunWindowNeverOpensWhileAnAccountExists_data() {
        QTest::addColumn<bool>("completed");
        QTest::addColumn<bool>("hasAccounts");
        QTest::addColumn<bool>("opens");
        QTest::newRow("nothing yet opens it") << false << false << true;
        QTest::newRow("an account stored without the flag keeps it shut") << false << true << false;
        QTest::newRow("completed and every account deleted since keeps it shut")
            << true << false << false;
        QTest::newRow("completed with an account keeps it shut") << true << true << false;
    }
    void firstRunWindowNeverOpensWhileAnAccountExists() {
        QFETCH(bool, completed);
        QFETCH(bool, hasAccounts);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        Preferences preferences(dir.filePath("q.conf"));
        preferences.setHasCompletedOnboarding(completed);
        QCOMPARE(needsOnboarding(preferences, hasAccounts), opens);
        RecordingRouter router;
        ScopedLogCapture log;
        menuContentAppeared(preferences, hasAccounts, router);
        launchOnboardingCheck(preferences, hasAccounts, router);
        // Each of the two entry points opens it once when it is needed, so the count is either 2
        // or 0.
        QCOMPARE(router.onboardingOpened, opens ? 2 : 0);
        QCOMPARE(log->texts("app", LogLevel::Info)
                     .contains("Onboarding not completed, opening onboarding window"),
                 opens);
    }

    // The base router opens nothing and logs one line per window it was asked for, in call order.
    void routerReportsWindowsItDoesNotHave() {
        ScopedLogCapture log;
        WindowRouter router;
        router.openOnboarding();
        router.openSettings(SettingsTab::accounts);
        QCOMPARE(log->texts("app", LogLevel::Info),
                 (QStringList{"Window onboarding is not available in this build",
                              "Window settings is not available in this build"}));
    }
};

// Runs without a GUI application, since no test here paints or shows anything.
QTEST_GUILESS_MAIN(ShellTest)
#include "ShellTest.moc"
