#pragma once

#include "engine/assets/sprite.h"
#include "ui/popups/base_popup.h"

class Image;
class Text;

// Announces the current planet's new level, and offers to share a card of it. It grants nothing itself.
class NewLevelPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void SetValues(int planetLevel);
    // Blends from the announcement, at 0, to the sharing part, at 1.
    void ChangePartOfWindow(float value);

    void PressShare();
    void PressConfirmShare();

private:
    void Refresh();
    void ShowCard(Sprite card);

    Ref<Group> levelUpContainer;
    Ref<Group> shareIntoContainer;
    Ref<Image> planetImage;
    Ref<Text> titleText;
    Ref<Image> smallSharePreview;
    Ref<Image> bigSharePreview;
    Ref<Node> shareButton;
    std::vector<Ref<Text>> rewardCountTexts;
    Ref<Node> glowWindow;
    Ref<Node> glowShare;

    int level = 0;
};
