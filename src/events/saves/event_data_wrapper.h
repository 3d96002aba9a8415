#pragma once

#include "events/economy/amber_per_second.h"
#include "events/saves/base_game_event_data_wrapper.h"
#include "events/saves/event_statistic_data_wrapper.h"
#include "player_data/masked_number.h"

class GameEventDBItem;
struct SeasonInfo;

// Everything the player has in one event. A season holds one or more runs of the planet, each from two eggs up to the
// last creature. Amber, score and the counters that set prices are kept masked, and reach the record before a save.
class EventDataWrapper final : public BaseGameEventDataWrapper {
public:
    static constexpr int MaxAmountGameItemsOnPlanet = 16;

    EventDataWrapper(EventData& data, const GameEventDBItem& row);
    void PreSaveProcess();

    TypeGameEvent GetTypeGameEvent() const { return record.TypeGameEvent; }
    // The length of the chain.
    int MaxCreature() const { return maxCreature; }
    bool IsLongEvent() const { return isLongEvent; }
    EventStatisticDataWrapper& GetStatiscticDataWrapper() { return statistics; }

    // Seasons. Joining one for the second time does nothing.
    const Seasons& GetSeasonDatas() const override { return record.SeasonsData; }
    bool HasAnyData() const { return !record.SeasonsData.empty(); }
    void StartNewSeason(const SeasonInfo& seasonInfoData);

    // Runs. Rebuilding is the player's own choice, and earns a bonus; FastComplite is for developers.
    void ResetPlanet();
    void RebuildPlanet();
    void FastComplite();
    int GetAmountOfRestartsEvent() const { return restarts; }
    int GetTimesOfCompletion() const { return record.AmountOfCompletion; }
    Event<> OnEvolutionStartedAgainEvent;

    // Amber. Amounts that are not above 0 are refused; an event with 0 only asks its listeners to look again.
    double Amber() const { return amber; }
    ::AmberPerSecond& AmberPerSecond() { return amberPerSecond; }
    void AddAmber(double amberAmount);
    bool RemoveAmber(double amberAmount);
    bool IsEnoughtAmbersForRemove(double count) const { return count <= Amber(); }
    Event<double> OnAddAmbersEvent;
    Event<double> OnRemoveAmbersEvent;

    // The running score. Each gain is raised by the bonus for rebuilding, and the event carries that gain.
    double GetScoreInfo() const { return score; }
    void AddScore(double gain);
    void X2Score() { AddScore(score); }
    void SayScoreChanged(double value) const { OnScoreChangedEvent.Raise(value); }
    // Takes the running score from the unrewarded season's record, and puts it there.
    void LoadUnrewardedScore();
    void SaveUnrewardedScore();
    Event<double> OnScoreChangedEvent;

    // Whether the running season has earned the reward planet, and whether one that is over has.
    bool CanGetRewardPlanet() const;
    bool IsEnoughScoreForRewardPlanet() const;

    // The field. Removing is silent and leaves the income alone, because something new always follows.
    const std::vector<std::shared_ptr<EggItem>>& GetEggs() const { return record.Eggs; }
    const std::vector<std::shared_ptr<GameEvents::CreatureItem>>& GetCreatures() const { return record.Creatures; }
    int GetCountCreatures(int idCreature) const;
    int GetAmountGameItems() const { return static_cast<int>(record.Eggs.size() + record.Creatures.size()); }
    bool CanCreateItem() const { return GetAmountGameItems() < MaxAmountGameItemsOnPlanet; }
    void AddNewEgg(std::shared_ptr<EggItem> egg);
    void RemoveEgg(int indexEgg);
    void AddNewCreature(std::shared_ptr<GameEvents::CreatureItem> creature);
    void RemoveCreature(std::shared_ptr<GameEvents::CreatureItem> creature) { std::erase(record.Creatures, creature); }
    Event<> OnAmountGameItemsChangedEvent;

    // The eggs of this run: those bought, and all that were put on the field.
    int AmountOfBoughtEggs() const { return boughtEggs; }
    void AddABoughtOfEgg() { boughtEggs += 1; }
    int GetAmountOfFirstCreatures() const { return placedEggs; }
    void AddAmountOfFirstCreatures();

    // The collection. An entry stays for good, but each run has to open it again, and scores for doing so.
    void TryAddCreatureToCollection(int id);
    const GameEvents::CreatureCollectionItem* GetCreatureFromCollection(int id) const { return FindInCollection(id); }
    bool IsCreatureInCollection(int id) const { return FindInCollection(id) != nullptr; }
    int GetAmountCreaturesInCollection() const { return static_cast<int>(record.CreaturesCollectionList.size()); }
    int GetLastIdOpenedCreature() const;
    // The last creature has been reached: in any run, and in this one.
    bool IsComplited() const { return GetAmountCreaturesInCollection() == maxCreature; }
    bool IsEvolutionOnPlanetFinished() const { return IsComplited() && record.CreaturesCollectionList.back().IsOpened; }
    Event<int> OnNewEvolutionOfCreaturesEvent;

    // The amber box counts seconds while the player is away, and is turned into amber when it is opened.
    double GetTimeOfWorkingAmberBox() const { return record.TimeOfWorkingAmberBox; }
    double GetMaxWorkingTimeAmberBox() const;
    void AddTimeOfWorkingAmberBox(double time);
    double GetAmberInAmberBox() const { return record.AmberInAmberBox; }
    void AddAmberInAmberBox(double amount);
    bool IsX2Used() const { return record.X2IsUsed; }
    void UseX2();
    void ClearOnlyAmberInAmberBox();
    void ClearAmberBox();

    // Each of these is true once its popup has been shown, or the planet opened.
    bool IsFirstSeenEventPopup() const { return record.IsFirstSeenEventPopup; }
    void SetIsFirstSeenEventPopup(bool value) { record.IsFirstSeenEventPopup = value; }
    bool IsEventEndsSoonPopup() const { return record.IsEventEndsSoonPopup; }
    void SetIsEventEndsSoonPopup(bool value) { record.IsEventEndsSoonPopup = value; }
    bool IsShowCompliteEvolutionPopup() const { return record.IsShowCompliteEvolutionPopup; }
    void SetIsShowCompliteEvolutionPopup(bool value) { record.IsShowCompliteEvolutionPopup = value; }
    bool IsFirstTimeOfOpeninigEventPlanet() const { return record.IsFirstOpenEventPlanet; }
    void SetIsFirstTimeOfOpeninigEventPlanet(bool value) { record.IsFirstOpenEventPlanet = value; }

private:
    GameEvents::CreatureCollectionItem* FindInCollection(int id) const;
    void AnnounceNewRun() const;

    EventData& record;
    int maxCreature;
    bool isLongEvent;

    SDouble amber;
    SDouble score;
    SInt restarts;
    SInt boughtEggs;
    SInt placedEggs;

    ::AmberPerSecond amberPerSecond{*this};
    EventStatisticDataWrapper statistics;
};
