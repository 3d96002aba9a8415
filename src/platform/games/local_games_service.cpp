/*
 * Plays the part of an online games service with a SQLite file on the device. SignIn opens the
 * file and prepares its tables; until then calls for stored data answer with a failure. After that
 * the reads and writes go through Ask, which queues them on a lane and holds a mutex while they
 * touch the account. Their answers come back through Then, where the screens are opened and the
 * game's achievement list is read. Deleting from the picker is the exception: it runs at once,
 * under the same mutex.
 */
#include "engine/text/text_source.h"
#include "platform/answer.h"
#include "platform/device/wall_clock.h"
#include "platform/games/games_screens.h"
#include "platform/storage/database.h"

namespace {

// The profile and the score row both carry this id, so that LoadUsers finds the player of a loaded
// score.
const std::string localUserId = "local-player";

// One player's account, in games.db. The boards hold that player's scores and nobody else's.
class LocalGamesService final : public GamesService {
public:
    explicit LocalGamesService(LaneMode lanes) : lane(lanes) {}

    Request<bool> SignIn() override {
        return Answer(this, Service::Games, false, [this] {
            // The file is prepared in a local variable and moved into the account at the end, so a
            // statement that throws leaves the account as it was and nobody sees half-made tables.
            Database opened(Services::DataFolder() / "games.db");
            opened.Run("CREATE TABLE IF NOT EXISTS saved_games(name TEXT PRIMARY KEY, modified REAL, bytes BLOB, "
                       "description TEXT NOT NULL DEFAULT '')");
            // An account made before saved games were described has no room for it yet.
            if (opened.Run("SELECT 1 FROM pragma_table_info('saved_games') WHERE name = 'description'").empty())
                opened.Run("ALTER TABLE saved_games ADD COLUMN description TEXT NOT NULL DEFAULT ''");
            // The primary keys here and in scores are what the ON CONFLICT clauses of the reports
            // rely on: without them a second report would add a row instead of updating the first.
            opened.Run("CREATE TABLE IF NOT EXISTS achievements(id TEXT PRIMARY KEY, percent REAL)");
            opened.Run("CREATE TABLE IF NOT EXISTS scores(board TEXT PRIMARY KEY, score INTEGER)");
            // Work on the lane may be using the account of an earlier sign-in, which must not be
            // replaced in the middle of a statement.
            const std::scoped_lock lock(accountUse);
            account = std::move(opened);
            return true;
        });
    }

    bool IsSignedIn() const override { return account.has_value(); }

    UserProfile LocalUser() const override {
        if (!account)
            return {};
        const auto name = TextSource::lookUp ? TextSource::lookUp("Games.PlayerName") : std::nullopt;
        return {localUserId, name.value_or("Player"), true, Sprite("app/icon")};
    }

    Request<std::vector<UserProfile>> LoadUsers(std::vector<std::string> ids) override {
        // Nothing of the file: the profile's texts are the game's.
        return Answer(this, Service::Games, std::vector<UserProfile>(), [this, ids] {
            return std::ranges::count(ids, localUserId) > 0 ? std::vector{LocalUser()} : std::vector<UserProfile>();
        });
    }

    Request<GamesAnswer<std::vector<SavedGame>>> FetchSavedGames() override {
        return AskFor([this] { return SavedGames(); });
    }

    // There is only one device, so there are no conflicts.
    Request<GamesAnswer<SavedGame>> OpenSavedGame(std::string fileName, SaveConflict) override {
        // A name that is not in the table still succeeds, with time 0 and no description. Nothing
        // is inserted here; the row comes with the first commit.
        return AskFor([this, fileName] {
            const auto rows = account->Run("SELECT modified, description FROM saved_games WHERE name = ?", {fileName});
            return rows.empty() ? SavedGame{fileName} : SavedGame{fileName, rows[0][0].Real(), rows[0][1].Text()};
        });
    }

    Request<GamesStatus> CommitSavedGame(SavedGame game, std::string bytes) override {
        // The time is taken at the call, not when the lane gets to the work, so a wait in the
        // queue does not make the save look newer.
        return Ask(FailureStatus(), [this, game, bytes, now = Services::Clock().Now()] {
            // REPLACE writes the whole row anew. The description therefore has to come with every
            // commit: an empty one wipes out what was there before.
            account->Run("REPLACE INTO saved_games(name, modified, bytes, description) VALUES(?, ?, ?, ?)",
                         {game.fileName, now, Blob{bytes}, game.description});
            return GamesStatus::Success;
        });
    }

    Request<GamesAnswer<std::string>> ReadSavedGame(SavedGame game) override {
        return AskFor([this, game] {
            // A game that was never committed reads as a success with no bytes, which matches what
            // opening it gives.
            const auto rows = account->Run("SELECT bytes FROM saved_games WHERE name = ?", {game.fileName});
            return rows.empty() ? std::string() : rows[0][0].Text();
        });
    }

    Request<std::optional<SavedGame>> ShowSavedGamePicker(std::string title, int maxShown, bool allowDelete) override {
        // The caller gets this request at once. The callbacks hold copies of it and finish it
        // later, either when the fetch fails or when the picker closes.
        const Request<std::optional<SavedGame>> choice;
        FetchSavedGames().Then(this, [=, this](GamesAnswer<std::vector<SavedGame>> games) {
            if (!games.Succeeded())
                return choice.Finish(std::nullopt);
            // The list comes newest first, so cutting its end drops the oldest: of 5 games with a
            // maximum of 3, the newest 3 remain. A negative maximum counts as 0.
            games.value.resize(std::min<size_t>(games.value.size(), std::max(maxShown, 0)));
            const auto picker = ServiceScreen::Open<SavedGamePicker>("saved_games");
            picker->List(title, games.value, allowDelete ? Deleter() : nullptr);
            // Raised for a pick and for a plain close alike; in the second case Choice holds
            // nothing, and that is the answer.
            picker->ClosedEvent.Add(this, [=] { choice.Finish(picker->Choice()); });
        });
        return choice;
    }

    void DefineAchievements(std::function<std::vector<AchievementDefinition>()> list) override {
        definitions = std::move(list);
    }

    Request<bool> ReportProgress(std::string achievementId, double percent) override {
        return Ask(false, [=, this] {
            // Progress never goes down: 40 reported after 60 leaves 60, so a completed achievement
            // stays completed.
            account->Run("INSERT INTO achievements VALUES(?, ?) "
                         "ON CONFLICT DO UPDATE SET percent = max(percent, excluded.percent)",
                         {achievementId, percent});
            return true;
        });
    }

    Request<std::vector<AchievementState>> LoadAchievements() override {
        // The list of what there is to achieve is the game's, and is asked for on its thread.
        const Request<std::vector<AchievementState>> states;
        AskFor([this] {
            return Completed();
        }).Then(this, [this, states](const GamesAnswer<std::set<std::string>>& got) {
            // The game's definitions decide what is listed. One without a stored row counts as not
            // completed, and a stored id that is no longer defined is left out. A failed read
            // gives an empty list.
            std::vector<AchievementState> list;
            if (got.Succeeded()) {
                for (const AchievementDefinition& definition : definitions())
                    list.push_back({definition.id, got.value.contains(definition.id)});
            }
            states.Finish(std::move(list));
        });
        return states;
    }

    void ShowAchievements() override {
        AskFor([this] { return Completed(); }).Then(this, [this](const GamesAnswer<std::set<std::string>>& completed) {
            // Looked at when the answer arrives rather than at the call, so two calls in quick
            // succession do not open two lists.
            if (!completed.Succeeded() || achievementList)
                return;
            achievementList = ServiceScreen::Open<AchievementList>("achievements");
            achievementList->List(definitions(), completed.value);
        });
    }

    Request<bool> ReportScore(std::string leaderboardId, int64_t score) override {
        return Ask(false, [=, this] {
            // Keeps the best score only: 300 reported after 500 leaves 500.
            account->Run("INSERT INTO scores VALUES(?, ?) ON CONFLICT DO UPDATE SET score = max(score, excluded.score)",
                         {leaderboardId, score});
            return true;
        });
    }

    // With a single player on the board, the top and the player's surroundings are the same one
    // row, so the start and the row count change nothing. A board without a score is a success
    // with an empty page and no player row.
    Request<GamesAnswer<ScorePage>> LoadScores(std::string leaderboardId, LeaderboardStart, int) override {
        return AskFor([=, this] {
            const auto rows = account->Run("SELECT score FROM scores WHERE board = ?", {leaderboardId});
            if (rows.empty())
                return ScorePage{};
            const ScoreRow own{localUserId, 1, rows[0][0].Integer()};
            return ScorePage{{own}, own};
        });
    }

private:
    // Worked out before the work is queued, as the answer to give should it fail. Being signed out
    // comes first, whatever the service's mode.
    GamesStatus FailureStatus() const {
        if (!account)
            return GamesStatus::NotSignedIn;
        const bool silent = Services::Mode(Service::Games) == ServiceMode::Silent;
        return silent ? GamesStatus::Timeout : GamesStatus::InternalError;
    }

    // The account's file is read and written on its lane, in the order asked, so that a read sees every write before
    // it, and SQLite's sync of the file on every change holds up no frame. Signed out, or while the service is set to
    // fail, a call answers as any local service does.
    template <class T, class Work>
    Request<T> Ask(T failure, Work work) {
        if (!IsSignedIn() || Services::Mode(Service::Games) == ServiceMode::Fail ||
            Services::Mode(Service::Games) == ServiceMode::Silent)
            return Answer(this, Service::Games, failure, [failure] { return failure; });
        return lane.Answer(this, failure, [this, work] {
            // The lane already keeps its own work in order; the lock is against SignIn and the
            // picker's deleting, which do not run on it.
            const std::scoped_lock lock(accountUse);
            return work();
        });
    }

    // The value's type is taken from what the work returns, so a caller writes only the query. A
    // failure carries an empty value of that type.
    template <class Work, class T = std::invoke_result_t<Work>>
    Request<GamesAnswer<T>> AskFor(Work work) {
        return Ask(GamesAnswer<T>{FailureStatus()}, [work] { return GamesAnswer<T>{GamesStatus::Success, work()}; });
    }

    // Uses the account without a check or a lock of its own, as Completed does, so both must be
    // called only from work given to Ask.
    std::vector<SavedGame> SavedGames() {
        std::vector<SavedGame> games;
        for (const Database::Row& row :
             account->Run("SELECT name, modified, description FROM saved_games ORDER BY modified DESC"))
            games.push_back({row[0].Text(), row[1].Real(), row[2].Text()});
        return games;
    }

    // The picker needs to know at once whether the row may go, so this skips the lane and waits
    // for the mutex instead. A storage error becomes false, which keeps the row on the sheet.
    std::function<bool(const SavedGame&)> Deleter() {
        return [self = Ref(this)](const SavedGame& game) {
            try {
                const std::scoped_lock lock(self->accountUse);
                self->account->Run("DELETE FROM saved_games WHERE name = ?", {game.fileName});
                return true;
            } catch (const StorageError& error) {
                Log::Warning("{}", error.what());
                return false;
            }
        };
    }

    std::set<std::string> Completed() {
        std::set<std::string> ids;
        for (const Database::Row& row : account->Run("SELECT id FROM achievements WHERE percent >= 100"))
            ids.insert(row[0].Text());
        return ids;
    }

    std::optional<Database> account;
    std::mutex accountUse;
    // Starts as a function that returns nothing to achieve, so that LoadAchievements can call it
    // before DefineAchievements has been called.
    std::function<std::vector<AchievementDefinition>()> definitions = [] {
        return std::vector<AchievementDefinition>();
    };
    Ref<AchievementList> achievementList;
    Lane lane; // Last, so that what it was given is done while the account is still there.
};

} // namespace

std::unique_ptr<GamesService> MakeLocalGamesService(LaneMode lanes) {
    return std::make_unique<LocalGamesService>(lanes);
}
