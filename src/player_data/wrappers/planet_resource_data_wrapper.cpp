/*
 * Keeps the creatures, capsules and boxes on a planet's field in separate lists, and answers
 * questions about them by region, index or chance. The templates at the top serve several of these
 * lists alike, while look-ups by index go through FindByIndex. A new creature is stored first,
 * then counted towards the player's milestones, and only then announced. Removals neither raise an
 * event nor lower those counters.
 */
#include "player_data/wrappers/planet_resource_data_wrapper.h"

#include "engine/core/random.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/find_by_index.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "tutorial/narrative_tutorial_controller.h"

namespace {

constexpr int idChestCreature = 6;
constexpr int idFirstCyborg = 12;
constexpr int noIndex = -1;

// The result is a new list of the same shared items. A caller can remove things from the record
// while walking through it, yet changes to an item reach the record.
template <class T>
std::vector<std::shared_ptr<T>> InRegion(const std::vector<std::shared_ptr<T>>& items, int idRegion) {
    std::vector<std::shared_ptr<T>> found;
    std::ranges::copy_if(items, std::back_inserter(found),
                         [&](const auto& item) { return item->IdRegion == idRegion; });
    return found;
}

template <class T>
int CountInRegion(const std::vector<std::shared_ptr<T>>& items, int idRegion) {
    return static_cast<int>(std::ranges::count(items, idRegion, &T::IdRegion));
}

template <class T>
T AnyOf(const std::vector<T>& items, T none) {
    // Int has to leave out its upper bound for this to stay in range: three items need 0, 1 or 2.
    // An empty list never gets that far.
    return items.empty() ? none : items[Random().Int(0, static_cast<int>(items.size()))];
}

void CountMilestones(int idCreature) {
    PlayerProgressDataWrapper& progress = PlayerData::DataProgress();
    if (idCreature == idChestCreature) {
        progress.SetLootboxUnlockCounter(progress.LootboxUnlockCounter() + 1);
        const Ref<NarrativeTutorialController> narrator = NarrativeTutorialController::Instance();
        // The counter has just been raised, so the step comes with exactly the second such
        // creature. If there is no narrator at that moment, or the remote balance is active, the
        // count moves on and later arrivals do not bring the step back.
        if (narrator && progress.LootboxUnlockCounter() == 2 && !RemoteUpgradeBalanceHelper::IsExperimentActive())
            narrator->ShowStep(NarrativeStep::ChestTutorial);
    } else if (idCreature == idFirstCyborg) {
        progress.SetCyborgsOpenedCounter(progress.CyborgsOpenedCounter() + 1);
    }
}

} // namespace

// The creature must not be null, since its id is read straight away. Listeners already find it in
// the list.
void PlanetResourceDataWrapper::AddNewCreature(Creature creature) {
    record.Cretures.push_back(creature);
    CountMilestones(creature->Id);
    OnNewCreature.Raise();
}

// Compares pointers and not ids: of two creatures with id 3, only the very one passed in goes. One
// that is not in the list is ignored.
void PlanetResourceDataWrapper::RemoveCreature(const Creature& creature) {
    if (const auto found = std::ranges::find(record.Cretures, creature); found != record.Cretures.end())
        record.Cretures.erase(found);
}

void PlanetResourceDataWrapper::RemoveAllCreaturesInRegion(int idRegion) {
    std::erase_if(record.Cretures, [&](const Creature& creature) { return creature->IdRegion == idRegion; });
}

auto PlanetResourceDataWrapper::GetCreaturesInRegion(int idRegion) const -> std::vector<Creature> {
    return InRegion(record.Cretures, idRegion);
}

int PlanetResourceDataWrapper::GetNumberOfCreaturesByRegion(int idRegion) const {
    return CountInRegion(record.Cretures, idRegion);
}

int PlanetResourceDataWrapper::GetCountCreaturesById(int idCreature) const {
    return static_cast<int>(std::ranges::count(record.Cretures, idCreature, &CreatureItem::Id));
}

std::string PlanetResourceDataWrapper::GetListOfIdCreaturesInRegion(int idRegion) const {
    std::string list;
    for (const Creature& creature : GetCreaturesInRegion(idRegion))
        list += (list.empty() ? "" : " | ") + std::to_string(creature->Id);
    return list;
}

// Capsules are held by value, so the caller gets a copy and writing to it leaves the list as it
// was, unlike with boxes.
CapsuleItem PlanetResourceDataWrapper::GetCapsule(int index, bool withRemove) {
    return FindByIndex(record.Capsules, &CapsuleItem::Index, index, withRemove);
}

CapsuleItem PlanetResourceDataWrapper::GetRandomCapsuleItem() const {
    return AnyOf(record.Capsules, CapsuleItem{.Index = noIndex});
}

auto PlanetResourceDataWrapper::GetStoreBox(int index, bool withRemove) -> StoreBox {
    return FindByIndex(record.StoreBoxes, &StoreBoxItem::Index, index, withRemove);
}

auto PlanetResourceDataWrapper::GetRandomStoreBoxItem() const -> StoreBox {
    return AnyOf(record.StoreBoxes, std::make_shared<StoreBoxItem>(StoreBoxItem{.Index = noIndex}));
}

auto PlanetResourceDataWrapper::GetStoreBoxesInRegion(int idRegion) const -> std::vector<StoreBox> {
    return InRegion(record.StoreBoxes, idRegion);
}

int PlanetResourceDataWrapper::GetCountStoreBoxesByRegion(int idRegion) const {
    return CountInRegion(record.StoreBoxes, idRegion);
}

auto PlanetResourceDataWrapper::GetCreaturesPackBox(int index, bool withRemove) -> PackBox {
    return FindByIndex(record.CreaturePackBoxes, &CreaturePackBoxElement::Index, index, withRemove);
}

auto PlanetResourceDataWrapper::GetRandomCreaturePackBoxItem() const -> PackBox {
    const CreaturePackBoxElement none{.Index = noIndex};
    // Follows the same rule as the store boxes: an empty list gives a fresh box with index -1, not
    // null.
    return AnyOf(record.CreaturePackBoxes, std::make_shared<CreaturePackBoxElement>(none));
}

auto PlanetResourceDataWrapper::GetCreaturePackBoxesInRegion(int idRegion) const -> std::vector<PackBox> {
    return InRegion(record.CreaturePackBoxes, idRegion);
}

int PlanetResourceDataWrapper::GetCountCreaturesPackBoxesByRegion(int idRegion) const {
    return CountInRegion(record.CreaturePackBoxes, idRegion);
}
