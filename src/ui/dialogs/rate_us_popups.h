#pragma once

#include "engine/assets/sprite.h"
#include "ui/popups/base_popup.h"

class Button;
class Image;
class TextField;

// Asks for one to five stars or, in the featuring experiment, for a thumb up or down. A happy player is sent to the
// store's page, and any other to the feedback popup.
class RateUsRatePopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    // The leftmost star is number 0.
    void OnClickStar(int number);
    void OnLike(bool isLike);

private:
    void OnCreate() override;
    void OnOpenWindowComplete() override;
    void OnPressYes() override;

    Ref<Image> manImage;
    std::vector<Sprite> manSprites;
    std::vector<Ref<Node>> starsTransforms;
    std::vector<Ref<Image>> starsImage;
    Color activeStarColor;
    Color deactiveStarColor;
    Ref<Button> rateButton;
    Ref<Node> closeButton;
    // The stars; the thumbs; and what follows a thumb up.
    Ref<Node> oldPanel;
    Ref<Node> likePanel;
    Ref<Node> feedbackPanel;

    int numberStart = 0;
};

// Lets the player write what should be better, and hands that to their mail program.
class RateUsSendFeedbackPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void TryToSendFeedback();

private:
    void Initializing() override;
    void CheckInput();

    Ref<TextField> inputField;
    Ref<Button> sendButton;
};

// Asks whether the player likes the game, and leads on to one of the other two.
class RateUsLikeGamePopup : public BasePopup {
    void OnPressYes() override;
    void OnPressNo() override;
};
