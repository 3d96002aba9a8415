#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// Normal strolls about and MegaCat, the top creature, paces its stage. PassiveBehaviour stands still, and Greedy
// strolls; neither of those two gives coins unasked.
enum class TypeAI { None = 0, Normal = 1, MegaCat = 2, PassiveBehaviour = 3, Greedy = 4 };
enum class StateAI { None = 0, Idle = 1, Walk = 2 };

// How a creature spends its time: when it next makes up its mind, and what it does then.
class BaseAILogic : public Owner {
public:
    // Throws for None.
    static std::unique_ptr<BaseAILogic> Create(Ref<Node> cat, TypeAI type);
    BaseAILogic(Ref<Node> cat, TypeAI type) : cat(cat), type(type) {}

    TypeAI GetTypeAI() const { return type; }
    StateAI GetStateAI() const { return state; }

    // In seconds.
    virtual float GetTimeNextUpdate();
    virtual void TryChangeState() = 0;
    // A walk stops where it is.
    void StopStateAILogic();

protected:
    // Stays in a state for as long as its process plays.
    void Enter(StateAI newState, Tween process);
    virtual void EndState() { StopStateAILogic(); }

    const Ref<Node> cat;

private:
    const TypeAI type;
    StateAI state = StateAI::None;
    Tween processOfState;
};
