#pragma once

#include "engine/scene/node.h"
#include "ui/main_screen/attention_pulse.h"

class Image;
class Sprite;
class Text;
class UINotification;

// Leads to one region. Its badge counts the store boxes that wait there, or says "!" when it is full or new.
class RegionButton : public Component {
public:
    void Fields(Binder& b) override;

    // Lit for the region on show. To hide the button, deactivate its node.
    void SetActive(bool state);
    void SetPicture(Sprite sprite);

    bool IsNewRegion() const { return needNewRegionAttention; }
    void SetIsNewRegion(bool value);
    bool IsRegionFull() const { return needOverflowAttention; }
    void SetIsRegionFull(bool value);
    int AttentionCounter() const { return attentionCounter; }
    void SetAttentionCounter(int value);
    bool NeedNotification() const { return needOverflowAttention || attentionCounter > 0 || needNewRegionAttention; }

    // Marks the region as full, except while the player's eye should be on the space map's button.
    void SetActiveAttention(bool value);
    void AnimateButton(bool value);

private:
    void RefreshAttention();

    Ref<UINotification> notification;
    Ref<Node> on;
    Ref<Node> off;
    Ref<Image> picture;

    bool needNewRegionAttention = false;
    bool needOverflowAttention = false;
    int attentionCounter = 0;
    AttentionPulse pulse;
};

// Shows how near the next region is.
class LockRegionProgressButton : public Component {
public:
    void Fields(Binder& b) override;

    float Progress() const { return progress; }
    void SetProgress(float value);
    void SetRegionSprite(Sprite sprite);

private:
    void OnBound() override { SetProgress(progress); }

    float progress = 0;
    Ref<Image> regionImage;
    Ref<Image> buttonImage;
    Ref<Text> progressTextInfo;
};

// The buttons of the current planet's regions, in their order.
class RegionButtonsController : public Component {
public:
    void Fields(Binder& b) override;

    const std::vector<Ref<RegionButton>>& GetRegionButtons() const { return regionButtons; }
    void ShowButtons(int numberOfButtons);
    void HideLockButton();
    // Lights that button alone, and marks the regions that have never been visited.
    void SetActiveRegionButton(int idRegionButton);

    // The badges. The region on show never counts its boxes, nor says that it is full.
    void RefreshStoreBoxNotify();
    void CheckFullOfRegion();

    // Two switches, so that a drag and a change of region cannot undo each other's: both must be on.
    void SetCanClickOnButton(bool value);
    void SetRaycastButtonsContainer(bool value);

private:
    Ref<Group> canvasGroup;
    Ref<Group> buttonsContainer;
    std::vector<Ref<RegionButton>> regionButtons;
    Ref<LockRegionProgressButton> lockButton;
};
