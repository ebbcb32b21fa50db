#include "accounts/KeychainError.h"

namespace quorril {

QString keyringLockedError() {
    return KeychainError::tr(kKeyringLockedError);
}

QString keyringError(const QString &keyringText) {
    //: %1 is the keyring service's own description of the failure
    return KeychainError::tr("Keyring error: %1").arg(keyringText);
}

bool isKeyringErrorText(QStringView accountError) {
    if (accountError == keyringLockedError())
        return true;
    // Whatever the keyring said stands in place of %1, so the words around it are what tell.
    const QString pattern = KeychainError::tr("Keyring error: %1");
    const qsizetype at = pattern.indexOf(u"%1");
    if (at < 0)
        return false;
    const QStringView before = QStringView(pattern).left(at);
    const QStringView after = QStringView(pattern).mid(at + 2);
    if (before.isEmpty() && after.isEmpty())
        return false;
    return accountError.size() >= before.size() + after.size() && accountError.startsWith(before) &&
           accountError.endsWith(after);
}

QString KeychainError::description() const {
    switch (m_kind) {
    case Kind::unableToSave:
        //: %1 is the secret service's error code
        return tr("Unable to save token to keyring (status: %1)").arg(m_status);
    case Kind::unableToDelete:
        //: %1 is the secret service's error code
        return tr("Unable to delete token from keyring (status: %1)").arg(m_status);
    case Kind::invalidData:
        break;
    }
    return tr("Invalid token data");
}

} // namespace quorril
