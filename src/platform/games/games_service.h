#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/request.h"

#include <cstdint>
#include <string>
#include <vector>

enum class GamesStatus { Success, NotSignedIn, Timeout, BadInput, InternalError };

// An answer of the games service. The value means something only on success.
template <class T>
struct GamesAnswer {
    GamesStatus status = GamesStatus::InternalError;
    T value = {};

    bool Succeeded() const { return status == GamesStatus::Success; }
};

struct UserProfile {
    std::string id;
    std::string userName;
    bool isOnline = false;
    Sprite image = {}; // None for a player without a picture.
};

// One saved game, without its bytes. Its description is what the game said it holds when it last committed it, and
// names it in the picker; an empty one is a saved game that nobody has described.
struct SavedGame {
    std::string fileName;
    double modifiedTime = 0;
    std::string description;
};

// Which copy wins when two devices wrote the same saved game.
enum class SaveConflict { UseOriginal, UseLastKnownGood };

// An achievement as the service's list screen shows it.
struct AchievementDefinition {
    std::string id;
    std::string title;
    std::string description;
    Sprite icon = {};
};

struct AchievementState {
    std::string id;
    bool completed = false;
};

enum class LeaderboardStart { TopScores, PlayerCentered };

struct ScoreRow {
    std::string userId;
    int rank = 0; // 1 is the best.
    int64_t value = 0;
};

struct ScorePage {
    std::vector<ScoreRow> rows; // In rank order.
    std::optional<ScoreRow> playerRow;
};

// The player's account: saved games, achievements and leaderboards. Every call but SignIn fails while signed out.
class GamesService : public Owner {
public:
    virtual Request<bool> SignIn() = 0;
    virtual bool IsSignedIn() const = 0;
    // Its id is empty while signed out.
    virtual UserProfile LocalUser() const = 0;
    virtual Request<std::vector<UserProfile>> LoadUsers(std::vector<std::string> ids) = 0;

    // Saved games. Opening one that does not exist gives an empty one, which is listed once it has been committed.
    virtual Request<GamesAnswer<std::vector<SavedGame>>> FetchSavedGames() = 0;
    virtual Request<GamesAnswer<SavedGame>> OpenSavedGame(std::string fileName, SaveConflict conflict) = 0;
    virtual Request<GamesStatus> CommitSavedGame(SavedGame game, std::string bytes) = 0;
    virtual Request<GamesAnswer<std::string>> ReadSavedGame(SavedGame game) = 0;
    // Ends with the player's choice, or with none when the picker is closed.
    virtual Request<std::optional<SavedGame>> ShowSavedGamePicker(std::string title, int maxShown,
                                                                  bool allowDelete) = 0;

    // Achievements. The service asks `list` what there is to achieve whenever it needs to know, so that the texts are
    // in the language of the moment. Progress is in percent, and 100 completes.
    virtual void DefineAchievements(std::function<std::vector<AchievementDefinition>()> list) = 0;
    virtual Request<bool> ReportProgress(std::string achievementId, double percent) = 0;
    virtual Request<std::vector<AchievementState>> LoadAchievements() = 0;
    virtual void ShowAchievements() = 0;

    // Leaderboards keep each player's best score, which the very next load sees.
    virtual Request<bool> ReportScore(std::string leaderboardId, int64_t score) = 0;
    virtual Request<GamesAnswer<ScorePage>> LoadScores(std::string leaderboardId, LeaderboardStart start,
                                                       int rowCount) = 0;
};

enum class LaneMode;
// Its account's file is read and written on a lane of its own, in that mode.
std::unique_ptr<GamesService> MakeLocalGamesService(LaneMode lanes);
