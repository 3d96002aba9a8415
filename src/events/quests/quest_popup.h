#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/math.h"
#include "events/quests/quests_model.h"
#include "events/type_game_event.h"
#include "ui/popups/base_popup.h"

class Image;
class Text;

// The quest on hand with its progress and reward, six stars for the pack, and the free chest once the pack is done.
// While a reward or the chest is being handed out, it takes no other answer, nor the back key.
class QuestPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void PressNo() override;
    void GoToDoQuest();
    void CollectReward();
    void OpenFreeLootbox();
    bool IsGettingReward() const { return isGettingReward; }

private:
    void Initializing() override;
    void OnPressNo() override;
    void OnOpenWindowComplete() override;
    void Disposing() override;

    void UpdateQuestInfo();
    void ShowReward();
    void SetRewarding(bool value);
    void GiveChest();
    void ChestGiven();

    void RunStartStarsAnimation();
    void RunRewardStarsAnimation();
    void RunFreeLootboxAnimation();
    void ResetAllAnimation();

    Ref<Text> descriptionText;
    Ref<Node> progressBarPanel;
    Ref<Image> progressFill;
    Ref<Text> progressText;
    Ref<Node> goButton;
    Ref<Node> collectButton;
    Ref<Node> doneText;
    Ref<Node> resourcePanel;
    Ref<Image> resourceImage;
    Ref<Text> resourceText;
    Ref<Node> creaturePanel;
    Ref<Image> creatureImage;
    Ref<Text> creatureName;
    Ref<Text> packProgressText;
    std::vector<Ref<Image>> stars;
    std::vector<Ref<Image>> glows;
    Ref<Image> rewardBackground;
    Ref<Node> chestContainer;
    Ref<Image> chestImage;
    Ref<Image> chestLight;
    Ref<Image> chestGlow;
    Ref<Node> rewardContainer;
    Ref<Node> progressContainer;
    Ref<Node> closeButton;
    Sprite diamondSprite;
    Sprite bigDiamondSprite;
    Sprite scoreSprite;
    Color colorStars;

    std::shared_ptr<QuestData> data;
    TypeGameEvent typeGameEvent = TypeGameEvent::ZizorUvOvovezu;
    std::string prefix;
    bool isGettingReward = false;
    bool isOpened = false;
};
