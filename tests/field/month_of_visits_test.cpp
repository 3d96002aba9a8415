#include <malloc.h>

#include "engine/core/owner.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "player_data/constants.h"
#include "player_data/saving/save_controller.h"
#include "support/game_fixture.h"
#include "support/touch.h"

namespace {

using Visits = GameFixture;

int NodesBelow(const Node& node) {
    int count = 1;
    for (const Ref<Node>& child : node.Children())
        count += NodesBelow(*child);
    return count;
}

struct Footprint {
    int nodes = 0;
    int watched = 0;
    size_t heap = 0;
    size_t saved = 0;
};

Footprint Measure() {
    Footprint footprint{NodesBelow(Scene::ScreenRoot()) + NodesBelow(Scene::LastingRoot()), Life::WatchedCount(),
                        mallinfo2().uordblks};
    for (const char* key : {Constants::PrefsSaveKey, Constants::PrefsPlayersHistorySaveKey,
                            Constants::PrefsExperimentDataSaveKey, Constants::PrefsGameEventSystemDataSaveKey})
        footprint.saved += SaveController::LoadJson(key).value_or("").size();
    return footprint;
}

// A visit: whatever greets the player is waved away, the field earns and is tapped for a while, and the player leaves
// until the same time next day.
void Visit() {
    for (int backs = 0; backs < 4; ++backs) {
        Input::BackEvent.Raise();
        PlaySeconds(1);
    }
    for (int taps = 0; taps < 20; ++taps) {
        if (FindActiveNode("Creature0"))
            TapNode("Creature0");
        PlaySeconds(1);
    }
}

TEST_F(Visits, AMonthOfThemLeavesNothingToPileUp) {
    Start("middle");
    Footprint early;
    for (int visit = 1; visit <= 30; ++visit) {
        Visit();
        GoAway(24 * 3600);
        if (visit == 10)
            early = Measure();
    }
    const Footprint late = Measure();
    // The first visits settle what a returning player has open; after that a visit leaves about what it found.
    EXPECT_LE(late.nodes, early.nodes + 10);
    EXPECT_LE(late.watched, early.watched + 20);
    EXPECT_LE(late.heap, early.heap + early.heap / 100);
    EXPECT_LE(late.saved, early.saved + early.saved / 50);
}

} // namespace
