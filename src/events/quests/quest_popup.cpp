/*
 * Shows the current quest and walks the player through its reward and the pack's free chest.
 * UpdateQuestInfo is the one place that reads the quest and lays out the window; it runs on
 * opening, on progress and after each payout. CollectReward and OpenFreeLootbox first set
 * isGettingReward, which blocks other answers and progress updates until the reward's popup has
 * closed and UpdateQuestInfo clears it. The star animations then follow the pack's new progress. A
 * waiting chest takes precedence over the quest: it hides the reward, the progress and the close
 * button.
 */
#include "events/quests/quest_popup.h"

#include "engine/core/names.h"
#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/core/event_assets_db.h"
#include "events/core/game_event_db.h"
#include "events/field/egg.h"
#include "events/game_event_system.h"
#include "events/hud/x4_click_popup.h"
#include "events/offers/va_chest_event_popup.h"
#include "events/planet/common_event_controller.h"
#include "events/quests/quest_rules.h"
#include "events/quests/quests_helper.h"
#include "events/saves/event_data_wrapper.h"
#include "game_data/game_helper.h"
#include "korrimat/localization/localizator.h"
#include "store/rewards/take_rewards_popup.h"
#include "ui/main_screen/interstitial_break.h"
#include "ui/popups/popup_system.h"

REGISTER_POPUP(QuestPopup, "quests/quests");

namespace {

constexpr float progressSeconds = 0.8f;
constexpr float glowSwapSeconds = 0.5f;
constexpr float dimmerAlpha = 0.85f;
constexpr float dimmerSeconds = 0.8f;
constexpr float chestDelay = 1;
constexpr float chestSeconds = 1;

Ref<CommonEventController> Planet(TypeGameEvent type) {
    return GameEventSystem::GetGameEventController(type);
}

using QuestRules::AmberStack;
using QuestRules::CreatureSprite;
using QuestRules::starSeconds;

} // namespace

void QuestPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("descriptionText", descriptionText)("progressBarPanel", progressBarPanel)("progressFill", progressFill);
    b("progressText", progressText)("goButton", goButton)("collectButton", collectButton)("doneText", doneText);
    b("resourcePanel", resourcePanel)("resourceImage", resourceImage)("resourceText", resourceText);
    b("creaturePanel", creaturePanel)("creatureImage", creatureImage)("creatureName", creatureName);
    b("packProgressText", packProgressText)("stars", stars)("glows", glows);
    b("rewardBackground", rewardBackground)("chestContainer", chestContainer)("chestImage", chestImage);
    b("chestLight", chestLight)("chestGlow", chestGlow)("rewardContainer", rewardContainer);
    b("progressContainer", progressContainer)("closeButton", closeButton);
    b("diamondSprite", diamondSprite)("bigDiamondSprite", bigDiamondSprite)("scoreSprite", scoreSprite);
    b("colorStars", colorStars);
    b.Action("GoToDoQuest", this, &QuestPopup::GoToDoQuest);
    b.Action("CollectReward", this, &QuestPopup::CollectReward);
    b.Action("OpenFreeLootbox", this, &QuestPopup::OpenFreeLootbox);
}

void QuestPopup::Initializing() {
    InterstitialBreak::TakeIfDue();
    // Amber comes in while the player looks.
    QuestsHelper::OnQuestProgressChanged.Add(this, [this] {
        // Paying a reward can itself cause progress. An update at that moment would clear the
        // rewarding state and could swap in the next quest while the old reward is still on show.
        if (!isGettingReward)
            UpdateQuestInfo();
    });
    RunFreeLootboxAnimation();
    UpdateQuestInfo();
    RunStartStarsAnimation();
}

void QuestPopup::OnOpenWindowComplete() {
    BasePopup::OnOpenWindowComplete();
    isOpened = true;
    // Sets the same value again on purpose: the back key depends on isOpened too, which has just
    // changed.
    SetRewarding(isGettingReward);
}

// The close button and the back key alike; neither may take the window away from a reward on its way.
void QuestPopup::PressNo() {
    if (!isGettingReward)
        BasePopup::PressNo();
}

// A chest quest is carried out in the planet's chest window, so leaving the popup leads there. For
// other quests nothing more happens.
void QuestPopup::OnPressNo() {
    if (data && data->Type == QuestType::GetVAChest) {
        if (const Ref<CommonEventController> planet = Planet(typeGameEvent))
            planet->ShowVAChest();
    }
}

void QuestPopup::GoToDoQuest() {
    if (isGettingReward || !data)
        return;
    // Goes by way of the popup's no, so that OnPressNo shows the chest and there is one path to
    // it.
    if (data->Type == QuestType::GetVAChest)
        return PressNo();
    // Added before Close, so the bonus popup opens only once this one is gone.
    if (data->Type == QuestType::GetX4ClickBonus)
        ClosedEvent.Add(this, [](BasePopup&) { PopupSystem::Instance().OpenPopup<X4ClickPopup>(); });
    Close();
}

// Keeps the flag and the back key in step, so change isGettingReward only through here. The back
// key works only when the window is fully open and no reward is on its way.
void QuestPopup::SetRewarding(bool value) {
    isGettingReward = value;
    AvailabilityForBackPressing = isOpened && !value;
}

// Fetches the quest anew, because the one held may have been collected. The rewarding state is
// cleared before the null check, so that the window can still be closed when no quest is left.
void QuestPopup::UpdateQuestInfo() {
    data = QuestsHelper::GetCurrentQuest();
    SetRewarding(false);
    if (!data)
        return;
    const Ref<EventDataWrapper> event = QuestsHelper::GetEventData();
    typeGameEvent = event->GetTypeGameEvent();
    const GameEventDBItem* const row = GameEventDB::GetGameEvent(typeGameEvent);
    prefix = row ? row->GetTranslationsPrefix() : "";

    descriptionText->SetText(QuestRules::Describe(
        data->Type, data->N, data->K, Localizator::Translate("Event_quest_" + EnumName(data->Type)), prefix));
    progressText->SetText(QuestRules::DescribeProgress(data->Type, data->ShownProgress(), data->ShownTarget()));
    // Progress may arrive again within the 0.8 seconds of a fill. Stopping the old tween keeps two
    // of them from pulling the bar to different targets.
    Tween::KillAll(progressFill);
    Tween::Fill(progressFill, data->GetProgress(), progressSeconds).Eased(Ease::InOutQuad);

    ShowReward();
    const bool done = data->IsDone();
    goButton->SetActive(!done);
    doneText->SetActive(done);

    packProgressText->SetText(QuestRules::DescribePackProgress(QuestsHelper::GetPackProgress()));
    // Marked only when the finished quest is actually laid out here, and before SetSeenQuests is
    // called, so that call finds the mark in place.
    if (done)
        data->SeenQuest = true;
    QuestsHelper::SetSeenQuests();

    // With a chest waiting, the only thing left to do is open it: closing and collecting are both
    // hidden. Otherwise an unfinished quest shows the go button and a finished one the collect
    // button.
    const bool chestWaits = QuestsHelper::CanGetFreeLootbox();
    rewardContainer->SetActive(chestWaits);
    progressContainer->SetActive(!chestWaits);
    closeButton->SetActive(!chestWaits);
    collectButton->SetActive(!chestWaits && done);
    // A quest of one deed needs no bar.
    progressBarPanel->SetActive(!chestWaits && !done && data->N > 1);
    // ShowReward has just switched one of these panels on, so hiding them has to come after it.
    if (chestWaits) {
        resourcePanel->SetActive(false);
        creaturePanel->SetActive(false);
    }
}

// RewardCount has two meanings. For amber, diamonds and score it is an amount; for a creature it
// is the id, so 3 shows the picture of creature 3 and looks up its name under "Creature.Name.3"
// after the event's prefix.
void QuestPopup::ShowReward() {
    const bool isCreature = data->TypeReward == QuestRewardType::Creature;
    resourcePanel->SetActive(!isCreature);
    creaturePanel->SetActive(isCreature);
    switch (data->TypeReward) {
    case QuestRewardType::Amber:
        resourceImage->SetSprite(AmberStack());
        resourceText->SetText(GameHelper::FormatPrice(data->RewardCount));
        break;
    case QuestRewardType::Diamond:
        resourceImage->SetSprite(diamondSprite);
        resourceText->SetText(Format("{0}", data->RewardCount));
        break;
    case QuestRewardType::Score:
        resourceImage->SetSprite(scoreSprite);
        resourceText->SetText(Format("{0}", data->RewardCount));
        break;
    case QuestRewardType::Creature: {
        const int id = static_cast<int>(data->RewardCount);
        creatureImage->SetSprite(CreatureSprite(id));
        creatureName->SetText(Localizator::Translate(Format("{0}.Creature.Name.{1}", prefix, id)));
        break;
    }
    }
}

void QuestPopup::CollectReward() {
    if (isGettingReward || !data || !data->IsDue() || QuestsHelper::CanGetFreeLootbox())
        return;
    // A copy, so that the reward's kind and count can still be shown below whatever collecting
    // does to the saved quest.
    const QuestData quest = *data;
    // Set before paying, so that progress caused by the payment leaves the window alone. If
    // nothing was collected, it is taken back and the player may try again.
    SetRewarding(true);
    if (!QuestsHelper::CollectReward(*data, this))
        return SetRewarding(false);

    RewardItem item;
    const std::string count = GameHelper::FormatPrice(quest.RewardCount);
    switch (quest.TypeReward) {
    case QuestRewardType::Amber: item = {TypeReward::EventCoin, AmberStack(), count}; break;
    case QuestRewardType::Diamond: item = {TypeReward::Diamond, bigDiamondSprite, count}; break;
    case QuestRewardType::Score: item = {TypeReward::EventPoint, scoreSprite, count}; break;
    case QuestRewardType::Creature: {
        const int id = static_cast<int>(quest.RewardCount);
        item = {TypeReward::Creature, CreatureSprite(id),
                Localizator::Translate(Format("{0}.Creature.Name.{1}", prefix, id))};
        break;
    }
    }
    // By now the reward is paid; this popup only presents it. The state stays locked until it
    // closes. UpdateQuestInfo then unlocks it and loads the next quest, and the star animation
    // runs last, on the new pack progress.
    TakeRewardsPopup::Open({item})->ClosedEvent.Add(this, [this](BasePopup&) {
        UpdateQuestInfo();
        RunRewardStarsAnimation();
    });
}

void QuestPopup::OpenFreeLootbox() {
    if (isGettingReward || !QuestsHelper::CanGetFreeLootbox())
        return;
    // The background takes 0.8 seconds to darken. The chest waits 1 second at zero size and grows
    // for 1 more, so GiveChest runs about 2 seconds after the press. The window stays locked all
    // that time.
    SetRewarding(true);
    rewardBackground->SetActive(true);
    rewardBackground->color = Color::Black().WithAlpha(0);
    Tween::Fade(rewardBackground, dimmerAlpha, dimmerSeconds).Eased(Ease::Linear);
    chestImage->node->SetScale(Vec2(0));
    Tween::Scale(chestImage->node, 1, chestSeconds)
        .Delay(chestDelay)
        .Eased(Ease::OutElastic)
        .OnComplete(this, &QuestPopup::GiveChest);
}

// The chest holds one of the video chest's prizes, drawn and paid by that chest's popup, of which only the prize shows.
void QuestPopup::GiveChest() {
    chestImage->node->SetScale(Vec2(0));
    // Asked again because of the seconds since the press. If the chest is no longer due, the
    // window is restored without a prize.
    if (!QuestsHelper::CanGetFreeLootbox())
        return ChestGiven();
    // Cleared before the prize is drawn, so one finished pack cannot pay twice.
    QuestsHelper::SetCanGetFreeLootbox(false);
    const Ref<VAChestEventPopup> chest = PopupSystem::Instance().OpenPopup<VAChestEventPopup>();
    chest->SetData(typeGameEvent);
    chest->DisableWindow();
    chest->GiveReward();
    Tween::Fade(rewardBackground, 0, 0.3f).Eased(Ease::InOutCubic);
    chest->ClosedEvent.Add(this, [this](BasePopup&) { ChestGiven(); });
}

// Every way out of the chest sequence ends here. UpdateQuestInfo unlocks the window and shows the
// next quest. The old tweens are stopped before the pulse and the stars start again, and switching
// the background off ends the dimming whether or not its fade has run out.
void QuestPopup::ChestGiven() {
    UpdateQuestInfo();
    ResetAllAnimation();
    RunFreeLootboxAnimation();
    RunStartStarsAnimation();
    rewardBackground->SetActive(false);
}

void QuestPopup::RunStartStarsAnimation() {
    // A waiting chest means a full pack, so all stars show lit at once, with no glow for a next
    // quest.
    if (QuestsHelper::CanGetFreeLootbox()) {
        for (size_t i = 0; i < stars.size(); ++i) {
            stars[i]->color = colorStars;
            glows[i]->SetActive(false);
        }
        return;
    }
    QuestRules::LightPackStars(stars, glows, colorStars, QuestsHelper::GetPackProgress(), Ease::Linear);
}

// Changes only what the collected quest changed, where RunStartStarsAnimation replays the whole
// row. If the quest completed the pack, all stars light up, the glows go out and the chest starts
// to pulse.
void QuestPopup::RunRewardStarsAnimation() {
    if (QuestsHelper::CanGetFreeLootbox()) {
        for (const Ref<Image>& star : stars)
            Tween::Fade(star, colorStars.a, starSeconds).Eased(Ease::Linear);
        for (const Ref<Image>& glow : glows)
            Tween::Fade(glow, 0, glowSwapSeconds);
        return RunFreeLootboxAnimation();
    }
    // The progress already counts the collected quest, so its star is one below. With progress 3,
    // star 2 fades in, then glow 2 goes out over 0.5 seconds, and only then does glow 3 come in.
    const size_t current = static_cast<size_t>(QuestsHelper::GetPackProgress());
    // At 0 there is no star just earned, and beyond the row there is none to light, so the whole
    // row is drawn anew.
    if (current == 0 || current > stars.size())
        return RunStartStarsAnimation();
    const size_t earned = current - 1;
    Tween::Fade(stars[earned], colorStars.a, starSeconds).Eased(Ease::Linear);
    // After the last star there may be no next glow.
    if (current < glows.size()) {
        glows[current]->SetActive(true);
        glows[current]->SetAlpha(0);
        Tween::Fade(glows[current], 1, glowSwapSeconds).Delay(starSeconds + glowSwapSeconds);
    }
    if (earned < glows.size())
        Tween::Fade(glows[earned], 0, glowSwapSeconds).Delay(starSeconds);
}

// Called repeatedly, so the old pulse is stopped and the scale put back to 1. A pulse begun from a
// half-grown chest would swing between the wrong sizes.
void QuestPopup::RunFreeLootboxAnimation() {
    Tween::KillAll(chestContainer);
    chestContainer->SetScale(Vec2(1));
    Tween::Scale(chestContainer, 1.1f, 1).Eased(Ease::InOutSine).Loops(Tween::forever, Loop::Yoyo);
}

void QuestPopup::ResetAllAnimation() {
    for (const Ref<Image>& star : stars)
        Tween::KillAll(star);
    Tween::KillAll(chestContainer);
    Tween::KillAll(chestGlow);
    Tween::KillAll(chestLight);
    chestGlow->SetAlpha(0);
    chestLight->SetAlpha(0);
}

// The chest's pulse loops forever and would not end by itself, so it is stopped before the popup
// goes.
void QuestPopup::Disposing() {
    ResetAllAnimation();
}
