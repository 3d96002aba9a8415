/*
 * Plays ads, boosters, double coins, the prize wheel, chests and sharing in a started game, and
 * checks what the player is shown and paid. Each test on the fixture starts the game itself,
 * because the saves differ and some are edited first. From there it acts, often waits for a popup
 * by its type, and compares balances, timers or the bonus factor. The services behind ads, web and
 * sharing can be made to fail, and two plain tests check prize tables and pixels without a game.
 */
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/pixels.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "experiments/double_coins/double_coins_popup.h"
#include "experiments/double_coins/double_coins_popup_experiment.h"
#include "experiments/double_coins/double_money_manager.h"
#include "experiments/roulette/roulette_in_game_popup.h"
#include "experiments/roulette/transfer_roulette_helper.h"
#include "field/planet_level/new_level_popup.h"
#include "platform/service_screen.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/records/save_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/ads/ads_behaviour.h"
#include "store/ads/rewarded_video.h"
#include "store/ads/rewards_for_interstitial_ads.h"
#include "store/boosters/boosters_controller.h"
#include "store/boosters/mega_tap_controller.h"
#include "store/boosters/offer_x2_booster.h"
#include "store/boosters/strange_chest_reward_popup.h"
#include "store/rewards/take_rewards_popup.h"
#include "store/sharing/share_manager.h"
#include "support/game_fixture.h"
#include "support/test_owner.h"
#include "ui/main_screen/interstitial_break.h"
#include "ui/popups/back_press_handler.h"
#include "ui/popups/popup_system.h"

namespace {

constexpr TypeBooster money2x = TypeBooster::Money2xTimer;

class Boosters : public GameFixture {
protected:
    template <class T>
    static Ref<T> Popup() {
        return PopupSystem::Instance().GetActivePopup<T>();
    }
    template <class T>
    static Ref<T> Await(double seconds = 10) {
        // Being open is not enough: the popup must also accept the back button, so that a caller
        // can act on it at once. The result of the wait is ignored; after a timeout the caller
        // gets whatever popup of this type is active then, null if there is none, which lets tests
        // also check that one stays away.
        PlayUntil([] { return Popup<T>() && Popup<T>()->IsAvailableForBackPressing(); }, seconds);
        return Popup<T>();
    }
    static void Back() {
        BackPressHandler::BackPressEvent.Raise();
        Play(1);
    }
    static void LeaveVideoEarly() {
        Play(1);
        Scene::Find<ServiceScreen>()->Close();
        Play(2);
    }

    static PlayerResourcesDataWrapper& Wallet() { return PlayerData::DataResources(); }
    static double Bonus() { return CoinsPerSecond::GetFullBonusFactor(); }
    static bool IsShown(std::string_view name) { return Scene::ScreenRoot().Find(name)->IsActiveInTree(); }

    // The seconds at which interstitials come to a player who reaches a break every second.
    static std::vector<int> Interstitials(int seconds) {
        std::vector<int> times;
        for (int second = 1; second <= seconds; ++second) {
            for (int frame = 0; frame < 4; ++frame)
                Engine::Step(0.25);
            // Popups left open could stand between the player and the break, so they go first.
            // Whether an ad came is read from the statistics, as a rise in the count of watched
            // interstitials.
            PopupSystem::Instance().CloseAll();
            const int before = Document().StatisticData.ValueOfWatchedInterstitial;
            InterstitialBreak::TakeIfDue();
            if (Document().StatisticData.ValueOfWatchedInterstitial > before)
                times.push_back(second);
        }
        return times;
    }
    static void ExpectGaps(const std::vector<int>& times, int first, int least) {
        for (size_t index = 0; index < times.size(); ++index) {
            // The first gap counts from the start. Each gap should be 10 seconds shorter than the
            // one before, down to the floor: with 120 and 60 that is 120, 110, 100, 90, 80, 70,
            // 60, 60 and so on, each give or take 2.
            const int gap = times[index] - (index > 0 ? times[index - 1] : 0);
            EXPECT_NEAR(gap, std::max(first - 10 * static_cast<int>(index), least), 2) << index;
        }
    }
};

TEST_F(Boosters, InterstitialsQuickenOverAnHourAndEndWithNoAds) {
    Start("classic");
    const std::vector<int> times = Interstitials(3600);
    // The first six gaps take 570 seconds, and the remaining 3030 hold 50 more of 60 seconds: 56
    // in all.
    EXPECT_NEAR(times.size(), 56, 1);
    ExpectGaps(times, 120, 60);

    Wallet().SetNoAds(true);
    EXPECT_TRUE(Interstitials(300).empty());
    AdsBehaviour::RewardWatchedHandler();
    EXPECT_EQ(AdsBehaviour::Current()->NowTimer(), 30);
    EXPECT_FALSE(AdsBehaviour::CanShowInterstitial());
}

TEST_F(Boosters, FeaturingPacesSlowerAndWaitsForAChangeOfRegion) {
    Start("middle");
    EXPECT_TRUE(Interstitials(130).empty());
    AdsBehaviour::RewardWatchedHandler();
    EXPECT_EQ(AdsBehaviour::Current()->NowTimer(), 110);

    // No interstitial came in the first 130 seconds; the count of region changes is what opens the
    // way, and it is set here without travelling.
    Document().StatisticData.CountChangeRegions = 1;
    const std::vector<int> times = Interstitials(520);
    ASSERT_EQ(times.size(), 5);
    EXPECT_NEAR(times[1] - times[0], 110, 2);
    EXPECT_NEAR(times[4] - times[3], 90, 2);
}

TEST(Prizes, AreDrawnByTheirChances) {
    std::vector<int> rolls(6);
    // Both ends are rolled, so there are 101 rolls and the expected shares add up to 101. Using
    // at() turns a slot outside the six into a failure instead of a stray write.
    for (int roll = 0; roll <= 100; ++roll)
        ++rolls.at(RewardsForInterstitialAds::SlotOfRoll(roll));
    EXPECT_EQ(rolls, (std::vector{20, 36, 5, 5, 30, 5}));

    for (const auto& [draw, sector] : {std::pair{0.0f, 0}, {0.149f, 0}, {0.151f, 1}, {0.27f, 2}, {0.94f, 8}, {1.0f, 9}})
        EXPECT_EQ(WheelPrize::SectorOfDraw(draw), sector) << draw;
}

TEST_F(Boosters, ABoosterIsPickedUpExtendedAndEnded) {
    Start("middle", [](SaveData& save) {
        const auto timer = std::make_shared<TimerObject>();
        timer->Initialize(TypeTimer::BoosterTimer, save.LastSaveSynchronized, save.LastSaveSynchronized + 1e7, {0});
        save.TimersData.Timers.push_back(timer);
    });
    BoostersController& boosters = *BoostersController::Instance();
    const double boosted = Bonus();
    EXPECT_TRUE(IsShown("BoosterIndicator"));

    // Cut to 2 seconds and extended by 3, the booster has 5 left: it must be alive after 4 seconds
    // and gone after 7.
    boosters.GetTimer(money2x)->TimeEnd = TimeController::Instance().GetCurrentTime() + 2;
    boosters.StartBooster(money2x, 3);
    Play(4);
    EXPECT_TRUE(BoostersController::IsBoosterActive(money2x));
    Play(3);
    EXPECT_EQ(Bonus(), boosted / 2);
    EXPECT_FALSE(IsShown("BoosterIndicator"));
    EXPECT_FALSE(TimeController::Instance().GetTimer(TypeTimer::BoosterTimer));

    // From nothing, the table's duration gives 300 seconds; a second start while the booster runs
    // adds 14400, so the full time becomes 14700.
    boosters.StartBooster(money2x, BoostersController::tableDuration);
    EXPECT_EQ(boosters.GetTimer(money2x)->GetFullTime(), 300);
    boosters.StartBooster(money2x, BoostersController::tableDuration);
    EXPECT_EQ(boosters.GetTimer(money2x)->GetFullTime(), 300 + 14400);
}

TEST_F(Boosters, ABoosterFromTheSaveRunsThroughTheTimeAwayThoughTheServerAnswersLate) {
    constexpr double hour = 3600;
    Services::SetMode(Service::Web, ServiceMode::Silent);
    Start("middle", [this](SaveData& save) {
        save.LastSaveSynchronized = date - 3 * hour;
        const auto timer = std::make_shared<TimerObject>();
        // If it is now 12:00, the save is from 9:00 and the booster ran from 8:59 to 10:00, so it
        // ended two hours ago. The web is silenced before the start, or the game could learn the
        // time while loading and end the booster too early for the first check.
        timer->Initialize(TypeTimer::BoosterTimer, save.LastSaveSynchronized - 60, save.LastSaveSynchronized + hour,
                          {0});
        save.TimersData.Timers.push_back(timer);
    });
    ASSERT_FALSE(SynchronizedTime::IsTimeSynced());
    EXPECT_TRUE(BoostersController::IsBoosterActive(money2x));
    Services::SetMode(Service::Web, ServiceMode::Ok);
    ASSERT_TRUE(PlayUntil(SynchronizedTime::IsTimeSynced));
    Play(1);
    EXPECT_FALSE(BoostersController::IsBoosterActive(money2x)) << "Its hour ran out while the player was away";
}

TEST_F(Boosters, TheOfferWaitsForARunningBoosterAndSellsOne) {
    Start("middle", [](SaveData& save) { save.StatisticData.CountGotX2Effect = 1; });
    BoostersController::Instance()->StartBooster(money2x, 8);
    OfferX2BoosterManager::StartManaging();
    EXPECT_FALSE(Await<OfferX2CoinsBoosterPopup>(7));
    Await<OfferX2CoinsBoosterPopup>()->BuyDoubleCoins();
    LeaveVideoEarly();
    EXPECT_FALSE(Popup<OfferX2CoinsBoosterPopup>());
    EXPECT_FALSE(BoostersController::IsBoosterActive(money2x));

    PopupSystem::Instance().OpenPopup<OfferX2CoinsBoosterPopup>();
    Await<OfferX2CoinsBoosterPopup>()->BuyDoubleCoins();
    Play(7);
    EXPECT_FALSE(Popup<OfferX2CoinsBoosterPopup>());
    EXPECT_EQ(BoostersController::Instance()->GetTimer(money2x)->GetFullTime(), 900);

    EXPECT_TRUE(OfferX2BoosterManager::CanStartOffer());
    Services::SetMode(Service::Ads, ServiceMode::Fail);
    // A video is asked for and not given, after which no offer may start, since it could not be
    // honoured.
    RewardedVideo::Play(TypeAdWarning::Mission, nullptr);
    Play(2);
    EXPECT_FALSE(OfferX2BoosterManager::CanStartOffer());
}

TEST_F(Boosters, AStrangeChestPaysEverythingBeforeItIsShown) {
    Start("middle");
    const auto& field = Document().PlanetsData.PlanetsList[0]->PlanetResourceData.Cretures;
    const size_t creatures = field.size();
    // Read before the chest is given, because the chest also doubles the bonus, and with it the
    // income; the coins it pays are an hour of the old income.
    const double coins = Wallet().Coins() + Wallet().CoinsPerSecond() * 3600;
    const double bonus = Bonus();
    StrangeChestController::GetStrangeChest();
    EXPECT_DOUBLE_EQ(Wallet().Coins(), coins);
    EXPECT_EQ(field.size(), creatures + 20);
    EXPECT_EQ(Bonus(), 2 * bonus);

    StrangeChestController::OpenStrangeChestPopup();
    for (size_t taps = StrangeChestController::Rewards().size(); taps > 0; --taps)
        Await<StrangeChestRewardPopup>()->ShowNext();
    Play(1);
    EXPECT_FALSE(Popup<StrangeChestRewardPopup>());
    StrangeChestController::OpenStrangeChestPopup();
    ASSERT_TRUE(Await<StrangeChestRewardPopup>());
    Back();
    EXPECT_FALSE(Popup<StrangeChestRewardPopup>());
    EXPECT_EQ(Wallet().Diamonds(), 160);
    EXPECT_TRUE(IsShown("StrangeChestTimer"));
}

TEST_F(Boosters, TheMegaTapAddsUpAndRunsOut) {
    Start("middle");
    MegaTapController::Activate();
    MegaTapController::Activate();
    EXPECT_EQ(MegaTapController::GetTimeLeft(), 8 * 3600);
    Play(0.1);
    EXPECT_TRUE(IsShown("MegaTapTimer"));

    GoAway(8 * 3600 + 5);
    Play(1);
    EXPECT_FALSE(MegaTapController::IsActive());
    MegaTapController::Activate();
    // The 5 seconds beyond the end are not owed: a fresh start gives the full 4 hours, just as two
    // in a row gave 8.
    EXPECT_EQ(MegaTapController::GetTimeLeft(), 4 * 3600);
}

TEST_F(Boosters, PlainDoubleCoinsEndInAnOfferOfMore) {
    Start("classic");
    EXPECT_FALSE(Scene::ScreenRoot().Find("DoubleCoinsButton"));
    DoubleMoneyManager::Extend(2);
    Play(1);
    EXPECT_TRUE(IsShown("DoubleCoinsTimer"));
    Await<OfferContinueX2Popup>()->BuyDoubleCoins();
    LeaveVideoEarly();
    EXPECT_FALSE(IsShown("DoubleCoinsTimer"));

    Await<OfferContinueX2Popup>()->BuyDoubleCoins();
    ASSERT_TRUE(Await<DoubleCoinsPopup>());
    EXPECT_NEAR(DoubleMoneyManager::TimeLeft(), 1200, 2);
    Back();
    EXPECT_EQ(PopupSystem::Instance().GetAmountActivePopups(), 0);

    // With no video to give, nothing is offered.
    Services::SetMode(Service::Ads, ServiceMode::Fail);
    RewardedVideo::Play(TypeAdWarning::Mission, nullptr);
    DoubleMoneyManager::Extend(0, 1);
    EXPECT_FALSE(Await<OfferContinueX2Popup>());
}

TEST_F(Boosters, BankedDoubleCoinsTellOfTheirEndOnceAndOweNothing) {
    Start("middle");
    // Another double coins timer, which the calls below must leave alone: the 120 seconds granted
    // later stay 120 and do not become 620, and this timer is still the one found at the end.
    const auto elsewhere = TimeController::Instance().CreateTimer(TypeTimer::DoubleCoinsTimer, 500, {1});
    DoubleMoneyManager::Extend(1);
    ASSERT_TRUE(Await<DoubleCoinsPopupExperiment>());
    Back();
    EXPECT_FALSE(Await<DoubleCoinsPopupExperiment>(5));

    DoubleMoneyManager::Extend(120);
    EXPECT_EQ(DoubleMoneyManager::TimeLeft(), 120);
    EXPECT_EQ(TimeController::Instance().GetTimer(TypeTimer::DoubleCoinsTimer), elsewhere);
}

TEST_F(Boosters, TheWheelStaysUntilItsDoubleCoinsAreHandedOver) {
    Start("middle");
    DoubleMoneyManager::Extend(100);
    PopupSystem::Instance().OpenPopup<RouletteInGamePopup>();
    const Ref<RouletteInGamePopup> wheel = Await<RouletteInGamePopup>();
    // Looks for a seed whose first draw falls on a sector of double coins. Seeding the game's
    // generator with it forces that prize, provided the spin makes the next draw.
    uint64_t seed = 0;
    while (!WheelPrize::OfSector(WheelPrize::SectorOfDraw(RandomGenerator(seed).Float())).IsDoubleCoins())
        ++seed;
    Random() = RandomGenerator(seed);
    TransferRouletteHelper::HadFirstSpin();
    wheel->SpinFree();

    // Presses back over and over while the wheel turns; it must not close before the double coins
    // popup is up. If the wheel goes, its reference turns false and the loop ends.
    while (wheel && !Popup<DoubleCoinsPopup>())
        Back();
    ASSERT_TRUE(Await<DoubleCoinsPopup>());
    EXPECT_NEAR(DoubleMoneyManager::TimeLeft(), 1290, 4);
    Back();
    Back();
    EXPECT_FALSE(wheel);
}

TEST_F(Boosters, EverySpinTurnsForwardAndPaysThePrizeUnderThePointer) {
    Start("middle");
    PopupSystem::Instance().OpenPopup<RouletteInGamePopup>();
    const Ref<RouletteInGamePopup> wheel = Await<RouletteInGamePopup>();
    const Ref<Node> disc = wheel->node->Find("Disc");
    const auto picture = [&](int sector) { return disc->Child(sector)->Find("SectorPicture"); };
    const auto amount = [&](int sector) { return disc->Child(sector)->Find("SectorAmount")->Get<Text>()->GetText(); };
    disc->SetRotation(0);
    const Vec2 pointer = picture(0)->WorldPosition();
    // As a wheel may stand after many turns.
    disc->SetRotation(400);
    TransferRouletteHelper::HadFirstSpin();

    for (int spin = 0; spin < 6; ++spin) {
        // Brings the angle into 0 to 360 for either sign: 400 becomes 40, and -108 becomes 252.
        const float start = std::fmod(std::fmod(disc->Rotation(), 360.0f) + 360, 360.0f);
        wheel->SpinPaid();
        float turned = 0;
        float last = disc->Rotation();
        // The condition is never met on purpose: it follows the disc each time it is asked, and
        // the wait runs its full 6.5 seconds, by which time the disc must have come to rest.
        PlayUntil(
            [&] {
                EXPECT_LE(disc->Rotation(), last + 0.01f) << "Backwards in spin " << spin;
                turned += last - disc->Rotation();
                last = disc->Rotation();
                return false;
            },
            6.5);
        int sector = 0;
        while (sector < WheelPrize::sectorCount && glm::distance(picture(sector)->WorldPosition(), pointer) > 1)
            ++sector;
        ASSERT_LT(sector, WheelPrize::sectorCount) << "No prize under the pointer after spin " << spin;
        // The disc turns back to 0, makes two full rounds and goes on to the sector, at 36 degrees
        // apiece. From 40 to sector 3 that is 40 + 720 + 108 = 868 degrees.
        EXPECT_NEAR(turned, start + 720 + 36 * sector, 0.1) << spin;
        const WheelPrize prize = WheelPrize::OfSector(sector);
        if (prize.Kind() == TypeReward::Coin || prize.Kind() == TypeReward::Diamond) {
            EXPECT_EQ(wheel->node->Find("Prize")->Find("Words")->Get<Text>()->GetText(), "+" + amount(sector));
        }
        ASSERT_TRUE(PlayUntil([&] { return !wheel->node->Find("Prize")->IsActiveInTree(); }, 5));
        if (const Ref<DoubleCoinsPopup> booster = Await<DoubleCoinsPopup>(0.5))
            booster->Close();
        Play(1);
    }
}

TEST_F(Boosters, OnlyARealShareIsPaid) {
    Start("middle");
    ShareManager::CreateCartOfCreature(5);
    Play(0.1);
    EXPECT_EQ(ShareManager::GetActualSprite().Size(), Vec2(512));

    int shares = 0;
    const Callback<> count{TestOwner(), [&] { ++shares; }};
    Services::SetMode(Service::Share, ServiceMode::Fail);
    ShareManager::Share("", "Look", count);
    EXPECT_FALSE(Await<TakeRewardsPopup>(2));

    Services::SetMode(Service::Share, ServiceMode::Ok);
    const double coins = Wallet().Coins() + Wallet().CoinsPerSecond() * 60;
    ShareManager::Share("", "Look", count);
    ASSERT_TRUE(Await<TakeRewardsPopup>());
    EXPECT_NEAR(Wallet().Coins(), coins, Wallet().CoinsPerSecond() * 3);
    // The reward is already in the wallet, but the callback waits until the popup is closed. A
    // call from the failed share would show up here too.
    EXPECT_EQ(shares, 0);
    Back();
    EXPECT_EQ(shares, 1);
}

TEST_F(Boosters, APlanetLevelOffersItsCard) {
    Start("middle");
    PopupSystem::Instance().OpenPopup<NewLevelPopup>()->SetValues(3);
    EXPECT_TRUE(Await<NewLevelPopup>()->node->Find("Share")->IsActive());
}

TEST(SharedCards, HaveSolidEdges) {
    Pixels pixels(3, 1);
    pixels.data = {{97, 0, 0, 97}, {96, 0, 0, 96}, {0, 0, 0, 200}};
    ShareManager::Solidify(pixels);
    // A pixel at 97 is scaled up to full strength while one at 96 is left alone. The third, black
    // at alpha 200, stays as it is, so alpha by itself does not decide.
    EXPECT_EQ(pixels.data, (std::vector<Pixel>{{255, 0, 0, 255}, {96, 0, 0, 96}, {0, 0, 0, 200}}));
}

} // namespace
