#pragma once

#include "engine/core/callback.h"
#include "engine/scene/node.h"
#include "events/field/creature_amber_generator_logic.h"
#include "events/field/tap_series.h"
#include "events/saves/event_data.h"
#include "ui/sound/sound_name.h"

class CatAI;
class CatsRenderingLogic;
class EventPool;
class TapDragLogic;

// One creature on an event's field. It has the body and the gait of any other, and gives amber. The objects are pooled,
// and each shows one saved creature after another.
class Creature : public Component {
public:
    Creature();
    ~Creature() override;
    void Fields(Binder& b) override;
    void Init(EventPool& pool);

    // On a planet that is closed it only takes the record, and comes to life when the planet is opened.
    void BecomeNewCreature(std::shared_ptr<GameEvents::CreatureItem> creatureItem, bool withPlaySound);
    // Back to the pool. A merge that this cuts short has not happened.
    void Hide();

    int GetId() const { return id; }
    const std::shared_ptr<GameEvents::CreatureItem>& GetCreatureSaveItem() const { return creatureSaveItem; }
    // Its feet, and the middle of its body.
    Vec2 GetPosition() const { return node->Position(); }
    Vec2 GetCenterPosition() const;

    // Merging. The reach is the square of the distance at which a partner may stand.
    void WantToFindPair();
    bool IsMergingCreature() const { return isMergingCreature; }
    float GetSquaredReach() const;

    // A squash and amber as from a tap, which is not counted as one.
    void GiveCoinsFromThisCat();

    // Effects. The glow invites the first tap of the x4 bonus, and ends with that tap or with the bonus.
    void SetGlowX4ClickEffect(bool value);
    void SetRewardEffect();
    void SetArrivalEffect();
    void RefreshSkin();

    // Set by the field. The merge ends with the creature that was tapped or dropped, its partner, and where they met.
    Callback<double> AddAmberCallback;
    Callback<> ClickCountCallback;
    Callback<Creature&, Creature&, Vec2> MergeEndCallback;
    std::function<Ref<Creature>(const Creature&)> FindPairCallback;

private:
    void OnUpdate() override;

    void StartAI();
    void OnClickHandler();
    void GenerateCoin(bool tap);
    void CheckClickMechanics();
    void SavePosition();

    void MergeWithSimiliarCreature(Creature& anotherCreature);
    Tween GoToPositionAndDie(Vec2 position, float time);
    void MergeComplite(Creature& partner, Vec2 point);
    void SetMerging(bool value);

    Ref<CatsRenderingLogic> creatureRenderingLogic;
    Ref<TapDragLogic> tapDragLogic;
    Ref<HitArea> collider;
    Ref<Node> glowX4;
    SoundName clickSound;
    SoundName mergeSound;
    SoundName creatureAfterMergeSound;

    std::shared_ptr<GameEvents::CreatureItem> creatureSaveItem;
    int id = 0;
    float scale = 1;
    bool isMergingCreature = false;
    TapSeries tapSeries;
    std::optional<CreatureAmberGeneratorLogic> amberGeneratorLogic;

    // These last from BecomeNewCreature until Hide.
    std::unique_ptr<CatAI> creatureAI;
    Scope living;
};
