/*
 * Reports scores and fills a shared LeaderboardData from the games service. The top rows and the
 * player's own row come from separate requests that may finish in either order, and each sets its
 * part or marks the board as failed. Top rows wait for their profiles, which go through a cache
 * that all managers share. Pictures come last: a row is handed over with a creature's sprite,
 * which is replaced when the picture arrives.
 */
#include "events/leaderboards/leaderboards_manager.h"

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/core/random.h"
#include "engine/core/run_statics.h"
#include "events/leaderboards/profile_caches.h"
#include "game_data/tables/creatures_db.h"
#include "platform/services.h"

namespace {

using ScoresAnswer = GamesAnswer<ScorePage>;

constexpr int profileRetries = 20;
constexpr int creaturesForAvatars = 12;

// The profiles that the games service has given in this run. A rival may be named otherwise in the next.
CacheOfProfiles cacheOfProfiles;

Sprite GetFakeSprite() {
    return CreaturesDB::GetSpriteOfCreature(Random().Int(0, creaturesForAvatars), TypeRace::Simple);
}

LeaderboardData::Row GenerateFakePlayerData() {
    return std::make_shared<LeaderboardItem>(LeaderboardItem{.Avatar = GetFakeSprite()});
}

// Stands in for a profile that is still missing after the retries. It keeps the id, so the row
// does not pass for a free place.
UserProfile AnonymousProfile(const std::string& id) {
    return {.id = id, .userName = "Anonymous"};
}

} // namespace

FORGOTTEN_WITH_THE_RUN([] { cacheOfProfiles = {}; });

LeaderboardsManager::LeaderboardsManager() : LeaderboardsManager(Services::Games()) {}

void LeaderboardsManager::UpdateLeaderboard(const std::string& key, double score) const {
    // The outcome is only logged, so a failed report does not fail the board.
    games->ReportScore(key, ToInt<int64_t>(score)).Then(Application(), [key](bool success) {
        Log::Info("Leaderboard {}: Score updating is finished - {}", key, success);
    });
}

void LeaderboardsManager::LoadPlayersScoreAndProfile(const std::string& key, Data data) const {
    Routines::Start(games, LoadPlayers(*this, key, std::move(data)));
}

// Static, with its arguments by value, because the coroutine goes on after the manager that
// started it is gone, and its frame then owns the copies.
Routine LeaderboardsManager::LoadPlayers(LeaderboardsManager self, std::string key, Data data) {
    const auto request = self.games->LoadScores(key, self.typeLeaderboard, self.amountLoadingPlayers);
    const ScoresAnswer answer = co_await request;
    if (!answer.Succeeded())
        co_return data->Fail();
    Log::Info("Leaderboard: Loaded {} players scores", answer.value.rows.size());

    // LoadProfiles works on self, which lives in this frame, so it has to be awaited here to its
    // end.
    Routine profiles = self.LoadProfiles(key, answer.value.rows);
    co_await profiles;

    std::vector<LeaderboardData::Row> rows;
    for (const ScoreRow& score : answer.value.rows) {
        const UserProfile* const profile = cacheOfProfiles.GetProfile(key, score.userId);
        rows.push_back(self.GeneratePlayerData(score, profile ? *profile : AnonymousProfile(score.userId)));
    }
    // If 7 rows come back where 10 were asked for, 3 free places follow; with a score of 0 and no
    // id they sort behind the players.
    while (std::ssize(rows) < self.amountLoadingPlayers)
        rows.push_back(GenerateFakePlayerData());
    Log::Info("Leaderboard:  {} players datas are complited!", rows.size());
    data->SetPlayers(std::move(rows));
}

// The service may answer with only some of the profiles, so it is asked again for the rest.
Routine LeaderboardsManager::LoadProfiles(std::string key, std::vector<ScoreRow> scores) const {
    // One first request and up to 20 retries, ending as soon as no profile is missing.
    for (int attempt = 0; attempt <= profileRetries; ++attempt) {
        // Built anew from the cache on each pass, so a request names only the users still unknown
        // under this key, and none is sent if an earlier load found them all.
        std::vector<std::string> missing;
        for (const ScoreRow& score : scores) {
            if (!cacheOfProfiles.IsProfileCached(key, score.userId))
                missing.push_back(score.userId);
        }
        if (missing.empty())
            break;
        const auto request = games->LoadUsers(missing);
        const std::vector<UserProfile> profiles = co_await request;
        Log::Info("Leaderboard: Loaded {} players profiles", profiles.size());
        for (const UserProfile& profile : profiles)
            cacheOfProfiles.AddProfileToCache(key, profile);
    }
}

void LeaderboardsManager::LoadPlayerScoreAndProfile(const std::string& key, Data data) const {
    // The copy of the manager in the lambda serves the answer after the manager itself is gone.
    games->LoadScores(key, LeaderboardStart::PlayerCentered, 1).Then(games, [*this, data](const ScoresAnswer& answer) {
        if (!answer.Succeeded())
            return data->Fail();
        const UserProfile player = games->LocalUser();
        // Used when the answer has no row for the player, who then still gets a row, with the
        // local score that was set before loading began.
        const ScoreRow offTheBoard{player.id, LeaderboardItem::unranked, data->LocalScore()};
        data->SetPlayer(GeneratePlayerData(answer.value.playerRow.value_or(offTheBoard), player));
        Log::Info("Leaderboard: Loading active player is finished");
    });
}

void LeaderboardsManager::LoadPlayerScore(const std::string& key, Data data, Callback<> answered) const {
    Log::Info("Leaderboard {}: Start loading a player score", key);
    // The id is taken as the request starts, and the row counts as the current player's only if it
    // belongs to that user.
    const auto take = [key, data, answered, playerId = games->LocalUser().id](const ScoresAnswer& answer) {
        if (!answer.Succeeded()) {
            Log::Info("Leaderboard {}: Fail loading a player  - {}", key, EnumName(answer.status));
            data->Fail();
        } else if (const auto& own = answer.value.playerRow) {
            data->SetPlayer(std::make_shared<LeaderboardItem>(
                LeaderboardItem{.Rank = own->rank, .Score = own->value, .IsCurrentPlayer = own->userId == playerId}));
            Log::Info("Leaderboard {}: Loading active player is finished", key);
        }
        // Runs after a failure, after a row was set, and also when the player is not on the board
        // and the data was left untouched. The receiver tells these apart by HasFailed and by
        // whether there is a player's row.
        answered();
    };
    games->LoadScores(key, LeaderboardStart::PlayerCentered, 1).Then(games, take);
}

LeaderboardData::Row LeaderboardsManager::GeneratePlayerData(const ScoreRow& score, const UserProfile& profile) const {
    const auto row = std::make_shared<LeaderboardItem>(LeaderboardItem{
        .ProfileID = profile.id,
        .Rank = score.rank,
        .Avatar = GetFakeSprite(),
        .Name = profile.userName,
        .Score = score.value,
        .IsOnline = profile.isOnline,
        .IsCurrentPlayer = profile.id == games->LocalUser().id,
    });
    // The callback shares ownership of the row, so a late picture has a valid place to go even if
    // the board was dropped, and widgets that hold the row pick it up.
    const auto show = [row](const Sprite& picture) { row->Avatar = picture; };
    LeaderboardsSpritesManager::Instance().LoadImageOfPlayer(*games, profile, {Application(), show});
    return row;
}
