#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <string>

// Preferences that would follow the player from device to device where the platform has a cloud for them. This one has
// none, so they are kept apart in the local store, and each is written through at once.
class PlayerPrefsICloud {
public:
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string value);

    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");

    static bool IsCloudEnabled() { return false; }
    static void SaveToCloud() {}
    static void ReadFromCloud() {}
};

// Tells a screen that the cloud's preferences have arrived. Of two, the later destroys itself.
class PlayerPrefsICloudListener : public Component {
public:
    static Ref<PlayerPrefsICloudListener> Instance() { return instance; }

    void OnAllValuesLoaded() const { OnFinishLoading.Raise(); }
    Event<> OnFinishLoading;

private:
    void OnCreate() override;

    static inline Ref<PlayerPrefsICloudListener> instance;
};
