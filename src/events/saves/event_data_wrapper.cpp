/*
 * Runs the player's state in one event on top of its stored record. Amber, score and the counters
 * of eggs and restarts are working copies here, while the field, the collection and the amber box
 * are changed in the record directly. The constructor loads the copies and PreSaveProcess writes
 * them back, so it has to run before the record is stored. A new creature leads from the field to
 * the collection, and from there to completion and score.
 */
#include "events/saves/event_data_wrapper.h"

#include "events/core/game_event_db.h"
#include "events/economy/event_balance.h"
#include "events/field/quest_tracking.h"
#include "events/game_event_system.h"
#include "events/quests/quests_helper.h"
#include "events/seasons/season_manager.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "field/geometry/cats_life_zone.h"
#include "game_data/economy/balance.h"
#include "player_data/clock/time_controller.h"

namespace {

constexpr int startingEggs = 2;
constexpr double amberAfterRebuild = 3000;
constexpr double scorePerChainStep = 100;

// An event may be set up before the main screen has measured its field.
MyVector3 PlaceOnField(EntityOrder group) {
    if (!CatsLifeZone::Instance())
        return Vec3(Random().InsideUnitCircle(), 0);
    return group == EntityOrder::Cat ? CatsLifeZone::GetRandomPosition3D(group)
                                     : CatsLifeZone::GetRandomFreeGridPosition(group);
}

void EndOfferTimers() {
    ITimeController& clock = TimeController::Instance();
    for (const TypeTimer type : {TypeTimer::EventFirstOfferPurchase, TypeTimer::EventSecondOfferPurchase}) {
        if (const auto timer = clock.GetTimer(type))
            clock.DestroyTimer(timer);
    }
}

} // namespace

EventDataWrapper::EventDataWrapper(EventData& data, const GameEventDBItem& row)
    : record(data), maxCreature(row.NumberOfCreatures()), isLongEvent(row.IsLongEvent()), amber(data.Amber),
      restarts(data.AmountOfRestarts), boughtEggs(data.AmountOfBoughtEggs),
      placedEggs(data.AmountOfBoughtFirstCreatures), statistics(*this, data.StatisticData, data.GlobalStatisticData) {
    // A damaged record may lack what everything below relies on.
    record.TypeGameEvent = row.GetTypeGameEvent();
    if (record.CreaturesCollectionList.empty())
        record.CreaturesCollectionList.push_back({.Id = 0});

    // Migration comes first, since LoadUnrewardedScore can only find a score that already sits in
    // a season.
    record.MigrateToSeasons();
    LoadUnrewardedScore();
}

void EventDataWrapper::PreSaveProcess() {
    SaveUnrewardedScore();
    record.Amber = amber;
    record.AmountOfRestarts = restarts;
    record.AmountOfBoughtEggs = boughtEggs;
    record.AmountOfBoughtFirstCreatures = placedEggs;
}

// An earlier season has to be paid before this call. GetUnrewardedSeason finds the first unpaid
// one, so with one left over the zeroed score would be saved into that season instead of the new
// one.
void EventDataWrapper::StartNewSeason(const SeasonInfo& seasonInfoData) {
    if (GetSeasonData(seasonInfoData.Id))
        return;
    // The New Year has one season a winter: a later one begins the next winter's quest days.
    const bool isLaterWinter = record.TypeGameEvent == TypeGameEvent::NewYear2020 &&
                               std::ranges::none_of(record.SeasonsData, [&seasonInfoData](const auto& season) {
                                   return season && season->IdSeason > seasonInfoData.Id;
                               });
    // Taken now, because ResetPlanet recalculates the income for an emptied field.
    const double earlierAmberPerSecond = amberPerSecond;
    record.SeasonsData.push_back(std::make_shared<SeasonData>(SeasonData{.IdSeason = seasonInfoData.Id}));
    ResetPlanet();
    restarts = 0;
    score = 0;
    amber = GameEvents::Balance::GetStartEventAmberCount();
    record.IsEventEndsSoonPopup = false;
    EndOfferTimers();
    statistics.ClearSeasonData();
    statistics.AddSeasonsCount();
    AnnounceNewRun();
    QuestsHelper::StartNewSeasonQuests(*this);
    if (isLaterWinter)
        NewYearFeaturesHelper::StartNewWinter(seasonInfoData, earlierAmberPerSecond);
}

void EventDataWrapper::ResetPlanet() {
    boughtEggs = 0;
    placedEggs = 0;
    ClearAmberBox();
    record.Eggs.clear();
    record.Creatures.clear();
    record.IsShowCompliteEvolutionPopup = false;
    for (auto& entry : record.CreaturesCollectionList)
        entry.IsOpened = false;
    // The first entry starts open, so reaching that creature again in the new run scores nothing.
    record.CreaturesCollectionList.front().IsOpened = true;

    // AddNewEgg counts each egg, so a reset planet starts with placedEggs at 2 and boughtEggs at
    // 0. The counters have to be zeroed before this loop.
    for (int egg = 0; egg < startingEggs; ++egg)
        AddNewEgg(std::make_shared<EggItem>(EggItem{.Position = PlaceOnField(EntityOrder::Capsule)}));
    amberPerSecond.Calculate();
}

void EventDataWrapper::RebuildPlanet() {
    restarts += 1;
    statistics.AddAllSeasonsRestarts();
    ResetPlanet();
    // Amber is replaced, not added to: 50 and 50000 both become 3000.
    amber = amberAfterRebuild;
    AnnounceNewRun();
}

void EventDataWrapper::AnnounceNewRun() const {
    OnAddAmbersEvent.Raise(0);
    OnAmountGameItemsChangedEvent.Raise();
    OnEvolutionStartedAgainEvent.Raise();
}

// With a chain of 12 this leaves entries 0 to 11 open and a single creature 11 on the field.
// Neither the score nor AmountOfCompletion changes.
void EventDataWrapper::FastComplite() {
    record.CreaturesCollectionList.clear();
    for (int id = 0; id < maxCreature; ++id)
        record.CreaturesCollectionList.push_back({.Id = id});
    record.Eggs.clear();
    record.Creatures = {std::make_shared<GameEvents::CreatureItem>(maxCreature - 1, PlaceOnField(EntityOrder::Cat))};
    OnAmountGameItemsChangedEvent.Raise();
}

void EventDataWrapper::AddAmber(double amberAmount) {
    // Written this way round, the test refuses a NaN too, which would spoil the amber for every
    // later sum.
    if (!(amberAmount > 0))
        return;
    amber += amberAmount;
    OnAddAmbersEvent.Raise(amberAmount);
    TrackEventQuests(GetTypeGameEvent(), QuestType::GainAmber, ToInt(amberAmount));
}

bool EventDataWrapper::RemoveAmber(double amberAmount) {
    if (amberAmount <= 0 || !IsEnoughtAmbersForRemove(amberAmount))
        return false;
    amber -= amberAmount;
    OnRemoveAmbersEvent.Raise(amberAmount);
    return true;
}

void EventDataWrapper::AddScore(double gain) {
    gain *= GameEvents::Balance::GetBonusAtomsForRestart(restarts);
    score += gain;
    SayScoreChanged(gain);
}

void EventDataWrapper::LoadUnrewardedScore() {
    const auto season = GetUnrewardedSeason();
    // Without an unrewarded season the running score is 0, and SaveUnrewardedScore has nowhere to
    // store it.
    score = season ? season->Score : 0;
}

void EventDataWrapper::SaveUnrewardedScore() {
    if (const auto season = GetUnrewardedSeason())
        season->Score = score;
}

bool EventDataWrapper::CanGetRewardPlanet() const {
    if (GetTypeGameEvent() == TypeGameEvent::NewYear2020)
        return record.AmountOfCompletion > 0;
    return GetScoreInfo() >= Balance::GetEventFullRewardScore(isLongEvent);
}

bool EventDataWrapper::IsEnoughScoreForRewardPlanet() const {
    const SeasonManager* const schedule = GameEventSystem::GetSeasonManager(GetTypeGameEvent());
    const SeasonInfo* const actual = schedule ? schedule->GetActualSeason() : nullptr;
    // A season counts once it is over: an earlier one, or the current one when it has finished.
    // The scores are those in the record, so points gained since the last save are not seen.
    return actual && std::ranges::any_of(record.SeasonsData, [&](const auto& season) {
               const bool isOver = season->IdSeason != actual->Id || actual->IsFinished();
               return isOver && season->Score >= Balance::GetEventFullRewardScore(isLongEvent);
           });
}

int EventDataWrapper::GetCountCreatures(int idCreature) const {
    return static_cast<int>(std::ranges::count(record.Creatures, idCreature, &GameEvents::CreatureItem::Id));
}

void EventDataWrapper::AddNewEgg(std::shared_ptr<EggItem> egg) {
    // Counting the eggs would repeat an index once an earlier one has hatched.
    int highest = -1;
    for (const auto& held : record.Eggs)
        highest = std::max(highest, held->Index);
    // With eggs 1 and 2 left of three, a count would give 2 again; this gives 3. The sum is made
    // in double, where it cannot overflow as an int would.
    egg->Index = ToInt(highest + 1.0);
    record.Eggs.push_back(std::move(egg));
    AddAmountOfFirstCreatures();
    OnAmountGameItemsChangedEvent.Raise();
}

void EventDataWrapper::RemoveEgg(int indexEgg) {
    std::erase_if(record.Eggs, [&](const auto& egg) { return egg->Index == indexEgg; });
}

void EventDataWrapper::AddNewCreature(std::shared_ptr<GameEvents::CreatureItem> creature) {
    // The creature is on the field before the income is worked out, and both are done before this
    // method raises its event.
    record.Creatures.push_back(creature);
    amberPerSecond.Calculate();
    TryAddCreatureToCollection(creature->Id);
    OnAmountGameItemsChangedEvent.Raise();
}

void EventDataWrapper::AddAmountOfFirstCreatures() {
    placedEggs += 1;
    statistics.AddAllFirstCreatures();
}

void EventDataWrapper::TryAddCreatureToCollection(int id) {
    auto* const entry = FindInCollection(id);
    // An unknown id gets a new entry, which starts open, and a closed entry is opened; both go on
    // to score. An entry already open in this run ends here.
    if (!entry)
        record.CreaturesCollectionList.push_back({.Id = id});
    else if (std::exchange(entry->IsOpened, true))
        return;

    OnNewEvolutionOfCreaturesEvent.Raise(id);
    // Counted before the score is added, so listeners to the score see the new completion. In a
    // chain of 12, creature 11 completes it and brings 12 times 100, or 1200 points before the
    // bonus.
    if (IsEvolutionOnPlanetFinished())
        ++record.AmountOfCompletion;
    AddScore((id + 1.0) * scorePerChainStep);
}

// The pointer leads into the vector, so it holds only until an entry is added or the list is
// rebuilt.
GameEvents::CreatureCollectionItem* EventDataWrapper::FindInCollection(int id) const {
    const auto found = std::ranges::find(record.CreaturesCollectionList, id, &GameEvents::CreatureCollectionItem::Id);
    return found == record.CreaturesCollectionList.end() ? nullptr : &*found;
}

int EventDataWrapper::GetLastIdOpenedCreature() const {
    int last = 0;
    for (const auto& entry : record.CreaturesCollectionList) {
        if (entry.IsOpened)
            last = std::max(last, entry.Id);
    }
    return last;
}

double EventDataWrapper::GetMaxWorkingTimeAmberBox() const {
    return GameEvents::Balance::GetMaxWorkingTimeAmberBox();
}

void EventDataWrapper::AddTimeOfWorkingAmberBox(double time) {
    // Time beyond the maximum is dropped, while the amber in the box has no such limit here.
    if (time > 0)
        record.TimeOfWorkingAmberBox = std::min(record.TimeOfWorkingAmberBox + time, GetMaxWorkingTimeAmberBox());
}

void EventDataWrapper::AddAmberInAmberBox(double amount) {
    if (amount > 0)
        record.AmberInAmberBox += amount;
}

void EventDataWrapper::UseX2() {
    record.X2IsUsed = true;
    // This doubles what is in the box now, not what is added later. The flag is not checked here,
    // so a second call would take 100 to 400.
    record.AmberInAmberBox *= 2;
}

void EventDataWrapper::ClearOnlyAmberInAmberBox() {
    // The mark goes together with the amber it applied to; the counted time stays until
    // ClearAmberBox.
    record.AmberInAmberBox = 0;
    record.X2IsUsed = false;
}

void EventDataWrapper::ClearAmberBox() {
    record.TimeOfWorkingAmberBox = 0;
    ClearOnlyAmberInAmberBox();
}
