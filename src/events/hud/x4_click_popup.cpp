/*
 * Offers a click bonus for a rewarded video and shows on an indicator how much of it is left. The
 * indicator opens the popup, the popup plays the video, and the callback of the video starts the
 * bonus. Nothing tells the indicator of this: it asks X4ClickBonus anew at each update, so it
 * changes over by itself when the bonus starts or runs out.
 */
#include "events/hud/x4_click_popup.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/field/creature.h"
#include "events/field/quest_tracking.h"
#include "events/field/x4_click_bonus.h"
#include "events/game_event_system.h"
#include "events/planet/common_event_controller.h"
#include "game_data/game_helper.h"
#include "korrimat/localization/localizator.h"
#include "store/ads/rewarded_video.h"
#include "ui/popups/popup_system.h"

REGISTER_POPUP(X4ClickPopup, "events/x4_click");
REGISTER_COMPONENT(X2ClickIndicator);

namespace {

void GrantBonus() {
    X4ClickBonus::Start();
    TrackEventQuests(QuestType::GetX4ClickBonus);
    const Ref<CommonEventController> planet = GameEventSystem::GetActiveEventController();
    // There may be no active planet, or no creature on it; the bonus has started by then, and only
    // the glow is left out.
    if (const Ref<Creature> highest = planet ? planet->GetMaxActiveCreature() : nullptr)
        highest->SetGlowX4ClickEffect(true);
}

} // namespace

void X4ClickPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("durationText", durationText).Action("WatchAds", this, &X4ClickPopup::WatchAds);
}

void X4ClickPopup::Initializing() {
    durationText->SetText("1 " + Localizator::Translate("min"));
}

void X4ClickPopup::WatchAds() {
    const auto pay = [popup = Ref(this)] {
        GrantBonus();
        // The popup may be gone when the video ends, so the bonus is granted first and does not
        // depend on it.
        if (popup)
            popup->Close();
    };
    RewardedVideo::Play(TypeAdWarning::EventX2AmberClick, {Application(), pay});
}

void X2ClickIndicator::Fields(Binder& b) {
    b("whileRunning", whileRunning)("whileOffered", whileOffered);
    b("timerText", timerText)("timerIndicator", timerIndicator);
    b.Action("OpenX2ClickPopup", this, &X2ClickIndicator::OpenX2ClickPopup);
}

void X2ClickIndicator::Refresh() {
    const bool isRunning = X4ClickBonus::IsRunning();
    for (Node* shown : whileRunning)
        shown->SetActive(isRunning);
    for (Node* shown : whileOffered)
        shown->SetActive(!isRunning);
    if (!isRunning)
        return;
    timerText->SetText(GameHelper::GetTimeStringLikeTimer(X4ClickBonus::TimeLeft(), true, true, true));
    timerIndicator->SetFillAmount(X4ClickBonus::ShareLeft());
}

void X2ClickIndicator::OpenX2ClickPopup() {
    // A tap while the bonus runs does nothing.
    if (!X4ClickBonus::IsRunning())
        PopupSystem::Instance().OpenPopup<X4ClickPopup>();
}
