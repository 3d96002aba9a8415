// Life on a planet: opening, merging, buying, and going where there is work.

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "field/creatures/cat.h"
#include "field/creatures/cat_controller.h"
#include "field/items/field_item.h"
#include "field/loop/game_controller.h"
#include "game_data/game_helper.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "playtest/autoplay.h"
#include "playtest/view.h"

using namespace Autoplay;

namespace {

PlanetItemWrapper& Planet() {
    return *PlayerData::DataPlanets().GetCurrentPlanet();
}

// Cats that are merging or teleporting are left out. Sorting from the highest id down puts equal
// ids side by side, which MergeAPair relies on, and the highest first, which TickleTheBest relies
// on.
std::vector<Ref<Cat>> Creatures() {
    std::vector<Ref<Cat>> cats = GameController::Instance()->GetCatController()->GetAllActiveCats();
    std::erase_if(cats, [](const Ref<Cat>& cat) { return cat->IsMergingCat() || cat->IsTeleporting(); });
    std::ranges::stable_sort(cats, std::greater(), [](const Ref<Cat>& cat) { return cat->GetId(); });
    return cats;
}

bool MergeAPair() {
    const std::vector<Ref<Cat>> cats = Creatures();
    // Starting at 1 leaves nothing to do for fewer than two cats. Ids 5, 3, 3 match at index 2; if
    // the first of the pair cannot be grabbed, the second is dragged onto it instead.
    for (size_t index = 1; index < cats.size(); ++index) {
        const Ref<Cat> one = cats[index - 1];
        const Ref<Cat> other = cats[index];
        if (one->GetId() == other->GetId() && (Drag(one->node, Camera::WorldToScreen(other->GetCenterPosition())) ||
                                               Drag(other->node, Camera::WorldToScreen(one->GetCenterPosition()))))
            return true;
    }
    return false;
}

bool OpenSomething() {
    const Ref<Node> field = GameController::Instance()->node->Find("Field");
    // The tap happens inside the test, so the search ends at the first item that could be tapped.
    return std::ranges::any_of(field->GetAllInChildren<FieldItem>(),
                               [](const Ref<FieldItem>& item) { return !item->IsBlocked() && Tap(item->node); });
}

// Every other minute is spent saving up, or no upgrade would ever be in reach.
bool BuyACreature() {
    constexpr double spellSeconds = 60;
    // At 70 seconds the quotient is cut to 1 and nothing is bought; at 130 it is 2 and buying goes
    // on.
    if (ToInt(Time::Real() / spellSeconds) % 2 == 1)
        return false;
    // The button looks grey while it costs too much.
    const Ref<Node> face = View::FindActive("QuickBuy/Face");
    return face && face->Get<Image>()->GetSprite().Name() != "kit/button_grey" && Tap(face);
}

bool HasWork(int region) {
    const std::vector creatures = Planet().PlanetResourceData().GetCreaturesInRegion(region);
    const bool hasPair = std::ranges::any_of(creatures, [](const auto& creature) {
        return Planet().PlanetResourceData().GetCountCreaturesById(creature->Id) > 1;
    });
    // A surplus of items over creatures is taken as unopened ones: 5 items with 3 creatures leave
    // 2.
    const bool hasUnopened = GameHelper::GetCountGameItemsByRegion(region) > std::ssize(creatures);
    return hasPair || hasUnopened || !Planet().PlanetProgressData().IsRegionShowed(region);
}

// To the next region that has something to do; the first, where the capsules fall, is home.
bool Travel() {
    const int count = Planet().PlanetProgressData().GetNumberOpenedRegions();
    const int here = Planet().GetIdCurrentRegion();
    int target = 0;
    // Runs from the farthest step to the nearest, so the nearest region with work overwrites the
    // others: with 4 regions and the player in 2, it checks 1, 0, then 3, and 3 wins if it has
    // work. With no work elsewhere the target stays 0, which at home means no trip.
    for (int step = count - 1; step > 0; --step) {
        if (HasWork((here + step) % count))
            target = (here + step) % count;
    }
    return target != here && Tap(fmt::format("Regions/Region{}", target));
}

bool TickleTheBest() {
    return std::ranges::any_of(Creatures(), [](const Ref<Cat>& cat) { return Tap(cat->node); });
}

// If neither can be tapped, AnswerPopup goes on to its common buttons.
bool ChooseAWay(Node& popup) {
    return Tap(popup.Find("Ok")) || Tap(popup.Find("Way0"));
}

const Answer evolution("ChooseWayOfEvolutionPopup", ChooseAWay);
const Habit merge(Urge::Merge, 0, MergeAPair);
const Habit openItems(Urge::Open, 0, OpenSomething);
const Habit buyCreatures(Urge::Buy, 1, BuyACreature);
const Habit travel(Urge::Travel, 6, Travel);
// Idle is the last urge, so this fills the time while Travel rests and nothing more urgent can be
// done.
const Habit tickle(Urge::Idle, 0, TickleTheBest);

} // namespace
