/*
 * Runs one creature's repeating timer: each tick books the next and, unless paused, may start a
 * coin squash and ask the logic for a new state. A pause leaves the timer running and only makes
 * its ticks idle, whereas StopAI ends it and takes the creature off the grid. Each squash is
 * measured against the node's scale at construction, and ends by restoring it.
 */
#include "field/creatures/cat_ai.h"

#include "field/geometry/cat_grid.h"

namespace {

constexpr float resumeSeconds = 1;
constexpr float squashedHeight = 0.9f;
constexpr float squashSeconds = 0.2f;
constexpr float reboundSeconds = 0.4f;

} // namespace

CatAI::CatAI(Ref<Node> cat, TypeAI typeAI)
    : cat(cat), baseScale(cat->Scale()), aiLogic(BaseAILogic::Create(cat, typeAI)) {}

// The walk and the place on the grid end with the logic, and the timers and the squash with this.
CatAI::~CatAI() = default;

void CatAI::StartAI() {
    updateTween.Kill();
    updateTween = Tween::Call(this, aiLogic->GetTimeNextUpdate(), &CatAI::Update).Unscaled();
}

void CatAI::StopAI() {
    updateTween.Kill();
    CatGrid::RemoveCat(*aiLogic);
    EndGiveCoinAnimate();
    aiLogic->StopStateAILogic();
    isPause = false;
}

void CatAI::Pause() {
    // A resume still pending from an earlier handling would otherwise end this new pause within a
    // second.
    waitForResumeTween.Kill();
    isPause = true;
    EndGiveCoinAnimate();
    aiLogic->StopStateAILogic();
}

void CatAI::Resume() {
    waitForResumeTween.Kill();
    waitForResumeTween = Tween::Call(this, resumeSeconds, [this] { isPause = false; }).Unscaled();
}

void CatAI::StartGiveCoinAnimate(bool tap) {
    EndGiveCoinAnimate();
    processOfGivingCoin = Tween::Sequence(this)
                              .Append(Tween::ScaleY(cat, baseScale.y * squashedHeight, squashSeconds))
                              .Append(Tween::ScaleY(cat, baseScale.y, reboundSeconds).Eased(Ease::OutBounce));
    isCoinGiven = true;
    CatGivesCoinEvent.Raise(tap);
}

void CatAI::EndGiveCoinAnimate() {
    processOfGivingCoin.Kill();
    if (cat)
        cat->SetScale(baseScale);
}

void CatAI::Update() {
    // Booking comes before the pause check, since a paused tick that returned first would leave
    // the clock stopped for good.
    StartAI();
    if (isPause)
        return;
    // A coin comes at every second update, and a tap counts as one.
    if (GetTypeAI() != TypeAI::Greedy && !std::exchange(isCoinGiven, false))
        StartGiveCoinAnimate(false);
    if (aiLogic->GetStateAI() == StateAI::None)
        aiLogic->TryChangeState();
}
