/*
 * Builds the map's planet buttons once and turns a tap on one into a trip or a popup. The table's
 * ids tie it together: they pick the anchor, the button and the price. A purchase goes from
 * OnPlanetClick through BuyPlanetPopup to BuyPlanet, which checks everything again before it takes
 * the coins. New planets are redrawn through OnPlanetCreated.
 */
#include "space/planets/planets_controller.h"

#include "engine/scene/binder.h"
#include "game_data/economy/balance.h"
#include "game_data/game_helper.h"
#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "space/planets/planet_button.h"
#include "space/planets/planet_popups.h"
#include "space/planets/reward_planet.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(PlanetsController);

void PlanetsController::Fields(Binder& b) {
    b("anchorList", anchorList)("spaceContainer", spaceContainer)("planetButtonPrefab", planetButtonPrefab);
}

void PlanetsController::Initialize(Callback<int> onSelected) {
    // A later call changes nothing, not even the callback. Running on would double the buttons and
    // their subscriptions.
    if (!planetButtons.empty())
        return;
    onPlanetSelected = std::move(onSelected);
    for (const PlanetData& planet : PlanetsDB::Current().All()) {
        const Ref<PlanetButton> button = planetButtonPrefab.Spawn<PlanetButton>(spaceContainer);
        button->node->SetAnchoredPosition(anchorList->Child(planet.Id)->AnchoredPosition());
        button->SetPlanetId(planet.Id);
        button->OnPlanetClicked.Add(this, &PlanetsController::OnPlanetClick);
        planetButtons.push_back(button);
    }
    PlayerData::DataPlanets().OnPlanetCreated.Add(this, &PlanetsController::DrawPlanets);
}

void PlanetsController::RefreshPlanets() {
    // Granting comes before drawing, so that a planet earned just now already shows as owned.
    RewardPlanet::GrantEarned();
    DrawPlanets();
}

void PlanetsController::DrawPlanets() {
    for (const Ref<PlanetButton>& button : planetButtons)
        button->Refresh();
}

void PlanetsController::HidePlanets() {
    for (const Ref<PlanetButton>& button : planetButtons)
        button->Hide();
}

Vec2 PlanetsController::GetPlanetPosition(int idPlanet) const {
    // The id serves as the index, which holds as long as the table lists its planets by id from 0
    // without gaps.
    return planetButtons.at(idPlanet)->node->WorldPosition();
}

bool PlanetsController::IsForSale(int idPlanet) {
    const PlayerPlanetsDataWrapper& planets = PlayerData::DataPlanets();
    return !planets.IsPlanetCreated(idPlanet) &&
           idPlanet == GameHelper::GetNextMainPlanetId(planets.GetIdLastMainPlanet());
}

void PlanetsController::OnPlanetClick(int idPlanet) {
    const PlanetData& planet = PlanetsDB::Current().GetPlanetByID(idPlanet);
    PopupController& popups = PopupSystem::Instance();
    // The order matters: an owned planet is visited, one out of turn is refused, and only then do
    // the coins decide between the offer and the refusal. Nothing is paid here.
    if (PlayerData::DataPlanets().IsPlanetCreated(idPlanet))
        onPlanetSelected(idPlanet);
    else if (!IsForSale(idPlanet))
        popups.OpenPopup<PlanetIsLockedPopup>()->SetData(planet);
    else if (PlayerData::DataResources().IsEnoughtMoneyForRemove(Balance::GetPlanetPrice(idPlanet), TypeMoney::Coin))
        popups.OpenPopup<BuyPlanetPopup>()->SetValues(planet, {this, &PlanetsController::BuyPlanet});
    else
        popups.OpenPopup<NoCoinForPlanetPopup>()->SetData(planet);
}

void PlanetsController::BuyPlanet(int idPlanet) {
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    // Tested anew because the popup was open in the meantime. RemoveMoney comes last in the
    // condition, so no coins leave the wallet for a planet that is not for sale.
    if (!IsForSale(idPlanet) || !wallet.RemoveMoney(Balance::GetPlanetPrice(idPlanet), TypeMoney::Coin))
        return;
    PlayerData::DataPlanets().CreatePlanet(idPlanet);
    PlayerData::DataAchievement().SayAboutPurchasedPlanet();
    // The income is worked out again once the planet exists, and the save follows, so that
    // payment, planet and income are stored together.
    wallet.CoinsPerSecond().CalculateCoinsPerSecond(true);
    PlayerData::Save();
    planetButtons.at(idPlanet)->Celebrate();
}
