/*
 * Grants the prize of a watched video chest and keeps the way to show it for later. OnWatched
 * calls GiveReward, which credits the player and stores a function in showReward; Close runs that
 * function once the popup goes. Under the monetization rebalance a panel of pictures comes in
 * between, and picking one leads to the same Close. The remote balance is a separate switch, which
 * replaces drawn amounts with fixed ones.
 */
#include "store/chests/va_chest_popup.h"

#include "engine/core/random.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "experiments/monetization/monetization_rebalance_helper.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/creatures/cat.h"
#include "game_data/game_helper.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/chests/creature_chest_controller.h"
#include "store/chests/creature_chest_popup.h"
#include "store/rewards/creature_prize.h"
#include "store/rewards/reward_objects_animation.h"
#include "store/rewards/take_rewards_popup.h"
#include "ui/sound/sound_controller.h"

REGISTER_POPUP(VAChestPopup, "chests/video_chest");

namespace {

// Out of a hundred. The rest are creatures.
struct Odds {
    int coins;
    int diamonds;
};
constexpr Odds usualOdds{75, 15};
// With 40 and 40, a draw of 0 to 39 gives coins, 40 to 79 diamonds and 80 to 99 creatures. The
// usual odds leave 90 to 99 for creatures.
constexpr Odds rebalancedOdds{40, 40};

// Coins are counted in minutes of income. Under the remote balance the amounts are fixed, and larger.
constexpr int fewestMinutes = 1;
constexpr int mostMinutes = 5;
constexpr int fixedMinutes = 15;
constexpr int fixedDiamonds = 5;

bool HasFixedPrizes() {
    return RemoteUpgradeBalanceHelper::IsExperimentActive();
}

double Income(int minutes) {
    return PlayerData::DataResources().CoinsPerSecond() * 60 * minutes;
}

std::string IncomeText(int minutes) {
    return GameHelper::FormatPrice(Income(minutes));
}

// The closure holds copies of both arguments, because it runs at closing time, long after the
// method that made it has returned.
std::function<void()> WithBurst(RewardItem line, RewardObjectsAnimation::TypeReward burst) {
    return [=] { RewardObjectsAnimation::PlayAfter(*TakeRewardsPopup::Open({line}), burst); };
}

} // namespace

void VAChestPopup::Fields(Binder& b) {
    VideoChestPopup::Fields(b);
    b("titleText", titleText)("firstPanel", firstPanel)("secondPanel", secondPanel);
    b("secondRewardImages", secondRewardImages)("creatureChestSprite", creatureChestSprite);
    b.Action("OnChoosReward", this, &VAChestPopup::OnChoosReward);
}

void VAChestPopup::Initializing() {
    // A reward of no coins, made only for its picture.
    const Sprite coins = RewardItem::Coins(0).RewardSprite;
    if (HasFixedPrizes()) {
        const std::string creatures = Localizator::Translate("VA.Chest.Popup.Creatures.Info");
        Describe(Prize::Money, IncomeText(fixedMinutes), coins);
        Describe(Prize::Diamonds, std::to_string(fixedDiamonds));
        Describe(Prize::Creature, Format(creatures, CreatureChestController::usualCount), creatureChestSprite);
        return;
    }
    // Players count levels from 1.
    const auto [first, last] = CreaturePrize::SingleRange();
    // Ids count from 0, so a range of ids 2 to 5 reads as 3-6.
    const std::string levels = Format("{0}\n{1}-{2} {3}", Localizator::Translate("creature"), first + 1, last + 1,
                                      Localizator::Translate("level_short"));
    Describe(Prize::Money, RangeText(IncomeText(fewestMinutes), IncomeText(mostMinutes)), coins);
    Describe(Prize::Diamonds, RangeText(std::to_string(fewestDiamonds), std::to_string(mostDiamonds)));
    Describe(Prize::Creature, levels, CreaturePrize::Line(last).RewardSprite);
}

// The reward comes first, because Close shows whatever showReward holds by then.
void VAChestPopup::OnWatched() {
    GiveReward();
    if (MonetizationRebalanceHelper::IsExperimentActive())
        ChangeExperimentPanel();
    else
        Close();
}

void VAChestPopup::GiveReward() {
    const Odds odds = MonetizationRebalanceHelper::IsExperimentActive() ? rebalancedOdds : usualOdds;
    const int draw = Random().Int(0, 100);
    if (draw < odds.coins)
        GiveCoins();
    else if (draw < odds.coins + odds.diamonds)
        GiveDiamonds();
    else
        GiveCreatures();
}

void VAChestPopup::GiveCoins() {
    // The draw leaves out its upper bound, hence the + 1: it yields 1 to 5 minutes, the same range
    // that Initializing puts on the offer.
    const double coins = Income(HasFixedPrizes() ? fixedMinutes : Random().Int(fewestMinutes, mostMinutes + 1));
    PlayerData::DataResources().AddMoney(coins, TypeMoney::Coin);
    showReward = WithBurst(RewardItem::Coins(coins), RewardObjectsAnimation::TypeReward::Coin);
}

void VAChestPopup::GiveDiamonds() {
    const int diamonds = HasFixedPrizes() ? fixedDiamonds : DrawDiamonds();
    PlayerData::DataResources().AddMoney(diamonds, TypeMoney::Diamond);
    showReward = WithBurst(RewardItem::Diamonds(diamonds), RewardObjectsAnimation::TypeReward::Diamond);
}

void VAChestPopup::GiveCreatures() {
    if (HasFixedPrizes()) {
        // The controller creates the creatures now; showReward only opens the popup that shows
        // them.
        CreatureChestController::Instance()->CreateVACreaturesExperiment(CreatureChestController::usualCount);
        showReward = &CreatureChestPopup::Open;
        return;
    }
    const int id = CreaturePrize::DrawSingle();
    // Give runs as the capture is initialised, so the creature is granted here and not when the
    // popup closes. The effect waits until the rewards popup has closed, and is left out if the
    // creature has no saved item then.
    showReward = [id, creature = CreaturePrize::Give(id)] {
        TakeRewardsPopup::Open({CreaturePrize::Line(id)})->ClosedEvent.Add(creature, [creature] {
            if (creature->GetSavesCreatureItem())
                creature->SetRewardEffect();
        });
    };
}

void VAChestPopup::ChangeExperimentPanel() {
    titleText->SetKey("VA.Chest.Popup.ChooseReward");
    firstPanel->SetActive(false);
    secondPanel->SetActive(true);
    // Kept so that OnChoosReward can stop it; the highlight would otherwise loop for ever.
    animationEffectsSecond = Highlight(secondRewardImages);
}

void VAChestPopup::OnChoosReward(int index) {
    constexpr float swellSeconds = 0.4f;
    constexpr float suspenseSeconds = 0.5f;
    // Only the first pick counts. The index chooses which picture swells and has no bearing on the
    // prize.
    if (std::exchange(isChoose, true))
        return;
    SoundController::Play2D("box_open");
    // The highlight scales these same pictures, and would fight the tweens below if it went on.
    animationEffectsSecond.Kill();
    const Ref<Image> chosen = secondRewardImages.at(index);
    for (const Ref<Image>& picture : secondRewardImages)
        Tween::Scale(picture->node, picture == chosen ? 1.5f : 1, swellSeconds).Eased(Ease::InOutSine);
    // Closes after 0.4 + 0.5 = 0.9 seconds, which leaves the chosen picture at full size for half
    // a second.
    Tween::Call(this, swellSeconds + suspenseSeconds, &VAChestPopup::Close);
}

void VAChestPopup::Close() {
    VideoChestPopup::Close();
    // Empty unless a reward was granted, so leaving without the video shows nothing. It is emptied
    // before the call, so a second Close, such as the delayed one after the player has already
    // closed the popup, cannot show the reward twice.
    if (showReward)
        std::exchange(showReward, nullptr)();
}
