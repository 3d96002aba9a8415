#pragma once

#include "engine/core/routine.h"
#include "platform/games/games_service.h"

#include <map>

// The profiles that have arrived, by leaderboard. A player's first one stays.
class CacheOfProfiles {
public:
    bool IsProfileCached(const std::string& leaderboardId, const std::string& playerId) const;
    const UserProfile* GetProfile(const std::string& leaderboardId, const std::string& playerId) const;
    void AddProfileToCache(const std::string& leaderboardId, const UserProfile& profile);

private:
    std::map<std::pair<std::string, std::string>, UserProfile> profiles;
};

// The players' pictures, which the games service may have only some time after their profiles.
class LeaderboardsSpritesManager {
public:
    static LeaderboardsSpritesManager& Instance();

    // Calls back at once, within a few seconds, or never.
    void LoadImageOfPlayer(GamesService& games, const UserProfile& profile, Callback<const Sprite&> callback);
    // Forgets the pictures and the fetches under way, which end with the run, as a new process would.
    static void ForgetRun();

private:
    Routine AwaitImage(Ref<GamesService> games, std::string id);

    // By user id.
    std::map<std::string, Sprite> cacheSprites;
    std::map<std::string, Event<const Sprite&>> activeLoadings;
};
