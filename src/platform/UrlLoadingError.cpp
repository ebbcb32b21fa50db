/*
 * Holds a failure kind with its message and maps each kind to a fixed negative code through one
 * switch. The switch is reached through code() on an error and through codeOf on a bare kind.
 */
#include "platform/UrlLoadingError.h"

namespace quorril {

UrlLoadingError::UrlLoadingError(Kind kind, QString message)
    : m_kind(kind)
    , m_message(std::move(message)) {}

// Shares codeOf's table, so an error's code and its kind's code cannot differ.
int UrlLoadingError::code() const {
    return codeOf(m_kind);
}

int UrlLoadingError::codeOf(Kind kind) {
    // Each enumerator has its own case; the return after the switch gives -1, the same as `other`,
    // to any value outside the enumerators.
    switch (kind) {
    case Kind::cancelled:
        return -999;
    case Kind::timedOut:
        return -1001;
    case Kind::cannotFindHost:
        return -1003;
    case Kind::cannotConnectToHost:
        return -1004;
    case Kind::networkConnectionLost:
        return -1005;
    case Kind::dnsLookupFailed:
        return -1006;
    case Kind::notConnectedToInternet:
        return -1009;
    case Kind::internationalRoamingOff:
        return -1018;
    case Kind::callIsActive:
        return -1019;
    case Kind::dataNotAllowed:
        return -1020;
    case Kind::secureConnectionFailed:
        return -1200;
    case Kind::serverCertificateHasBadDate:
        return -1201;
    case Kind::serverCertificateUntrusted:
        return -1202;
    case Kind::serverCertificateHasUnknownRoot:
        return -1203;
    case Kind::serverCertificateNotYetValid:
        return -1204;
    case Kind::clientCertificateRejected:
        return -1205;
    case Kind::clientCertificateRequired:
        return -1206;
    case Kind::other:
        return -1;
    }
    return -1;
}

} // namespace quorril
