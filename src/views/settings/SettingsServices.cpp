/*
 * Assembles the settings window's services for the running application from the given state, the
 * shared application services, the shared launch-at-login manager, the build's support page
 * address and the desktop link opener.
 */
#include "views/settings/SettingsServices.h"

#include "Version.h"
#include "state/AppServices.h"
#include "state/LaunchAtLoginManager.h"

namespace quorril {

SettingsServices SettingsServices::standard(AppState &state) {
    const AppServices &services = AppServices::standard();
    return SettingsServices{&state,
                            services.preferences,
                            services.accounts,
                            services.vault,
                            &LaunchAtLoginManager::shared(),
                            services.clock,
                            QString::fromUtf8(kSupportPageUrl),
                            desktopUrlOpener()};
}

} // namespace quorril
