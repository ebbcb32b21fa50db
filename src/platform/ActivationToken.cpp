#include "platform/ActivationToken.h"

#include <QByteArray>

namespace quorril {

namespace {
constexpr const char *kTokenVariable = "XDG_ACTIVATION_TOKEN";
} // namespace

void activateWithToken(const QString &token, const std::function<void()> &activate) {
    if (token.isEmpty()) {
        activate();
        return;
    }
    // Qt 6.4 offers no other way in. Set and cleared on the main thread around the one call
    // that reads it; Qt guards its own reads of the environment with the same lock.
    qputenv(kTokenVariable, token.toUtf8());
    activate();
    qunsetenv(kTokenVariable);
}

} // namespace quorril
