/*
 * Decides at which merges the player has to pick a race, and carries the pick out. IsFork tells
 * whether a merge needs the choice; Begin opens the popup with the ways that follow from the
 * planet's progress. On Yes the way is stored first and the merge runs after it, so the merge
 * already finds the new race in place.
 */
#include "field/evolution/choose_way_controller.h"

#include "field/creatures/cat.h"
#include "field/evolution/choose_way_of_evolution_popup.h"
#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "ui/popups/popup_system.h"

namespace {

// The last creatures before the forks.
constexpr int firstFork = 11;
constexpr int secondFork = 17;

PlanetProgressDataWrapper& Progress() {
    return PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData();
}

std::vector<TypeRace> WaysAhead() {
    if (!Progress().IsChoosedWayOfEvolution())
        return {TypeRace::Simple, TypeRace::Hybrids, TypeRace::Supers};
    // The second choice depends on the first. A race that leads no further, such as Templars,
    // gives an empty list.
    switch (Progress().ActualRace()) {
    case TypeRace::Simple: return {TypeRace::Biomass, TypeRace::Robots};
    case TypeRace::Hybrids: return {TypeRace::Templars, TypeRace::Chaos};
    case TypeRace::Supers: return {TypeRace::Survivors};
    default: return {};
    }
}

void TakeWay(TypeRace race) {
    // Has to come before the flag below is set; otherwise the first choice would count as the
    // second as well.
    if (Progress().IsChoosedWayOfEvolution())
        Progress().SetHasChoosenSecondWayOfEvolution(true);
    Progress().SetIsChoosedWayOfEvolution(true);
    Progress().SetActualRace(race);
    PlayerData::DataAchievement().ChooseWayOfEvolution(race);
}

} // namespace

bool ChooseWayController::IsFork(int idCreature) {
    if (PlanetsDB::Current().GetPlanetByID(PlayerData::DataPlanets().GetIdCurrentPlanet()).IsEventRewardPlanet)
        return false;
    // Creature 11 asks until the first way is taken, creature 17 until the second is.
    return (idCreature == firstFork && !Progress().IsChoosedWayOfEvolution()) ||
           (idCreature == secondFork && !Progress().HasChoosenSecondWayOfEvolution());
}

void ChooseWayController::Begin(Cat& firstCat, Cat& secondCat) {
    if (PopupSystem::Instance().IsPopupOpened<ChooseWayOfEvolutionPopup>())
        return;
    const auto popup = PopupSystem::Instance().OpenPopup<ChooseWayOfEvolutionPopup>();
    // The popup shows what the merge will make: creature 12 at the first fork, 18 at the second.
    popup->SetRaces(WaysAhead(), (Progress().IsChoosedWayOfEvolution() ? secondFork : firstFork) + 1);
    popup->YesEvent.Add(popup, [popup, first = Ref(&firstCat), second = Ref(&secondCat), id = firstCat.GetId()] {
        TakeWay(popup->GetResult());
        // The objects are pooled, and may have gone on to other creatures while the player pondered.
        const auto waits = [id](const Cat* cat) { return cat && !cat->IsMergingCat() && cat->GetId() == id; };
        // The choice stored above stands even if one of the two is gone or already merging; only
        // the merge is dropped.
        if (waits(first) && waits(second))
            first->MergeWithSimiliarCat(*second);
    });
}
