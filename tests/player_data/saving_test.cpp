/*
 * Drives the player's saved documents through starts, saves, faults and restarts, and checks what
 * is left of them. A test looks at the result in one of three places: Document() in memory, the
 * preference store through Stored() or PlainDocuments::Line(), and a copy of the files through
 * SaveCountOnTheDisk(). Faults come from switching the Disk service to Fail, from planting spoilt
 * rows in the store, or from holding up the store's background work with SaveBeside(). A save is
 * announced on a later frame, so tests play frames before they count SavedEvent.
 */
#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/screens.h"
#include "game_data/tables/improvements_db.h"
#include "platform/storage/preference_store.h"
#include "player_data/export/save_loader.h"
#include "player_data/saving/auto_saver.h"
#include "player_data/saving/plain_documents.h"
#include "player_data/saving/save_controller.h"
#include "player_data/saving/save_manager.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "support/player_fixture.h"
#include "support/test_owner.h"

#include <chrono>
#include <future>
#include <thread>

namespace {

// The names of stored rows are derived from these strings, so changing a letter would look up
// another row. The order counts too: index 0 must stay the main document for SaveCountOnTheDisk(),
// and the export test expects its four items in this order.
constexpr const char* documentKeys[] = {"Data", "PlayersHistoryData", "GameEventSysyemDataSaveKey",
                                        "ExperimnetDataSaveKey"};

// Gives the row still enciphered, so that a test can compare it with broken text it planted, which
// has no readable form.
std::string Stored(std::string_view key) {
    return Services::Preferences().GetString(SPlayerPrefs::GetEncryptKey(key));
}

// The save count of the main document as a run started now would find it on the disk.
uint32_t SaveCountOnTheDisk() {
    // The files are opened as a copy to leave the running store alone. The -wal file goes along
    // because SQLite may hold committed rows there that have not yet reached the main file.
    const TemporaryFolder copy;
    for (const char* file : {"preferences.db", "preferences.db-wal"})
        if (std::filesystem::exists(Services::DataFolder() / file))
            std::filesystem::copy(Services::DataFolder() / file, copy.Path());
    const PreferenceStore store(copy.Path() / "preferences.db");
    const std::optional<std::string> json =
        SPlayerPrefs::Decrypt(store.GetString(SPlayerPrefs::GetEncryptKey(documentKeys[0])));
    // If the row cannot be deciphered, the count returned is the default one of an empty SaveData.
    SaveData save;
    if (json)
        Archive::Read(*json, save);
    return save.SaveCount;
}

class Saving : public PlayerFixture {
protected:
    // No frame is played, so neither screen is built.
    static bool LoadingEndsInAReport() {
        Screens::Define({{"Main", ""}, {"Report Scene", ""}});
        const Request<bool> mainScreen = Screens::Load("Main");
        // Load() has to run first: only after it has failed does a finished request with a false
        // result show that the main screen was refused, and not merely still pending.
        return !Load() && mainScreen.IsDone() && !mainScreen.Result();
    }
};

} // namespace

TEST_F(Saving, ANewPlayerStartsOnTheHomePlanetAndKeepsWhatWasSaved) {
    int readyCalls = 0;
    PlayerData::PlayerDataInitedEvent.Add(TestOwner(), [&] { ++readyCalls; });
    Start();
    // Added after the start, this listener is still called at once: 1 from the first and 10 from
    // this one make 11, and a second call of either would give another sum.
    PlayerData::PlayerDataInitedEvent.Add(TestOwner(), [&] { readyCalls += 10; });
    EXPECT_EQ(readyCalls, 11);
    EXPECT_EQ(PlayerData::DataResources().Coins(), 1000);
    EXPECT_EQ(PlayerData::DataResources().Diamonds(), 5u);
    EXPECT_EQ(Document().ProgressData.CreatureCollectionList.size(), 1u);
    EXPECT_EQ(Document().PlanetsData.GetPlanet(0)->PlanetProgressData.OpenedRegions.at(0).OpenedCreatures.size(), 1u);
    EXPECT_TRUE(PlayerData::DataResources().AreResourcesRestored());

    PlayerData::DataResources().AddMoney(3, TypeMoney::Diamond, false);
    PlayerData::Save();
    PlayerData::DataResources().AddMoney(100, TypeMoney::Diamond, false);
    // The 3 diamonds were saved, making 5 + 3 = 8. The 100 exist only in memory, and with
    // CanSaving off the next Save() must neither store them nor raise the count, so the restart
    // finds 8 diamonds and one save.
    PlayerData::CanSaving = false;
    PlayerData::Save();
    Restart();
    EXPECT_EQ(PlayerData::DataResources().Diamonds(), 8u);
    EXPECT_EQ(PlayerData::GetCountSaves(), 1u);
    EXPECT_EQ(PlayerData::GetTimeOfFirstSave(), TestServices::defaultDate);
    EXPECT_EQ(PlayerData::GetSyncTimeOfLastSave(), TestServices::defaultDate);
}

// A frame only makes the documents: while the disk is busy the save neither waits for it nor writes, and nobody hears
// that it was saved until it is on the disk.
TEST_F(Saving, TheFrameMakesTheSaveAndHearsOfItOnlyOnceItIsOnTheDisk) {
    using namespace std::chrono_literals;
    Start("late");
    PlayFrames(1);
    int saved = 0;
    PlayerData::SavedEvent.Add(TestOwner(), [&] { ++saved; });
    const uint32_t before = SaveCountOnTheDisk();
    std::promise<void> release;
    // Holds up the store's background work until the test releases it, and returns no rows, so the
    // job itself writes nothing. The save made below has to queue behind it.
    Services::Preferences().SaveBeside(
        [released = release.get_future().share()] {
            // The limit turns a deadlock into a failure: if Save() waited for the disk, release
            // would never be set, and this wait would run out after ten seconds.
            EXPECT_EQ(released.wait_for(10s), std::future_status::ready) << "The save waited for the disk.";
            return PreferenceStore::Rows();
        },
        [](bool) {});

    PlayerData::Save();
    EXPECT_EQ(SaveCountOnTheDisk(), before);
    EXPECT_EQ(saved, 0);
    release.set_value();
    // One frame is enough here to hear of the save. Under AnswerWhenDone(), as in the next test,
    // the frames have to be repeated until the save has landed.
    PlayFrames(1);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(SaveCountOnTheDisk(), before + 1);
    EXPECT_EQ(PlayerData::GetCountSaves(), before + 1);
}

// Whoever waits for the save that holds what they did, as a purchase does, is not told by an earlier save that lands
// while the later one is still being written.
TEST_F(Saving, ASaveThatLandsTellsOnlyThoseWhoListenedWhenItWasMade) {
    using namespace std::chrono_literals;
    // As in the game, a save lands on whichever frame finds it written.
    services.AnswerWhenDone();
    services.Restart();
    Start();
    PlayFrames(1);
    PreferenceStore& store = Services::Preferences();
    int saved = 0;
    PlayerData::SavedEvent.Add(TestOwner(), [&] { ++saved; });
    PlayerData::Save();
    // Each round sleeps to give the writer time, and the bound ends the test after at least a
    // second if the save never lands. Leaving with saved at 1 means that no earlier save is still
    // on its way when the next listener is added.
    for (int frame = 0; frame < 10'000 && saved < 1; ++frame) {
        PlayFrames(1);
        std::this_thread::sleep_for(100us);
    }
    int waited = 0;
    // Listens once, and is added between the two saves, so only the second one may answer it.
    PlayerData::SavedEvent.Once(TestOwner(), [&] { ++waited; });
    std::promise<void> started;
    std::promise<void> release;
    store.SaveBeside(
        [&started, released = release.get_future().share()] {
            started.set_value();
            released.wait_for(10s);
            return PreferenceStore::Rows();
        },
        [](bool) {});
    // Waits until the job is really running. Otherwise the save below could be made before the
    // writer is blocked, and the check that nothing has landed would depend on timing.
    started.get_future().wait();
    PlayerData::Save();

    PlayFrames(1);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(waited, 0);
    release.set_value();
    // Both listeners must hear of the second save: the lasting one goes from 1 to 2, the single
    // one from 0 to 1.
    for (int frame = 0; frame < 10'000 && saved < 2; ++frame) {
        PlayFrames(1);
        std::this_thread::sleep_for(100us);
    }
    EXPECT_EQ(saved, 2);
    EXPECT_EQ(waited, 1);
}

TEST_F(Saving, EveryDocumentOfALateGameComesBackAsItWasWritten) {
    Start("late");
    PlayerData::Save();
    std::vector<std::string> written;
    for (const char* key : documentKeys)
        written.push_back(PlainDocuments::Line(key).value());

    Stop();
    ASSERT_TRUE(PlayerData::LoadSaves());
    // The documents are now in memory, and the stored rows are cleared so that the comparison
    // below can only meet what SafeSave() writes. A document it forgot would otherwise pass on its
    // old row. The texts must match to the letter, SaveCount included, so SafeSave() must not
    // count as a save the way PlayerData::Save() does.
    PlayerData::ClearAllSaves();
    ASSERT_TRUE(PlayerData::GetSaveManager().SafeSave());
    for (size_t index = 0; index < written.size(); ++index)
        EXPECT_EQ(PlainDocuments::Line(documentKeys[index]), written[index]);
}

// A save is all four documents of one moment, or none of them: a disk that refuses the first write and takes the next
// must not leave the history newer than the game.
TEST_F(Saving, ASaveReachesTheDiskWholeOrNotAtAll) {
    Start("late");
    PlayerData::Save();
    // On the disk before the disk fails.
    PlayFrames(1);
    std::vector<std::string> saved;
    for (const char* key : documentKeys)
        saved.push_back(PlainDocuments::Line(key).value());

    // Makes the history differ from its saved text, so that a history written without the other
    // documents would show.
    PlayerData::GetSaveManager().HistorySaveData.VersionsHistory.push_back({.Version = "9.9.9"});
    // Repairs the disk as soon as the first failure is logged, so exactly the write after it would
    // succeed. It must be listening before the disk is set to fail.
    const Log::Handler recovering([](LogLevel, const std::string& line) {
        if (line.starts_with("Could not save"))
            Services::SetMode(Service::Disk, ServiceMode::Ok);
    });
    Services::SetMode(Service::Disk, ServiceMode::Fail);
    PlayerData::Save();
    Stop();
    // A document that slipped through would differ: the main one by its raised SaveCount, the
    // history by version 9.9.9.
    for (size_t index = 0; index < saved.size(); ++index)
        EXPECT_EQ(PlainDocuments::Line(documentKeys[index]), saved[index]) << documentKeys[index];
}

// Players' saves have this shape: keys may be added to it, but never renamed or given another default.
TEST_F(Saving, TheMainDocumentKeepsItsKeysTheirOrderAndTheirDefaults) {
    const std::string format = ReadFile("tests/saves/format/Data.json").value();
    SaveData save;
    // Each list gets one empty object, since an empty list would show nothing of its elements.
    // Reading {} leaves all their fields at the defaults, which are then written out and compared.
    // A new list in the save needs an entry here as well as in the format file.
    Archive::Read(R"({"ResourcesData": {"MoneyBoxes": [{}], "CurrentMissionData": {"MissionRewards": [{}]},
                                        "BoughtHatsForEachCatInUniverse": [{}], "Cats": [{}]},
                      "ProgressData": {"CreatureCollectionList": [{}], "CountOfBoughtCatsForMoney": [{}],
                                       "OpenedRaceCats": [{}]},
                      "StatisticData": {"ShowedRewardItemsInfo": [{}]}, "TimersData": {"Timers": [{}]},
                      "PlanetsData": {"PlanetsList": [{
                          "PlanetProgressData": {"Improvements": [{}], "CreatureShopInfoDatas": [{}],
                                                 "OpenedRegions": [{"OpenedCreatures": [{}]}]},
                          "PlanetResourceData": {"Capsules": [{}], "Cretures": [{}], "StoreBoxes": [{}],
                                                 "CreaturePackBoxes": [{}]}}]},
                      "AchievementData": {"Achievements": [{}]}})",
                  save);
    // Spaces and line breaks are stripped so that the format file can be laid out for reading. No
    // key or default in it may therefore contain a space, as that would be stripped too.
    EXPECT_EQ(Archive::Write(save), ReplaceAll(ReplaceAll(format, " ", ""), "\n", ""));
}

TEST_F(Saving, ADocumentThatCannotBeReadStopsTheStartAndIsNeverOverwritten) {
    Start("middle");
    PlayerData::Save();
    Stop();

    for (const char* key : documentKeys) {
        const std::string good = Stored(key);
        const std::string json = SaveController::GetString(key);
        // Each value fails at a different stage: text that is not base64, a cipher text cut in
        // half, JSON without its last character, and two sound JSON values that are not objects.
        // Every document meets all five.
        for (const std::string& bad : {std::string("not base64!"), good.substr(0, good.size() / 2),
                                       SPlayerPrefs::Encrypt(json.substr(0, json.size() - 1)),
                                       SPlayerPrefs::Encrypt("null"), SPlayerPrefs::Encrypt("[]")}) {
            Services::Preferences().SetString(SPlayerPrefs::GetEncryptKey(key), bad);
            std::string log;
            {
                // The handler lives only in this block, so the log holds just the lines of the
                // loading and not those of the saves below.
                const Log::Handler handler([&](LogLevel, const std::string& line) { log += line + '\n'; });
                EXPECT_TRUE(LoadingEndsInAReport()) << key;
            }
            EXPECT_NE(log.find(fmt::format("The saved document \"{}\" cannot be read: ", key)), log.npos) << log;
            EXPECT_FALSE(PlayerData::Init());
            // The refusal has to last beyond the loading: neither a second Init() nor Save(true)
            // may replace the row, which is compared in its raw form.
            PlayerData::Save(true);
            EXPECT_EQ(Stored(key), bad);
        }
        // Puts the sound text back, so that in the next round only the next document is broken.
        Services::Preferences().SetString(SPlayerPrefs::GetEncryptKey(key), good);
    }

    // A game kept in the binary form of the first versions can no longer be read either.
    SaveController::DeleteKey("IsJson");
    const std::string binary = SPlayerPrefs::Encrypt("AAECAwQFBgcICQ==");
    Services::Preferences().SetString(SPlayerPrefs::GetEncryptKey("Data"), binary);
    EXPECT_TRUE(LoadingEndsInAReport());
    PlayerData::Save(true);
    EXPECT_EQ(Stored("Data"), binary);
}

TEST_F(Saving, ASaveThatMakesNoSenseStopsTheStartAndIsNeverOverwritten) {
    // The JSON is well formed and its active planet is even on its list, so the start is stopped
    // by what the values say and not by a failure to read them.
    const std::string json = R"({"PlanetsData": {"IdActivePlanet": 999, "PlanetsList": [{"IdPlanet": 999}]}})";
    SaveController::SaveJson("Data", json);
    EXPECT_TRUE(LoadingEndsInAReport());
    PlayerData::Save(true);
    EXPECT_EQ(PlainDocuments::Line("Data"), json);
}

// Play would resume on another planet it owns, and the field would crash as it started.
TEST_F(Saving, ASaveWithoutItsHomePlanetStopsTheStartAndIsNeverOverwritten) {
    PlainDocuments::Import("tests/saves/late");
    SaveData save = SaveController::LoadPrefData<SaveData>("Data").value();
    std::erase_if(save.PlanetsData.PlanetsList, [](const auto& planet) { return planet->IdPlanet == 0; });
    // The late save owns planet 2, so the active planet is a valid one and the missing home planet
    // is all that is wrong.
    save.PlanetsData.IdActivePlanet = 2;
    SaveController::SavePrefData("Data", save);
    const std::optional<std::string> stored = PlainDocuments::Line("Data");
    EXPECT_TRUE(LoadingEndsInAReport());
    PlayerData::Save(true);
    EXPECT_EQ(PlainDocuments::Line("Data"), stored);
}

TEST_F(Saving, PlayResumesOnTheLastPlanetUnlessThatIsARewardPlanetOrNotOwned) {
    Start("late");
    // Planet 2 is kept, while 5, 4 and -7 all fall back to the home planet, 0.
    for (const auto& [saved, resumed] : {std::pair(2, 2), {5, 0}, {4, 0}, {-7, 0}}) {
        SaveData save = Document();
        // Written straight to the store, past the running game, so that Restart() reads the
        // changed planet as it would from a player's save.
        save.PlanetsData.IdActivePlanet = saved;
        SaveController::SavePrefData("Data", save);
        Restart();
        EXPECT_EQ(PlayerData::DataPlanets().GetIdCurrentPlanet(), resumed) << saved;
    }
}

TEST_F(Saving, TheAutoSaverSavesEveryThreeSecondsAndOutlastsAFullDisk) {
    Start();
    Node::Create("Saver")->Add<AutoSaver>();
    // The extra 0.2 seconds keep the checks, at 3.2, 6.2 and 9.2 seconds, clear of the saves due
    // at 3, 6 and 9.
    Play(3.2);
    EXPECT_EQ(SaveManagerBase::LoadPlayerSaveData().value().SaveCount, 1u);
    Services::SetMode(Service::Disk, ServiceMode::Fail);
    Play(3);
    EXPECT_EQ(SaveManagerBase::LoadPlayerSaveData().value().SaveCount, 1u);
    Services::SetMode(Service::Disk, ServiceMode::Ok);
    Play(3);
    // The count is 3 and not 2 because the save that failed had already raised it in memory: 1
    // stored, 2 lost, 3 stored.
    EXPECT_EQ(SaveManagerBase::LoadPlayerSaveData().value().SaveCount, 3u);
}

TEST_F(Saving, ASaveFromBeforePlanetsMovesIntoTheFirstOne) {
    const std::string region = R"({"OpenedCats": [{"IsShowedInWiki": true}, {}, {}, {}, {}, {}]})";
    // Only the last piece goes through fmt: {0} puts in the same region five times, and the four
    // closing braces print as two, which end ProgressData and the document.
    SaveController::SaveJson("Data", R"({"version": 2, "SaveCount": 9,
        "ResourcesData": {"Cats": [{"UniqueId": 8, "Id": 7, "IdRegion": 1, "Position": {"x": 2}}], "Capsules": [{}]},
        "ProgressData": {"MergeCount": 17, "CountOfBoughtCats": [2, 0], "CountOfBoughtCatsForMoney": [{"ForCoins": 2}, {}],
            "improvements": [{"id": 1, "level": 2}], "OpenedCatsInRegion": [)" +
                                         fmt::format("{0},{0},{0},{0},{0}]}}}}", region));
    Start();

    const PlanetItem& planet = *Document().PlanetsData.GetPlanet(0);
    const PlanetProgressData& progress = planet.PlanetProgressData;
    EXPECT_EQ(Document().ProgressData.CreatureCollectionList.size(), 25u);
    EXPECT_EQ(progress.ActualRace, TypeRace::Biomass);
    EXPECT_TRUE(progress.IsChoosedWayOfEvolution && progress.HasChoosenSecondWayOfEvolution);
    EXPECT_TRUE(progress.OpenedRegions.at(4).OpenedCreatures.at(0).IsShowedInWiki);
    EXPECT_TRUE(progress.CreatureShopInfoDatas.at(0).IsShowedInStore);
    EXPECT_FALSE(progress.CreatureShopInfoDatas.at(1).IsShowedInStore);
    EXPECT_EQ(progress.PlanetLevelData->NumberOfMerges, 17);
    EXPECT_TRUE(progress.Improvements.at(0)->IsBoughtForUsing && progress.Improvements[0]->IsShowed);
    EXPECT_EQ(progress.Improvements[0]->mergesBeforeActivating, 4);
    EXPECT_EQ(planet.PlanetResourceData.Cretures.at(0)->UniqueId, 8);
    EXPECT_EQ(planet.PlanetResourceData.Capsules.size(), 1u);
    // The old lists must be empty after the move, or the same cats would be held in two places.
    EXPECT_TRUE(Document().ResourcesData.Cats.empty() && Document().ProgressData.OpenedCatsInRegion.empty());

    const auto price = [](int level) {
        return ImprovementsDB::GetImprovementLevelInfo(TypeImprovement::AutoCollectCoins, level)->Price;
    };
    const SpendedResourcesForUpgrades& spent = Document().ResourcesData.SpendedResourcesForUpgrades;
    // The old save has improvement 1 at level 2, so the steps from 0 and from 1 were paid for. The
    // sum of both currencies is compared, so the check holds whichever of them the table charges.
    EXPECT_EQ(spent.SpendMoneyForUpgrades + spent.SpendDiamondsForUpgrades, price(0) + price(1));
    EXPECT_TRUE(spent.IsGivenBack);
}

TEST_F(Saving, TheExportToolWritesTheFourDocumentsAndOnlyInsideItsFolder) {
    Start("middle");
    const Ref<SaveLoader> tool = Node::Create("Tool")->Add<SaveLoader>();
    SavesData loaded;
    tool->Initialize();
    // The action has to be set before Load(), and it is called within it: no frame is played
    // before loaded is checked.
    tool->SetActions(nullptr, {TestOwner(), [&](const SavesData& saves) { loaded = saves; }});
    PlayerData::SafeWithSaveLoaderPlugin();

    tool->Save("bug 12", false);
    tool->Load("bug 12");
    ASSERT_EQ(loaded.savesItems.size(), 4u);
    for (size_t index = 0; index < loaded.savesItems.size(); ++index)
        EXPECT_EQ(loaded.savesItems[index].Key, SPlayerPrefs::GetEncryptKey(documentKeys[index]));
    EXPECT_EQ(SPlayerPrefs::Decrypt(loaded.savesItems[0].Value), Archive::Write(Document()));

    // None of these may name a save: they climb out of the folder, start at the root, or hold a
    // backslash, which separates folders on Windows. A space, as in the name used above, is
    // allowed.
    for (const char* name : {"", "..", "../up", "/tmp/root", "a\\b"})
        EXPECT_FALSE(SavesFile::Named(name)) << name;
}
