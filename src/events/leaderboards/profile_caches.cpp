/*
 * Keeps profiles by leaderboard and player, but pictures by player alone, so one fetched for one
 * board serves the others too. A request for a picture is answered from the profile or the cache
 * if it can be; otherwise its callback joins a polling routine for that player, which asks the
 * games service again until a picture is there.
 */
#include "events/leaderboards/profile_caches.h"

#include "engine/core/log.h"
#include "engine/core/run_statics.h"

namespace {

// Fifteen checks, each after 0.2 seconds, make 3 seconds of waiting, to which the service's own
// answering time is added.
constexpr int imageChecks = 15;
constexpr double secondsBetweenChecks = 0.2;

} // namespace

bool CacheOfProfiles::IsProfileCached(const std::string& leaderboardId, const std::string& playerId) const {
    return profiles.contains({leaderboardId, playerId});
}

// The pointer leads into the map, whose entries stay where they are when others are added.
const UserProfile* CacheOfProfiles::GetProfile(const std::string& leaderboardId, const std::string& playerId) const {
    const auto found = profiles.find({leaderboardId, playerId});
    return found == profiles.end() ? nullptr : &found->second;
}

void CacheOfProfiles::AddProfileToCache(const std::string& leaderboardId, const UserProfile& profile) {
    profiles.try_emplace({leaderboardId, profile.id}, profile);
}

LeaderboardsSpritesManager& LeaderboardsSpritesManager::Instance() {
    static LeaderboardsSpritesManager instance;
    return instance;
}

void LeaderboardsSpritesManager::ForgetRun() {
    Instance() = {};
}
FORGOTTEN_WITH_THE_RUN(LeaderboardsSpritesManager::ForgetRun);

void LeaderboardsSpritesManager::LoadImageOfPlayer(GamesService& games, const UserProfile& profile,
                                                   Callback<const Sprite&> callback) {
    if (profile.image)
        cacheSprites.try_emplace(profile.id, profile.image);
    if (const auto cached = cacheSprites.find(profile.id); cached != cacheSprites.end())
        return callback(cached->second);

    // The entry marks a fetch under way: the caller that creates it starts the routine, and later
    // ones just add their callbacks to it.
    const auto [loading, isNew] = activeLoadings.try_emplace(profile.id);
    loading->second.Add(std::move(callback));
    if (isNew)
        Routines::Start(&games, AwaitImage(&games, profile.id));
}

Routine LeaderboardsSpritesManager::AwaitImage(Ref<GamesService> games, std::string id) {
    Log::Info("Leaderboard: start loading image for player {}", id);
    for (int check = 0; check < imageChecks; ++check) {
        co_await Seconds(secondsBetweenChecks);
        const auto request = games->LoadUsers({id});
        const std::vector<UserProfile> profiles = co_await request;
        if (profiles.empty() || !profiles.front().image)
            continue;
        const Sprite& picture = cacheSprites[id] = profiles.front().image;
        // The event leaves the map before it is raised, so a callback that asks for the same
        // player again meets the cached picture and not a fetch under way.
        activeLoadings.extract(id).mapped().Raise(picture);
        Log::Info("Leaderboard: Loading image for player {} is finished!", id);
        co_return;
    }
    Log::Info("Leaderboard: Hard break loading image for player {}", id);
    // The waiting callbacks are dropped uncalled. Without the erase, later requests would join a
    // fetch that has ended, and none would start a new one.
    activeLoadings.erase(id);
}
