#include "accounts/KeychainError.h"

namespace quorril {

QString KeychainError::description() const {
    switch (m_kind) {
    case Kind::unableToSave:
        return QStringLiteral("Unable to save token to keyring (status: %1)").arg(m_status);
    case Kind::unableToDelete:
        return QStringLiteral("Unable to delete token from keyring (status: %1)").arg(m_status);
    case Kind::invalidData:
        break;
    }
    return QStringLiteral("Invalid token data");
}

} // namespace quorril
