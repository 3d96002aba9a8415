#pragma once

#include "engine/core/event.h"
#include "field/creatures/ai_logic.h"

// The small clock of one creature, on any planet: every few seconds it may give a coin and set off on a walk. It moves
// and squashes the node, whose scale must be set first. Destroying it stops everything and leaves the node as it is.
class CatAI : public Owner {
public:
    CatAI(Ref<Node> cat, TypeAI typeAI);
    ~CatAI() override;

    void StartAI();
    void StopAI();
    TypeAI GetTypeAI() const { return aiLogic->GetTypeAI(); }

    // For while it is handled. It carries on a second after Resume.
    void Pause();
    void Resume();

    // The squash. The event comes as it starts, and says whether a tap caused it; the owner makes the coin.
    void StartGiveCoinAnimate(bool tap);
    void EndGiveCoinAnimate();
    Event<bool> CatGivesCoinEvent;

private:
    void Update();

    const Ref<Node> cat;
    const Vec2 baseScale;
    const std::unique_ptr<BaseAILogic> aiLogic;

    Tween updateTween;
    Tween waitForResumeTween;
    Tween processOfGivingCoin;
    bool isCoinGiven = false;
    bool isPause = false;
};
