/*
 * Runs the New Year quests' window, which switches between a calendar of days, the day's pack of
 * quests and a look at a finished day's lootbox. The quests, the days and the payments live in
 * NewYearFeaturesHelper; UpdateQuestInfo redraws the cells from it after each change. Taking a
 * reward or the day's chest sets isGettingReward, which locks the window through a chain of timed
 * animations, and the last step must release it. The skip popup is opened from here and, when
 * done, sends the window back to its quests.
 */
#include "experiments/new_year/quests/new_year_quest_popup.h"

#include "engine/core/names.h"
#include "engine/core/owner.h"
#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/core/event_assets_db.h"
#include "events/core/game_event_db.h"
#include "events/game_event_system.h"
#include "events/hud/x4_click_popup.h"
#include "events/planet/common_event_controller.h"
#include "events/quests/quest_rules.h"
#include "experiments/new_year/new_year_features_helper.h"
#include "game_data/game_helper.h"
#include "korrimat/localization/localizator.h"
#include "store/ads/rewarded_video.h"
#include "store/rewards/take_rewards_popup.h"
#include "ui/effects/static_blur.h"
#include "ui/main_screen/interstitial_break.h"
#include "ui/popups/popup_system.h"

#include <chrono>

REGISTER_POPUP(NewYearQuestPopup, "new_year/quests");
REGISTER_POPUP(NewYearSkipQuestPopup, "new_year/skip_quest");
REGISTER_COMPONENT(NewYearQuestCell);
REGISTER_COMPONENT(DayQuestsItem);

namespace {

using Helper = NewYearFeaturesHelper;
using enum NewYearLootboxRewardType;

constexpr TypeGameEvent newYear = TypeGameEvent::NewYear2020;
constexpr float progressSeconds = 0.8f;
constexpr float glowSwapSeconds = 0.5f;
constexpr float rewardGrowSeconds = 1;
constexpr float rewardPictureDelay = 0.7f;
constexpr float rewardTextDelay = 0.8f;
// The text starts at 0.8 s and grows for 1 s, so 1.8 s is when it reaches full size.
constexpr float rewardShownSeconds = 1.8f;
constexpr float chestDelay = 1;
constexpr float chestSeconds = 1;
constexpr float chestPulseScale = 1.1f;

// Whether the quests' view was the last one shown, for as long as the game runs.
bool mustSeeCalender = false;

std::string Prefix() {
    const GameEventDBItem* const row = GameEventDB::GetGameEvent(newYear);
    // Without a row in the event database the prefix falls back on the New Year's fixed one.
    return row ? row->GetTranslationsPrefix() : "NewYear2020";
}

using QuestRules::AmberStack;
using QuestRules::CreatureSprite;
using QuestRules::starSeconds;

// A New Year creature that dresses up has its plain picture first and its festive one second.
Sprite DressOf(int id, size_t skin) {
    const EventCreatureDBItem* const row = QuestRules::CreatureRow(id);
    if (!row)
        return {};
    // A creature without that many pictures shows its ordinary skin, so asking for the festive one
    // never reads past the list.
    return skin < row->Skins.size() ? row->Skins[skin] : row->Skin;
}

std::string Describe(const NewYearQuestData& quest) {
    const std::string kind = EnumName(quest.Type);
    // The translation key ends in the enumerator's name, as in "NewYear2020.Event_quest_BuyEgg",
    // so renaming one means renaming its text. The cast hands the type on by its number alone.
    return QuestRules::Describe(static_cast<QuestType>(quest.Type), quest.N, quest.K,
                                Localizator::Translate("NewYear2020.Event_quest_" + kind), Prefix());
}

// Amber in the game's short numbers, all else as it is.
std::string DescribeProgress(const NewYearQuestData& quest) {
    if (quest.Type == NewYearQuestType::GainAmber)
        return GameHelper::FormatPrice(quest.ShownProgress()) + "/" + GameHelper::FormatPrice(quest.ShownTarget());
    return Format("{0}/{1}", quest.ShownProgress(), quest.ShownTarget());
}

// A day's date, as "Dec 27" reads in each language.
std::string DayDate(int dayIndex) {
    using namespace std::chrono;
    // The day's start is cut to whole seconds and then floored to a calendar day in UTC, so the
    // player's time zone does not shift the date.
    const sys_seconds start{seconds{static_cast<long long>(Helper::GetDayStart(dayIndex))}};
    const year_month_day date{floor<days>(start)};
    // December looks up "NewYearQuests.Date.12", and the day of the month fills the place in that
    // text.
    return Format(Localizator::Translate(Format("NewYearQuests.Date.{0}", static_cast<unsigned>(date.month()))),
                  static_cast<unsigned>(date.day()));
}

// Compares pointers, not contents: a quest held since before a new one was drawn no longer counts,
// even if both ask for the same thing. Null is never current, nor is any quest while the day's
// lootbox waits.
bool IsCurrentQuest(const std::shared_ptr<NewYearQuestData>& quest) {
    return quest && quest == Helper::GetCurrentQuest() && !Helper::CanGetFreeLootbox();
}

} // namespace

// --- A quest's cell -------------------------------------------------------------------------------------------------

void NewYearQuestCell::Fields(Binder& b) {
    b("frameLocked", frameLocked)("frameOpened", frameOpened)("frameComplete", frameComplete);
    b("titleText", titleText)("progressText", progressText)("progressFill", progressFill);
    b("rewardText", rewardText)("rewardImage", rewardImage)("skipButton", skipButton)("takeButton", takeButton);
    b.Action("Skip", this, &NewYearQuestCell::PressSkip).Action("Take", this, &NewYearQuestCell::PressTake);
}

// The cell does not know its quest. It only passes the press on, and the window subscribes to it
// in Initializing.
void NewYearQuestCell::PressSkip() {
    OnPressSkip.Raise();
}

void NewYearQuestCell::PressTake() {
    OnPressTake.Raise();
}

void NewYearQuestCell::SetState(CellState state) {
    // A quest that comes on hand fills its bar from empty; later news of it moves the bar on from where it is.
    if (state == CellState::Opened && shownState != CellState::Opened) {
        // A fill still running would write over the zero, so it is stopped first.
        Tween::KillAll(progressFill);
        progressFill->SetFillAmount(0);
    }
    shownState = state;
    // One frame is on for each state, so the three are always set together.
    frameLocked->SetActive(state == CellState::Locked);
    frameOpened->SetActive(state == CellState::Opened);
    frameComplete->SetActive(state == CellState::Complete);
}

void NewYearQuestCell::SetIsComplete(bool complete) {
    takeButton->SetActive(complete);
    skipButton->SetActive(!complete);
}

void NewYearQuestCell::SetQuestDescription(const std::string& text) {
    titleText->SetText(text);
}

void NewYearQuestCell::SetProgressText(const std::string& text) {
    progressText->SetText(text);
}

void NewYearQuestCell::SetProgressValue(float value, float seconds) {
    // A newer value replaces the running fill, so that two tweens do not pull the bar to different
    // ends.
    Tween::KillAll(progressFill);
    Tween::Fill(progressFill, Clamp01(value), seconds).Eased(Ease::InOutQuad);
}

void NewYearQuestCell::SetReward(const std::string& text, const Sprite& sprite) {
    rewardText->SetText(text);
    // With an empty sprite the cell keeps the picture it had.
    if (sprite)
        rewardImage->SetSprite(sprite);
}

// --- A day of the calendar ------------------------------------------------------------------------------------------

void DayQuestsItem::Fields(Binder& b) {
    b("dateText", dateText)("dayText", dayText)("face", face)("ribbon", ribbon)("finishedMark", finishedMark);
    b("availableMark", availableMark)("darkness", darkness);
    b("activeSprite", activeSprite)("finishedSprite", finishedSprite)("lockedSprite", lockedSprite);
    b.Action("OnClick", this, &DayQuestsItem::OnClick);
}

// Must run before Refresh, which goes by dayIndex. The index counts from 0 and the label from 1.
// The texts are written only here, so a changed calendar would need another Init.
void DayQuestsItem::Init(int index, Callback<> onAvailable, Callback<int> onFinished) {
    dayIndex = index;
    clickOnAvailableItem = std::move(onAvailable);
    clickOnFinishedItem = std::move(onFinished);
    dayText->SetText(Format(Localizator::Translate("NewYearQuests.Day"), index + 1));
    dateText->SetText(DayDate(index));
}

// Days are played in order: one whose date has come still waits for those before it.
void DayQuestsItem::Refresh() {
    isDayFinished = Helper::IsDayFinished(dayIndex);
    // Both must hold. If the player is on index 2, index 4 stays locked even after its date, and
    // index 2 itself is locked until its own date comes.
    const bool isCurrent = dayIndex == Helper::GetCurrentDayIndex() && Helper::IsDayAvailable(dayIndex);
    isDayLocked = !isDayFinished && !isCurrent;
    face->SetSprite(isCurrent ? activeSprite : isDayFinished ? finishedSprite : lockedSprite);
    availableMark->SetActive(isCurrent);
    finishedMark->SetActive(isDayFinished);
    ribbon->SetActive(isDayLocked);
    darkness->SetActive(isDayLocked);
}

// Goes by the flags of the last Refresh; a press on a locked day does nothing.
void DayQuestsItem::OnClick() {
    if (isDayFinished)
        clickOnFinishedItem(dayIndex);
    else if (!isDayLocked)
        clickOnAvailableItem();
}

// --- The window -----------------------------------------------------------------------------------------------------

void NewYearQuestPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("calendarWindow", calendarWindow)("questsWindow", questsWindow)("lootboxWindow", lootboxWindow);
    b("dayQuestsItems", dayQuestsItems)("questCells", questCells)("stars", stars)("glows", glows);
    b("dayTitle", dayTitle)("packProgressText", packProgressText)("progressFrame", progressFrame);
    b("rewardFrame", rewardFrame)("buttonGoTo", buttonGoTo)("doneImage", doneImage);
    b("lootboxContainerChest", lootboxContainerChest)("rewardsBackground", rewardsBackground);
    b("rewardImage", rewardImage)("rewardText", rewardText)("chestImage", chestImage);
    b("lootboxTitle", lootboxTitle)("lootboxPrevState", lootboxPrevState)("lootboxRewardImage", lootboxRewardImage);
    b("lootboxPrevImage", lootboxPrevImage)("lootboxRewardText", lootboxRewardText);
    b("lootboxRewardTextUp", lootboxRewardTextUp);
    b("diamondSprite", diamondSprite)("specialCurrencySprite", specialCurrencySprite);
    b("magicSnowSprite", magicSnowSprite)("rewindTimeSprite", rewindTimeSprite)("colorStars", colorStars);
    b.Action("OpenQuestsContainer", this, &NewYearQuestPopup::OpenQuestsContainer);
    b.Action("OpenCalenderContainer", this, &NewYearQuestPopup::OpenCalenderContainer);
    b.Action("OpenFreeLootbox", this, &NewYearQuestPopup::OpenFreeLootbox);
    b.Action("GoToDoQuest", this, &NewYearQuestPopup::GoToDoQuest);
}

void NewYearQuestPopup::Initializing() {
    InterstitialBreak::TakeIfDue();
    // A quest is drawn before the views are set up, so the first view opened already has one to
    // show.
    if (!Helper::GetCurrentQuest())
        Helper::GenerateQuest();
    for (const Ref<NewYearQuestCell>& cell : questCells) {
        cell->OnPressSkip.Add(this, &NewYearQuestPopup::SkipQuest);
        cell->OnPressTake.Add(this, &NewYearQuestPopup::TakeReward);
        cell->SetState(NewYearQuestCell::CellState::Locked);
    }
    for (size_t day = 0; day < dayQuestsItems.size(); ++day) {
        // A click on the current day leads to its quests, and one on a finished day to what its
        // lootbox gave.
        dayQuestsItems[day]->Init(static_cast<int>(day), {this, &NewYearQuestPopup::OpenQuestsContainer},
                                  {this, &NewYearQuestPopup::OpenLootboxRewardContainer});
        dayQuestsItems[day]->Refresh();
    }
    Helper::SetSeenQuests();
    // Amber comes in while the player looks.
    Helper::OnQuestProgressChanged.Add(this, [this] {
        // UpdateQuestInfo releases the reward lock, so news that arrives during a reward's
        // animation must not reach it. The other two views do not show progress.
        if (!isGettingReward && shown == WindowKind::Quests)
            UpdateQuestInfo();
    });
    if (mustSeeCalender)
        OpenQuestsContainer();
    else
        OpenCalenderContainer();
}

void NewYearQuestPopup::OnOpenWindowComplete() {
    BasePopup::OnOpenWindowComplete();
    isOpened = true;
    // The views were set up while isOpened was still false, which kept back pressing off. Setting
    // the same value again recomputes it now that the window is open.
    SetRewarding(isGettingReward);
}

// The one place that changes the lock, so that the flag and the back key agree: back works only
// when the window is fully open and no reward is on its way.
void NewYearQuestPopup::SetRewarding(bool value) {
    isGettingReward = value;
    AvailabilityForBackPressing = isOpened && !value;
}

// The close button and the back key alike; neither may take the window away from a reward on its way.
void NewYearQuestPopup::PressNo() {
    if (!isGettingReward)
        BasePopup::PressNo();
}

void NewYearQuestPopup::OnPressNo() {
    // Leaving with this quest on hand shows the chest on the event's planet. The quest is null
    // until the quests' view has been drawn once, so closing straight from the calendar skips
    // this.
    if (data && data->Type == NewYearQuestType::GetVAChest) {
        if (const Ref<CommonEventController> planet = GameEventSystem::GetGameEventController(newYear))
            planet->ShowVAChest();
    }
}

void NewYearQuestPopup::Show(WindowKind kind) {
    shown = kind;
    calendarWindow->SetActive(kind == WindowKind::Calendar);
    questsWindow->SetActive(kind == WindowKind::Quests);
    lootboxWindow->SetActive(kind == WindowKind::Lootbox);
}

void NewYearQuestPopup::OpenCalenderContainer() {
    // A caller that ends a reward must release the lock first, or the calendar does not open.
    if (isGettingReward)
        return;
    mustSeeCalender = false;
    Show(WindowKind::Calendar);
    for (const Ref<DayQuestsItem>& day : dayQuestsItems)
        day->Refresh();
}

// Has no check of the lock, since the redraw releases it. The stars come after UpdateQuestInfo,
// which may draw a new quest first.
void NewYearQuestPopup::OpenQuestsContainer() {
    mustSeeCalender = true;
    Show(WindowKind::Quests);
    UpdateQuestInfo();
    RunStartStarsAnimation();
}

// Redraws the quests' view from the helper's state and ends any reward in course. Call it only
// when the reward's animation is over.
void NewYearQuestPopup::UpdateQuestInfo() {
    SetRewarding(false);
    Helper::GenerateQuest();
    data = Helper::GetCurrentQuest();
    const int progress = Helper::GetPackProgress();
    // The count of finished quests doubles as the index of the cell on hand. A full pack would
    // point one past the last cell, so it is held to PackMaxQuestIndex.
    const int onHand = std::clamp(progress, 0, NewYearFeaturesModel::PackMaxQuestIndex);
    const bool chestWaits = Helper::CanGetFreeLootbox();
    dayTitle->SetText(Format(Localizator::Translate("NewYearQuests.Day"), Helper::GetCurrentDayIndex() + 1));

    for (size_t i = 0; i < questCells.size(); ++i) {
        const int index = static_cast<int>(i);
        // With two quests done and a third on hand, cells 0 and 1 are complete, cell 2 is opened
        // and the rest are locked. While the lootbox waits all are complete, and without a quest
        // the cell on hand stays locked.
        questCells[i]->SetState(index < onHand || chestWaits ? NewYearQuestCell::CellState::Complete
                                : index == onHand && data    ? NewYearQuestCell::CellState::Opened
                                                             : NewYearQuestCell::CellState::Locked);
    }
    const bool done = data && data->IsDone();
    // The window's layout sets how many cells there are, so the index is checked against it too.
    if (data && !chestWaits && static_cast<size_t>(onHand) < questCells.size()) {
        NewYearQuestCell& cell = *questCells[static_cast<size_t>(onHand)];
        switch (data->TypeReward) {
        case NewYearQuestRewardType::Creature:
            // For a creature, RewardCount holds its id and not an amount, hence the fixed "+1".
            cell.SetReward("+1", CreatureSprite(static_cast<int>(data->RewardCount)));
            break;
        case NewYearQuestRewardType::Diamond: cell.SetReward(Format("+{0}", data->RewardCount), diamondSprite); break;
        case NewYearQuestRewardType::Amber:
            cell.SetReward("+" + GameHelper::FormatPrice(data->RewardCount), AmberStack());
            break;
        }
        cell.SetQuestDescription(Describe(*data));
        cell.SetProgressText(DescribeProgress(*data));
        cell.SetIsComplete(done);
        // Must follow SetState, which empties the bar of a newly opened cell and would stop this
        // fill.
        cell.SetProgressValue(data->GetProgress(), progressSeconds);
    }
    // The way to the quest, the done mark and the lootbox frame exclude one another: a waiting
    // lootbox hides the first two, and otherwise a finished quest trades the first for the second.
    buttonGoTo->SetActive(data && !done && !chestWaits);
    doneImage->SetActive(done && !chestWaits);
    packProgressText->SetText(QuestRules::DescribePackProgress(progress));
    // Only a finished quest is marked as seen, and only once this view has drawn it.
    if (done)
        data->SeenQuest = true;
    rewardFrame->SetActive(chestWaits);
    progressFrame->SetActive(!chestWaits);
}

void NewYearQuestPopup::GoToDoQuest() {
    if (isGettingReward || !data)
        return;
    if (data->Type == NewYearQuestType::GetVAChest)
        return PressNo();
    if (data->Type == NewYearQuestType::GetX4ClickBonus)
        ClosedEvent.Add(this, [](BasePopup&) { PopupSystem::Instance().OpenPopup<X4ClickPopup>(); });
    Close();
}

void NewYearQuestPopup::SkipQuest() {
    // The press may come late, after the quest was finished or replaced, so the state is checked
    // again and not read off the button.
    if (isGettingReward || !IsCurrentQuest(data) || data->IsDone())
        return;
    // The texts and the progress are handed over as they stand now; the skip popup does not follow
    // later changes.
    PopupSystem::Instance().OpenPopup<NewYearSkipQuestPopup>()->SetData(data, this, Describe(*data),
                                                                        data->GetProgress(), DescribeProgress(*data));
}

void NewYearQuestPopup::TakeReward() {
    if (isGettingReward || !data || !data->IsDue() || Helper::CanGetFreeLootbox())
        return;
    // CollectReward is handed the quest itself, so a copy keeps the type and the amount for the
    // picture shown afterwards.
    const NewYearQuestData quest = *data;
    // Locked before the payment, so progress news raised during it cannot redraw the view. A
    // payment that fails unlocks again at once.
    SetRewarding(true);
    if (!Helper::CollectReward(*data, this))
        return SetRewarding(false);
    switch (quest.TypeReward) {
    case NewYearQuestRewardType::Diamond: PresentReward(diamondSprite, Format("+{0}", quest.RewardCount)); break;
    case NewYearQuestRewardType::Creature:
        PresentReward(CreatureSprite(static_cast<int>(quest.RewardCount)), "+1");
        break;
    case NewYearQuestRewardType::Amber:
        PresentReward(AmberStack(), "+" + GameHelper::FormatPrice(quest.RewardCount));
        break;
    }
}

void NewYearQuestPopup::ShowBlurredBackdrop() {
    rewardsBackground->SetActive(true);
    StaticBlur::Instance().Blur(rewardsBackground);
}

// It goes once it has faded, unless the next reward has come meanwhile.
void NewYearQuestPopup::HideBlurredBackdrop() {
    StaticBlur::Instance().Unblur();
    Tween::Call(this, StaticBlur::fadeSeconds, [this] {
        if (!isGettingReward)
            rewardsBackground->SetActive(false);
    });
}

// The reward is paid already; this only shows it, over a blurred backdrop.
void NewYearQuestPopup::PresentReward(const Sprite& sprite, const std::string& text) {
    ShowBlurredBackdrop();
    // The chest shares this backdrop with the picture and the text, so it is shrunk out of sight
    // here.
    chestImage->node->SetScale(Vec2(0));
    rewardImage->SetSprite(sprite);
    rewardText->SetText(text);
    rewardImage->node->SetScale(Vec2(0));
    rewardText->node->SetScale(Vec2(0));
    // The picture grows from 0.7 to 1.7 s and the text from 0.8 to 1.8 s, when FinishRewarding
    // takes over.
    Tween::Scale(rewardImage->node, 1, rewardGrowSeconds).Delay(rewardPictureDelay).Eased(Ease::OutElastic);
    Tween::Scale(rewardText->node, 1, rewardGrowSeconds).Delay(rewardTextDelay).Eased(Ease::OutElastic);
    Tween::Call(this, rewardShownSeconds, &NewYearQuestPopup::FinishRewarding);
}

void NewYearQuestPopup::FinishRewarding() {
    // The backdrop starts to clear after 1 s, just as the picture has shrunk away.
    Tween::Call(this, rewardGrowSeconds, &NewYearQuestPopup::HideBlurredBackdrop);
    Tween::Scale(rewardImage->node, 0, rewardGrowSeconds).Eased(Ease::InElastic);
    // The text goes last, at 1.1 s, so its end closes the show. UpdateQuestInfo unlocks the window
    // and reads the new progress before the stars move.
    Tween::Scale(rewardText->node, 0, rewardGrowSeconds).Delay(0.1f).Eased(Ease::InElastic).OnComplete(this, [this] {
        UpdateQuestInfo();
        RunRewardStarsAnimation();
    });
}

void NewYearQuestPopup::OpenFreeLootbox() {
    if (isGettingReward || !Helper::CanGetFreeLootbox())
        return;
    SetRewarding(true);
    ShowBlurredBackdrop();
    // Hides the picture and the text of an earlier reward, as only the chest belongs here. It
    // waits 1 s and grows for 1 s, so GiveChest runs about 2 s after the press.
    rewardImage->node->SetScale(Vec2(0));
    rewardText->node->SetScale(Vec2(0));
    chestImage->node->SetScale(Vec2(0));
    Tween::Scale(chestImage->node, 1, chestSeconds)
        .Delay(chestDelay)
        .Eased(Ease::OutElastic)
        .OnComplete(this, &NewYearQuestPopup::GiveChest);
}

// The day's lootbox is granted, and the day ends, once its prize has been seen: a booster that shows itself, as
// rewinding does, then comes after it. Until then the lootbox waits in the save, so that closing the game meanwhile
// loses nothing and gives nothing twice.
void NewYearQuestPopup::GiveChest() {
    Tween::Scale(chestImage->node, 0, chestSeconds).Eased(Ease::InElastic);
    const int day = Helper::GetCurrentDayIndex();
    // Checked again because time has passed since the press. Ending through ChestGiven even with
    // nothing to give is what unlocks the window.
    if (day >= NewYearFeaturesModel::dayCount || !Helper::CanGetFreeLootbox())
        return ChestGiven();
    // Read before TakeLootbox ends the day, while the index still names the day being paid.
    const auto [sprite, text] = DescribeLootbox(day);
    const Ref<TakeRewardsPopup> prize = TakeRewardsPopup::Open({RewardItem{TypeReward::Other, sprite, text}});
    prize->ClosedEvent.Add(this, [this](BasePopup&) {
        Helper::TakeLootbox();
        ChestGiven();
    });
}

void NewYearQuestPopup::ChestGiven() {
    HideBlurredBackdrop();
    ResetAllAnimation();
    // Must come before the calendar is opened, which does nothing while a reward is on its way.
    SetRewarding(false);
    OpenCalenderContainer();
}

std::pair<Sprite, std::string> NewYearQuestPopup::DescribeLootbox(int dayIndex) const {
    // Only the special currency uses the count as an amount. A creature's skin uses it as the
    // creature's id, and the other kinds leave it aside.
    const auto [type, count] = Helper::GetLootboxReward(dayIndex);
    switch (type) {
    case SpecialCurrency: return {specialCurrencySprite, "+" + GameHelper::FormatPrice(count)};
    case MagicSnowBoost: return {magicSnowSprite, Localizator::Translate("MagicSnow_name")};
    case RewindTimeBoost: return {rewindTimeSprite, Localizator::Translate("RewindTime_name")};
    case LocationSkin: {
        const auto content = EventAssetsDB::Current();
        // The festive background is the second in the list; with fewer than two, or without loaded
        // content, the picture stays empty.
        const Sprite festive = content && content->Backgrounds.size() > 1 ? content->Backgrounds[1] : Sprite{};
        return {festive, Localizator::Translate("NewYear2020.Location.Skin")};
    }
    case CreatureSkin: {
        const int id = static_cast<int>(count);
        return {DressOf(id, 1), Localizator::Translate(Format("NewYear2020.Creature.Skin.{0}", id))};
    }
    case PlanetSkin: {
        const GameEventDBItem* const row = GameEventDB::GetGameEvent(newYear);
        return {row ? row->GetEventPlanetAlternativeSprite() : Sprite{},
                Localizator::Translate("NewYear2020.Planet.Skin")};
    }
    }
    return {};
}

// What a finished day gave; a skin shows what it changed.
void NewYearQuestPopup::OpenLootboxRewardContainer(int dayIndex) {
    if (isGettingReward || dayIndex < 0 || dayIndex >= NewYearFeaturesModel::dayCount)
        return;
    Show(WindowKind::Lootbox);
    const auto [sprite, text] = DescribeLootbox(dayIndex);
    const auto type = Helper::GetLootboxReward(dayIndex).first;
    // A skin is shown beside what it replaced, with its text in the upper place; any other prize
    // stands alone with the lower text.
    const bool isSkin = type == LocationSkin || type == CreatureSkin || type == PlanetSkin;
    lootboxTitle->SetText(Format(Localizator::Translate("NewYearQuests.Day"), dayIndex + 1));
    lootboxRewardImage->SetSprite(sprite);
    lootboxPrevState->SetActive(isSkin);
    lootboxRewardText->node->SetActive(!isSkin);
    lootboxRewardTextUp->node->SetActive(isSkin);
    (isSkin ? lootboxRewardTextUp : lootboxRewardText)->SetText(text);
    if (!isSkin)
        return;
    // Takes the plain counterpart of what DescribeLootbox showed: background 0 against 1, dress 0
    // against 1, the planet's usual sprite against its alternative.
    Sprite before;
    if (type == LocationSkin) {
        const auto content = EventAssetsDB::Current();
        before = content && !content->Backgrounds.empty() ? content->Backgrounds[0] : Sprite{};
    } else if (type == CreatureSkin) {
        before = DressOf(static_cast<int>(Helper::GetLootboxReward(dayIndex).second), 0);
    } else if (const GameEventDBItem* const row = GameEventDB::GetGameEvent(newYear)) {
        // Prizes that are not skins have returned already, so only the planet's skin is left for
        // this branch.
        before = row->GetEventPlanetSprite();
    }
    lootboxPrevImage->SetSprite(before);
}

void NewYearQuestPopup::RunStartStarsAnimation() {
    // Clears the earlier run first, so that a second opening does not add to its tweens.
    ResetAllAnimation();
    if (Helper::CanGetFreeLootbox())
        return RunLootboxAnimation();
    QuestRules::LightPackStars(stars, glows, colorStars, Helper::GetPackProgress(), Ease::OutQuad);
}

void NewYearQuestPopup::RunRewardStarsAnimation() {
    // The reward has been counted by now, so the progress is the number of stars earned, the
    // newest included.
    const size_t current = static_cast<size_t>(Helper::GetPackProgress());
    // Zero leaves no star to celebrate, and a number above the stars would read past them; both
    // draw the whole row afresh.
    if (current == 0 || current > stars.size())
        return RunStartStarsAnimation();
    // With a progress of 3, star 2 lights up and glow 2 fades out, and then glow 3 fades in over
    // the next quest.
    const size_t earned = current - 1;
    Tween::Fade(stars[earned], colorStars.a, starSeconds);
    Tween::PunchScale(stars[earned]->node, Vec2(0.2f), starSeconds);
    if (earned < glows.size())
        Tween::Fade(glows[earned], 0, glowSwapSeconds);
    if (Helper::CanGetFreeLootbox())
        return RunLootboxAnimation();
    if (current < glows.size()) {
        glows[current]->SetActive(true);
        glows[current]->SetAlpha(0);
        // The delay equals the old glow's fade, so one is gone before the other appears.
        Tween::Fade(glows[current], 1, glowSwapSeconds).Delay(glowSwapSeconds);
    }
}

// All six are lit while the lootbox waits, and the chest beckons.
void NewYearQuestPopup::RunLootboxAnimation() {
    for (size_t i = 0; i < stars.size(); ++i) {
        // The colour is set outright, without a fade, so the row is right even if earlier stars
        // were never animated in this window.
        stars[i]->color = colorStars;
        if (i < glows.size())
            glows[i]->SetActive(false);
    }
    // The pulse swings between this scale and 1.1, a second each way, and runs until
    // ResetAllAnimation stops it.
    lootboxContainerChest->SetScale(Vec2(1));
    Tween::Scale(lootboxContainerChest, chestPulseScale, 1).Eased(Ease::InOutSine).Loops(Tween::forever, Loop::Yoyo);
}

void NewYearQuestPopup::ResetAllAnimation() {
    for (const Ref<Image>& star : stars) {
        Tween::KillAll(star);
        star->node->SetScale(Vec2(1));
    }
    for (const Ref<Image>& glow : glows)
        Tween::KillAll(glow);
    // The pulse has no end of its own. It is stopped before the scale is put back, or it would go
    // on changing it.
    Tween::KillAll(lootboxContainerChest);
    lootboxContainerChest->SetScale(Vec2(1));
}

void NewYearQuestPopup::Disposing() {
    // Endless tweens must not outlive the nodes they move.
    ResetAllAnimation();
}

// --- The skip -------------------------------------------------------------------------------------------------------

void NewYearSkipQuestPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("questDescripton", questDescripton)("questProgress", questProgress)("questProgressText", questProgressText);
    b("skipPriceText", skipPriceText);
    b.Action("SkipForNewYearCurrency", this, &NewYearSkipQuestPopup::SkipForNewYearCurrency);
    b.Action("SkipForRewardAd", this, &NewYearSkipQuestPopup::SkipForRewardAd);
}

// Call it right after opening, for nothing else fills this popup. The price is fixed here, so the
// player pays the figure shown. A null quest costs 0 but is refused later by IsStillToSkip.
void NewYearSkipQuestPopup::SetData(std::shared_ptr<NewYearQuestData> quest, Ref<NewYearQuestPopup> window,
                                    const std::string& description, float progress, const std::string& progressLabel) {
    data = std::move(quest);
    questsPopup = window;
    questDescripton->SetText(description);
    questProgress->SetFillAmount(progress);
    questProgressText->SetText(progressLabel);
    skipPrice = data ? Helper::GetQuestSkipPrice(*data) : 0;
    skipPriceText->SetText(Format("{0}", skipPrice));
}

// More than a question: if the quest was finished or replaced while the popup stood open, it
// closes the popup and returns the player to the redrawn quests.
bool NewYearSkipQuestPopup::IsStillToSkip() {
    if (IsCurrentQuest(data) && !data->IsDone())
        return true;
    Close();
    if (questsPopup)
        questsPopup->OpenQuestsContainer();
    return false;
}

void NewYearSkipQuestPopup::SkipForNewYearCurrency() {
    // The payment is tried last, so nothing is spent when the popup is closing or there is no
    // longer a quest to skip.
    if (IsClosing() || !IsStillToSkip() || !Helper::TryToPay(skipPrice))
        return;
    Skipped();
}

void NewYearSkipQuestPopup::SkipForRewardAd() {
    if (IsClosing() || !IsStillToSkip())
        return;
    // The ad may outlast the popup, so the callback holds the quest itself and tests its reference
    // to the popup before using it.
    const auto pay = [popup = Ref(this), quest = data] {
        if (IsCurrentQuest(quest))
            Helper::SetCurrentQuestPassed();
        if (popup)
            popup->Skipped();
    };
    RewardedVideo::Play(TypeAdWarning::NewYearQuestSkip, {Application(), pay});
}

void NewYearSkipQuestPopup::Skipped() {
    Helper::SetCurrentQuestPassed();
    Close();
    // The quests' window may be gone by now; if not, it is redrawn from the helper's new state.
    if (questsPopup)
        questsPopup->OpenQuestsContainer();
}
