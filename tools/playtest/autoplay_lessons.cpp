// Being taught: reading the comics, hearing the narrator out, and tapping where the hand points.

#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "field/creatures/cat.h"
#include "playtest/autoplay.h"
#include "playtest/player.h"
#include "playtest/view.h"
#include "tutorial/comics/comics_controller.h"
#include "tutorial/narrative_tutorial_controller.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_hand.h"

using namespace Autoplay;

namespace {

// The hand points at something once it moves less than this between two glances.
constexpr float restingPixels = 12;
constexpr double glanceSeconds = 0.1;

// Aside he shades the menu alone, and the field stays free while he speaks.
bool IsAside() {
    return View::FindActive("Narrator/AsideShade") != nullptr;
}

bool ReadOn() {
    const auto comics = ComicsController::Instance();
    const auto narrator = NarrativeTutorialController::Instance();
    if (!(comics && comics->IsShowing()) && !(narrator && narrator->IsActive()))
        return false;
    // A tap anywhere lets him go; aside, where a tap in the middle lands on the field, one on the shaded menu does.
    if (!(narrator && narrator->IsActive() && IsAside() && Tap("Narrator/AsideShade")))
        Player::Tap(Display::Size() / 2.0f);
    return true;
}

// Aside, the player still hears him out before touching the field, as when he stands in the middle and covers it.
bool HearOut() {
    const auto narrator = NarrativeTutorialController::Instance();
    return narrator && narrator->IsActive() && IsAside() && !TopPopup();
}

// Where it points at creatures, the habits of the field know better whether to tap or to drag.
bool FollowTheHand() {
    if (!TutorialController::Instance())
        return false;
    const Ref<Node> hand = TutorialController::Instance()->TutorialHand().node;
    if (!hand->IsActiveInTree())
        return false;
    const Vec2 before = hand->ScreenPosition();
    Player::Wait(glanceSeconds);
    const Vec2 spot = hand->ScreenPosition();
    const Ref<Node> target = Pointer::HitTest(spot);
    if (glm::distance(before, spot) > restingPixels || !target || !target->GetInParents<ClickHandler>() ||
        target->GetInParents<Cat>())
        return false;
    Player::Tap(spot);
    return true;
}

const Habit readOn(Urge::Lesson, 0.5, ReadOn);
const Habit followTheHand(Urge::Lesson, 0, FollowTheHand);
const Habit hearOut(Urge::Lesson, 0, HearOut);

} // namespace
