#include "engine/assets/content.h"
#include "engine/core/strings.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_data/economy/balance.h"
#include "game_data/tables/creatures_db.h"
#include "game_data/upgrade_shop/upgrade_shop_element.h"
#include "game_data/upgrade_shop/upgrade_shop_popup.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/records/history_save_data.h"
#include "player_data/records/save_data.h"
#include "player_data/saving/save_controller.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "support/game_fixture.h"
#include "support/test_owner.h"
#include "support/touch.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/locked_region_popup.h"
#include "ui/main_screen/main_game_window.h"
#include "ui/main_screen/region_buttons_controller.h"
#include "ui/main_screen/top_panel_info.h"
#include "ui/main_screen/users_path_main_menu_buttons.h"
#include "ui/popups/popup_system.h"

namespace {

// Each picture that shows under the node, with the node that shows it.
void ForEachPictureShown(const Node& parent, const std::function<void(const Node&, const Sprite&)>& visit) {
    for (const Ref<Node>& node : parent.Children()) {
        if (!node->IsActive())
            continue;
        const Ref<Graphic> graphic = node->Get<Graphic>();
        const Sprite* picture = graphic ? graphic->Picture() : nullptr;
        if (picture && *picture && graphic->Alpha() > 0)
            visit(*node, *picture);
        ForEachPictureShown(*node, visit);
    }
}

class MainScreen : public GameFixture {
protected:
    // A player past the lessons who has opened just one creature, in the classic economy or under the remote balance.
    void StartEarly(bool remoteBalance) {
        Start("middle", [remoteBalance](SaveData& save) {
            PlanetItem& home = *save.PlanetsData.PlanetsList[0];
            home.PlanetProgressData.OpenedRegions = {{true, {{}}}};
            home.PlanetResourceData.Cretures.clear();
            save.StatisticData.CountChangeRegions = 0;
            if (remoteBalance)
                return;
            auto history = SaveController::LoadPrefData<HistorySaveData>(Constants::PrefsPlayersHistorySaveKey).value();
            history.VersionsHistory[0].ActiveExperiments = {"NewCurrencySinks"};
            SaveController::SavePrefData(Constants::PrefsPlayersHistorySaveKey, history);
        });
    }

    static PlanetItemWrapper& Home() { return *PlayerData::DataPlanets().GetPlanet(0); }
    static GuiController& Gui() { return *GuiController::Instance(); }

    // Quietly, so that no popup opens.
    static void OpenCreatures(int count) {
        for (int id = UsersPathMainMenuButtons::HomeCreatures(); id < count; ++id)
            Home().PlanetProgressData().AddNewCreatureInRegion(id / Constants::CreaturesInEachRegion, id);
        Gui().Refresh(false);
        Gui().MainGameWindow().RefreshRegionButtons();
    }

    static std::string ShownButtons() {
        std::string shown;
        for (const std::string name : {"CreatureStore", "Upgrades", "Collection", "SpaceMap", "Boosters"})
            shown += FindActiveNode(name + "Button") ? name + " " : "";
        return shown;
    }

    // Empty while there is none.
    static std::string Badge(std::string_view button) {
        const Ref<Node> badge = FindActiveNode("Badge", FindActiveNode(button));
        return badge ? badge->GetInChildren<Text>()->GetText() : "";
    }

    static bool Glows(std::string_view button) { return FindActiveNode("Glow", FindActiveNode(button)); }

    static void OpenAndClosePopup() {
        const Ref<BasePopup> popup = PopupSystem::Instance().OpenPopup<LockedRegionPopup>();
        Play(1);
        popup->Close();
        Play(1);
    }
};

TEST_F(MainScreen, ClassicMenuWaitsForCreaturesAndForTravel) {
    StartEarly(false);
    const std::pair<int, std::string> steps[] = {
        {2, ""}, {3, "CreatureStore "}, {5, "CreatureStore "}, {13, "CreatureStore Collection "}};
    for (const auto& [creatures, buttons] : steps) {
        OpenCreatures(creatures);
        EXPECT_EQ(ShownButtons(), buttons) << creatures;
    }

    Document().StatisticData.CountChangeRegions = 1;
    Home().SetIdCurrentRegion(2);
    Gui().Refresh(false);
    Home().SetIdCurrentRegion(0);
    Gui().Refresh(false);
    EXPECT_EQ(ShownButtons(), "CreatureStore Upgrades Collection SpaceMap ");
}

TEST_F(MainScreen, RemoteBalanceRevealsTheMenuEarlyButKeepsSpaceShut) {
    StartEarly(true);
    const std::pair<int, std::string> steps[] = {{2, ""},
                                                 {3, "CreatureStore Boosters "},
                                                 {4, "CreatureStore Upgrades Boosters "},
                                                 {6, "CreatureStore Upgrades Collection SpaceMap Boosters "}};
    for (const auto& [creatures, buttons] : steps) {
        OpenCreatures(creatures);
        EXPECT_EQ(ShownButtons(), buttons) << creatures;
    }

    OpenCreatures(12);
    TapNode("SpaceMapButton");
    EXPECT_EQ(FindActiveNode("Label", FindActiveNode("SpaceTooltip"))->Get<Text>()->GetText(), "12/13");
    Play(2.5);
    EXPECT_FALSE(FindActiveNode("SpaceTooltip"));
    EXPECT_FALSE(Document().ProgressData.HasSeenSpaceMap);

    OpenCreatures(13);
    EXPECT_TRUE(Glows("SpaceMapButton"));
    Document().StatisticData.SpaceMapOpenedTimes = 1;
    Gui().Refresh(false);
    EXPECT_FALSE(Glows("SpaceMapButton"));
    EXPECT_EQ(Badge("SpaceMapButton"), "!");
}

TEST_F(MainScreen, UpgradesGlowUntilVisitedAndThenFollowTheWallet) {
    Start("middle", [](SaveData& save) { save.StatisticData.CountOpenedUpgradeShop = 0; });
    EXPECT_TRUE(Glows("UpgradesButton"));

    Document().StatisticData.CountOpenedUpgradeShop = 1;
    for (const auto& upgrade : Document().PlanetsData.PlanetsList[0]->PlanetProgressData.Improvements)
        upgrade->IsShowed = true;
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    wallet.RemoveMoney(wallet.Coins(), TypeMoney::Coin);
    Gui().Refresh(false);
    EXPECT_FALSE(Glows("UpgradesButton"));
    EXPECT_EQ(Badge("UpgradesButton"), "");

    wallet.AddMoney(1e12, TypeMoney::Coin);
    EXPECT_EQ(Badge("UpgradesButton"), "!");
}

TEST_F(MainScreen, RegionButtonsTellWhatWaitsElsewhere) {
    StartEarly(true);
    EXPECT_FALSE(FindActiveNode("Regions"));
    OpenCreatures(7);
    EXPECT_EQ(Badge("Region1"), "!");
    EXPECT_FALSE(FindActiveNode("Region2"));

    for (const int region : {0, 1, 1}) {
        const auto box = std::make_shared<StoreBoxItem>();
        box->IdRegion = region;
        Document().PlanetsData.PlanetsList[0]->PlanetResourceData.StoreBoxes.push_back(box);
    }
    Gui().MainGameWindow().GetRegionButtonsController().CheckFullOfRegion();
    EXPECT_EQ(Badge("Region0"), "");
    EXPECT_EQ(Badge("Region1"), "2");
}

// The buttons show creatures at a fraction of their size, from small copies: the region buttons' on one small page, so
// that the main screen holds no creature's own page for them, and the quick buy button's likewise. Every creature has
// its copy, in each of its looks; a giant, the top of an event's chain that nobody buys, shows its own picture.
TEST_F(MainScreen, ButtonsShowCreaturesFromSmallPages) {
    Start("late");
    constexpr float smallPage = 512 * 256;
    std::set<const Texture*> pages;
    for (const std::string button : {"Region0", "Region1", "Region2", "QuickBuy"}) {
        const Ref<Node> node = FindActiveNode(button);
        ASSERT_TRUE(node) << button;
        const Ref<Image> picture = FindActiveNode("Creature", node.Get())->Get<Image>();
        const SpriteFrame* frame = picture->GetSprite().Frame();
        ASSERT_TRUE(frame) << button;
        EXPECT_TRUE(picture->GetSprite().Name().starts_with("thumbnails/creatures/")) << picture->GetSprite().Name();
        EXPECT_LE(frame->texture->Size().x * frame->texture->Size().y, smallPage) << button;
        if (button != "QuickBuy")
            pages.insert(frame->texture.get());
    }
    EXPECT_LE(pages.size(), 2u) << "a region's buttons share a page";

    for (const CreatureDBItem& creature : CreaturesDB::GetAllCreatureInfos()) {
        for (const RaceItemOfCreature& race : creature.Races) {
            for (const Sprite& look : race.Skins)
                EXPECT_TRUE(Sprite::Exists("thumbnails/" + look.Name())) << look.Name();
            const std::string& name = race.Sprite.Name();
            EXPECT_TRUE(name.starts_with("giants/") || Sprite::Exists("thumbnails/" + name)) << name;
        }
    }
}

// The field shows one region's creatures at a time, so the six share one page, which is all the field holds of them.
TEST_F(MainScreen, ARegionsCreaturesShareAPage) {
    Start("late");
    const TypeRace race = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData().ActualRace();
    std::set<const Texture*> regionPages;
    for (int region = 0; region < 3; ++region) {
        std::set<const Texture*> pages;
        for (int id = region * Constants::CreaturesInEachRegion; id < (region + 1) * Constants::CreaturesInEachRegion;
             ++id) {
            const SpriteFrame* frame = CreaturesDB::GetSpriteOfCreature(id, race).Frame();
            ASSERT_TRUE(frame) << id;
            pages.insert(frame->texture.get());
        }
        EXPECT_EQ(pages.size(), 1u) << "region " << region;
        regionPages.insert(pages.begin(), pages.end());
    }
    EXPECT_EQ(regionPages.size(), 3u);
}

// A page is held whole while any of its pictures shows, so whatever the main screen shows, from any folder, lies on the
// field's pages: one picture on a popup's page would keep all of that page, and its smaller copies, in memory.
TEST_F(MainScreen, ShowsNothingFromAPopupsPage) {
    Start("late");
    Play(1);
    const std::string index = Content::Read("sprites.txt");
    std::set<const Texture*> popupPages;
    for (const std::string_view line : Split(index, '\n')) {
        const std::vector<std::string_view> cells = Split(line, '\t');
        if (cells.size() > 1 && cells[1].starts_with("atlases/main_"))
            popupPages.insert(Sprite(cells[0]).Frame()->texture.get());
    }
    ASSERT_FALSE(popupPages.empty());

    std::string shown;
    for (const Node* root : {&Scene::ScreenRoot(), &Scene::LastingRoot()}) {
        ForEachPictureShown(*root, [&](const Node& node, const Sprite& picture) {
            if (popupPages.contains(picture.Frame()->texture.get()))
                shown += fmt::format("{} shows {}\n", node.Path(), picture.Name());
        });
    }
    EXPECT_EQ(shown, "");
}

// The field shows one region's picture and the one of what stands nearest in it, each alone of its kind, so each lies
// on a page of its own: the fronts of a planet's regions on one page held all of them, some 13 MB, for the 1.5 MB of
// one.
TEST_F(MainScreen, HoldsARegionsPicturesOnPagesOfTheirOwn) {
    Start("late");
    Play(1);
    std::string shared;
    int shown = 0;
    ForEachPictureShown(Scene::ScreenRoot(), [&](const Node&, const Sprite& picture) {
        if (!picture.Name().starts_with("regions/"))
            return;
        ++shown;
        const SpriteFrame& frame = *picture.Frame();
        const Vec2 page = frame.texture->Size();
        const Vec2 own = frame.pixels.Size();
        // Its edges are repeated a few pixels outwards.
        if (page.x * page.y > 1.1f * own.x * own.y)
            shared += fmt::format("{} lies on a page of {}x{}\n", picture.Name(), page.x, page.y);
    });
    EXPECT_EQ(shown, 2) << "the region's picture and its front";
    EXPECT_EQ(shared, "");
}

TEST_F(MainScreen, ARegionIsStoredOnlyWhenItsTransitionEnds) {
    Start("middle", [](SaveData& save) { save.StatisticData.CountChangeRegions = 0; });
    int failures = 0;
    Gui().MainGameWindow().ChooseRegionFailedEvent.Add(TestOwner(), [&] { ++failures; });
    Gui().MainGameWindow().TryChangeRegion(-1);
    TapNode("Region0");
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Document().StatisticData.CountChangeRegions, 0);

    TapNode("Region1");
    EXPECT_EQ(Home().GetIdCurrentRegion(), 0);
    Play(1);
    EXPECT_EQ(Home().GetIdCurrentRegion(), 1);
    EXPECT_EQ(Document().StatisticData.CountChangeRegions, 1);
}

TEST_F(MainScreen, TheLastPopupLiftsTheBlockAndLowersTheTopBar) {
    Start("middle");
    Gui().SetBlockOfMainCanvas(true, true);
    for (const char* button : {"Settings", "Region1", "BoostersButton", "Diamonds"}) {
        Scene::Arrange();
        const Ref<Node> hit = Pointer::HitTest(FindActiveNode(button)->ScreenRect().Center());
        EXPECT_NE(hit->Name().find("Blocker"), std::string::npos) << button << " is under " << hit->Path();
    }
    EXPECT_FALSE(Pointer::IsOverInterface(Display::Size() / 2.0f));

    const Vec2 counter = Gui().MainGameWindow().GetDiamondPanelPosition();
    Gui().GetTopPanel().SetAsMain(true, false);
    EXPECT_LT(glm::distance(Gui().MainGameWindow().GetDiamondPanelPosition(), counter), 0.01f);

    OpenAndClosePopup();
    EXPECT_FALSE(Gui().GetIsBlock());
    EXPECT_FALSE(Canvas::IsOverlay(*Gui().GetTopPanel().node));
}

TEST_F(MainScreen, QuickBuyChargesARisingPriceAndStopsGlowing) {
    StartEarly(true);
    Document().StatisticData.ValueOfBoughtCatsForCoins = 0;
    PlayerData::IsStoreBoxAvailable = false;
    for (int purchase = 0; purchase < 3; ++purchase) {
        const double price = Balance::GetCreaturePrice(0, 0, Balance::GetBoughtTimes(0));
        const double spent = Document().StatisticData.SpentCoinsForAllGame;
        TapNode("QuickBuy");
        EXPECT_DOUBLE_EQ(Document().StatisticData.SpentCoinsForAllGame - spent, price);
        EXPECT_EQ(Glows("QuickBuy"), purchase < 2);
    }
    EXPECT_EQ(Document().PlanetsData.PlanetsList[0]->PlanetResourceData.Cretures.size(), 3u);
}

// The popup of a full region draws the creature large, so it has the creature's own picture, not the button's copy.
TEST_F(MainScreen, QuickBuyIntoAFullRegionShowsTheCreatureAtItsOwnSize) {
    StartEarly(true);
    PlayerData::IsStoreBoxAvailable = false;
    PlayerData::DataResources().AddMoney(1e12, TypeMoney::Coin, false);
    for (int tap = 0; tap <= Constants::MaxNumberOfObjectsInRegion && !FindActiveNode("NoRoomPopup"); ++tap) {
        TapNode("QuickBuy");
        Play(0.1);
    }
    ASSERT_TRUE(FindActiveNode("NoRoomPopup"));
    const TypeRace race = Home().PlanetProgressData().ActualRace();
    const Sprite button = FindActiveNode("Creature", FindActiveNode("QuickBuy").Get())->Get<Image>()->GetSprite();
    const Sprite shown = FindActiveNode("Creature", FindActiveNode("NoRoomPopup").Get())->Get<Image>()->GetSprite();
    EXPECT_EQ(button.Name(), CreaturesDB::GetThumbnailOfCreature(0, race).Name());
    EXPECT_EQ(shown.Name(), CreaturesDB::GetSpriteOfCreature(0, race).Name());
    EXPECT_NE(shown.Name(), button.Name());
}

TEST_F(MainScreen, AnEarlyInterstitialWaitsForThePopupAfterTheDiscovery) {
    StartEarly(false);
    OpenCreatures(5);
    Home().PlanetProgressData().CreatureIsAppeared(5);
    Play(1);
    EXPECT_FALSE(Document().VideoAdsData.SeenInterstitialNormaly);
    PopupSystem::Instance().CloseAll();
    Play(1);
    EXPECT_FALSE(Document().VideoAdsData.SeenInterstitialNormaly);
    OpenAndClosePopup();
    EXPECT_TRUE(Document().VideoAdsData.SeenInterstitialNormaly);
}

TEST_F(MainScreen, QuickBuyIsOutOfReachWithoutCoins) {
    StartEarly(false);
    Document().StatisticData.ValueOfBoughtCatsForCoins = 0;
    Play(1.1);
    EXPECT_TRUE(Glows("QuickBuy"));

    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    wallet.RemoveMoney(wallet.Coins(), TypeMoney::Coin);
    TapNode("QuickBuy");
    Play(1.1);
    EXPECT_FALSE(Glows("QuickBuy"));
    EXPECT_EQ(Document().StatisticData.ValueOfBoughtCatsForCoins, 0);
}

} // namespace

// Closing the shop on quicker capsules shows the new time over the capsule timer, written as the shop wrote it; a long
// unit keeps it within the dial's face.
TEST_F(MainScreen, TheCapsuleTimersNewTimeStaysOverItsDial) {
    Start("penniless");
    PlayerData::DataResources().AddMoney(100000, TypeMoney::Coin);
    const std::pair<SystemLanguage, std::string_view> levels[] = {{SystemLanguage::Russian, "13,5 с"},
                                                                  {SystemLanguage::German, "12 s"}};
    for (const auto& [language, shown] : levels) {
        Localizator::ChangeLanguage(language);
        const auto shop = PopupSystem::Instance().OpenPopup<UpgradeShopPopup>();
        Play(1);
        shop->node->Find("AllRows")->Find("CreatingCapsuleTime")->Get<UpgradeShopElement>()->Buy();
        shop->Close();
        Play(2.5); // The old time has grown in and given way to the new.
        const Ref<Node> newTime = FindActiveNode("NewTime");
        ASSERT_TRUE(newTime);
        EXPECT_EQ(newTime->Get<Text>()->GetText(), shown);
        // Within the dial's face, the capsule that the ring goes round, and so clear of the ring.
        const Ref<Node> face = newTime->Parent()->Find("Dial")->Find("Filled");
        EXPECT_LE(newTime->ScreenRect().Size().x, face->ScreenRect().Size().x) << shown;
        Play(3);
    }
}
