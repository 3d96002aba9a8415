/*
 * Checks the save records on their own, with no player started: their trip through Archive's text,
 * their defaults, the upgrade of older versions, and the masked numbers. Read lays a text over a
 * freshly built SaveData, so whatever the text does not supply shows the record's default.
 */
#include "engine/core/archive.h"
#include "player_data/masked_number.h"
#include "player_data/records/save_data.h"

#include <gtest/gtest.h>

namespace {

SaveData Read(std::string_view json) {
    SaveData save;
    Archive::Read(json, save);
    return save;
}

} // namespace

TEST(Records, NumbersComeBackExactlyAndRunningStateDoesNot) {
    SaveData save;
    // This number has no exact double, so a path through one would round it to 2^64 and fail the
    // comparison.
    save.ResourcesData.Diamonds = UINT64_MAX - 1;
    // Values at the edges of a double: a sum that needs 17 digits, the largest finite one, the
    // smallest above zero, and 2^64.
    save.ResourcesData.SpecialMoney = {0.1 + 0.2, 1.7976931348623157e308, 5e-324, 18446744073709551616.0};
    save.TimersData.Timers = {std::make_shared<TimerObject>()};
    save.TimersData.Timers[0]->Initialize(TypeTimer::BoosterTimer, 1803988800.25, 1803988900, {3});
    // The pause belongs to the running game, as do the planet's IdActualRegion and the creature's
    // IsMutant: they are set here and must come back as defaults.
    save.TimersData.Timers[0]->SetPause(true, 1803988850);
    PlanetItem& planet = *save.PlanetsData.PlanetsList.emplace_back(std::make_shared<PlanetItem>());
    planet.IdActualRegion = 3;
    planet.PlanetResourceData.Cretures = {
        std::make_shared<CreatureItem>(7, 1, MyVector3(0.1f, -2, 1e-7f), false, true)};
    planet.PlanetResourceData.Cretures[0]->IsMutant = true;

    const SaveData back = Read(Archive::Write(save));
    EXPECT_EQ(Archive::Write(back), Archive::Write(save));
    EXPECT_EQ(back.ResourcesData.Diamonds, UINT64_MAX - 1);
    EXPECT_EQ(back.ResourcesData.SpecialMoney, save.ResourcesData.SpecialMoney);
    EXPECT_EQ(back.TimersData.Timers.at(0)->TimeStart, 1803988800.25);
    EXPECT_FALSE(back.TimersData.Timers[0]->IsPause());
    const PlanetItem& planetBack = *back.PlanetsData.GetPlanet(0);
    EXPECT_EQ(planetBack.IdActualRegion, 0);
    EXPECT_EQ(planetBack.PlanetResourceData.Cretures.at(0)->Position.x, 0.1f);
    EXPECT_FALSE(planetBack.PlanetResourceData.Cretures[0]->IsMutant);
}

TEST(Records, WhatIsAbsentOrOfTheWrongKindKeepsItsDefault) {
    // A string for a number, an unknown key, null for a record and a bool for an int are each
    // passed over without spoiling their neighbours: NumberPush is still read as 4. A null in the
    // list becomes a default planet.
    const SaveData save = Read(R"({"SaveCount": "7", "Surprise": [], "TimersData": null,
        "ProgressData": {"NumberPushMassege": true, "NumberPush": 4}, "PlanetsData": {"PlanetsList": [null]}})");
    EXPECT_EQ(save.SaveCount, 0u);
    EXPECT_EQ(save.ProgressData.NumberPushMassege, 2);
    EXPECT_EQ(save.ProgressData.NumberPush, 4);
    EXPECT_EQ(save.PlanetsData.PlanetsList.at(0)->PlanetCapsuleData.RegionData[4].ChargeTime, 14400);
}

TEST(Records, AnOlderVersionLosesOnlyTheRecordsThatChangedSince) {
    // Each record has its own threshold. Version 3, for example, keeps the timers and the planets
    // and loses only the achievements, and every version ends as 6.
    for (int version = 1; version <= 6; ++version) {
        SaveData save = Read(R"({"TimersData": {"NewSaveTime": 1}, "PlanetsData": {"IdActivePlanet": 1},
                                 "AchievementData": {"AchievementClick": 1}})");
        save.version = version;
        save.UpdateSave();
        EXPECT_EQ(save.TimersData.NewSaveTime, version > 1);
        EXPECT_EQ(save.PlanetsData.IdActivePlanet, version > 2);
        EXPECT_EQ(save.AchievementData.AchievementClick, version > 3);
        EXPECT_EQ(save.version, 6);
    }
}

TEST(Records, ANewerVersionIsNeverTakenForThisOne) {
    SaveData save = Read(R"({"version": 7, "TimersData": {"NewSaveTime": 1}})");
    // The refusal must come before any change, so the version and the timers are still as read.
    EXPECT_THROW(save.UpdateSave(), NewerSaveError);
    EXPECT_EQ(save.version, 7);
    EXPECT_EQ(save.TimersData.NewSaveTime, 1);
}

TEST(Records, AVectorHasATextForm) {
    EXPECT_EQ(MyVector3(10, 2.5f, -0.12345f).ToString(), "10,2.5,-0.123");
    // Parsing accepts a space after a comma, while ToString writes none and keeps at most three
    // decimals.
    EXPECT_EQ(Vec3(MyVector3::Parse("1, 2.5,-0.123")), Vec3(1, 2.5f, -0.123f));
    EXPECT_TRUE(MyVector3::TryParse("1,2,3"));
    EXPECT_FALSE(MyVector3::TryParse("1,2"));
    EXPECT_FALSE(MyVector3::TryParse("1,two,3"));
}

// Whatever key each value is drawn, as a wallet at the top of what it holds whole, or a fraction of a coin.
TEST(MaskedNumber, ReadsBackWhatWasSet) {
    const double mostWhole = 9007199254740992.0; // 2^53
    for (int round = 0; round < 50; ++round) {
        EXPECT_EQ(SInt(INT32_MAX).Value(), INT32_MAX);
        EXPECT_EQ(SInt(INT32_MIN).Value(), INT32_MIN);
        EXPECT_EQ(SFloat(-200).Value(), -200);
        EXPECT_EQ(SFloat(16777216).Value(), 16777216);
        EXPECT_EQ(SFloat(0.1f).Value(), 0.1f);
        for (const double value : {1.5, 0.1, 1e-300, mostWhole, mostWhole - 1, -mostWhole, 1e308})
            EXPECT_EQ(SDouble(value).Value(), value);
        // The sum is unmasked, added to and masked again, and must still be exact one below 2^53.
        SDouble spent(mostWhole - 2);
        spent += 1;
        EXPECT_EQ(spent.Value(), mostWhole - 1);
    }
    EXPECT_EQ(SDouble().Value(), 0);
}
