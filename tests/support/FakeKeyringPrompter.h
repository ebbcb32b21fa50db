#pragma once

#include <QByteArray>

#include <optional>

namespace quorril::test {

/// Stands in for the desktop's keyring prompter (the gcr system prompter that gnome-keyring asks
/// for passwords) on the test's session bus. Each password prompt is answered as the test says:
/// at once, or held open until answer() or dismiss(). One per process.
class FakeKeyringPrompter {
public:
    enum class Reply { hold, dismiss, password };

    /// Takes the prompter's bus name on the session bus, before anyone else can start one.
    FakeKeyringPrompter();
    ~FakeKeyringPrompter();
    FakeKeyringPrompter(const FakeKeyringPrompter &) = delete;
    FakeKeyringPrompter &operator=(const FakeKeyringPrompter &) = delete;

    /// How the next prompts are answered; `password` is the one given with Reply::password.
    void setReply(Reply reply, QByteArray password = {});

    /// Password prompts shown so far.
    int shown() const { return m_shown; }
    /// Prompts closed by the keyring while they still waited for the user.
    int closedWhileWaiting() const { return m_closedWhileWaiting; }
    /// Whether a prompt waits for an answer now.
    bool waiting() const;

    /// Answers the waiting prompt as the user would.
    void answer(const QByteArray &password);
    void dismiss();

    // Reached by the prompt objects the system prompter creates.
    static FakeKeyringPrompter *instance();
    void promptShown(void *prompt);
    void promptClosed(void *prompt);

private:
    void reply(const std::optional<QByteArray> &password);

    void *m_prompter = nullptr;
    void *m_connection = nullptr;
    void *m_waiting = nullptr;
    Reply m_reply = Reply::hold;
    QByteArray m_password;
    int m_shown = 0;
    int m_closedWhileWaiting = 0;
};

} // namespace quorril::test
