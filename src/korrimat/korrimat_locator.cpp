#include "korrimat/korrimat_locator.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "korrimat/consent/user_privacy.h"
#include "korrimat/dummy_plugin.h"

IKorrimat& KorrimatLocator::getPlugin() {
    static Ref<IKorrimat> plugin;
    static std::optional<DummyPlugin> dummy;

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
    static UserPrivacy privacy;
    return privacy;
}
