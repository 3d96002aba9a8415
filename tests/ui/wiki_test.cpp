/*
 * Opens the wiki, discovery, age, sharing and rating windows over stored players and checks what
 * their nodes show. Each test starts a saved state by name, changes the player's data where needed
 * and opens a popup through the shared PopupSystem. It then plays on, since pictures and
 * animations take time, before it reads cards, texts and sprites. Several tests also destroy or
 * close a window and check that nothing of it lingers.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_data/bundles/resources_manager.h"
#include "game_data/tables/creatures_db.h"
#include "korrimat/localization/local_numbers.h"
#include "korrimat/localization/localizator.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "store/sharing/share_manager.h"
#include "support/player_fixture.h"
#include "support/touch.h"
#include "ui/dialogs/rate_us_popups.h"
#include "ui/discovery/new_age_popup.h"
#include "ui/discovery/new_creature_is_opened_popup.h"
#include "ui/popups/popup_system.h"
#include "ui/wiki/wiki_detail_data.h"
#include "ui/wiki/wiki_items.h"
#include "ui/wiki/wiki_popup.h"

namespace {

using Wiki = PlayerFixture;
using Discovery = PlayerFixture;

template <class Popup>
Ref<Popup> Open() {
    return PopupSystem::Instance().OpenPopup<Popup>();
}

// The first second lets the popup open fully, since a Close before it shows is ignored. The last
// one lets it finish closing, so the next popup starts on a free screen.
void CloseAndWait(BasePopup& popup) {
    PlaySeconds(1);
    popup.Close();
    PlaySeconds(1);
}

} // namespace

TEST_F(Wiki, OpensOnlyTheCardsOfWhatLivesOnThisPlanet) {
    Start("penniless"); // Fifteen creatures, on the way of the hybrids.
    // Known from other planets: the way not taken, another race, and one that is still to come here.
    for (const auto& [id, race] : {std::pair(12, TypeRace::Simple), {13, TypeRace::Supers}, {15, TypeRace::Hybrids}})
        PlayerData::DataProgress().CreatureCollection().TryAddCreatureToCollection(id, race, false);

    const Ref<Node> wiki = Open<WikiPopup>()->node;
    const auto cards = wiki->GetAllInChildren<CreatureWikiItem>();
    EXPECT_EQ(cards.size(), 65u);
    for (const Ref<CreatureWikiItem>& card : cards) {
        const int id = card->GetId();
        // Ids 0 to 11 are open whatever the card's race, and 12 to 14 only for the hybrids. So 12
        // of Simple, 13 of Supers and 15 of Hybrids stay closed, although the collection holds all
        // three.
        const bool livesHere = id < 12 || (id < 15 && card->GetTypeRace() == TypeRace::Hybrids);
        EXPECT_EQ(card->IsOpened(), livesHere) << card->node->Path();
    }
    for (const Ref<BranchWikiItem>& marker : wiki->GetAllInChildren<BranchWikiItem>()) {
        const bool isLit = marker->node->Find("Lantern")->Get<Image>()->GetSprite() == Sprite("wiki/lantern_lit");
        // Markers 0 and 1 are lit on every way; from 2 on, only the one on the hybrids' way that
        // has been reached.
        EXPECT_EQ(isLit, marker->GetId() < 2 || marker->node->Name() == "Hybrids2") << marker->node->Name();
    }
}

TEST_F(Wiki, HoldsOtherRacesPicturesOnlyWhileItIsOpen) {
    Start("penniless");
    const Ref<WikiPopup> wiki = Open<WikiPopup>();
    // The pictures arrive after the popup has opened, and this gives them time to load and fade
    // in.
    Play(2);
    for (const Ref<CreatureWikiItem>& card : wiki->node->GetAllInChildren<CreatureWikiItem>()) {
        const Ref<Image> picture = card->node->Find("Creature")->Get<Image>();
        EXPECT_TRUE(picture->GetSprite() && picture->Alpha() == 1) << card->node->Path();
    }
    CloseAndWait(*wiki);
    // Creature 18 of Chaos was needed by the wiki alone and goes with it, while the player's own
    // hybrids stay loaded.
    EXPECT_FALSE(CreaturesDB::GetRaceSpriteOfCreature(18, TypeRace::Chaos));
    EXPECT_TRUE(CreaturesDB::GetRaceSpriteOfCreature(12, TypeRace::Hybrids));

    // Gone before the pictures have arrived.
    Open<WikiPopup>()->node->Destroy();
    // Long enough for a late picture to arrive. It must not stay loaded with no wiki left to let
    // it go.
    Play(2);
    EXPECT_FALSE(CreaturesDB::GetRaceSpriteOfCreature(18, TypeRace::Chaos));
}

TEST_F(Wiki, ARewardPlanetShowsItsOwnRaceThroughout) {
    Start("late"); // Eight creatures on the planet of the bugs.
    // The planet is switched first, then its resources are loaded, and five seconds are played so
    // that they are there before the wiki opens.
    PlayerData::DataPlanets().SetCurrentPlanet(5);
    ResourcesManager::LoadNewPlanetResources(5);
    Play(5);

    const auto wiki = Open<EventRewardPlanetWikiPopup>();
    Play(1);
    const auto cards = wiki->node->GetAllInChildren<CreatureWikiItem>();
    EXPECT_EQ(cards.size(), 13u);
    for (const Ref<CreatureWikiItem>& card : cards) {
        // The eight known creatures have ids 0 to 7, so the other five of the 13 cards are closed.
        EXPECT_EQ(card->IsOpened(), card->GetId() < 8);
        // Closed cards are checked too: not one may borrow a picture from another race.
        EXPECT_TRUE(card->node->Find("Creature")->Get<Image>()->GetSprite().Name().find("/bugs/") != std::string::npos);
    }
    EXPECT_EQ(FindActiveNode("Name")->Get<Text>()->GetText(), "Under the Grass");
    CloseAndWait(*wiki);

    Open<NewAgePopup>()->SetAgeInfo(2);
    Play(1);
    // A reward planet has its own strip of ages, and its chain already ends at region 2, where
    // planet 3 reaches that picture only at region 4.
    EXPECT_TRUE(FindActiveNode("RewardAges") && FindActiveNode("LastOfChain"));
    EXPECT_FALSE(FindActiveNode("MainAges"));
}

TEST_F(Wiki, TellsNothingOfAnUndiscoveredCreature) {
    Start("penniless");
    const MainGameWikiDetailData unknown(13, TypeRace::Supers);
    // The two texts are joined so that one comparison covers both.
    EXPECT_EQ(unknown.GetName() + unknown.GetMeters(), "????");
    EXPECT_FALSE(unknown.GetSprite());
    // The same id on the player's own way is known, so race as well as id decides what is told.
    EXPECT_EQ(MainGameWikiDetailData(13, TypeRace::Hybrids).GetMeters(), "2.4 m");
}

// A size reads in the player's language, with its decimal mark and unit, whether a table wrote it or an event's scale.
TEST_F(Wiki, WritesASizeInThePlayersLanguage) {
    Start("penniless");
    // Russian changes both the mark and the unit, German only the mark, and English nothing. Text
    // that is not a number with a unit comes back as it was.
    const std::tuple<SystemLanguage, std::string_view, std::string_view> cases[] = {
        {SystemLanguage::Russian, "0.6 m", "0,6 м"},
        {SystemLanguage::Russian, "12 km", "12 км"},
        {SystemLanguage::German, "2.45 m", "2,45 m"},
        {SystemLanguage::English, "0.04 m", "0.04 m"},
        {SystemLanguage::Russian, "about a yard", "about a yard"}};
    for (const auto& [language, written, shown] : cases) {
        Localizator::ChangeLanguage(language);
        EXPECT_EQ(SizeText(written), shown) << written;
    }
    Localizator::ChangeLanguage(SystemLanguage::Russian);
    // The overload for a plain number adds the unit of metres itself.
    EXPECT_EQ(SizeText(2.8), "2,8 м");
    EXPECT_EQ(MainGameWikiDetailData(13, TypeRace::Hybrids).GetMeters(), "2,4 м");
}

TEST_F(Discovery, ANewCreatureShowsItsPlaceInTheRegionAndWhatLiesAhead) {
    Start("late"); // On planet 3, among the chaos creatures.
    for (const int id : {1, 7, 13, 20, 24}) {
        SCOPED_TRACE(id);
        const auto popup = Open<NewCreatureIsOpenedPopup>();
        popup->SetData(id);
        Play(1);
        const std::string& name = popup->node->Find("Name")->Get<Text>()->GetText();
        EXPECT_TRUE(name.starts_with(Localizator::Translate("planet_prefix_3") + "-"));
        // Of the ids tried, 7 and 13 announce a choice of way, 1 and 20 the next region, and 24
        // neither.
        EXPECT_EQ(!!FindActiveNode("NextWayHint"), id == 7 || id == 13);
        EXPECT_EQ(!!FindActiveNode("NextRegionHint"), id == 1 || id == 20);
        if (id != 24) {
            // A region holds six places, so the shine sits at the remainder: 1, 7 and 13 give 1,
            // and 20 gives 2.
            EXPECT_EQ(FindActiveNode("Shine")->Parent()->SiblingIndex(), id % 6);
        }
        CloseAndWait(*popup);
    }
}

TEST_F(Discovery, TheShareWindowTakesTheDiscoverysPlaceAndGivesItBack) {
    Start("middle");
    const auto popup = Open<NewCreatureIsOpenedPopup>();
    popup->SetData(8);
    // Hands over a finished card directly, so the test does not depend on one being drawn.
    popup->OnGeneratedCard(Sprite("app/icon"));
    Play(1);
    TapNode("Share");
    Play(0.5);
    // Sharing hides the discovery without closing it: the same popup is back after CloseShare and
    // still answers Ok.
    EXPECT_FALSE(FindActiveNode("Discovery"));
    TapNode("CloseShare");
    Play(0.5);
    EXPECT_FALSE(FindActiveNode("Sharing"));
    EXPECT_TRUE(FindActiveNode("DiscoveryGlow"));
    TapNode("Ok");
    Play(0.5);
    EXPECT_FALSE(popup);
}

TEST_F(Discovery, EachAgeHasItsPicture) {
    Start("late");
    // Indexed by region minus one. The first two regions share a picture.
    const std::string_view pictures[] = {"OnTheGround", "OnTheGround", "AbovePlanet", "LastOfChain"};
    for (int region = 1; region <= 4; ++region) {
        const auto popup = Open<NewAgePopup>();
        popup->SetAgeInfo(region);
        Play(1);
        const Ref<Node> picture = FindActiveNode(pictures[region - 1]);
        // Asserted, because the next line searches below this node.
        ASSERT_TRUE(picture) << region;
        EXPECT_TRUE(picture->Find("Creature")->Get<Image>()->GetSprite()) << region;
        // Places on the strip match the region's number, counted from 1.
        EXPECT_EQ(FindActiveNode("Shine")->Parent()->SiblingIndex(), region);
        CloseAndWait(*popup);
    }
}

TEST_F(Discovery, APopupThatIsGoneHearsNoMore) {
    Start("late");
    PlayerData::DataPlanets().SetCurrentPlanet(5);
    ResourcesManager::LoadNewPlanetResources(5);
    Play(5);

    // Cards are drawn for others too once this one has had its own.
    const auto creature = Open<NewCreatureIsOpenedPopup>();
    creature->SetData(8);
    Play(1);
    // Destroyed outright, without Close, so no closing step gets a chance to detach anything.
    creature->node->Destroy();
    Play(0.1);
    // Another card is drawn after its former listener has gone; a callback left behind would reach
    // a dead popup.
    ShareManager::CreateCartOfCreature(9);

    // The age strip pulses for ever, the keeper waves, the stars are about to grow and "Not now" to show.
    const auto age = Open<NewAgePopup>();
    age->SetAgeInfo(2);
    const auto rate = Open<RateUsRatePopup>();
    // Stops while the animations of both windows are still under way or waiting.
    Play(0.6);
    age->node->Destroy();
    rate->node->Destroy();
    // Gives whatever was still pending time to fire after its popup has gone.
    Play(3);
    EXPECT_FALSE(creature || age || rate);
}
