/*
 * Shows a region's bubbles with one of two faces, a count when they are ready or a countdown until
 * then, and turns a tap into a request for a capsule. SetValues decides `ready` from the clock,
 * and Recharge uses that stored answer, so taps follow the last refresh.
 */
#include "field/capsules/gold_bubble_indicator.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "field/capsules/capsule_spawn_controller.h"
#include "field/capsules/fading_tooltip.h"
#include "field/items/current_field.h"
#include "game_data/game_helper.h"
#include "player_data/clock/time_controller.h"
#include "store/creature_store/no_room_popup.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(GoldBubbleIndicator);

void GoldBubbleIndicator::Fields(Binder& b) {
    b("emptyCapsule", emptyCapsule)("filledCapsule", filledCapsule)("bubbleSprites", bubbleSprites);
    b("timerGroup", timerGroup)("timerText", timerText)("badge", badge)("countText", countText)("tooltip", tooltip);
    b.Action("Recharge", this, &GoldBubbleIndicator::Recharge);
}

void GoldBubbleIndicator::SetValues(double chargeTime, float fullTime, int bubblesLeft, int bubblesMax) {
    ShowRegion(CurrentField::Region());
    const double left = chargeTime - TimeController::Instance().GetCurrentTime();
    ready = left < 0;
    badge->SetActive(ready);
    timerGroup->SetActive(!ready);
    if (ready) {
        countText->SetText(std::to_string(bubblesLeft));
        // With 3 of 4 bubbles left the picture is filled to 0.75. The lower limit of 1 avoids a
        // division by zero.
        filledCapsule->SetFillAmount(static_cast<float>(bubblesLeft) / std::max(bubblesMax, 1));
    } else {
        timerText->SetText(GameHelper::GetTimeStringLikeTimer(left, true, true, false));
        // Fills up as the wait shrinks: 30 of 120 seconds left give 0.75.
        filledCapsule->SetFillAmount(1 - static_cast<float>(left) / fullTime);
    }
}

void GoldBubbleIndicator::ShowRegion(int idRegion) {
    const int index = idRegion - CapsuleSpawnController::firstBubbleRegion;
    // A region without a picture of its own, such as the first, leaves the last one in place.
    if (index < 0 || index >= std::ssize(bubbleSprites))
        return;
    emptyCapsule->SetSprite(bubbleSprites[index]);
    filledCapsule->SetSprite(bubbleSprites[index]);
}

void GoldBubbleIndicator::Recharge() {
    const int region = CurrentField::Region();
    // The planet's data is asked as well, because `ready` is only as recent as the last SetValues.
    if (!ready || !CurrentField::Planet().PlanetCapsuleData().IsBubblingActive(region)) {
        tooltip->Show();
    } else if (GameHelper::IsRegionFull(region)) {
        PopupSystem::Instance().OpenPopup<NoRoomPopup>()->Init(filledCapsule->GetSprite(), region);
    } else {
        OnClickedActive.Raise(region);
    }
}
