#pragma once

#include "platform/Errors.h"

#include <QCoreApplication>
#include <QStringView>

namespace quorril {

/// The source text of the account error of a token the keyring keeps locked (its unlock prompt
/// was dismissed); keyringLockedError() gives it in the user's language.
inline constexpr const char *kKeyringLockedError =
    QT_TRANSLATE_NOOP("KeychainError", "The keyring is locked. Unlock it to load pull requests.");
/// How the untranslated account error of a keyring that cannot be read for another reason
/// begins; the keyring's own text follows.
inline constexpr const char *kKeyringErrorPrefix = "Keyring error: ";

/// The account error of a locked keyring, in the user's language.
QString keyringLockedError();
/// The account error of a keyring that cannot be read for another reason, around the
/// keyring's own text, in the user's language.
QString keyringError(const QString &keyringText);
/// Whether an account error is one of the two above, in the language they were made in: the
/// stored token is then fine, only the keyring cannot be read.
bool isKeyringErrorText(QStringView accountError);

/// A failure of the token vault; the status is the secret store's code.
class KeychainError : public DescribedError {
    Q_DECLARE_TR_FUNCTIONS(KeychainError)

public:
    enum class Kind { unableToSave, unableToDelete, invalidData };

    static KeychainError unableToSave(int status) { return {Kind::unableToSave, status}; }
    static KeychainError unableToDelete(int status) { return {Kind::unableToDelete, status}; }
    static KeychainError invalidData() { return {Kind::invalidData, 0}; }

    Kind kind() const { return m_kind; }
    /// Meaningful for unableToSave and unableToDelete only.
    int status() const { return m_status; }

    QString description() const override;

    bool operator==(const KeychainError &other) const {
        return m_kind == other.m_kind && m_status == other.m_status;
    }

private:
    KeychainError(Kind kind, int status)
        : m_kind(kind)
        , m_status(status) {}

    Kind m_kind;
    int m_status;
};

} // namespace quorril
