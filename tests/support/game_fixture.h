#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/game.h"
#include "support/frames.h"
#include "support/services_fixture.h"

struct SaveData;

// For tests of whatever lives on the main screen: the whole game, as the window runs it, on the virtual clock.
// A test holds one run; what a restart must keep is a playtest's business.
class GameFixture : public testing::Test {
protected:
    // The run ends as the window ends it, and the player's data goes with it, so that the next run starts afresh.
    ~GameFixture() override;

    // Plays through the start-up screens until the main screen has had its first frames. With a name, the documents of
    // tests/saves/<name> are stored first; without, the player is new. `edit` changes the stored main document.
    void Start(const std::string& save = "", const std::function<void(SaveData&)>& edit = nullptr);
    // The same with no frame played, for a start that is not meant to get that far.
    void Launch(const std::string& save = "", const std::function<void(SaveData&)>& edit = nullptr);

    static void Play(double seconds) { PlaySeconds(seconds); }
    // False when that does not happen in time.
    static bool PlayUntil(const std::function<bool()>& condition, double longestSeconds = 30);
    // Goes to the background, returns, and plays until the server has told the time, if it answers at all.
    static void GoAway(double seconds);

    // The main document as it is in memory.
    static SaveData& Document();

    // To be changed before the start. `settings` is JSON to lay over the shipped settings.
    double date = TestServices::defaultDate;
    std::string settings = "{}";
    // Off for work beside the game that is answered whenever it ends, as in the game, rather than on the next frame.
    bool besideTheGameByNextFrame = true;
    // Runs once the documents are stored, before the first screen, to leave the store as a test needs it.
    std::function<void()> prepareStore;

private:
    TemporaryFolder folder;
    std::optional<Game> game;
};

// One run of the whole game, of several that a test plays one after another in this process, as a player's starts.
// Between two, RunStatics::Forget does as the process's end would.
struct GameRun : GameFixture {
    using GameFixture::Launch;
    using GameFixture::Start;
    void TestBody() override {}
};
