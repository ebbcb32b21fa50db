/*
 * Sorts transport failures twice: isRetryableNetworkError picks those the executor tries again,
 * and mapNetworkError turns whatever it gives up on into the GitServiceError kind a caller
 * reports.
 */
#include "services/NetworkErrorMapping.h"

namespace quorril {

bool isRetryableNetworkError(const UrlLoadingError &error) {
    using Kind = UrlLoadingError::Kind;
    switch (error.kind()) {
    case Kind::timedOut:
    case Kind::cannotConnectToHost:
    case Kind::networkConnectionLost:
    case Kind::dnsLookupFailed:
    case Kind::notConnectedToInternet:
    case Kind::internationalRoamingOff:
    case Kind::callIsActive:
    case Kind::dataNotAllowed:
        // Only these eight kinds are retried; cannotFindHost, TLS and certificate failures,
        // cancellation and other all give false.
        return true;
    default:
        return false;
    }
}

GitServiceError mapNetworkError(const UrlLoadingError &error) {
    using Kind = UrlLoadingError::Kind;
    switch (error.kind()) {
    case Kind::notConnectedToInternet:
    case Kind::internationalRoamingOff:
    case Kind::dataNotAllowed:
    case Kind::callIsActive:
        return GitServiceError(GitServiceError::Kind::noInternet);
    case Kind::timedOut:
        return GitServiceError(GitServiceError::Kind::timeout);
    // A host not found and a failed DNS lookup report the same kind, though only the latter is
    // retried.
    case Kind::cannotFindHost:
    case Kind::dnsLookupFailed:
        return GitServiceError(GitServiceError::Kind::dnsFailure);
    case Kind::cannotConnectToHost:
    case Kind::networkConnectionLost:
        return GitServiceError(GitServiceError::Kind::connectionFailed);
    case Kind::secureConnectionFailed:
    case Kind::serverCertificateHasBadDate:
    case Kind::serverCertificateUntrusted:
    case Kind::serverCertificateHasUnknownRoot:
    case Kind::serverCertificateNotYetValid:
    case Kind::clientCertificateRejected:
    case Kind::clientCertificateRequired:
        return GitServiceError(GitServiceError::Kind::sslError);
    // These two, and no other kind, leave the switch and become a generic network error carrying
    // the transport's description.
    case Kind::cancelled:
    case Kind::other:
        break;
    }
    return GitServiceError::networkError(error.description());
}

} // namespace quorril
