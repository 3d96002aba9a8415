#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "experiments/new_year/new_year_features_model.h"
#include "ui/popups/base_popup.h"

class Image;
class Text;

// One quest of the day's six: locked ahead, done behind, and open with its progress, reward and buttons when on hand.
class NewYearQuestCell : public Component {
public:
    enum class CellState { Locked = 0, Opened = 1, Complete = 2 };

    void Fields(Binder& b) override;

    void SetState(CellState state);
    // The open cell offers the reward once the quest is done, and a skip until then.
    void SetIsComplete(bool complete);
    void SetQuestDescription(const std::string& text);
    void SetProgressText(const std::string& text);
    void SetProgressValue(float value, float seconds);
    // Keeps the picture it has without a sprite.
    void SetReward(const std::string& text, const Sprite& sprite = {});

    Event<> OnPressSkip;
    Event<> OnPressTake;

private:
    void PressSkip();
    void PressTake();

    Ref<Node> frameLocked;
    Ref<Node> frameOpened;
    Ref<Node> frameComplete;
    Ref<Text> titleText;
    Ref<Text> progressText;
    Ref<Image> progressFill;
    Ref<Text> rewardText;
    Ref<Image> rewardImage;
    Ref<Node> skipButton;
    Ref<Node> takeButton;

    CellState shownState = CellState::Locked;
};

// A day of the calendar: the one to play now shines, those played show a tick, and the rest wait behind a ribbon.
class DayQuestsItem : public Component {
public:
    void Fields(Binder& b) override;

    void Init(int index, Callback<> onAvailable, Callback<int> onFinished);
    void Refresh();
    void OnClick();

private:
    Ref<Text> dateText;
    Ref<Text> dayText;
    Ref<Image> face;
    Ref<Node> ribbon;
    Ref<Node> finishedMark;
    Ref<Node> availableMark;
    Ref<Node> darkness;
    Sprite activeSprite;
    Sprite finishedSprite;
    Sprite lockedSprite;

    int dayIndex = 0;
    bool isDayFinished = false;
    bool isDayLocked = true;
    Callback<> clickOnAvailableItem;
    Callback<int> clickOnFinishedItem;
};

// The New Year's quests: the calendar of twelve days, the six quests of the day with their stars, and what a finished
// day's lootbox gave. While a reward or the lootbox is being handed out, it takes no other answer, nor the back key.
class NewYearQuestPopup : public BasePopup {
public:
    enum class WindowKind { Quests = 0, Calendar = 1, Lootbox = 2 };

    void Fields(Binder& b) override;

    void PressNo() override;
    void OpenQuestsContainer();
    void OpenCalenderContainer();
    void OpenLootboxRewardContainer(int dayIndex);
    void SkipQuest();
    void TakeReward();
    void OpenFreeLootbox();
    void GoToDoQuest();

    bool IsGettingReward() const { return isGettingReward; }
    WindowKind GetShownKind() const { return shown; }

private:
    void Initializing() override;
    void OnOpenWindowComplete() override;
    void OnPressNo() override;
    void Disposing() override;

    void Show(WindowKind kind);
    void UpdateQuestInfo();
    void SetRewarding(bool value);
    void ShowBlurredBackdrop();
    void HideBlurredBackdrop();
    void PresentReward(const Sprite& sprite, const std::string& text);
    void FinishRewarding();
    void GiveChest();
    void ChestGiven();
    std::pair<Sprite, std::string> DescribeLootbox(int dayIndex) const;

    void RunStartStarsAnimation();
    void RunRewardStarsAnimation();
    void RunLootboxAnimation();
    void ResetAllAnimation();

    Ref<Node> calendarWindow;
    Ref<Node> questsWindow;
    Ref<Node> lootboxWindow;
    std::vector<Ref<DayQuestsItem>> dayQuestsItems;
    std::vector<Ref<NewYearQuestCell>> questCells;
    std::vector<Ref<Image>> stars;
    std::vector<Ref<Image>> glows;
    Ref<Text> dayTitle;
    Ref<Text> packProgressText;
    Ref<Node> progressFrame;
    Ref<Node> rewardFrame;
    Ref<Node> buttonGoTo;
    Ref<Node> doneImage;
    Ref<Node> lootboxContainerChest;
    Ref<Image> rewardsBackground;
    Ref<Image> rewardImage;
    Ref<Text> rewardText;
    Ref<Image> chestImage;
    Ref<Text> lootboxTitle;
    Ref<Node> lootboxPrevState;
    Ref<Image> lootboxRewardImage;
    Ref<Image> lootboxPrevImage;
    Ref<Text> lootboxRewardText;
    Ref<Text> lootboxRewardTextUp;
    Sprite diamondSprite;
    Sprite specialCurrencySprite;
    Sprite magicSnowSprite;
    Sprite rewindTimeSprite;
    Color colorStars;

    std::shared_ptr<NewYearQuestData> data;
    WindowKind shown = WindowKind::Calendar;
    bool isGettingReward = false;
    bool isOpened = false;
};

// Offers to skip the quest on hand, for snowflakes or a video. A quest that gets done meanwhile costs nothing.
class NewYearSkipQuestPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void SetData(std::shared_ptr<NewYearQuestData> quest, Ref<NewYearQuestPopup> window, const std::string& description,
                 float progress, const std::string& progressLabel);
    void SkipForNewYearCurrency();
    void SkipForRewardAd();

private:
    // Whether the quest is still the one on hand and not yet done; if not, there is nothing left to skip and it closes.
    bool IsStillToSkip();
    void Skipped();

    Ref<Text> questDescripton;
    Ref<Image> questProgress;
    Ref<Text> questProgressText;
    Ref<Text> skipPriceText;

    std::shared_ptr<NewYearQuestData> data;
    Ref<NewYearQuestPopup> questsPopup;
    float skipPrice = 0;
};
