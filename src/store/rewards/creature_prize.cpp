/*
 * Draws creature ids by counting down from the best one, puts a won creature into its planet's
 * data, and describes it for a popup. The draws only return ids: the caller hands each to Give,
 * saves, and then calls Present, which first loads the planet's pictures if its field is out of
 * sight. Planet ids pass through Resolved, so currentPlanet and the real id of the current planet
 * act alike.
 */
#include "store/rewards/creature_prize.h"

#include "engine/core/random.h"
#include "events/game_event_system.h"
#include "field/creatures/cat_controller.h"
#include "field/geometry/cats_life_zone.h"
#include "field/loop/game_controller.h"
#include "game_data/bundles/resources_manager.h"
#include "game_data/game_helper.h"
#include "game_data/tables/creatures_db.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/popups/base_popup.h"

namespace {

constexpr int goodCreaturesInChest = 2;

int Resolved(int idPlanet) {
    return idPlanet == CreaturePrize::currentPlanet ? PlayerData::DataPlanets().GetIdCurrentPlanet() : idPlanet;
}

PlanetItemWrapper& Planet(int idPlanet) {
    return *PlayerData::DataPlanets().GetPlanet(Resolved(idPlanet));
}

// The single prizes before they are limited to the creatures that exist and may be won.
CreaturePrize::IdRange UnlimitedSingleRange() {
    // With 10 open this gives 6 to 8. With 3 open it gives -1 to 1, and both callers lift what is
    // below zero to 0.
    const int opened = Planet(CreaturePrize::currentPlanet).PlanetProgressData().GetNumberOpenedCreatures();
    const int top = std::min(opened, GameHelper::GetMaxCreatureId());
    return {top - 4, top - 2};
}

// Each creature is the mean of two draws, which favours the middle of its range. An empty range gives its first id.
std::vector<int> DrawChest(int count, CreaturePrize::IdRange good, CreaturePrize::IdRange lesser) {
    std::vector<int> creatures;
    for (int index = 0; index < count; ++index) {
        const auto [first, last] = index < goodCreaturesInChest ? good : lesser;
        // Int leaves out its upper bound, hence last + 1. For 6 to 8 the nine pairs of draws give
        // 6 three times, 7 five times and 8 once, because the half is rounded down.
        const int sum = Random().Int(first, last + 1) + Random().Int(first, last + 1);
        creatures.push_back(std::clamp(sum / 2, 0, GameHelper::GetMaxCreatureId() - 1));
    }
    return creatures;
}

} // namespace

bool CreaturePrize::IsPlanetOnShow(int idPlanet) {
    const Ref<GuiController> gui = GuiController::Instance();
    return gui && gui->IsSpaceMapClosed() && !GameEventSystem::AnyEventsControllerIsActive() &&
           Resolved(idPlanet) == Resolved(currentPlanet);
}

Ref<Cat> CreaturePrize::Give(int idCreature, int idPlanet, bool isLightChest) {
    const Vec3 position = CatsLifeZone::GetRandomPosition3D(EntityOrder::Cat);
    const int idRegion = CreaturesDB::GetCreatureInfo(idCreature).IdRegion;
    const auto record = std::make_shared<CreatureItem>(idCreature, idRegion, position, true, isLightChest);
    Planet(idPlanet).PlanetResourceData().AddNewCreature(record);

    // A field that is out of sight, or between two regions, is about to be read from the save anyway.
    const Ref<GameController> game = GameController::Instance();
    // The record is in the planet's data by now, so null here means only that there is no cat on
    // screen to return.
    if (!IsPlanetOnShow(idPlanet) || game->IsChangingRegion())
        return nullptr;
    return game->GetCatController()->ShowCreature(record, false, false);
}

RewardItem CreaturePrize::Line(int idCreature, int idPlanet) {
    const TypeRace race = Planet(idPlanet).PlanetProgressData().ActualRace();
    const std::string key =
        CreaturesDB::GetTranslationKeyOfNameCreature(CreaturesDB::GetCreatureInfo(idCreature), race);
    return {TypeReward::Creature, CreaturesDB::GetSpriteOfCreature(idCreature, race, Resolved(idPlanet)),
            Localizator::Translate(key)};
}

void CreaturePrize::Present(std::function<Ref<BasePopup>()> openPopup, int idPlanet) {
    if (IsPlanetOnShow(idPlanet)) {
        openPopup();
        return;
    }
    // Fixed now, so that the load and the later unload name the same planet even if the player
    // moves on meanwhile.
    const int id = Resolved(idPlanet);
    const auto waiting = std::make_shared<Scope>();
    ResourcesManager::PlanetResourcesLoadedEvent.Add(waiting.get(), [=] {
        // Both handlers share this scope, so whichever outcome comes first also drops the other,
        // and later loads do not open the popup again.
        waiting->End();
        const Callback<BasePopup&> unload{Application(), [id] { ResourcesManager::UnloadPlanetResources(id); }};
        if (const Ref<BasePopup> popup = openPopup())
            popup->ClosedEvent.Add(unload);
        else
            ResourcesManager::UnloadPlanetResources(id);
    });
    ResourcesManager::FailedLoadingEvent.Add(waiting.get(), [=] {
        waiting->End();
        openPopup();
    });
    // Comes after both subscriptions, so that even an immediate result finds its handler.
    ResourcesManager::LoadNewPlanetResources(id);
}

CreaturePrize::IdRange CreaturePrize::SingleRange() {
    const IdRange range = UnlimitedSingleRange();
    return {std::max(range.first, 0), std::max(range.last, 0)};
}

int CreaturePrize::DrawSingle() {
    const IdRange range = UnlimitedSingleRange();
    // Limited after the draw: with 3 open, -1 and 0 both end as 0, so creature 0 comes two times
    // in three.
    return std::max(Random().Int(range.first, range.last + 1), 0);
}

std::vector<int> CreaturePrize::DrawFieldChest(int count, int best) {
    if (best <= 3)
        return DrawChest(count, {0, best - 1}, {0, best - 1});
    // For a best of 10, two come from 6 to 8 and the rest from 0 to 5. For 4 the lesser range is
    // empty, so the rest are all 0.
    return DrawChest(count, {best - 4, best - 2}, {0, best - 5});
}

std::vector<int> CreaturePrize::DrawStoreChest(int count, int best) {
    if (best <= 2)
        return DrawChest(count, {std::min(best, 1), best}, {0, best - 1});
    // For a best of 10, two come from 8 to 10 and the rest from 2 to 6. For 3 the lesser range is
    // empty and gives 0.
    return DrawChest(count, {best - 2, best}, {std::max(best - 8, 0), best - 4});
}
