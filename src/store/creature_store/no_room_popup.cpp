/*
 * Tells the player which region is full while a dog blinks in the picture. Whoever opens the popup
 * must call Init, which sets the creature, the text and whether the button shows; ChangeRegion
 * then relies on the region stored there. The animation runs by itself from OnUpdate, on two
 * timers.
 */
#include "store/creature_store/no_room_popup.h"

#include "engine/core/time.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "korrimat/localization/localizator.h"
#include "player_data/constants.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/main_game_window.h"
#include "ui/sound/sound_controller.h"

REGISTER_POPUP(NoRoomPopup, "creature_store/no_room");

namespace {

constexpr int limit = Constants::MaxNumberOfObjectsInRegion;

constexpr float secondsPerFrame = 0.05f;
constexpr float secondsBetweenBlinks = 3;
constexpr int firstBlinkFrame = 2;

} // namespace

void NoRoomPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("titleText", titleText)("infoText", infoText)("goToRegionButton", goToRegionButton);
    b("creatureImage", creatureImage)("dogImage", dogImage)("dogSprites", dogSprites);
    b.Action("ChangeRegion", this, &NoRoomPopup::ChangeRegion);
}

void NoRoomPopup::Initializing() {
    // The popup is about a full region, so the limit serves as both the count and the maximum.
    titleText->SetText(Format("{0}/{1}\n {2}", limit, limit, Localizator::Translate("box_full1")));
    SoundController::Play2D("refuse");
}

void NoRoomPopup::Init(Sprite creatureSprite, int idFullRegion) {
    idNewRegion = idFullRegion;
    creatureImage->SetSprite(std::move(creatureSprite));
    goToRegionButton->SetActive(idNewRegion != eventField);
    // Region ids start at 0 but are shown from 1, so id 0 reads as region 1.
    infoText->SetText(idNewRegion == eventField
                          ? Format(Localizator::Translate("box_full2_event"), limit)
                          : Format(Localizator::Translate("box_full2_new"), idNewRegion + 1, limit));
}

void NoRoomPopup::ChangeRegion() {
    if (IsClosing())
        return;
    const Ref<MainGameWindow> screen = &GuiController::Instance()->MainGameWindow();
    // The region changes only once the popup has closed. The id is copied, so the handler does not
    // need the popup any more.
    ClosedEvent.Add(screen, [screen, idRegion = idNewRegion] { screen->TryChangeRegion(idRegion); });
    Close();
}

void NoRoomPopup::OnUpdate() {
    animationTimerBetweenFrame += Time::Delta();
    animationTimerBetweenBlinking += Time::Delta();
    if (animationTimerBetweenFrame < secondsPerFrame)
        return;
    // Set to 0 rather than reduced by one frame's time, so a long delay moves the dog by a single
    // frame and is not caught up.
    animationTimerBetweenFrame = 0;
    currentSpriteIndex = NextDogFrame();
    dogImage->SetSprite(dogSprites.at(currentSpriteIndex));
}

// With five sprites, frames 0 and 1 alternate for three seconds. Then max lifts either of them to
// 2, and 3 and 4 follow; after 4 the blink timer restarts and frame 0 returns. At least two
// sprites are needed, or at() in OnUpdate would throw.
int NoRoomPopup::NextDogFrame() {
    if (animationTimerBetweenBlinking < secondsBetweenBlinks)
        return (currentSpriteIndex + 1) % firstBlinkFrame;
    if (currentSpriteIndex + 1 < std::ssize(dogSprites))
        return std::max(currentSpriteIndex + 1, firstBlinkFrame);
    animationTimerBetweenBlinking = 0;
    return 0;
}
