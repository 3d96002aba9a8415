/*
 * Runs one event's planet, from the start of the event to the end of its season. StartEvent must
 * come first: it sets up the save, the field and the widgets, and until it has run with the event
 * in progress, OpenPlanet and the gift methods do nothing. Opening passes through settling an
 * older season, joining the running one and loading the content before ShowPlanet lays out the
 * field; closing hides it again after a delay. The amber box is a second path, worked out from the
 * time away and paid through a popup or quietly. Both paths meet in eventData, which holds the
 * amber, the season and the popup flags.
 */
#include "events/planet/common_event_controller.h"

#include "engine/core/names.h"
#include "engine/core/time.h"
#include "events/core/event_assets_db.h"
#include "events/core/game_event_db.h"
#include "events/economy/complite_evolution_checker.h"
#include "events/economy/event_balance.h"
#include "events/field/creature.h"
#include "events/field/egg.h"
#include "events/field/event_pool.h"
#include "events/field/game_elements_controller.h"
#include "events/field/quest_tracking.h"
#include "events/game_event_system.h"
#include "events/hud/amber_box_indicator.h"
#include "events/hud/ambers_info.h"
#include "events/hud/buy_egg_button.h"
#include "events/hud/progress_bars.h"
#include "events/hud/score_info.h"
#include "events/offers/event_offer_purchases_controller.h"
#include "events/offers/va_chest_event_game_object.h"
#include "events/planet/background_changer.h"
#include "events/popups/event_new_creature_popup.h"
#include "events/popups/event_notices.h"
#include "events/popups/event_start_collected_popup.h"
#include "events/rewards/reward_season_manager.h"
#include "events/saves/event_data_wrapper.h"
#include "events/seasons/season_manager.h"
#include "events/wiki/event_wiki_popup.h"
#include "experiments/new_year/generator/capsule_generator_indicator.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "experiments/new_year/popups/new_year_new_creature_popup.h"
#include "experiments/new_year/popups/new_year_notices.h"
#include "experiments/new_year/shop/magic_snow_timer.h"
#include "field/income/start_collect_failed_popup.h"
#include "game_data/download/downloading_assets_popup.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/ads/player_video_ads_data_wrapper.h"
#include "store/creature_store/no_room_popup.h"
#include "store/diamond_store/store_diamond_popup.h"
#include "ui/dialogs/no_internet_popup.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/popups/popup_system.h"
#include "ui/sound/main_music_controller.h"

REGISTER_COMPONENT(CommonEventController);

namespace {

// By then the space map covers the planet.
constexpr float leavingSeconds = 0.8f;
// A shorter absence is paid without a word.
constexpr double shortestAnnouncedAbsence = 60;
// Two days, or 172,800 seconds. A season with exactly that much left already counts as ending
// soon.
constexpr double endsSoonSeconds = 2 * 24 * 60 * 60;
// A player with fewer regions at home hears of an event only on the space map.
constexpr int regionsForGreeting = 3;

PopupController& Popups() {
    return PopupSystem::Instance();
}

} // namespace

// Defaulted here and not in the header, because the unique_ptr members point to types that are
// only declared there, and destroying them needs the full definitions.
CommonEventController::CommonEventController() = default;
CommonEventController::~CommonEventController() = default;

// The strings are the names by which the layout reaches these fields and actions, so a name
// changed here has to change in the layout too.
void CommonEventController::Fields(Binder& b) {
    b("pool", pool)("backgroundChanger", backgroundChanger)("ambersInfo", ambersInfo)("buyEggButton", buyEggButton);
    b("scoreInfo", scoreInfo)("scoreProgressBar", scoreProgressBar)("creatureProgressBar", creatureProgressBar);
    b("amberBoxIndicator", amberBoxIndicator)("compliteEvolutionChecker", compliteEvolutionChecker);
    b("blocker", blocker);
    b("eventOfferPurchasesController", eventOfferPurchasesController)("vAChestEventGameObject", vAChestEventGameObject);
    b("capsuleGeneratorIndicator", capsuleGeneratorIndicator)("magicSnowTimer", magicSnowTimer);
    b.Action("ClosePlanet", this, &CommonEventController::ClosePlanet);
    b.Action("ResetEvolution", this, &CommonEventController::ResetEvolution);
    b.Action("OpenWiki", this, &CommonEventController::OpenWiki);
    b.Action("OpenAmberStore", this, &CommonEventController::OpenAmberStore);
    b.Action("OpenLeaderboard", this, &CommonEventController::OpenLeaderboard);
}

// The save, the type and the reward manager are set before the early return, as Reward needs
// nothing more. The field's controller is created only past it, which is what makes IsStarted()
// true.
void CommonEventController::StartEvent(Ref<EventDataWrapper> data, bool eventInProgress) {
    eventData = data;
    typeGameEvent = data->GetTypeGameEvent();
    rewardSeasonManager = std::make_unique<RewardSeasonManager>(eventData);
    if (!eventInProgress)
        return;

    // Copied before InitWidgets, which hands the season to the offers and to the evolution
    // checker.
    actualSeason = *GameEventSystem::GetSeasonManager(typeGameEvent)->GetActualSeason();
    GameEvents::Balance::Init();
    pool->Init();
    gameElementsController = std::make_unique<GameElementsController>(pool, eventData);
    eventData->AmberPerSecond().Calculate();
    InitWidgets();

    // Income and new-creature gifts hang on the earning scope, not on this component, so that
    // ClosePlanet can end both with one call. Neither checks whether the planet is shown, so amber
    // keeps coming in while the player is elsewhere.
    TimeController::Instance().OnUpdateEvent.Add(&earning, [this] { OnUpdateTimeController(); });
    eventData->OnNewEvolutionOfCreaturesEvent.Add(&earning, [this](int id) { OpenNewCreature(id); });
    PlayerVideoAdsDataWrapper::OnAdFinished.Add(this, &CommonEventController::CheckReward);
    // The New Year event opens its amber box from the indicator on the planet. For other events
    // the closing of the space screen opens it, which is subscribed below.
    if (IsNewYear())
        amberBoxIndicator->Init({this, &CommonEventController::OpenAmberBox});
    // What follows listens to the main interface, so without one there is neither that
    // subscription nor a greeting or reminder. The planet itself is already set up by now.
    if (!GuiController::Instance())
        return;
    if (!IsNewYear())
        GuiController::Instance()->OnCloseSpaceScreenEvent.Add(this, &CommonEventController::OpenAmberBox);
    CheckEndOfEvent();
    CheckStartEventPopup();
}

// Relies on typeGameEvent and actualSeason being set. The egg button and the capsule indicator get
// callbacks into this class, so bought eggs and gifts reach the field through the same controller.
void CommonEventController::InitWidgets() {
    buyEggButton->Init(eventData, {this, &CommonEventController::BuyEgg}, {this, &CommonEventController::ShowVAChest});
    eventOfferPurchasesController->Init(eventData, actualSeason);
    vAChestEventGameObject->Init(typeGameEvent);
    scoreProgressBar->Init(eventData);
    ambersInfo->Init(eventData);
    compliteEvolutionChecker->Init(eventData, actualSeason);
    backgroundChanger->Init(IsNewYear());
    capsuleGeneratorIndicator->Init(eventData, {this, &CommonEventController::GetNewYearEgg});
    magicSnowTimer->Init(eventData);
    creatureProgressBar->Init(eventData);
    scoreInfo->Init(eventData);
}

// Clearing the flag lets CheckStartEventPopup greet the player again at a later start. It doesn't
// wait for the callback.
void CommonEventController::Reward(Callback<> callback) {
    rewardSeasonManager->Reward(callback);
    eventData->SetIsFirstSeenEventPopup(false);
}

// A countdown of one second, lowered by each update's length. One update pays for one second at
// most, however long it took.
void CommonEventController::OnUpdateTimeController() {
    addCoinsPerSecondTime -= Time::Delta();
    if (addCoinsPerSecondTime > 0)
        return;
    addCoinsPerSecondTime = 1;
    eventData->AddAmber(eventData->AmberPerSecond());
}

// With 10 creatures the ids run from 0 to 9: id 8 still gets the bonus and the popup, while id 9
// returns at once and so gets no bonus, progress or quest step here.
void CommonEventController::OpenNewCreature(int id) {
    // The last creature has a celebration of its own.
    if (id >= eventData->MaxCreature() - 1)
        return;
    // The bonus is some seconds' worth of income: 5 amber per second and a multiplier of 60 would
    // give 300. It is added before the popup opens, and the popup is only told the sum.
    const double amberCount = eventData->AmberPerSecond() * GameEvents::Balance::GetNewCreatureAmberBonusMultiplier();
    eventData->AddAmber(amberCount);
    ++PlayerData::DataStatistic().PlayerStatisticData().CurrentGameEventProgress;
    if (IsNewYear())
        Popups().OpenPopup<NewYearNewCreaturePopup>()->SetCreature(id, amberCount);
    else
        Popups().OpenPopup<EventNewCreaturePopup>()->SetCreature(typeGameEvent, id, amberCount);
    TrackEventQuests(QuestType::GetNewCreature);
}

// Compares the player's unrewarded season with the running one. If season 5 runs, a player of
// season 5 goes straight to loading, one of season 6 is told about the clock, and one of season 4,
// or of none, passes through Settle to the offer. The last two cases with a season need
// synchronized time; a player without one doesn't.
void CommonEventController::OpenPlanet(Callback<> callback) {
    if (!IsStarted())
        return;
    const auto season = eventData->GetUnrewardedSeason();
    if (season && season->IdSeason == actualSeason.Id)
        return LoadPlanet(callback);
    // Which season runs is only a guess until the server has told the time: the player's is neither settled nor given
    // up for another before then.
    if (season && !SynchronizedTime::IsTimeSynced()) {
        Popups().OpenPopup<NoInternetPopup>();
        return;
    }
    // The player's season comes after the one that the clock finds running, so the clock is behind: settling it now
    // would pay a season that runs, and joining the older one would clear its planet.
    if (season && season->IdSeason > actualSeason.Id)
        return Popups().OpenPopup<EventClockBehindPopup>()->SetData(typeGameEvent);
    // An older season whose reward was put off would take the new one's score.
    rewardSeasonManager->Settle({this, [this, callback] { OfferSeason(callback); }});
}

// The save changes only in the YesEvent handler, so declining leaves no trace and the offer comes
// again at the next opening.
void CommonEventController::OfferSeason(Callback<> callback) {
    const auto rules = Popups().OpenPopup<EventFirstOpenEventPlanetPopup>();
    rules->SetData(typeGameEvent);
    rules->YesEvent.Add(this, [this, callback] {
        JoinSeason();
        LoadPlanet(callback);
    });
}

// The greeting flag is set as well, since a player who has just agreed to the rules needs no
// StartEventPopup.
void CommonEventController::JoinSeason() {
    eventData->StartNewSeason(actualSeason);
    eventData->SetIsFirstTimeOfOpeninigEventPlanet(true);
    eventData->SetIsFirstSeenEventPopup(true);
}

// The handler is attached before SetBundleToTrack starts the tracking, so success can't come while
// nobody listens. A bundle without a usable table ends in the no-internet popup, and the callback
// isn't run.
void CommonEventController::LoadPlanet(Callback<> callback) {
    const Ref<DownloadingAssetsPopup> download = Popups().OpenPopup<DownloadingAssetsPopup>();
    download->OnSuccess.Add(this, [this, callback](const std::shared_ptr<Bundle>& bundle) {
        if (!TakeContent(*bundle)) {
            Popups().OpenPopup<NoInternetPopup>();
            return;
        }
        ShowPlanet();
        callback();
    });
    download->SetBundleToTrack(GameEventDB::GetGameEvent(typeGameEvent)->GetAssetBundleLink(), "");
}

// The new table replaces content only once it has been read, so a failure leaves the earlier one
// in place.
bool CommonEventController::TakeContent(const Bundle& bundle) {
    auto table = EventAssetsDB::FromBundle(bundle);
    if (!table)
        return false;
    content = std::move(table);
    content->Initialize();
    return true;
}

void CommonEventController::ShowPlanet() {
    // A planet reopened within the 0.8 seconds of leaving still has HidePlanet pending, which
    // would unload the field just shown.
    closing.Kill();
    blocker->SetActive(false);
    SetActive(true);
    gameElementsController->LoadElements();
    eventData->GetStatiscticDataWrapper().AddEventOpenCount();
    eventOfferPurchasesController->CheckOffers();
    scoreProgressBar->UpdateValue();
    creatureProgressBar->UpdateValue();
    backgroundChanger->RefreshBackground();
    RefreshAmberBoxIndicator();
    NewYearFeaturesHelper::CalculateSpecialCurrencyCompensation();
    ambersInfo->RefreshTopbar(true);
    if (IsNewYear())
        MainMusicController::PlayNewYear();
}

// The node stays active during the delay, so IsPlanetShown() alone would let a second call
// through; the check of the tween stops it.
void CommonEventController::ClosePlanet() {
    if (!IsPlanetShown() || closing.IsActive())
        return;
    // Only a finished season ends the income. Leaving earlier keeps the subscriptions, as
    // StartEvent is the one place that makes them.
    if (actualSeason.IsFinished())
        earning.End();
    blocker->SetActive(true);
    // Unscaled, so that a paused or slowed game doesn't hold up the hiding.
    closing = Tween::Call(this, leavingSeconds, &CommonEventController::HidePlanet).Unscaled();
    GuiController::Instance()->OpenSpaceScreen(false);
    ambersInfo->RefreshTopbar(false);
    MainMusicController::PlayMain();
}

// The blocker stays up here, and ShowPlanet lowers it. The field's controller is kept, so
// IsStarted() remains true and gifts can still be made while the planet is closed.
void CommonEventController::HidePlanet() {
    gameElementsController->UnloadElements();
    SetActive(false);
}

// Room is checked before any amber is taken, so a full field costs the player nothing. The popup
// takes its picture from content, so the planet must have been loaded before. Gifts go around this
// method, and with it around the price, the count of bought eggs and the quest.
void CommonEventController::BuyEgg(double price) {
    if (!eventData->CanCreateItem())
        return Popups().OpenPopup<NoRoomPopup>()->Init(content->Creatures[0].Skin, NoRoomPopup::eventField);
    eventData->RemoveAmber(price);
    eventData->AddABoughtOfEgg();
    gameElementsController->CreateEgg();
    TrackEventQuests(QuestType::BuyEgg);
}

void CommonEventController::GetNewYearEgg() {
    if (IsStarted())
        gameElementsController->CreateEgg(true);
}

Ref<Egg> CommonEventController::CreateAndGetEggForVAChest() {
    return IsStarted() ? gameElementsController->CreateEgg() : nullptr;
}

Ref<Creature> CommonEventController::CreateCreature(int id) {
    return IsStarted() ? gameElementsController->CreateCreature(id) : nullptr;
}

Ref<Creature> CommonEventController::GetMaxActiveCreature() const {
    return IsStarted() ? gameElementsController->GetMaxActiveCreature() : nullptr;
}

AmbersInfo& CommonEventController::GetAmbersInfo() const {
    return *ambersInfo;
}

void CommonEventController::ShowVAChest() {
    vAChestEventGameObject->ShowChest();
}

void CommonEventController::RefreshNewYearCapsuleIndicator() {
    capsuleGeneratorIndicator->RefreshIndicatorVisible();
}

// Worked out from the time, not from the amount stored in the box: 120 seconds at 5 amber per
// second make 600.
double CommonEventController::AmberInBox() const {
    return eventData->GetTimeOfWorkingAmberBox() * eventData->AmberPerSecond();
}

// Pays for the time away. It may run again for the same absence, through DelayedOpenAmberBox,
// until the box is emptied.
void CommonEventController::OpenAmberBox() {
    if (!IsPlanetShown())
        return;
    // The absence can't be measured before the server's time is known, so the box is emptied
    // unpaid and the player is told.
    if (!SynchronizedTime::IsTimeSynced()) {
        EmptyAmberBox();
        Popups().OpenPopup<StartCollectFailedPopup>();
        return;
    }
    // Other popups go first, except while a reward is showing: then the box is paid quietly below
    // and opens no popup of its own.
    if (!PlayerData::IsRewardShowing && Popups().GetAmountActivePopups() > 0)
        return DelayedOpenAmberBox();

    // Only the amber is cleared, because the next line still needs the working time. Clearing
    // before adding keeps a repeated call from doubling the sum: 600 stays 600 and doesn't become
    // 1,200.
    eventData->ClearOnlyAmberInAmberBox();
    eventData->AddAmberInAmberBox(AmberInBox());
    if (AmberInBox() <= 0) {
        EmptyAmberBox();
        if (IsNewYear())
            Popups().OpenPopup<NewYearMoneyBoxEmptyPopup>();
    } else if (PlayerData::IsRewardShowing || eventData->GetTimeOfWorkingAmberBox() < shortestAnnouncedAbsence) {
        PayAmberBoxQuietly();
    } else {
        // From 60 seconds on the popup appears; 59 are paid quietly. The box is emptied only when
        // the popup closes, so its amount can be read from eventData until then.
        const auto box = Popups().OpenPopup<EventStartCollectedPopup>();
        box->SetData(eventData);
        box->ClosedEvent.Add(this, &CommonEventController::EmptyAmberBox);
    }
}

// Removing first leaves a single subscription however often the box is put off. Each change in the
// number of popups tries again, and OpenAmberBox comes back here if some are still open.
void CommonEventController::DelayedOpenAmberBox() {
    Event<>& popupsChanged = Popups().OnAmountActivePopupsChangingEvent;
    popupsChanged.Remove(this, &CommonEventController::OpenAmberBox);
    popupsChanged.Once(this, &CommonEventController::OpenAmberBox);
}

// The amber has to be added first, since emptying the box wipes the amount that is read here.
void CommonEventController::PayAmberBoxQuietly() {
    eventData->AddAmber(eventData->GetAmberInAmberBox());
    EmptyAmberBox();
}

void CommonEventController::EmptyAmberBox() {
    eventData->ClearAmberBox();
    RefreshAmberBoxIndicator();
}

void CommonEventController::RefreshAmberBoxIndicator() {
    if (IsNewYear())
        amberBoxIndicator->Refresh(AmberInBox());
}

void CommonEventController::OpenAmberStore() {
    if (!Popups().IsPopupOpened<StoreDiamondPopup>())
        Popups().OpenPopup<StoreDiamondPopup>()->OpenToEventInapps();
}

void CommonEventController::OpenLeaderboard() {
    GameEventSystem::OpenGlobalLeaderboard(false);
}

void CommonEventController::OpenWiki() {
    Popups().OpenPopup<EventWikiPopup>()->SetData(*eventData);
}

void CommonEventController::ResetEvolution() {
    const auto question = Popups().OpenPopup<EventResetPlanetPopup>();
    question->SetData(typeGameEvent);
    question->YesEvent.Add(this, &CommonEventController::RebuildPlanet);
}

// ClosePlanet only starts the leaving and returns at once, so the save is rebuilt without waiting
// for the planet to be hidden. If the planet isn't shown, only the save changes.
void CommonEventController::RebuildPlanet() {
    ClosePlanet();
    eventData->RebuildPlanet();
}

// Counts the regions opened on planet 0. With 3 the greeting opens at once; with 2 it waits for
// the next opening of the space screen.
void CommonEventController::CheckStartEventPopup() {
    if (eventData->IsFirstSeenEventPopup())
        return;
    if (PlayerData::DataPlanets().GetPlanet(0)->PlanetProgressData().GetNumberOpenedRegions() >= regionsForGreeting)
        OpenStartEventPopup();
    else
        GuiController::Instance()->OnOpenSpaceScreenEvent.Once(this, &CommonEventController::OpenStartEventPopup);
}

// The flag is set when the popup has really opened, not when it is asked for, so a greeting that
// never appeared is tried again at a later start.
void CommonEventController::OpenStartEventPopup() {
    const auto greeting = Popups().OpenPopup<StartEventPopup>();
    greeting->SetData(typeGameEvent);
    greeting->OpenedEvent.Add(this, [this] { eventData->SetIsFirstSeenEventPopup(true); });
}

// Checked once, at the start of the event. The reminder itself waits for the space screen.
void CommonEventController::CheckEndOfEvent() {
    const double timeLeft = actualSeason.EndDate - TimeController::Instance().GetCurrentTime();
    if (!eventData->IsEventEndsSoonPopup() && timeLeft <= endsSoonSeconds)
        GuiController::Instance()->OnOpenSpaceScreenEvent.Add(this, &CommonEventController::OpenEventEndsSoonPopup);
}

// Subscribed with Add and not Once, because an opening of the space screen before the greeting was
// seen must not use the reminder up. It unsubscribes itself when it goes ahead.
void CommonEventController::OpenEventEndsSoonPopup() {
    if (!eventData->IsFirstSeenEventPopup())
        return;
    GuiController::Instance()->OnOpenSpaceScreenEvent.Remove(this, &CommonEventController::OpenEventEndsSoonPopup);
    const auto reminder = Popups().OpenPopup<EventEndsSoonPopup>();
    reminder->SetData(typeGameEvent);
    reminder->OpenedEvent.Add(this, [this] { eventData->SetIsEventEndsSoonPopup(true); });
}

void CommonEventController::CheckInterstitial() {
    if (IsPlanetShown())
        eventData->GetStatiscticDataWrapper().AddEventAdInterstitialWatched();
}

void CommonEventController::CheckReward() {
    if (IsPlanetShown())
        eventData->GetStatiscticDataWrapper().AddEventAdRewardWatched();
}

// Adds a second creature of the highest kind on the field, or one of id 0 if the field is empty.
// For id 3 the loop counts 1 << 3, that is 8, first creatures.
void CommonEventController::AddLastCreature() {
    const Ref<Creature> highest = GetMaxActiveCreature();
    const int id = highest ? highest->GetId() : 0;
    CreateCreature(id);
    // It stands for all the eggs that it would have taken.
    for (int egg = 0; egg < 1 << id; ++egg)
        eventData->AddAmountOfFirstCreatures();
}

// Fills the box with time and not with amber, as AmberInBox() derives the amount from the time.
void CommonEventController::MakeMoneyBoxFull() {
    ClosePlanet();
    eventData->AddTimeOfWorkingAmberBox(eventData->GetMaxWorkingTimeAmberBox());
}

void CommonEventController::FastComplite() {
    ClosePlanet();
    eventData->FastComplite();
}
