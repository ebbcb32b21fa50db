#pragma once

#include "platform/Errors.h"

namespace quorril {

/// The account error of a token the keyring keeps locked (its unlock prompt was dismissed).
inline constexpr const char *kKeyringLockedError =
    QT_TRANSLATE_NOOP("KeychainError", "The keyring is locked. Unlock it to load pull requests.");
/// Begins the account error of a keyring that cannot be read for another reason; the keyring's
/// own text follows.
inline constexpr const char *kKeyringErrorPrefix = "Keyring error: ";

/// A failure of the token vault; the status is the secret store's code.
class KeychainError : public DescribedError {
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
