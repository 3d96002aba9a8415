// Moving on: buying the next planet as soon as the coins allow, and settling on the newest one. A roaming player
// comes back for part of every stretch to an older planet that still lacks its top creature.

#include "engine/render/camera.h"
#include "engine/text/format.h"
#include "game_data/economy/balance.h"
#include "game_data/game_helper.h"
#include "game_data/tables/creatures_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "playtest/autoplay.h"
#include "playtest/player.h"
#include "playtest/view.h"
#include "space/planets/planets_controller.h"
#include "ui/main_screen/gui_controller.h"

#include <cmath>
#include <optional>

using namespace Autoplay;

namespace {

constexpr double secondsBetweenTrips = 20;
constexpr double swipeSeconds = 0.6;
constexpr float swipeShareOfScreen = 0.25f;
// About a visit, and the part of it that a roaming player gives to an older planet.
constexpr double stretchSeconds = 600;
constexpr double olderPlanetsShare = 0.4;

// The oldest planet before the newest whose top creature has not come, if it is that planet's turn.
std::optional<int> OlderPlanetToFinish(int newest) {
    if (!IsRoaming() || std::fmod(SecondsPlayed(), stretchSeconds) >= stretchSeconds * olderPlanetsShare)
        return std::nullopt;
    const int top = CreaturesDB::GetMaxCreature(TypeRace::Simple);
    for (const Ref<PlanetItemWrapper>& planet : PlayerData::DataPlanets().GetMainPlanets()) {
        if (planet->GetIdPlanet() != newest && planet->PlanetProgressData().GetNumberOpenedCreatures() <= top)
            return planet->GetIdPlanet();
    }
    return std::nullopt;
}

// The next planet if it can be paid for, or else the newest, or an older one that is not finished.
int Goal() {
    const int newest = PlayerData::DataPlanets().GetIdLastMainPlanet();
    const int next = GameHelper::GetNextMainPlanetId(newest);
    const bool canBuy = PlanetsController::IsForSale(next) && PlayerData::DataResources().IsEnoughtMoneyForRemove(
                                                                  Balance::GetPlanetPrice(next), TypeMoney::Coin);
    return canBuy ? next : OlderPlanetToFinish(newest).value_or(newest);
}

// One who visits the events travels to theirs instead.
bool OpenTheMap() {
    return !IsVisitingEvents() && Goal() != PlayerData::DataPlanets().GetIdCurrentPlanet() &&
           Tap("SpaceMapButton/Face");
}

// Whatever errand has opened the map, this is the way out of it.
bool FlyToGoal() {
    if (IsVisitingEvents() || GuiController::Instance()->IsSpaceMapClosed() || View::FindActive("MapBlocker"))
        return false;
    const Ref<Node> globe = View::FindActive(Format("Planet{0}/Globe", Goal()));
    if (!Tap(globe)) {
        const Vec2 middle = Display::Size() / 2.0f;
        const Vec2 reach = Display::Size() * swipeShareOfScreen;
        Player::Drag(middle, middle + glm::clamp(middle - globe->ScreenPosition(), -reach, reach), swipeSeconds);
    }
    return true;
}

const Habit openTheMap(Urge::Errand, secondsBetweenTrips, OpenTheMap);
const Habit flyToGoal(Urge::Travel, 0, FlyToGoal);
const Answer buyPlanet("BuyPlanetPopup", [](Node& popup) { return Tap(popup.Find("Buy")); });

} // namespace
