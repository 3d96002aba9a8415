/*
 * Runs three popups that sort players by mood. A good rating leads to the store page, a poor one
 * or a dislike to the feedback form, and a yes to the like question leads on to the rating. In the
 * rating popup, numberStart carries the answer from the star or thumb handler to OnPressYes, which
 * decides. The answers leave their marks in the player's statistics.
 */
#include "ui/dialogs/rate_us_popups.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "experiments/monetization/featuring_helper.h"
#include "korrimat/device/report_controller.h"
#include "player_data/player_data.h"
#include "player_data/saving/save_controller.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "ui/dialogs/link_list.h"
#include "ui/popups/popup_system.h"

REGISTER_POPUP(RateUsRatePopup, "dialogs/rate_us");
REGISTER_POPUP(RateUsSendFeedbackPopup, "dialogs/feedback");
REGISTER_POPUP(RateUsLikeGamePopup, "dialogs/like_game");

namespace {

// The values of the statistics' RateUsLike.
constexpr int likesGame = 1;
constexpr int dislikesGame = 2;

// Stars count from 0: a tap on star 2 lights three and leads to feedback, a tap on star 3 lights
// four and leads to the store.
constexpr int firstHappyStar = 3;
constexpr int thumbUpStar = 5;

constexpr float closeButtonDelay = 1.5f;
constexpr float waveDelay = 0.5f;
constexpr float waveFrameSeconds = 0.085f;
constexpr float firstStarDelay = 0.8f;
constexpr float nextStarDelay = 0.11f;
constexpr float starGrowSeconds = 0.5f;

PlayerStatisticData& Statistics() {
    return PlayerData::DataStatistic().PlayerStatisticData();
}

void AskWhatIsWrong() {
    Statistics().RateUsLike = dislikesGame;
    PopupSystem::Instance().OpenPopup<RateUsSendFeedbackPopup>();
}

} // namespace

void RateUsRatePopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("manImage", manImage)("manSprites", manSprites)("starsTransforms", starsTransforms)("starsImage", starsImage);
    b("activeStarColor", activeStarColor)("deactiveStarColor", deactiveStarColor);
    b("rateButton", rateButton)("closeButton", closeButton);
    b("oldPanel", oldPanel)("likePanel", likePanel)("feedbackPanel", feedbackPanel);
    b.Action("OnClickStar", this, &RateUsRatePopup::OnClickStar).Action("OnLike", this, &RateUsRatePopup::OnLike);
}

void RateUsRatePopup::OnCreate() {
    const bool asksForThumbs = FeaturingHelper::IsExperimentActive();
    // Just one of the two questions is shown, stars or thumbs; the experiment decides.
    oldPanel->SetActive(!asksForThumbs);
    likePanel->SetActive(asksForThumbs);
    feedbackPanel->SetActive(false);

    // Hidden at first and brought back after 1.5 s, on unscaled time so that a slowed or stopped
    // game clock cannot keep it away.
    closeButton->SetActive(false);
    Tween::Call(this, closeButtonDelay, [this] { closeButton->SetActive(true); }).Unscaled();
}

void RateUsRatePopup::OnOpenWindowComplete() {
    BasePopup::OnOpenWindowComplete();
    // Each picture waits its 0.085 s before it is set, so the first comes at 0.585 s.
    const Tween wave = Tween::Sequence(this).AppendInterval(waveDelay);
    for (const Sprite& frame : manSprites)
        wave.AppendInterval(waveFrameSeconds).AppendCall(this, [this, frame] { manImage->SetSprite(frame); });

    float delay = firstStarDelay;
    for (const Ref<Node>& star : starsTransforms) {
        // The stars grow one after another: the first starts at 0.8 s, the third at 0.8 + 2 * 0.11
        // = 1.02 s.
        Tween::Scale(star, 1, starGrowSeconds).Eased(Ease::InOutBack).Delay(delay);
        delay += nextStarDelay;
    }
}

void RateUsRatePopup::OnClickStar(int number) {
    numberStart = number;
    rateButton->SetInteractable(true);
    for (int index = 0; index < std::ssize(starsImage); ++index)
        starsImage[index]->color = index <= number ? activeStarColor : deactiveStarColor;
}

void RateUsRatePopup::OnLike(bool isLike) {
    // A thumb stands in for the stars: up gives 5, which passes the test against 3 in OnPressYes,
    // and down gives 0.
    numberStart = isLike ? thumbUpStar : 0;
    if (isLike) {
        likePanel->SetActive(false);
        feedbackPanel->SetActive(true);
    } else {
        AskWhatIsWrong();
        Close();
    }
}

void RateUsRatePopup::OnPressYes() {
    if (numberStart < firstHappyStar)
        return AskWhatIsWrong();
    Statistics().RateUsGoToMarket = 1;
    LinkList::Open(TypeLink::MarketGameLink);
}

void RateUsSendFeedbackPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("inputField", inputField)("sendButton", sendButton);
    b.Action("TryToSendFeedback", this, &RateUsSendFeedbackPopup::TryToSendFeedback);
}

void RateUsSendFeedbackPopup::Initializing() {
    // No edit has ended yet, so the button's first state must be set here; with an empty field it
    // is off.
    CheckInput();
    inputField->EditEndedEvent.Add(this, &RateUsSendFeedbackPopup::CheckInput);
}

void RateUsSendFeedbackPopup::CheckInput() {
    sendButton->SetInteractable(!inputField->GetText().empty());
}

void RateUsSendFeedbackPopup::TryToSendFeedback() {
    Statistics().RateUsFeedback = 1;
    // The text is read before the popup closes, and the bytes of the save go along with it.
    ReportController::SendFeedback(inputField->GetText(), SaveController::GetSaveBytes());
    Close();
}

void RateUsLikeGamePopup::OnPressYes() {
    Statistics().RateUsLike = likesGame;
    PopupSystem::Instance().OpenPopup<RateUsRatePopup>();
}

void RateUsLikeGamePopup::OnPressNo() {
    AskWhatIsWrong();
}
