#pragma once

#include "platform/Errors.h"

namespace quorril {

/// A request that brought back no response at all, with the failure kinds (and their
/// numeric codes) the rest of the program reasons about.
class UrlLoadingError : public DescribedError {
public:
    enum class Kind {
        cancelled,
        timedOut,
        cannotFindHost,
        cannotConnectToHost,
        networkConnectionLost,
        dnsLookupFailed,
        notConnectedToInternet,
        internationalRoamingOff,
        callIsActive,
        dataNotAllowed,
        secureConnectionFailed,
        serverCertificateHasBadDate,
        serverCertificateUntrusted,
        serverCertificateHasUnknownRoot,
        serverCertificateNotYetValid,
        clientCertificateRejected,
        clientCertificateRequired,
        other,
    };

    UrlLoadingError(Kind kind, QString message);

    Kind kind() const { return m_kind; }
    /// The numeric code log lines print: −999 cancelled, −1001 timed out, and so on.
    int code() const;
    QString description() const override { return m_message; }

    static int codeOf(Kind kind);

private:
    Kind m_kind;
    QString m_message;
};

} // namespace quorril
