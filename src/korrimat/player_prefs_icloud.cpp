/*
 * Keeps its values in the local preference store under prefixed keys and saves the store after
 * each write. The listener component only makes sure that the first one created is the shared
 * instance.
 */
#include "korrimat/player_prefs_icloud.h"

#include "engine/scene/binder.h"
#include "platform/services.h"
#include "platform/storage/preference_store.h"

REGISTER_COMPONENT(PlayerPrefsICloudListener);

namespace {

// Setters and getters must both go through this: "coins" is stored as "KORRIMAT_CLOUD_coins" and
// cannot clash with a plain "coins". With another prefix, values already saved would no longer be
// found.
std::string CloudKey(const std::string& key) {
    return "KORRIMAT_CLOUD_" + key;
}

} // namespace

void PlayerPrefsICloud::SetInt(const std::string& key, int value) {
    Services::Preferences().SetInt(CloudKey(key), value);
    Services::Preferences().Save();
}

void PlayerPrefsICloud::SetFloat(const std::string& key, float value) {
    Services::Preferences().SetFloat(CloudKey(key), value);
    Services::Preferences().Save();
}

void PlayerPrefsICloud::SetString(const std::string& key, std::string value) {
    Services::Preferences().SetString(CloudKey(key), std::move(value));
    Services::Preferences().Save();
}

int PlayerPrefsICloud::GetInt(const std::string& key, int fallback) {
    return Services::Preferences().GetInt(CloudKey(key), fallback);
}

float PlayerPrefsICloud::GetFloat(const std::string& key, float fallback) {
    return Services::Preferences().GetFloat(CloudKey(key), fallback);
}

std::string PlayerPrefsICloud::GetString(const std::string& key, const std::string& fallback) {
    return Services::Preferences().GetString(CloudKey(key), fallback);
}

void PlayerPrefsICloudListener::OnCreate() {
    // The whole node is destroyed, not just the component, so a listener should not share its node
    // with anything that has to stay.
    if (instance)
        node->Destroy();
    else
        instance = this;
}
