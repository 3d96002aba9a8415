/*
 * Plays deeds through the player's achievement data and compares two lists: the keys stored in the
 * save, and those that the games service reports as completed. The helpers change planets directly
 * and then report the deed, as there is no field to play on. Several tests stop and start the game
 * to see what a later start recognises or reports again.
 */
#include "engine/core/names.h"
#include "game_data/tables/achievement_data_base.h"
#include "game_data/tables/improvements_db.h"
#include "platform/games/games_service.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "support/player_fixture.h"
#include "tutorial/achievements/achievement_controller.h"

#include <set>

namespace {

using Data = PlayerAchievementDataWrapper;
using Keys = std::multiset<std::string>;
using enum TypeAchievement;

Data& Deeds() {
    return PlayerData::DataAchievement();
}

// Creates the planet on first use, so a test can name any id without preparing it.
PlanetProgressDataWrapper& Planet(int id) {
    if (!PlayerData::DataPlanets().IsPlanetCreated(id))
        PlayerData::DataPlanets().CreatePlanet(id);
    return PlayerData::DataPlanets().GetPlanet(id)->PlanetProgressData();
}

// Marks the choice on the planet as well as reporting it. The report earns the key at once; the
// mark is what a later start can find in the save.
void Choose(int planet, TypeRace race) {
    Planet(planet).SetIsChoosedWayOfEvolution(true);
    Planet(planet).SetActualRace(race);
    Deeds().ChooseWayOfEvolution(race);
}

// Sets the level straight to the table's maximum, then reports a purchase with `true`. The row for
// ordinary purchases passes `false`.
void MaxOut(int planet, TypeImprovement type) {
    Planet(planet).PlanetImprovementsData().GetImprovementData(type)->HardSetLevel(ImprovementsDB::GetMaxLevel(type));
    Deeds().PurchaseUpgrade(true);
}

// Captures by value, since the function it returns runs after `count` and `deed` are gone.
std::function<void()> Times(int count, void (Data::*deed)()) {
    return [=] {
        for (int time = 0; time < count; ++time)
            (Deeds().*deed)();
    };
}

// A multiset keeps doubles, so a key stored twice fails a comparison that a set would let through.
Keys Stored() {
    Keys keys;
    for (const TypeAchievement type : EnumValues<TypeAchievement>()) {
        for (const AchievementItem& item : Deeds().GetAchievementsByType(type))
            keys.insert(item.Key);
    }
    return keys;
}

class Achievements : public PlayerFixture {
protected:
    static void SignIn() {
        Services::Games().SignIn();
        PlayFrames(2);
    }

    // The first frames let reports that are still on their way arrive, the later ones let the
    // request be answered. Achievements that the service knows but that are not completed are left
    // out.
    static Keys Listed() {
        PlayFrames(4);
        const auto request = Services::Games().LoadAchievements();
        PlayFrames(2);
        Keys keys;
        for (const AchievementState& state : request.Result()) {
            if (state.completed)
                keys.insert(state.id);
        }
        return keys;
    }

    // Saves first, so that the new start sees what the test did, and signs in before the start, so
    // that the service can take reports from its beginning.
    void ComeBackSignedIn() {
        PlayerData::Save();
        Stop();
        SignIn();
        Start();
        Deeds().RefreshAchievementsForOldPlayers();
    }
};

TEST_F(Achievements, EachKindIsReachedByItsOwnDeedOnceAndListed) {
    struct Row {
        TypeAchievement kind;
        std::function<void()> deed;
        Keys earns;
    };
    // The rows share one player and build on each other, so their order matters. Robots earn one
    // key on planet 1; Biomass on planet 2 then earns two, its own and the one for having both.
    // Templars on planet 3 bring three, among them the one for all types.
    const Row rows[] = {
        {Click, Times(100, &Data::AddToValueOfClicks), {"click_0"}},
        {Merge, Times(10, &Data::AddToValueOfMerges), {"merge_0"}},
        {UnlockCreatures, [] { Planet(0).CreatureIsAppeared(5); }, {"unlock_creatures_0"}},
        {FinishEra, [] { Planet(0).CreatureIsAppeared(6); }, {"finish_era_0"}},
        {ChooseHybridsCyborgs, [] { Choose(0, TypeRace::Hybrids); }, {"choose_hybrids_cyborgs_1"}},
        {ChooseTemplarsAndChaos, [] { Choose(0, TypeRace::Chaos); }, {"choose_templars_and_chaos_1"}},
        {ChooseRobotBiomass, [] { Choose(1, TypeRace::Robots); }, {"choose_robot_biomass_0"}},
        {ChooseRobotBiomass,
         [] { Choose(2, TypeRace::Biomass); },
         {"choose_robot_biomass_1", "choose_robot_biomass_2"}},
        {ChooseAllTypes,
         [] { Choose(3, TypeRace::Templars); },
         {"choose_all_types_0", "choose_templars_and_chaos_0", "choose_templars_and_chaos_2"}},
        {SuperCreature, [] { Deeds().SayAboutOpenedSuperCreature(TypeRace::Chaos); }, {"super_creature_1"}},
        {PurchaseUpgrades, [] { Deeds().PurchaseUpgrade(false); }, {"purchase_upgrades_0"}},
        {UpgradeMaxLevel, [] { MaxOut(1, TypeImprovement::ClickUpgrade); }, {"upgrade_max_level_0"}},
        {PurchaseCreature, Times(10, &Data::ComplitePurchasingCreature), {"purchase_creature_0"}},
        {CollectFromPiggyBank, Times(1, &Data::CollectFromPiggyBank), {"collect_from_piggy_bank_0"}},
        {Settings, Times(1, &Data::OpenSettings), {"settings_0"}},
        {Credits, Times(1, &Data::OpenCredits), {"credits_0"}},
        {SwitchBetweenEras, Times(10, &Data::SwitchBetweenEras), {"switch_between_eras_0"}},
        {DoNothing, [] { Deeds().SetIdleTime(10); }, {"do_nothing_0"}},
        {FullPiggyBank, Times(1, &Data::CollectFromFullPiggyBank), {"full_piggy_bank_0"}},
        {ReturnToTheGame, Times(1, &Data::SayAboutReturnToTheGame), {"return_to_the_game_0"}},
        {SpaceMissions, Times(1, &Data::SayAboutComplitenessOfSpaceMission), {"space_missions_0"}},
        {PlanetPurchase, Times(1, &Data::SayAboutPurchasedPlanet), {"planet_purchase_0"}},
        {UnlockAchievements,
         [] { Deeds().SayAboutUnlockAchievement(true); },
         {"unlock_achievements_0", "unlock_achievements_1"}},
    };
    SignIn();
    Start();
    Deeds().RefreshAchievementsForOldPlayers();
    Keys earned;
    ASSERT_EQ(Stored(), earned) << "a new player has none";

    for (const Row& row : rows) {
        SCOPED_TRACE(EnumName(row.kind));
        // `earned` grows from row to row and is compared whole, so a deed that earns a key too
        // many fails as surely as one that earns too few.
        earned.insert(row.earns.begin(), row.earns.end());
        row.deed();
        ASSERT_EQ(Stored(), earned);
        // The same deed again must add nothing. For clicks that makes 200 calls, which still leave
        // only click_0.
        row.deed();
        ASSERT_EQ(Stored(), earned);
        ASSERT_EQ(Listed(), earned);
    }
    // Catches a kind that was added to the enum without a row above that earns it.
    for (const TypeAchievement kind : EnumValues<TypeAchievement>())
        EXPECT_GT(Deeds().GetLevelOfAchievement(kind), 0) << EnumName(kind);
}

// One deed comes before signing in, the other while the service fails. Both are stored, yet
// neither is listed in this run, even once the service works again; the next start reports them.
TEST_F(Achievements, WhatTheServiceMissedIsReportedAtALaterStart) {
    Start();
    Deeds().OpenSettings();
    SignIn();
    Services::SetMode(Service::Games, ServiceMode::Fail);
    Deeds().OpenCredits();
    Services::SetMode(Service::Games, ServiceMode::Ok);
    EXPECT_EQ(Listed(), Keys());

    ComeBackSignedIn();
    EXPECT_EQ(Listed(), (Keys{"credits_0", "settings_0"}));
}

// First fills the service's list, then starts from a different save. The catch-up brings only the
// achievements for the number unlocked; the single ones that the service lists are not copied into
// the save.
TEST_F(Achievements, AFreshSaveCatchesUpWithTheListOfTheService) {
    SignIn();
    Start();
    Deeds().SayAboutUnlockAchievement(true);
    Deeds().AddToValueOfClicksForTest();
    for (auto deed : {&Data::OpenSettings, &Data::OpenCredits, &Data::CollectFromPiggyBank, &Data::SwitchBetweenEras,
                      &Data::CollectFromFullPiggyBank, &Data::SayAboutReturnToTheGame,
                      &Data::SayAboutComplitenessOfSpaceMission, &Data::SayAboutPurchasedPlanet})
        (Deeds().*deed)();
    // Makes sure that the service has enough completed achievements for the catch-up to have
    // something to find.
    ASSERT_GE(Listed().size(), 10);

    Stop();
    SignIn();
    Start("early");
    PlayFrames(4);
    EXPECT_EQ(Stored(), (Keys{"unlock_achievements_0", "unlock_achievements_1"}));
}

// One call passes two levels at once and stands at 0.4 of the way to the next. Two more calls
// reach level 3, after which the progress is -1 instead of a fraction.
TEST_F(Achievements, OneDeedReachesEveryLevelThatItPasses) {
    Start();
    Deeds().AddToValueOfClicksForTest();
    EXPECT_EQ(Stored(), (Keys{"click_0", "click_1"}));
    EXPECT_FLOAT_EQ(AchievementController::GetProgress(Click), 0.4f);
    Times(2, &Data::AddToValueOfClicksForTest)();
    EXPECT_EQ(Deeds().GetLevelOfAchievement(Click), 3);
    EXPECT_EQ(AchievementController::GetProgress(Click), -1);
}

TEST_F(Achievements, AStartRecognisesTitansThatWereRaisedAndNotThoseMerelyChosen) {
    Start();
    Choose(0, TypeRace::Robots);
    ComeBackSignedIn();
    EXPECT_EQ(Stored(), Keys{"choose_robot_biomass_0"});

    // Puts the creatures straight into the collection without reporting the deed, so that only the
    // next start can recognise them.
    const auto raise = [&](std::initializer_list<TypeRace> races) {
        for (const TypeRace race : races)
            PlayerData::DataProgress().CreatureCollection().TryAddCreatureToCollection(24, race, false);
        ComeBackSignedIn();
        return Deeds().GetLevelOfAchievement(SuperCreature);
    };
    // The level is not the number of titans: two give 3, a third makes it 4, and the fourth brings
    // 6.
    EXPECT_EQ(raise({TypeRace::Robots, TypeRace::Chaos}), 3);
    EXPECT_EQ(raise({TypeRace::Biomass}), 4);
    EXPECT_EQ(raise({TypeRace::Templars}), 6);
}

TEST_F(Achievements, TheLastComesWithAllTheOthers) {
    Start();
    Deeds().SayAboutUnlockAchievement(true);
    for (const GroupAchievements& group : AchievementDataBase::Current().All) {
        // This group counts the others, so it must fill by itself.
        if (group.TypeAchievement == UnlockAchievements)
            continue;
        for (const AchievementDBItem& level : group.Achievements) {
            // Looked at before each further achievement, so the last key may appear with the final
            // one and no sooner.
            ASSERT_FALSE(Deeds().GetAchievementItem("unlock_achievements_3")) << level.Name;
            AchievementController::Achieve(group.TypeAchievement, level.GetKey());
        }
    }
    EXPECT_EQ(Deeds().GetNumberOfUnlockedAchievements(), AchievementDataBase::Current().GetNumberOfAchievements());
}

} // namespace
