/*
 * Runs the game against a games service that can be told to fail or fall silent, and checks what
 * passes between the game and its cloud copy. A forced save made after sign-in uploads a copy
 * without planet upgrades. Loading a slot replaces the save on the device and asks the game to
 * quit, and after the next start the refund manager pays back what the upgrades had cost. Answers
 * need frames to arrive, so a step is followed by Play before its result is checked, and the
 * service mode during those frames decides how it ends.
 */
#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "events/game_event_system.h"
#include "events/saves/event_data_wrapper.h"
#include "field/currency_change_controller.h"
#include "game_data/tables/improvements_db.h"
#include "platform/games/games_service.h"
#include "player_data/cloud/android_cloud_save_model.h"
#include "player_data/cloud/confirm_save_loading_popup.h"
#include "player_data/cloud/give_back_lost_money_manager.h"
#include "player_data/cloud/give_back_lost_money_popup.h"
#include "player_data/cloud/social_services_initializer.h"
#include "player_data/saving/save_controller.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "support/player_fixture.h"
#include "support/test_owner.h"
#include "support/touch.h"
#include "ui/popups/popup_system.h"

namespace {

class Cloud : public PlayerFixture {
protected:
    // A save forced before sign-in uploads nothing: the first test makes one and still counts zero
    // slots afterwards. The frames give the service time to answer.
    static void SignIn() {
        SocialServicesInitializer::Init();
        Play(0.2);
    }

    // The upload takes several frames after the save itself, so a slot read without playing them
    // could still hold the older copy.
    static void SaveAndUpload() {
        PlayerData::Save(true);
        Play(0.2);
    }

    // Plays a fixed tenth of a second and does not wait for the answer as such, so it belongs
    // where the games service is in its Ok mode. The game moves on during that time too.
    template <class T>
    static T Await(Request<T> request) {
        Play(0.1);
        return request.Result();
    }

    // Opening a name that is not there yet makes the slot, which is how Put plants a save beside
    // the game's own.
    static SavedGame Open(const std::string& slot) {
        return Await(Services::Games().OpenSavedGame(slot, SaveConflict::UseOriginal)).value;
    }
    static void Put(const std::string& slot, const std::string& bytes) {
        Await(Services::Games().CommitSavedGame(Open(slot), bytes));
    }
    static std::string Get(const std::string& slot) { return Await(Services::Games().ReadSavedGame(Open(slot))).value; }
    static SaveData Uploaded(const std::string& slot) { return AndroidCloudSaveModel::FromBytes(Get(slot)).PlayerSave; }
    static size_t SlotCount() { return Await(Services::Games().FetchSavedGames()).value.size(); }

    // Call it once Restore has opened a refund. The first second lets the popup become active, and
    // the second lets the press take effect, after which the refund's callback has run.
    static void CloseRefund() {
        Play(1);
        PopupSystem::Instance().GetActivePopup<GiveBackLostMoneyPopup>()->PressYes();
        Play(1);
    }

    // Written by a newer version of the game, which keeps what this one cannot know.
    static std::string NewerGame() {
        AndroidCloudSaveModel model;
        model.PlayerSave.SaveCount = 77;
        // The version is all that sets this apart from AnotherGame, which loads, so a refusal can
        // come from nothing else.
        model.PlayerSave.version = Constants::VersionSaveData + 1;
        return model.ToBytes();
    }

    static std::string AnotherGame() {
        AndroidCloudSaveModel model;
        // The count marks the model as a game that has been saved. The "unsaved" slot below holds
        // a model left at its defaults, and that one is refused.
        model.PlayerSave.SaveCount = 77;
        return model.ToBytes();
    }

    // Reads well, but plays on a planet that the tables do not know, which stops a start.
    static std::string SenselessGame() {
        AndroidCloudSaveModel model;
        model.PlayerSave.SaveCount = 77;
        model.PlayerSave.PlanetsData.PlanetsList.push_back(std::make_shared<PlanetItem>(PlanetItem{.IdPlanet = 999}));
        model.PlayerSave.PlanetsData.IdActivePlanet = 999;
        return model.ToBytes();
    }

    // The game that is played, but with a planet beside its own that the tables do not know, which stops a start all
    // the same.
    static std::string GameWithAStrayPlanet() {
        AndroidCloudSaveModel model;
        // Writing and reading back makes a deep copy. The planets are held by shared pointers, so
        // a plain assignment would leave the model sharing them with the game in play.
        Archive::Read(Archive::Write(Document()), model.PlayerSave);
        model.PlayerSave.PlanetsData.PlanetsList.push_back(std::make_shared<PlanetItem>(PlanetItem{.IdPlanet = 999}));
        return model.ToBytes();
    }
};

} // namespace

TEST_F(Cloud, AForcedSaveUploadsTheGameWithoutItsUpgrades) {
    Start("middle");
    SaveAndUpload();
    SignIn();
    // Neither signing in nor an unforced save may upload, so the slot count stays at zero.
    PlayerData::Save();
    EXPECT_EQ(SlotCount(), 0u);

    // Two uploads in a row must end in one slot, the second over the first, with the save count of
    // the latest.
    SaveAndUpload();
    SaveAndUpload();
    const SaveData uploaded = Uploaded("GPG_Data");
    EXPECT_EQ(SlotCount(), 1u);
    EXPECT_EQ(uploaded.SaveCount, PlayerData::GetCountSaves());
    // Only the copy loses its upgrades; the game in play must keep them.
    EXPECT_TRUE(uploaded.PlanetsData.GetPlanet(0)->PlanetProgressData.Improvements.empty());
    EXPECT_FALSE(Document().PlanetsData.GetPlanet(0)->PlanetProgressData.Improvements.empty());
}

TEST_F(Cloud, ANewInstallNeverTakesASlotThatExists) {
    Start();
    SignIn();
    Put("GPG_Data_1", "somebody's game");
    // Two forced saves with no frame between them must still settle on a single new slot: with the
    // planted one that makes two.
    PlayerData::Save(true);
    SaveAndUpload();
    EXPECT_EQ(SaveController::GetString("GPG_Data_Slot"), "GPG_Data_2");
    EXPECT_EQ(Get("GPG_Data_1"), "somebody's game");
    EXPECT_EQ(SlotCount(), 2u);
}

TEST_F(Cloud, AnUploadThatFailsAtAnyStepCostsOnlyItself) {
    Start();
    SignIn();
    // Moves the failure along the upload. At -1 the service fails before the save, at 0 right
    // after it and before any frame, and at 1 and 2 after that many frames have let earlier steps
    // succeed.
    for (const int goodFrames : {-1, 0, 1, 2}) {
        if (goodFrames < 0)
            Services::SetMode(Service::Games, ServiceMode::Fail);
        PlayerData::Save(true);
        for (int frame = 0; frame < goodFrames; ++frame)
            Engine::Step(0.01);
        Services::SetMode(Service::Games, ServiceMode::Fail);
        Play(0.2);
        Services::SetMode(Service::Games, ServiceMode::Ok);
    }
    SaveAndUpload();
    // Four saves in the loop and this last one make five. The failed uploads cost no save and do
    // not block the next upload.
    EXPECT_EQ(Uploaded("GPG_Data").SaveCount, 5u);
}

TEST_F(Cloud, ARestoreBringsTheGameBackAndRefundsItsUpgradesOnce) {
    Start("late");
    SignIn();
    SaveAndUpload();
    const double coins = PlayerData::DataResources().Coins();
    const std::string events = SaveController::GetString("GameEventSysyemDataSaveKey");
    // Clearing the saves and restarting stands for a new install, which holds 5 diamonds, so the
    // amounts checked later can come only from the slot.
    PlayerData::ClearAllSaves();
    Restart();
    SignIn();
    ASSERT_EQ(PlayerData::DataResources().Diamonds(), 5u);

    SocialServicesInitializer::LoadFromSlot("GPG_Data");
    Play(0.2);
    ASSERT_TRUE(Engine::WantsToQuit());
    // The small game still in memory must not overwrite the restored save here. The event data and
    // the slot name are read back to show that it did not.
    PlayerData::Save(true); // As quitting does.
    EXPECT_EQ(SaveController::GetString("GameEventSysyemDataSaveKey"), events);
    EXPECT_EQ(SaveController::GetString("GPG_Data_Slot"), "GPG_Data");

    Restart();
    ASSERT_FALSE(PlayerData::DataResources().AreResourcesRestored());
    int continued = 0;
    GiveBackLostMoneyManager refund({TestOwner(), [&] { ++continued; }});
    refund.Restore();
    // Play must wait for the popup: the callback comes once, and only after it is closed.
    EXPECT_EQ(continued, 0);
    CloseRefund();
    EXPECT_EQ(continued, 1);

    // A second restart shows that the payment and its mark were both saved, so the refund is not
    // due again. The diamonds come to 975.
    Restart();
    EXPECT_TRUE(PlayerData::DataResources().AreResourcesRestored());
    EXPECT_EQ(PlayerData::DataResources().Diamonds(), 900u + 75);
    EXPECT_DOUBLE_EQ(PlayerData::DataResources().Coins(), coins + 6e30);
    EXPECT_EQ(PlayerData::DataResources().SpendedCoinsForUpgrades(), 0);
}

TEST_F(Cloud, ARestoreThatFailsLeavesTheGameAndItsSlotAsTheyWere) {
    Start("middle");
    SignIn();
    SaveAndUpload();
    Put("good", AnotherGame());
    Put("garbled", "garbled");
    Put("unsaved", AndroidCloudSaveModel().ToBytes());
    Put("senseless", SenselessGame());
    Put("stray", GameWithAStrayPlanet());
    Put("newer", NewerGame());
    int failures = 0;
    SocialServicesInitializer::LoadFailedEvent.Add(TestOwner(), [&] { ++failures; });

    // One way for a restore to fail. A case with opens set to false must name a failing service,
    // because that service is broken before the load begins; otherwise it breaks just after, when
    // the first request is already out.
    struct Case {
        const char* slot;
        std::optional<Service> failing = {};
        bool opens = true;
    };
    for (const Case& fault :
         {Case{"garbled"}, Case{"unsaved"}, Case{"senseless"}, Case{"stray"}, Case{"newer"}, Case{"absent"},
          Case{"good", Service::Disk}, Case{"good", Service::Games}, Case{"good", Service::Games, false}}) {
        const std::string before = SaveController::GetSaveBytes();
        if (!fault.opens)
            Services::SetMode(*fault.failing, ServiceMode::Fail);
        SocialServicesInitializer::LoadFromSlot(fault.slot);
        if (fault.failing)
            Services::SetMode(*fault.failing, ServiceMode::Fail);
        Play(0.2);
        if (fault.failing)
            Services::SetMode(*fault.failing, ServiceMode::Ok);

        // The exchange also sets the counter back to zero, so each case must report exactly one
        // failure of its own.
        EXPECT_EQ(std::exchange(failures, 0), 1) << fault.slot;
        EXPECT_FALSE(Engine::WantsToQuit());
        EXPECT_EQ(SaveController::GetSaveBytes(), before);
        // A failed restore must give saving back and leave the game tied to its own slot, so the
        // next upload goes to GPG_Data and the bytes on the device change again.
        SaveAndUpload();
        EXPECT_EQ(Uploaded("GPG_Data").SaveCount, PlayerData::GetCountSaves());
        EXPECT_NE(SaveController::GetSaveBytes(), before);
    }
    EXPECT_EQ(Get("good"), AnotherGame());
}

// A copy whose documents need only a mend is taken as it came, and mended at the start after, as the game's own would
// be: an event creature outside its chain, which would make its amber endless, is dropped then.
TEST_F(Cloud, ARestoredEventDocumentIsMendedAtTheNextStart) {
    Start("event");
    SignIn();
    AndroidCloudSaveModel model;
    Archive::Read(Archive::Write(Document()), model.PlayerSave);
    model.PlayerSave.SaveCount = 77;
    const std::string key = Constants::PrefsGameEventSystemDataSaveKey;
    // The event data is saved under its own key, apart from the main document, so the model needs
    // both parts filled to match the game.
    Archive::Read(*SaveController::LoadJson(key), model.EventData);
    model.EventData.Find(TypeGameEvent::Avian)
        ->Creatures.push_back(std::make_shared<GameEvents::CreatureItem>(GameEvents::CreatureItem{.Id = 9999}));
    Put("stray creature", model.ToBytes());
    std::vector<std::string> mends;
    const Log::Handler handler([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning && line.starts_with("The save is mended"))
            mends.push_back(line);
    });

    SocialServicesInitializer::LoadFromSlot("stray creature");
    Play(0.2);
    ASSERT_TRUE(Engine::WantsToQuit());
    // The load warns of the mend once, yet the stored event data still holds creature 9999.
    // Emptying the list lets the next start's warning be counted alone.
    EXPECT_EQ(std::exchange(mends, {}).size(), 1u);
    EXPECT_NE(SaveController::LoadJson(key)->find("9999"), std::string::npos);

    Restart();
    ASSERT_EQ(mends.size(), 1u);
    EXPECT_NE(mends[0].find("in event 3: dropped 1 creature outside its chain of 8"), std::string::npos);
    const Ref<EventDataWrapper> event = GameEventSystem::GetGameEventData(TypeGameEvent::Avian);
    // With the stray gone three creatures remain, and the amber per second comes to 1 + 7 + 15 =
    // 23.
    ASSERT_EQ(event->GetCreatures().size(), 3u);
    event->AmberPerSecond().Calculate();
    EXPECT_EQ(static_cast<double>(event->AmberPerSecond()), 1 + 7 + 15);
}

TEST_F(Cloud, ARestoreThatIsCancelledIgnoresItsAnswer) {
    Start();
    SignIn();
    Put("good", AnotherGame());
    SocialServicesInitializer::LoadFromSlot("good");
    // Saving is held back from the moment the load is asked for, before any frame, so that nothing
    // writes over a restore under way.
    EXPECT_FALSE(PlayerData::CanSaving);
    SocialServicesInitializer::CancelLoading();
    Play(0.2);
    EXPECT_TRUE(PlayerData::CanSaving);
    // Nothing in this test saves the game, so a "Data" save could come only from the cancelled
    // restore.
    EXPECT_FALSE(Engine::WantsToQuit() || SaveController::HasSaveGame("Data"));
}

TEST_F(Cloud, ARefundOfDiamondsAloneLeavesTheCoinsAlone) {
    // IsCalculated makes the tallies count as they stand. Without it they are worked out from the
    // upgrades owned, as a later test shows.
    SaveController::SaveJson("Data", R"({"ResourcesData": {"Money": 10,
        "SpendedResourcesForUpgrades": {"SpendDiamondsForUpgrades": 17, "IsCalculated": true}}})");
    Start();
    GiveBackLostMoneyManager refund(nullptr);
    refund.Restore();
    CloseRefund();
    EXPECT_EQ(PlayerData::DataResources().Diamonds(), 17u);
    EXPECT_EQ(PlayerData::DataResources().Coins(), 10);
}

// Upgrades are paid in their planet's coins, and each currency gets back its own. What an older build counted only in
// the total goes back in the coins on show, as it always did.
TEST_F(Cloud, ARefundPaysEachCurrencyBackWhatWasSpentInIt) {
    // The total of 300 includes the 100 listed under the second currency, so 200 belong to no
    // currency.
    SaveController::SaveJson("Data", R"({"ResourcesData": {"SpecialMoney": [10, 20],
        "SpendedResourcesForUpgrades": {"SpendMoneyForUpgrades": 300, "SpendCoinsForUpgrades": [0, 100],
                                        "IsCalculated": true}}})");
    Start();
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    PlayerData::DataPlanets().CreatePlanet(5);
    PlayerData::DataPlanets().SetCurrentPlanet(5);
    // TypeMoney::Coin does not say whose coins are meant; that follows from the opened planet.
    // Planet 5 turns the 1000 into Bug coins, and 100 + 1000 gives the 1100 below.
    CurrencyChangeController::HandleOpenedPlanet();
    wallet.SpendForUpgrades(1000, TypeMoney::Coin);
    PlayerData::DataPlanets().SetCurrentPlanet(0);
    CurrencyChangeController::HandleOpenedPlanet();
    wallet.SpendForUpgrades(4000, TypeMoney::Coin);
    EXPECT_EQ(wallet.SpendedCoinsForUpgrades(TypeCoins::Bug), 1100);
    EXPECT_EQ(wallet.SpendedCoinsForUpgrades(TypeCoins::Default), 4000);
    PlayerData::Save();
    Restart();

    // Planet 0 is current again, so Default coins are on show and receive the 200. The popup adds
    // both currencies: 4200 + 1100 = 5300, shown as 5.3K.
    CurrencyChangeController::HandleOpenedPlanet();
    GiveBackLostMoneyManager refund(nullptr);
    refund.Restore();
    Play(1);
    EXPECT_EQ(FindActiveNode("Amount", FindActiveNode("Coins").Get())->Get<Text>()->GetText(), "5.3K");
    CloseRefund();
    PlayerData::Save();
    const std::vector<double> coins = Document().ResourcesData.SpecialMoney;
    EXPECT_EQ(coins.at(static_cast<size_t>(TypeCoins::Default)), 10 + 200 + 4000);
    EXPECT_EQ(coins.at(static_cast<size_t>(TypeCoins::Bug)), 20 + 1100);
    EXPECT_EQ(PlayerData::DataResources().SpendedCoinsForUpgrades(TypeCoins::Bug), 0);
}

// A save from before the tallies were kept has them worked out from the upgrades that its planets own, each planet's
// coins in its own currency.
TEST_F(Cloud, TalliesWorkedOutFromAnOldSaveKeepEachPlanetsCurrency) {
    const int capsuleTime = static_cast<int>(TypeImprovement::CreatingCapsuleTime);
    SaveController::SaveJson("Data", fmt::format(R"({{"PlanetsData": {{"PlanetsList": [
        {{"IdPlanet": 0, "PlanetProgressData": {{"Improvements": [{{"id": {0}, "level": 2}}]}}}},
        {{"IdPlanet": 5, "PlanetProgressData": {{"Improvements": [{{"id": {0}, "level": 3}}]}}}}]}}}})",
                                                 capsuleTime));
    Start();
    // The row at a level holds the price of the step up from it, so level 2 has cost price(0) +
    // price(1), and level 3 adds price(2).
    const auto price = [](int level) {
        return ImprovementsDB::GetImprovementLevelInfo(TypeImprovement::CreatingCapsuleTime, level)->Price;
    };
    const PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    ASSERT_GT(price(1), 0);
    EXPECT_EQ(wallet.SpendedCoinsForUpgrades(TypeCoins::Default), price(0) + price(1));
    EXPECT_EQ(wallet.SpendedCoinsForUpgrades(TypeCoins::Bug), price(0) + price(1) + price(2));
    EXPECT_EQ(wallet.SpendedCoinsForUpgrades(), 2 * (price(0) + price(1)) + price(2));
}

TEST_F(Cloud, ARefundThatIsSpentBeforeItsPopupClosesIsNotPaidAgain) {
    Start("late");
    GiveBackLostMoneyManager refund(nullptr);
    refund.Restore();
    // Taken while the popup is still open, which leaves 5 of 975. Closing the popup must not
    // credit the refund again.
    ASSERT_TRUE(PlayerData::DataResources().RemoveMoney(970, TypeMoney::Diamond));
    CloseRefund();
    EXPECT_EQ(PlayerData::DataResources().Diamonds(), 5u);
}

TEST_F(Cloud, WithNothingToRefundPlayContinuesAtOnce) {
    Start();
    bool continued = false;
    // The callback runs inside Restore itself, with no frame played and no popup opened.
    GiveBackLostMoneyManager({TestOwner(), [&] { continued = true; }}).Restore();
    EXPECT_TRUE(continued);
    EXPECT_EQ(PopupSystem::Instance().GetAmountActivePopups(), 0);
}

TEST_F(Cloud, TheWaitingPopupSaysSoWhenTheRestoreFails) {
    Start();
    SignIn();
    // Silence must follow the sign-in, which needs an answer. From here on requests are left
    // hanging instead of failing.
    Services::SetMode(Service::Games, ServiceMode::Silent);
    const auto popup = PopupSystem::Instance().OpenPopup<ConfirmSaveLoadingPopup>();
    popup->LoadPressEvent.Add(Application(), [] { SocialServicesInitializer::LoadFromSlot("GPG_Data"); });
    Play(0.1);
    popup->PressLoad();
    // After 5 seconds the popup still waits and cannot be backed out of. By 35 seconds the load
    // has been given up, saving is allowed again and the loading text is gone.
    Play(5);
    EXPECT_FALSE(popup->IsAvailableForBackPressing());
    Play(30);
    EXPECT_TRUE(PlayerData::CanSaving);
    EXPECT_FALSE(FindActiveNode("LoadingText"));
    TapNode("Ok");
    Play(1);
    EXPECT_EQ(PopupSystem::Instance().GetAmountActivePopups(), 0);
}
