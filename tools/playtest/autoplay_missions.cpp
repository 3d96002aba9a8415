// Keeping the rocket busy: a walk to the station whenever it is at home or back, and a few asteroids on the way out.

#include "player_data/clock/time_controller.h"
#include "playtest/autoplay.h"
#include "space/minigames/asteroids/asteroid.h"
#include "space/missions/missions.h"
#include "ui/main_screen/users_path_main_menu_buttons.h"

using namespace Autoplay;

namespace {

constexpr double secondsAmongAsteroids = 10;
constexpr double secondsBetweenWalks = 60;

bool NeedsThePlayer() {
    const std::shared_ptr<TimerObject> timer = Missions::Timer();
    return !timer || timer->IsDone();
}

bool OpenTheMap() {
    const bool isInReach = UsersPathMainMenuButtons::HomeCreatures() >= UsersPathMainMenuButtons::creaturesForSpace;
    return isInReach && NeedsThePlayer() && Tap("SpaceMapButton/Face");
}

// The last on offer brings the most.
bool Launch(Node& station) {
    const std::vector<Ref<Node>> cards = station.Find("Offers")->Children();
    return Tap(station.Find("ChooseMission")) || Tap(cards.back()->Find("Start"));
}

bool ShootAsteroids(Node& station) {
    if (TimeController::Instance().GetCurrentTime() - Missions::Timer()->TimeStart > secondsAmongAsteroids)
        return false;
    for (const Ref<Asteroid>& asteroid : station.GetAllInChildren<Asteroid>()) {
        if (!asteroid->IsLocked() && Tap(asteroid->node))
            break;
    }
    return true;
}

bool MindTheRocket(Node& station) {
    if (!NeedsThePlayer())
        return ShootAsteroids(station);
    // There is no leaving before the next launch: the rewards may only be waiting for their pictures.
    if (!Tap(station.Find("Collect")))
        Launch(station);
    return true;
}

const Habit openTheMap(Urge::Errand, secondsBetweenWalks, OpenTheMap);
const Habit enterStation(Urge::Errand, 0, [] { return NeedsThePlayer() && Tap("Station/Missions"); });
const Answer station("MissionPopup", MindTheRocket);

} // namespace
