#pragma once

#include "platform/storage/cipher.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

class WallClock;

// One link as each store knows it.
struct StoreLink {
    std::string android;
    std::string ios;
};

// What content/settings.json says, under whatever file the player laid over it.
struct AppSettings {
    // Throws on an unknown or ill-formed setting, naming it and its file, and where the game's own files cannot be
    // read. `overlay` may be empty.
    static AppSettings Load(const std::filesystem::path& overlay);

    // The publisher's web service. With no address it runs inside the game.
    std::string serviceUrl;
    std::string currencyAccessKey;

    // A save is readable only under the values it was written with.
    std::string saveSalt;
    Cipher::Block saveKey{};
    Cipher::Block saveVector{};
    std::string deviceId; // Empty for the one that the data folder holds.

    std::string applicationId;
    std::string supportAddress;
    std::string policyUrl;
    std::map<std::string, std::string> policyUrlsByIdPrefix;
    // Under "more_games", "market", "analytics", "share", "invite" and "community".
    std::map<std::string, StoreLink> links;

    std::string globalLeaderboard;
    std::string attributionDefaultKey;
    // The SDK's token store and its further keys, each as JSON text.
    std::string tokensJson;
    std::string customIdsJson;

    // Switches the SDK's debug tools on.
    bool isDevelopmentBuild = false;
    std::string analyticsChecklistPath; // On the web service.

    // Numbers too are held as text. Read these through RemoteSettings.
    std::map<std::string, std::string, std::less<>> remote;
};

// Values that the publisher may change without a new version of the game. A key that is absent, or holds no such
// value, gives the fallback. The New Year dates follow the seasons' calendar unless the settings name them.
class RemoteSettings {
public:
    RemoteSettings(const AppSettings& settings, const WallClock& clock) : settings(settings), clock(clock) {}

    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

private:
    const AppSettings& settings;
    const WallClock& clock;
};
