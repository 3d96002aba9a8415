/*
 * Opens the upgrade shop for a player with next to no money, buys through its rows and compares
 * the wallet, the planet's records and the shown texts with the upgrade table. Each fixture mounts
 * its content before it starts the game, so that the tables are read from there. OpenAtRow gives
 * the row of one upgrade; Wallet and Record show what a purchase did to the player's data. The
 * shop needs some play time to catch up, hence the Play calls between an action and its check.
 */
#include "engine/assets/content.h"
#include "engine/ui/text.h"
#include "game_data/tables/improvements_db.h"
#include "game_data/upgrade_shop/upgrade_effect_text.h"
#include "game_data/upgrade_shop/upgrade_shop_element.h"
#include "game_data/upgrade_shop/upgrade_shop_popup.h"
#include "korrimat/localization/localizator.h"
#include "player_data/wrappers/player_achievement_data_wrapper.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/diamond_store/no_diamonds_popup.h"
#include "support/player_fixture.h"
#include "support/test_owner.h"
#include "support/touch.h"
#include "ui/popups/popup_system.h"

#include <fstream>

namespace {

class UpgradeShop : public PlayerFixture {
protected:
    void SetUp() override {
        Content::Mount("tests/content/plain");
        Start("penniless");
    }

    static Ref<UpgradeShopElement> OpenAtRow(TypeImprovement type) {
        const auto shop = PopupSystem::Instance().OpenPopup<UpgradeShopPopup>();
        // The rows are looked up by the enum name of their upgrade, once the popup has had time to
        // build them.
        Play(1);
        return shop->node->Find("AllRows")->Find(EnumName(type))->Get<UpgradeShopElement>();
    }

    static PlayerResourcesDataWrapper& Wallet() { return PlayerData::DataResources(); }
    static PlanetItemWrapper& Planet() { return *PlayerData::DataPlanets().GetCurrentPlanet(); }
    static ImprovementDataItemWrapper& Record(TypeImprovement type) {
        return *Planet().PlanetProgressData().PlanetImprovementsData().GetImprovementData(type);
    }
};

// A table that has lost the row of an upgrade which the player already owns.
class UpgradeShopWithoutARow : public UpgradeShop {
protected:
    void SetUp() override {
        std::filesystem::create_directories(overlay.Path() / "tables");
        // Overrides entry 3 of the table alone; rows such as that of CapsuleRegion3 stay. The
        // temporary stream closes at the end of the statement, so the file is complete before it
        // is mounted.
        std::ofstream(overlay.Path() / "tables/ImprovementsDB.json")
            << R"({"AllImprovements": {"3": {"Type": "Null"}}})";
        Content::Mount("tests/content/plain");
        // Mounted last, so that its table takes precedence over the plain content.
        Content::Mount(overlay.Path());
        Start("penniless");
    }

    TemporaryFolder overlay;
};

// The shop under the remote balance, with a tab for coins and one for diamonds.
class UpgradeShopWithTabs : public UpgradeShop {
protected:
    void SetUp() override {
        Content::Mount("tests/content/remote_balance");
        Start("penniless");
    }
};

// The upgrades of a list, top to bottom.
std::vector<std::string> RowsOf(const Ref<Node>& list) {
    // Hidden rows are included: ClickUpgrade is listed in the plain shop though its row is
    // inactive.
    std::vector<std::string> rows;
    for (const Ref<UpgradeShopElement>& row : list->GetAllInChildren<UpgradeShopElement>())
        rows.push_back(EnumName(row->GetTypeImprovement()));
    return rows;
}

std::string PriceLabel(const UpgradeShopElement& row) {
    return row.GetPriceObject()->Find("Face")->Find("Label")->Get<Text>()->GetText();
}

} // namespace

TEST_F(UpgradeShop, SellsEachLevelOnceAtItsPriceUpToTheLast) {
    constexpr TypeImprovement type = TypeImprovement::CapsuleRegion3;
    Wallet().AddMoney(10000, TypeMoney::Diamond);
    const Ref<UpgradeShopElement> row = OpenAtRow(type);
    // The first purchase gives level 0, so the loop buys one level more than the number of the
    // last. Level() is 0 before that purchase too, so the price paid is what tells the two apart.
    for (int level = 0; level <= ImprovementsDB::GetMaxLevel(type); ++level) {
        const uint64_t before = Wallet().Diamonds();
        row->Buy();
        row->Buy(); // A bounce of the finger.
        // Lets the row accept the next purchase; the second Buy above must not have cost anything,
        // or the price check fails.
        Play(0.2);
        const ImprovementLevelInfo& bought = *ImprovementsDB::GetImprovementLevelInfo(type, level);
        EXPECT_EQ(Record(type).Level(), level);
        EXPECT_EQ(before - Wallet().Diamonds(), bought.Price);
        // Regions count from 0 here, so index 2 belongs to CapsuleRegion3.
        EXPECT_EQ(Planet().PlanetCapsuleData().GetBubblesLeft(2), bought.Value);
    }
    row->Buy();
    // What leaves the wallet has to be recorded as spent: both together stay at the 10000 added
    // and the 3 that the player began with.
    EXPECT_EQ(Wallet().Diamonds() + Wallet().SpendedDiamondsForUpgrades(), 10003u);
    EXPECT_EQ(Record(type).Level(), ImprovementsDB::GetMaxLevel(type));
    EXPECT_TRUE(FindActiveNode("Max", row->node));
    EXPECT_FALSE(FindActiveNode("Buy", row->node));
    EXPECT_EQ(PlayerData::DataAchievement().GetNumberOfMaxLevelUpgrades(), 1);
}

// A refused price is told of with its level; for diamonds the offer opens, once however often the finger comes down.
TEST_F(UpgradeShop, APriceTheWalletRefusesIsToldOfAndOffersDiamondsOnce) {
    constexpr TypeImprovement type = TypeImprovement::CapsuleRegion3;
    const Ref<UpgradeShopElement> row = OpenAtRow(type);
    std::vector<const ImprovementLevelInfo*> refused;
    row->BuyFailedEvent.Add(TestOwner(), [&](const ImprovementLevelInfo& level) { refused.push_back(&level); });
    const uint64_t diamonds = Wallet().Diamonds();
    for (int press = 0; press < 2; ++press) {
        row->Buy();
        Play(0.2);
    }
    const ImprovementLevelInfo* const first = ImprovementsDB::GetImprovementLevelInfo(type, 0);
    // Pointers are compared: each refusal hands over the table's own entry for level 0, not a
    // copy.
    EXPECT_EQ(refused, (std::vector{first, first}));
    EXPECT_EQ(Wallet().Diamonds(), diamonds);
    EXPECT_EQ(Record(type).Level(), 0);
    int offers = 0;
    for (const Ref<Node>& popup : PopupSystem::Instance().GetPopupsParent()->Children())
        offers += popup->IsActive() && popup->Get<NoDiamondsPopup>();
    EXPECT_EQ(offers, 1);
}

TEST_F(UpgradeShop, TheBadgeCountsTheLevelsThatTheWalletCoversTogether) {
    constexpr TypeImprovement type = TypeImprovement::CapsuleRegion3;
    const auto price = [](int level) { return ImprovementsDB::GetImprovementLevelInfo(type, level)->Price; };
    const Ref<UpgradeShopElement> row = OpenAtRow(type);
    const Ref<Text> badge = row->node->Find("Badge")->GetInChildren<Text>();
    EXPECT_FALSE(row->RefreshNotification());

    // Brings the wallet to one diamond less than levels 0 and 1 cost together. With prices 10 and
    // 20 and 3 diamonds in hand, 26 are added: 29 cover one level, and the next diamond makes it
    // two.
    Wallet().AddMoney(price(0) + price(1) - 1 - static_cast<double>(Wallet().Diamonds()), TypeMoney::Diamond);
    Play(3);
    EXPECT_EQ(badge->GetText(), "1");
    Wallet().AddMoney(1, TypeMoney::Diamond);
    Play(3);
    EXPECT_EQ(badge->GetText(), "2");
}

TEST_F(UpgradeShop, HidesAnUnlockedUpgradeThatThePlanetDoesNotAllow) {
    EXPECT_FALSE(OpenAtRow(TypeImprovement::ClickUpgrade)->node->IsActive());
    EXPECT_TRUE(FindActiveNode("MergeScale"));
}

TEST_F(UpgradeShop, WordsEachEffect) {
    using enum TypeImprovement;
    // A factor is worded as its gain, 1.25 as +25%; the collecting time is in hours and worded in
    // minutes, 1.5 as 90.
    EXPECT_EQ(UpgradeEffectText(ClickUpgrade, 1.25f, 1.5f), "<color=#E1890480>+25% →</color> +50%");
    EXPECT_EQ(UpgradeEffectText(AutoCollectCoins, 1, 1.5f), "<color=#E1890480>60min→</color>90min");
    // Worded as the current value plus one, with no arrow: 1 gives level 2, and 5 below gives
    // level 6.
    EXPECT_EQ(UpgradeEffectText(StartCatLevel, 1, 2), "level 2");
    // Without a next value the effect stands alone, with neither colour tags nor an arrow.
    const std::tuple<TypeImprovement, float, std::string_view> lastLevels[] = {{CreatingCapsuleTime, 3.5f, "3.5s"},
                                                                               {StartCatLevel, 5, "level 6"},
                                                                               {MergeScale, 25, "25 merges"},
                                                                               {XClickPower, 50, "×50"},
                                                                               {XClickProbability, 10, "10%"}};
    for (const auto& [type, value, text] : lastLevels)
        EXPECT_EQ(UpgradeEffectText(type, value, std::nullopt), text);
}

// In the language that the player chose, with its decimal mark and its own units.
TEST_F(UpgradeShop, WordsEffectsInThePlayersLanguage) {
    using enum TypeImprovement;
    const std::tuple<SystemLanguage, TypeImprovement, float, std::string_view> cases[] = {
        {SystemLanguage::German, CreatingCapsuleTime, 13.5f, "13,5 s"},
        {SystemLanguage::Russian, CreatingCapsuleTime, 13.5f, "13,5 с"},
        {SystemLanguage::Russian, AutoBurstBubble, 2.5f, "2,5 с"},
        {SystemLanguage::German, XClickPower, 1.5f, "×1,5"},
        {SystemLanguage::English, Mutagen, 13.5f, "13.5s"}};
    for (const auto& [language, type, value, text] : cases) {
        // The language is set before each wording, since it decides the decimal mark, the unit and
        // the space before it.
        Localizator::ChangeLanguage(language);
        EXPECT_EQ(UpgradeEffectText(type, value, std::nullopt), text) << LanguageCode(language);
    }
    Localizator::ChangeLanguage(SystemLanguage::German);
    EXPECT_EQ(UpgradeEffectText(Mutagen, 15, 13.5f), "<color=#E1890480>15 s →</color> 13,5 s");
}

TEST_F(UpgradeShop, MakesOnlyItsOneListWithEveryUpgradeInOrder) {
    const auto shop = PopupSystem::Instance().OpenPopup<UpgradeShopPopup>();
    Play(1);
    const std::vector<std::string> all{"CreatingCapsuleTime", "ClickUpgrade",    "XCPS",       "XClickProbability",
                                       "AutoCollectCoins",    "StartCatLevel",   "MergeScale", "CapsuleRegion2",
                                       "XClickPower",         "AutoBurstBubble", "Mutagen",    "CreatureMergeUpgrade",
                                       "CapsuleRegion3",      "CapsuleRegion4"};
    EXPECT_EQ(RowsOf(shop->node->Find("AllRows")), all);
    EXPECT_FALSE(shop->node->Find("CoinRows"));
    EXPECT_FALSE(shop->node->Find("DiamondRows"));
}

TEST_F(UpgradeShopWithTabs, TheDiamondTabIsReadyWhenItIsChosen) {
    const auto shop = PopupSystem::Instance().OpenPopup<UpgradeShopPopup>();
    Play(1);
    EXPECT_FALSE(shop->node->Find("AllRows"));
    EXPECT_EQ(RowsOf(shop->node->Find("CoinRows")).size(), 12u);
    // Asserted, as the loop below would pass on an empty list without checking a thing. 12 and 2
    // rows make up the 14 of the undivided list.
    ASSERT_EQ(RowsOf(shop->node->Find("DiamondRows")), (std::vector<std::string>{"CapsuleRegion3", "CapsuleRegion4"}));

    TapNode("DiamondTab");
    Play(0.1);
    for (const Ref<UpgradeShopElement>& row : shop->node->Find("DiamondRows")->GetAllInChildren<UpgradeShopElement>()) {
        ASSERT_TRUE(FindActiveNode("Buy", row->node));
        // Read before Refresh and again after it: an equal label shows that the tab was up to date
        // when it was opened.
        const std::string shown = PriceLabel(*row);
        row->Refresh();
        EXPECT_FALSE(shown.empty());
        EXPECT_EQ(shown, PriceLabel(*row));
    }
}

TEST_F(UpgradeShopWithoutARow, HidesTheRowAndLeavesTheSavedLevelAlone) {
    constexpr TypeImprovement type = TypeImprovement::MergeScale;
    ASSERT_EQ(ImprovementsDB::GetLevelsOfImprovement(type), -1);
    // Opening the shop must not cut this level down to fit the table, although the table now knows
    // no level of this upgrade at all.
    Record(type).HardSetLevel(2);
    EXPECT_FALSE(OpenAtRow(type)->node->IsActive());
    EXPECT_TRUE(FindActiveNode("CapsuleRegion3"));
    EXPECT_EQ(Record(type).Level(), 2);
}
