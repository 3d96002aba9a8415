#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "events/seasons/season_info.h"
#include "events/type_game_event.h"

class AmberBoxIndicator;
class AmbersInfo;
class BackgroundChanger;
class Bundle;
class BuyEggButton;
class CapsuleGeneratorIndicator;
class CompliteEvolutionChecker;
class Creature;
class CreatureProgressBar;
class Egg;
class EventAssetsDB;
class EventDataWrapper;
class EventOfferPurchasesController;
class EventPool;
class GameElementsController;
class MagicSnowTimer;
class RewardSeasonManager;
class ScoreInfo;
class ScoreProgressBar;
class VAChestEventGameObject;

// The hub of one event's planet: it opens and closes the planet, pays its amber, sells its eggs and has its seasons
// rewarded. Every event has one, made from the layout events/planet, whose node is active while the player is there.
class CommonEventController : public Component {
public:
    CommonEventController();
    ~CommonEventController() override;
    void Fields(Binder& b) override;

    // An event that is not in progress has no planet, and only serves Reward.
    void StartEvent(Ref<EventDataWrapper> data, bool eventInProgress);
    bool IsStarted() const { return gameElementsController != nullptr; }
    TypeGameEvent GetTypeGameEvent() const { return typeGameEvent; }
    // Pays for the season that is over.
    void Reward(Callback<> callback = nullptr);

    // Asks a newcomer to join and downloads the content. The callback comes once the field is laid out, and never if
    // the player declines, the download fails or the event has not been started.
    void OpenPlanet(Callback<> callback = nullptr);
    void ClosePlanet();
    bool IsPlanetShown() const { return node->IsActiveInTree(); }

    // The field of a started event. Gifts pass its limit, and wait in the save while the planet is closed.
    void BuyEgg(double price);
    void GetNewYearEgg();
    Ref<Egg> CreateAndGetEggForVAChest();
    Ref<Creature> CreateCreature(int id);
    // Null on an empty field.
    Ref<Creature> GetMaxActiveCreature() const;

    // The interface.
    AmbersInfo& GetAmbersInfo() const;
    void ShowVAChest();
    void RefreshNewYearCapsuleIndicator();
    void OpenAmberBox();
    void OpenAmberStore();
    void OpenLeaderboard();
    void OpenWiki();

    // Starting the chain again for a bonus: the question, and the deed.
    void ResetEvolution();
    void RebuildPlanet();

    // Count an ad for the event's statistics, if the player is on its planet.
    void CheckInterstitial();
    void CheckReward();

    // For developers.
    void AddLastCreature();
    void MakeMoneyBoxFull();
    void FastComplite();

private:
    bool IsNewYear() const { return typeGameEvent == TypeGameEvent::NewYear2020; }
    void InitWidgets();
    void OnUpdateTimeController();
    void OpenNewCreature(int id);

    void OfferSeason(Callback<> callback);
    void JoinSeason();
    void LoadPlanet(Callback<> callback);
    bool TakeContent(const Bundle& bundle);
    void ShowPlanet();
    void HidePlanet();

    double AmberInBox() const;
    void PayAmberBoxQuietly();
    void DelayedOpenAmberBox();
    void EmptyAmberBox();
    void RefreshAmberBoxIndicator();

    void CheckStartEventPopup();
    void OpenStartEventPopup();
    void CheckEndOfEvent();
    void OpenEventEndsSoonPopup();

    Ref<EventPool> pool;
    Ref<BackgroundChanger> backgroundChanger;
    Ref<AmbersInfo> ambersInfo;
    Ref<BuyEggButton> buyEggButton;
    Ref<ScoreInfo> scoreInfo;
    Ref<ScoreProgressBar> scoreProgressBar;
    Ref<CreatureProgressBar> creatureProgressBar;
    Ref<AmberBoxIndicator> amberBoxIndicator;
    Ref<CompliteEvolutionChecker> compliteEvolutionChecker;
    Ref<EventOfferPurchasesController> eventOfferPurchasesController;
    Ref<VAChestEventGameObject> vAChestEventGameObject;
    Ref<CapsuleGeneratorIndicator> capsuleGeneratorIndicator;
    Ref<MagicSnowTimer> magicSnowTimer;
    // Stops touches while the planet is being left.
    Ref<Node> blocker;

    Ref<EventDataWrapper> eventData;
    TypeGameEvent typeGameEvent = TypeGameEvent::ZizorUvOvovezu;
    SeasonInfo actualSeason; // As it was at the start.
    std::unique_ptr<RewardSeasonManager> rewardSeasonManager;
    std::unique_ptr<GameElementsController> gameElementsController;
    // Keeps the planet's pictures alive, whatever table another popup makes the current one.
    std::shared_ptr<EventAssetsDB> content;

    // Owns the income and the gifts, which end when the planet is left after the season's end.
    Scope earning;
    float addCoinsPerSecondTime = 1;
    Tween closing;
};
