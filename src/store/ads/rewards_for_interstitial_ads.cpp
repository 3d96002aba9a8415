/*
 * Builds six prizes when the popup initializes, draws one of them by a weighted roll and grants
 * it. The draw happens in Spin, before any light moves, so the animation is only show: the stored
 * slot index decides both the final glow and the grant. Taking the prize empties that index,
 * grants, saves, and then opens a second popup whose closing closes this one.
 */
#include "store/ads/rewards_for_interstitial_ads.h"

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "experiments/double_coins/double_money_manager.h"
#include "field/loop/game_controller.h"
#include "game_data/game_helper.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/rewards/creature_prize.h"
#include "store/rewards/take_rewards_popup.h"
#include "ui/sound/sound_controller.h"

REGISTER_POPUP(RewardsForInterstitialAds, "ads/interstitial_rewards");

namespace {

// How many of the 101 rolls each slot takes, from the lowest roll up.
struct Chance {
    int slot;
    int rolls;
};
// The rolls must add up to countOfRolls: 36 + 30 + 20 + 5 + 5 + 5 = 101. With a smaller sum the
// highest rolls would throw in SlotOfRoll.
constexpr Chance chances[] = {{1, 36}, {4, 30}, {0, 20}, {5, 5}, {2, 5}, {3, 5}};
constexpr int countOfRolls = 101;

constexpr double smallCoinsSeconds = 30;
constexpr double largeCoinsSeconds = 60;
constexpr int doubleCoinsMinutes = 2;

constexpr int flashes = 10;
constexpr float slowingPerFlash = 0.02f;
constexpr float finalBlinkSeconds = 0.2f;

} // namespace

void RewardsForInterstitialAds::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("rewardsTexts", rewardsTexts)("rewardsImages", rewardsImages)("rewardsGlows", rewardsGlows);
    b("getButton", getButton)("spinButtonButton", spinButtonButton);
    b.Action("Spin", this, &RewardsForInterstitialAds::Spin);
    b.Action("GetReward", this, &RewardsForInterstitialAds::GetReward);
}

void RewardsForInterstitialAds::Initializing() {
    GenerateRewards();
    for (size_t slot = 0; slot < rewards.size(); ++slot) {
        rewardsImages.at(slot)->SetSprite(rewards[slot].Line.RewardSprite);
        rewardsTexts.at(slot)->SetText(rewards[slot].Line.CountText);
    }
}

void RewardsForInterstitialAds::GenerateRewards() {
    // The amount is fixed when the popup is built, so the grant matches the text shown: at 10
    // coins a second the small prize is 300 and the large one 600.
    const auto coins = [](double seconds) {
        const double amount = PlayerData::DataResources().CoinsPerSecond() * seconds;
        return AdsRewardItem{RewardItem::Coins(amount), amount};
    };
    const double diamonds = Random().Int(1, 3);
    const std::string minutes = std::to_string(doubleCoinsMinutes) + " " + Localizator::Translate("min");
    // The position in this list is the slot number that the chances refer to, so moving a prize
    // also changes how likely it is.
    rewards = {{RewardItem::Diamonds(diamonds), diamonds},
               coins(smallCoinsSeconds),
               GenerateCreatureRewardInfo(3),
               GenerateCreatureRewardInfo(2),
               coins(largeCoinsSeconds),
               {RewardItem::DoubleCoins(minutes), doubleCoinsMinutes * 60}};
}

// The creature so many steps below the best that is open.
RewardsForInterstitialAds::AdsRewardItem RewardsForInterstitialAds::GenerateCreatureRewardInfo(int shiftValue) {
    const int opened = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData().GetNumberOpenedCreatures();
    // Ids count from zero, so the best opened one is the count less one. With 10 opened and a
    // shift of 3 this gives 9 - 3 = 6; with 2 opened, 1 - 3 falls below zero and becomes 0.
    const int id = std::max(std::min(opened - 1, GameHelper::GetMaxCreatureId()) - shiftValue, 0);
    return {{TypeReward::Creature, CreaturePrize::Line(id).RewardSprite, "+1"}, static_cast<double>(id)};
}

int RewardsForInterstitialAds::SlotOfRoll(int roll) {
    for (const Chance& chance : chances) {
        // Takes each share off the roll until it goes negative: 70 becomes 34, then 4, then -16,
        // which lands in slot 0.
        if ((roll -= chance.rolls) < 0)
            return chance.slot;
    }
    throw std::out_of_range("A roll beyond the last slot");
}

void RewardsForInterstitialAds::Spin() {
    spinButtonButton->SetActive(false);
    rewardIndex = SlotOfRoll(Random().Int(0, countOfRolls));
    AnimateRewardsItems();
}

void RewardsForInterstitialAds::AnimateRewardsItems() {
    const Tween animation = Tween::Sequence(this);
    const int slots = static_cast<int>(rewards.size());
    int slot = Random().Int(0, slots);
    for (int flash = 1; flash <= flashes; ++flash) {
        // A step of 1 to 5 around six slots never lights the same slot twice in a row.
        slot = (slot + Random().Int(1, slots)) % slots;
        const Ref<Image> glow = rewardsGlows.at(slot);
        // Used for the lit half and the dark half alike: 0.02 seconds each for the first flash,
        // 0.2 for the tenth, 2.2 seconds in all.
        const float seconds = flash * slowingPerFlash;
        animation.AppendCall(this, [glow] {
            glow->SetAlpha(1);
            SoundController::Play2D("tap");
        });
        animation.AppendInterval(seconds).AppendCall(this, [glow] { glow->SetAlpha(0); }).AppendInterval(seconds);
    }
    animation.OnComplete(this, [this] {
        SoundController::Play2D("merge_done");
        // An odd number of passes ends on the lit one, so the prize stays marked when the get
        // button appears.
        Tween::Fade(rewardsGlows.at(rewardIndex.value()), 1, finalBlinkSeconds)
            .Eased(Ease::InOutSine)
            .Loops(3, Loop::Yoyo)
            .OnComplete(this, [this] { getButton->SetActive(true); });
    });
}

void RewardsForInterstitialAds::GetReward() {
    if (!rewardIndex)
        return;
    // Emptying the index first makes a second tap return above without granting again.
    const AdsRewardItem& reward = rewards.at(*std::exchange(rewardIndex, std::nullopt));
    getButton->SetActive(false);
    Grant(reward);
    PlayerData::Save();
    TakeRewardsPopup::Open({reward.Line})->ClosedEvent.Add(this, &BasePopup::Close);
}

void RewardsForInterstitialAds::Grant(const AdsRewardItem& reward) {
    switch (reward.Line.TypeReward) {
    case TypeReward::Coin: PlayerData::DataResources().AddMoney(reward.Count, TypeMoney::Coin); break;
    case TypeReward::Diamond: PlayerData::DataResources().AddMoney(reward.Count, TypeMoney::Diamond); break;
    case TypeReward::Creature: GameController::Instance()->CreateStoreBox(ToInt(reward.Count), true); break;
    // Double coins land here, with the count in seconds: 120 for the two minutes on offer.
    default: DoubleMoneyManager::Extend(reward.Count); break;
    }
}
