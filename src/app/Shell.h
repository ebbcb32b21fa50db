#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace quorril {

class AppState;
class DBusFace;
class NetworkMonitor;
class Preferences;
class SettingsWatcher;
class TrayController;
class WindowRouter;

/// True when the arguments start the tray rather than a command: no command and no other bare
/// word, only options such as "-mockData".
bool isTrayInvocation(const QStringList &arguments);

/// The launch argument that starts the tray with the demo client, matched exactly.
bool wantsMockData(const QStringList &arguments);

/// The desktop entry the windows name: the application id when its entry is installed, else
/// "Quorril", since a shell names a window without an entry by this text alone.
QString windowDesktopFileName();

/// The version text of the launch line; "unknown" when the build carries none.
QString launchVersionText(const char *version);

/// The tray application: the state, the launch line, the tray item with its menu, and the
/// window router. Lives as long as the application.
class Shell : public QObject {
    Q_OBJECT
public:
    Shell(const QStringList &arguments, QObject *parent = nullptr);
    ~Shell() override;

    AppState &appState() const { return *m_state; }
    TrayController &tray() const { return *m_tray; }
    /// Publishes the state on the bus and answers the face's requests.
    void attachFace(DBusFace &face);

private:
    std::unique_ptr<AppState> m_ownedState;
    AppState *m_state = nullptr;
    std::shared_ptr<Preferences> m_preferences;
    std::unique_ptr<WindowRouter> m_router;
    std::unique_ptr<SettingsWatcher> m_settingsWatcher;
    std::unique_ptr<TrayController> m_tray;
};

/// Runs the tray application until the user quits; yields the exit status.
int runTrayApplication(int &argc, char **argv);

} // namespace quorril
