/*
 * Finds the plugin in the scene on demand, with a dummy to stand in for it, so callers always get
 * a usable reference.
 */
#include "korrimat/korrimat_locator.h"

#include "engine/core/log.h"
#include "engine/core/run_statics.h"
#include "engine/scene/scene.h"
#include "korrimat/consent/user_privacy.h"
#include "korrimat/dummy_plugin.h"

namespace {

Ref<IKorrimat> plugin;
std::optional<DummyPlugin> dummy;
std::optional<UserPrivacy> privacy;

} // namespace

IKorrimat& KorrimatLocator::getPlugin() {
    // Once a dummy exists the scene is not searched again until Reset, so a call made before the
    // plugin is there settles on the dummy.
    if (!plugin && !dummy)
        plugin = Scene::Find<IKorrimat>();
    if (plugin)
        return *plugin;
    if (!dummy) {
        Log::Warning("Korrimat SDK not configured properly at this scene. Create dummy.");
        dummy.emplace();
    }
    return *dummy;
}

UserPrivacy& KorrimatLocator::UserPrivacyData() {
    if (!privacy)
        privacy.emplace();
    return *privacy;
}

void KorrimatLocator::Reset() {
    plugin = {};
    dummy.reset();
    privacy.reset();
}
FORGOTTEN_WITH_THE_RUN(KorrimatLocator::Reset);
