/*
 * Decides whether a creature is offered for an upgrade by video. The general conditions are tested
 * first, then the creature itself; if both hold, it is marked and two pauses begin, one for this
 * offer and one for field offers in general.
 */
#include "store/creature_store/upgrade_creature_controller.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "field/creatures/cat.h"
#include "game_data/game_helper.h"
#include "player_data/constants.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "store/ads/rewarded_video.h"
#include "store/chests/cooldown.h"
#include "store/chests/va_chest_game_object.h"
#include "tutorial/tutorial_controller.h"

namespace {

constexpr double quietSecondsAfterStart = 85;
constexpr int creaturesOpenedBeforeOffers = 7;
constexpr float shortestPause = 60;
constexpr float longestPause = 120;
// The monetization rebalance offers only the creature so far down from the number opened.
constexpr int rebalancedDistance = 5;

bool IsTimeForOffer() {
    const Ref<VAChestGameObject> chest = VAChestGameObject::Instance();
    // Progress is read from planet 0, whichever planet is being played.
    const int openedAtHome = PlayerData::DataPlanets().GetPlanet(0)->PlanetProgressData().GetNumberOpenedCreatures();
    return Time::Now() > quietSecondsAfterStart && openedAtHome >= creaturesOpenedBeforeOffers &&
           !Cooldown::IsRunning(TypeTimer::UpgradeCreature) && !Cooldown::AreFieldOffersPaused() &&
           !(chest && chest->IsActiveChest()) && !TutorialController::IsTutorialActive() && RewardedVideo::IsReady();
}

// An upgrade never discovers a creature, nor makes the top one.
bool CanBeOffered(int id) {
    PlanetItemWrapper& planet = *PlayerData::DataPlanets().GetCurrentPlanet();
    const int opened = planet.PlanetProgressData().GetNumberOpenedCreatures();
    if (MonetizationRebalanceHelper::IsExperimentActive() && id != opened - rebalancedDistance)
        return false;
    // With 10 creatures opened, id 8 passes, as 9 < 10, but id 9 does not, as its upgrade would be
    // undiscovered. Under the rebalance only 10 - 5 = 5 passes.
    return id + 1 < std::min(opened, GameHelper::GetMaxCreatureId()) &&
           id / Constants::CreaturesInEachRegion == planet.GetIdCurrentRegion();
}

} // namespace

void UpgradeCreatureController::ShowUpgradeCreatureButton(Cat* creature) {
    // The null test must stay first, since the last test reads the creature's id.
    if (!creature || !IsTimeForOffer() || !CanBeOffered(creature->GetId()))
        return;
    creature->SetCanUpgradeCreature(true);
    // The pause of 60 to 120 seconds starts with the offer, whether or not the player takes it up.
    Cooldown::Restart(TypeTimer::UpgradeCreature, Random().Float(shortestPause, longestPause));
    Cooldown::PauseFieldOffers();
}
