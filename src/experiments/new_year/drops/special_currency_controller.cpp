/*
 * Drops collectable objects onto the field during the season and pays out currency when they are
 * opened. The counts for each planet and region in the model are the lasting record, and the
 * objects on the field are made from them. OnUpdate adds drops as charges pass,
 * LoadCreatedObjectsAtRegion shows those of a region, and opening one lowers its count. The
 * objects move between a pool and an active list and are reused. No drop is added or shown until
 * Init has succeeded, which needs the season to be running.
 */
#include "experiments/new_year/drops/special_currency_controller.h"

#include "engine/core/random.h"
#include "engine/scene/binder.h"
#include "events/game_event_system.h"
#include "experiments/core/experiment_model.h"
#include "experiments/experiments_system.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "experiments/new_year/quests/new_year_quests.h"
#include "field/geometry/cats_life_zone.h"
#include "field/items/current_field.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/planet_progress_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

REGISTER_COMPONENT(SpecialCurrencyController);

namespace {

constexpr std::string_view modelName = "NewYearFeatures";
constexpr ExperimentModel<NewYearFeaturesModel> model(modelName);

bool IsSeasonRunning() {
    return GameEventSystem::IsGameEventInProgress(TypeGameEvent::NewYear2020);
}

Vec3 FreePlace() {
    return CatsLifeZone::GetRandomFreeGridPosition(EntityOrder::SpecialCurrency);
}

} // namespace

void SpecialCurrencyController::Fields(Binder& b) {
    b("objectPrefab", objectPrefab)("numberOfCurrencyObjects", numberOfCurrencyObjects);
}

// May be called repeatedly: it does its work once, and a call that finds no running season leaves
// isInited false so that a later one can try again.
void SpecialCurrencyController::Init() {
    if (isInited)
        return;
    if (!IsSeasonRunning()) {
        // The seasons may still be on their way at the start.
        if (!GameEventSystem::IsInitialized()) {
            // Removed first so that repeated calls leave a single subscription.
            GameEventSystem::OnInitialized.Remove(this, &SpecialCurrencyController::InitLate);
            GameEventSystem::OnInitialized.Once(this, &SpecialCurrencyController::InitLate);
        }
        return;
    }
    for (int made = 0; made < numberOfCurrencyObjects; ++made)
        CreateObject();
    PlayerPlanetsDataWrapper& planets = PlayerData::DataPlanets();
    // The upper bound is exclusive, as with the region index in AddDrop. The planet is picked once
    // and stays the target for as long as this component lives.
    dropPlanetId = planets.GetPlanetByIndex(Random().Int(0, planets.GetNumberOfPlanets()))->GetIdPlanet();
    isInited = true;
    isActiveEvent = true;
}

void SpecialCurrencyController::InitLate() {
    // If a region load has got Init through in the meantime, its drops are already on the field
    // and must not be shown twice.
    if (isInited)
        return;
    Init();
    if (isActiveEvent)
        LoadCreatedObjectsAtRegion(CurrentField::Region());
}

void SpecialCurrencyController::OnUpdate() {
    if (!isInited || !isActiveEvent || !model || !NewYearFeaturesHelper::IsPlayerJoinedToEvent())
        return;
    const int stored = model->GetCountOfCurrencyObjects();
    if (stored >= model->MaxCountCurrencyObjects)
        return;
    const double now = TimeController::Instance().GetCurrentInterpolatedTime();
    double& last = model->SpecialCurrencyLastGetTime;
    // Zero means that no charge has begun; counting from it would make the whole clock time look
    // like an absence.
    if (last == 0)
        last = now;
    const double charge = model->SpecialCurrencyChargeTime;
    // With a charge of 600 seconds, 700 since the last drop give one drop, while 1300 are treated
    // as an absence and give two if there is room.
    if (now - last > 2 * charge)
        CreateMissedCurrencyObjects(now - last);
    else if (last + charge <= now)
        GenerateSpecialCurrency();
}

void SpecialCurrencyController::CreateMissedCurrencyObjects(double timeOfAbsenceInSec) {
    const int missed = CountMissedDrops(timeOfAbsenceInSec, model->SpecialCurrencyChargeTime,
                                        model->GetCountOfCurrencyObjects(), model->MaxCountCurrencyObjects);
    for (int drop = 0; drop < missed; ++drop)
        GenerateSpecialCurrency();
}

int SpecialCurrencyController::CountMissedDrops(double secondsAway, double chargeTime, int stored, int most) {
    if (chargeTime <= 0)
        return 0;
    // For 5000 seconds at 600 a drop, with 6 stored of 10, eight are due but four fit. The inner
    // max keeps the upper bound of the clamp from falling below 0 when more than `most` are
    // stored.
    return std::clamp(ToInt(std::floor(secondsAway / chargeTime)), 0, std::max(0, most - stored));
}

void SpecialCurrencyController::GenerateSpecialCurrency() {
    // Whatever happens, this charge is spent: a planet that cannot take drops must not be tried every frame.
    model->SpecialCurrencyLastGetTime = TimeController::Instance().GetCurrentTime();
    const Ref<PlanetItemWrapper> planet = PlayerData::DataPlanets().GetPlanet(dropPlanetId);
    if (!planet)
        return;
    NewYearFeaturesModel& data = *ExperimentsSystem::GetExperimentData<NewYearFeaturesModel>(modelName);
    const auto region = AddDrop(data, dropPlanetId, planet->PlanetProgressData().GetNumberOpenedRegions());
    // A drop elsewhere is just counted, and appears when its region is loaded. An empty `region`,
    // from a planet without a record, is equal to no region and so shows nothing.
    const bool isOnShow = PlayerData::DataPlanets().GetIdCurrentPlanet() == dropPlanetId &&
                          region == CurrentField::Region() && !CurrentField::IsChangingRegion();
    if (isOnShow)
        SendObject(FreePlace(), true);
}

std::optional<int> SpecialCurrencyController::AddDrop(NewYearFeaturesModel& data, int planetId, int openedRegions) {
    if (!data.FindPlanetData(planetId))
        data.UpdateSpecialCurrencyPlanetsData();
    SpecialCurrencyPlanetData* const record = data.FindPlanetData(planetId);
    if (!record || record->RegionsCountCurrencyObjects.empty())
        return std::nullopt;
    std::vector<int>& regions = record->RegionsCountCurrencyObjects;
    // With 3 of 5 regions open the index is 0, 1 or 2; with none open it is 0.
    const int choices = std::clamp(openedRegions, 1, static_cast<int>(regions.size()));
    const int region = Random().Int(0, choices);
    ++regions[region];
    return region;
}

void SpecialCurrencyController::LoadCreatedObjectsAtRegion(int regionIndex) {
    Init();
    if (!isActiveEvent || !model)
        return;
    const SpecialCurrencyPlanetData* const record =
        model->FindPlanetData(PlayerData::DataPlanets().GetIdCurrentPlanet());
    if (!record || regionIndex < 0 || regionIndex >= std::ssize(record->RegionsCountCurrencyObjects))
        return;
    for (int drop = 0; drop < record->RegionsCountCurrencyObjects[regionIndex]; ++drop)
        SendObject(FreePlace(), false);
}

// Takes the objects off the field but leaves the counts alone, so they come back when the region
// is loaded again.
void SpecialCurrencyController::HideCurrencyObjects(float timeHidding) {
    if (timeHidding <= 0)
        return DeactivateAllCapsules();
    for (const Ref<SpecialCurrencyObject>& drop : activeObjects) {
        drop->ObjectHidEvent.Add(this, &SpecialCurrencyController::DestroyCurrencyObject);
        drop->HideCapsule(timeHidding);
    }
}

void SpecialCurrencyController::DeactivateAllCapsules() {
    // Works on a copy, because DestroyCurrencyObject erases from activeObjects.
    for (const Ref<SpecialCurrencyObject>& drop : std::vector(activeObjects))
        DestroyCurrencyObject(drop);
}

void SpecialCurrencyController::SendObject(Vec3 position, bool withAnim) {
    const Ref<SpecialCurrencyObject> drop = GetCurrencyObject();
    drop->Show(Vec2(position), withAnim);
    drop->ObjectOpenedEvent.Add(this, &SpecialCurrencyController::OpenCurrencyObject);
}

Ref<SpecialCurrencyObject> SpecialCurrencyController::GetCurrencyObject() {
    if (poolObjects.empty())
        CreateObject();
    const Ref<SpecialCurrencyObject> drop = poolObjects.front();
    poolObjects.erase(poolObjects.begin());
    activeObjects.push_back(drop);
    drop->SetActive(true);
    return drop;
}

void SpecialCurrencyController::CreateObject() {
    const Ref<SpecialCurrencyObject> drop = objectPrefab.Spawn<SpecialCurrencyObject>(node);
    drop->SetActive(false);
    poolObjects.push_back(drop);
}

void SpecialCurrencyController::DestroyCurrencyObject(Ref<SpecialCurrencyObject> drop) {
    // A reused object must not keep its old handlers, or one opening would be counted twice.
    drop->ObjectOpenedEvent.Clear();
    drop->ObjectHidEvent.Clear();
    drop->SetActive(false);
    std::erase(activeObjects, drop);
    // Keeps an object from being pooled twice, which would hand it out for two drops.
    if (std::ranges::find(poolObjects, drop) == poolObjects.end())
        poolObjects.push_back(drop);
}

void SpecialCurrencyController::OpenCurrencyObject(Ref<SpecialCurrencyObject> drop) {
    DestroyCurrencyObject(drop);
    CurrencyObjectOpened(PlayerData::DataPlanets().GetIdCurrentPlanet(), CurrentField::Region());
    // The one quest that the main field feeds.
    NewYearQuests::TrackProgress(NewYearQuestType::CollectEventScore, 1, -1);
}

void SpecialCurrencyController::CurrencyObjectOpened(int planetId, int regionId) {
    SpecialCurrencyPlanetData* const record = model->FindPlanetData(planetId);
    if (!record || regionId < 0 || regionId >= std::ssize(record->RegionsCountCurrencyObjects))
        return;
    int& lying = record->RegionsCountCurrencyObjects[regionId];
    lying = std::max(0, lying - 1);
    const int middle = model->SpecialCurrencyCountPickUp;
    // With 5 as the middle value the player gets 4, 5 or 6.
    NewYearFeaturesHelper::AddSpecialCurrency(Random().Int(middle - 1, middle + 2));
}
