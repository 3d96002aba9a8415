/*
 * Decides what a creature does with its time: each kind picks a state and pairs it with a tween,
 * and the state lasts as long as that tween. Enter replaces the running tween, EndState follows
 * its completion, and StopStateAILogic cuts it off and goes back to None. GetTimeNextUpdate only
 * names the wait before the next TryChangeState; keeping to it is up to the caller.
 */
#include "field/creatures/ai_logic.h"

#include "engine/core/random.h"
#include "field/geometry/cat_grid.h"
#include "field/geometry/cats_life_zone.h"

#include <stdexcept>

namespace {

// Half of the times that it makes up its mind, it strolls to somewhere near its home.
class NormalCatAILogic final : public BaseAILogic {
public:
    using BaseAILogic::BaseAILogic;

    void TryChangeState() override {
        // Leaves the state as it is, so a walk under way goes on.
        if (Random().Int(0, 2) == 0)
            return;
        const float seconds = Random().Float(shortestWalk, longestWalk);
        Enter(StateAI::Walk,
              Tween::Move(cat, CatsLifeZone::ClearOfButtons(*cat, CatGrid::GetTargetPosition(*this)), seconds));
    }

private:
    static constexpr float shortestWalk = 3;
    static constexpr float longestWalk = 4;
};

// Paces up and down the middle of the field, from its first moment on.
class MegaCatAILogic final : public BaseAILogic {
public:
    using BaseAILogic::BaseAILogic;

    // No wait the first time, so the pacing begins at once; later waits are the usual ones.
    float GetTimeNextUpdate() override { return std::exchange(hasBegun, true) ? BaseAILogic::GetTimeNextUpdate() : 0; }

    void TryChangeState() override {
        const Vec2 center = CatsLifeZone::GetCenterOfZone();
        const float lowest = TurningPoint(CatsLifeZone::GetMinYPositionOfSafeLifeZone(), reachDown);
        const float highest =
            CatsLifeZone::ClearOfButtons(
                *cat, {center.x, TurningPoint(CatsLifeZone::GetMaxYPositionOfSafeLifeZone(), reachUp)})
                .y;
        const float y = cat->Position().y;
        const float target = y > center.y ? lowest : highest;
        // Puts the creature on the middle line wherever it was, since the tween below changes only
        // its height.
        cat->SetPosition(Vec2(center.x, y));
        // The time follows the distance, which keeps the speed even when a run starts partway:
        // half of the full run takes 1.5 of the 3 seconds. The lower limit avoids a division by
        // zero if the turning points meet.
        const float seconds = fullRunSeconds * std::abs(target - y) / std::max(highest - lowest, minimumRun);
        Enter(StateAI::Walk, Tween::MoveY(cat, target, seconds).Eased(Ease::Linear));
    }

private:
    static float TurningPoint(float line, float share) { return CatsLifeZone::TowardsCenter({0, line}, Vec2(share)).y; }

    // Its turning points, as shares of the way from the field's centre to its lines: far down, and just above it.
    static constexpr float reachDown = 0.8f;
    static constexpr float reachUp = 0.02f;
    static constexpr float fullRunSeconds = 3;
    static constexpr float minimumRun = 0.01f;

    void EndState() override {
        BaseAILogic::EndState();
        // Starts the run back as soon as one ends, without waiting for the caller. The base call
        // has to come first, as it would stop the new run.
        TryChangeState();
    }

    bool hasBegun = false;
};

class PassiveBehaviourCatAILogic final : public BaseAILogic {
public:
    using BaseAILogic::BaseAILogic;

    // A wait that in practice never ends, so a caller that keeps to it leaves this kind alone.
    float GetTimeNextUpdate() override { return std::numeric_limits<float>::max(); }
    void TryChangeState() override {
        Enter(StateAI::Idle, Tween::Sequence(this).AppendInterval(Random().Float(shortestRest, longestRest)));
    }

private:
    static constexpr float shortestRest = 1;
    static constexpr float longestRest = 3;
};

constexpr float shortestUpdate = 2;
constexpr float longestUpdate = 3;

} // namespace

std::unique_ptr<BaseAILogic> BaseAILogic::Create(Ref<Node> cat, TypeAI type) {
    switch (type) {
    case TypeAI::Normal:
    case TypeAI::Greedy: return std::make_unique<NormalCatAILogic>(cat, type);
    case TypeAI::MegaCat: return std::make_unique<MegaCatAILogic>(cat, type);
    case TypeAI::PassiveBehaviour: return std::make_unique<PassiveBehaviourCatAILogic>(cat, type);
    default: throw std::invalid_argument("A creature needs a kind of behaviour");
    }
}

float BaseAILogic::GetTimeNextUpdate() {
    return Random().Float(shortestUpdate, longestUpdate);
}

void BaseAILogic::StopStateAILogic() {
    processOfState.Kill();
    state = StateAI::None;
}

void BaseAILogic::Enter(StateAI newState, Tween process) {
    // The old process goes first, because its completion would call EndState and wipe out the
    // state set here.
    processOfState.Kill();
    state = newState;
    processOfState = process.EndsWith(this).OnComplete(this, &BaseAILogic::EndState);
}
