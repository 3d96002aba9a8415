/*
 * Fills the collection popup from the player's collection and the current planet's progress. Data
 * flows one way: the cards are set first and yield the region and race pairs that hold an opened
 * creature, and the headings and tree markers are lit from those pairs. The reward planet's popup
 * puts its planet's race into all three kinds of item and then runs the same filling.
 */
#include "ui/wiki/wiki_popup.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game_data/tables/creatures_db.h"
#include "game_data/tables/planets_db.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/wiki/wiki_items.h"

REGISTER_POPUP(WikiPopup, "wiki/main");
REGISTER_POPUP(EventRewardPlanetWikiPopup, "wiki/reward_planet");

namespace {

// From here on the Simple creatures are one way of evolution among three.
constexpr int firstCreatureAfterFork = 12;

const PlanetData& CurrentPlanetRow() {
    return PlanetsDB::Current().GetPlanetByID(PlayerData::DataPlanets().GetIdCurrentPlanet());
}

// The collection is the player's, over all planets; the wiki shows only what also lives on this one.
bool LivesOnCurrentPlanet(int idCreature, TypeRace race) {
    const PlanetProgressDataWrapper& progress = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData();
    std::vector<TypeRace> races;
    RaceTree::SetAllActiveRacesOnPlanet(progress.ActualRace(), races);
    const auto isActive = [&](TypeRace wanted) { return std::ranges::count(races, wanted) > 0; };

    const bool isBranched = isActive(TypeRace::Hybrids) || isActive(TypeRace::Supers);
    // With Hybrids or Supers active, Simple creature 12 is refused here while 11 goes on to the
    // check below; on a planet that has not branched, 12 goes on too.
    if (isBranched && race == TypeRace::Simple && idCreature >= firstCreatureAfterFork)
        return false;
    // Ids count from 0, so with 5 creatures opened the ids 0 to 4 pass, in whichever of the active
    // races.
    return isActive(race) && idCreature < progress.GetNumberOpenedCreatures();
}

} // namespace

void WikiPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("openedText", openedText)("scrollRect", scrollRect)("bottomFade", bottomFade);
}

std::vector<Ref<CreatureWikiItem>> WikiPopup::Creatures() const {
    return node->GetAllInChildren<CreatureWikiItem>();
}

std::vector<Ref<RegionWikiItem>> WikiPopup::Regions() const {
    return node->GetAllInChildren<RegionWikiItem>();
}

std::vector<Ref<BranchWikiItem>> WikiPopup::Branches() const {
    return node->GetAllInChildren<BranchWikiItem>();
}

void WikiPopup::Initializing() {
    // The cards must come first, as the argument that they return is what lights the headings and
    // markers.
    InitRegions(InitCreature());
    openedText->SetText("<color=#908F90>" + Localizator::Translate(CurrentPlanetRow().NameKey()) + "</color>");
    scrollRect->ChangedEvent.Add(this, &WikiPopup::CheckScrollFade);

    PlayerStatisticData& statistics = PlayerData::DataStatistic().PlayerStatisticData();
    ++statistics.CountOpenedWiki;
    ++statistics.CollectionOpenedDaily;
}

std::set<WikiPopup::RegionRace> WikiPopup::InitCreature() {
    const CreatureCollectionWrapper& collection = PlayerData::DataProgress().CreatureCollection();
    std::set<RegionRace> openedRegions;
    for (const Ref<CreatureWikiItem>& card : Creatures()) {
        const int id = card->GetId();
        const TypeRace race = card->GetTypeRace();
        card->SetActive(collection.IsCreatureInCollection(id, race) && LivesOnCurrentPlanet(id, race));
        // A set, so several opened cards of one region and race leave a single pair.
        if (card->IsOpened())
            openedRegions.insert({CreaturesDB::GetCreatureInfo(id).IdRegion, race});
    }
    return openedRegions;
}

void WikiPopup::InitRegions(const std::set<RegionRace>& openedRegions) {
    for (const Ref<RegionWikiItem>& tab : Regions()) {
        tab->Refresh();
        tab->SetActive(openedRegions.contains({tab->GetId(), tab->GetTypeRace()}));
    }
    // A marker is asked for two races. One that holds a single race gets Simple for the second, so
    // an opened Simple region of its id lights it as well.
    for (const Ref<BranchWikiItem>& marker : Branches()) {
        marker->SetActive(openedRegions.contains({marker->GetId(), marker->GetTypeRace(0)}) ||
                          openedRegions.contains({marker->GetId(), marker->GetTypeRace(1)}));
    }
}

void WikiPopup::CheckScrollFade() {
    bottomFade->SetActive(scrollRect->HasMoreBelow());
}

void WikiPopup::Close() {
    GuiController::RefreshMenu();
    BasePopup::Close();
}

// The races have to be replaced before the base method runs, since it looks the cards up in the
// collection by race and matches headings and markers to them by the same race.
void EventRewardPlanetWikiPopup::Initializing() {
    const TypeRace race = CurrentPlanetRow().Race;
    for (const Ref<CreatureWikiItem>& card : Creatures())
        card->SetNewRace(race);
    for (const Ref<RegionWikiItem>& tab : Regions())
        tab->SetNewRace(race);
    for (const Ref<BranchWikiItem>& marker : Branches())
        marker->SetTypeRace(race);
    WikiPopup::Initializing();
}
