#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "field/creatures/ai_logic.h"
#include "ui/sound/sound_name.h"

class CatAI;
class CatMoneyGeneratorLogic;
class CatsRenderingLogic;
class Sprite;
class TapDragLogic;
class UpgradeBadge;
struct CreatureDBItem;
struct CreatureItem;

// One creature on a planet's field. The objects are pooled by CatController, and each shows one saved creature after
// another: it decides what a tap and a drop do, flies its half of a merge, and leaves for its own region if it was born
// in another.
class Cat : public Component {
public:
    Cat();
    ~Cat() override;
    void Fields(Binder& b) override;

    // Showing a saved creature; also in place of the one that it shows now.
    void BecomeNewCreature(std::shared_ptr<CreatureItem> creatureItem, bool withPlaySound, bool spawnDiamond);
    // Plays the arrival light if it is still due, and then sends a creature of another region there.
    void StartLighting();
    // Back to the pool, staying in the save or leaving it. A creature of another region takes no notice of HideCat.
    void HideCat(float timeHidding, bool withAnim);
    void KillCreature();
    // For the controller: drops the record, and stops whatever the object was doing.
    void Unbind();

    // What it shows. The record is null once it is hidden; the rest then tells of the last creature.
    const std::shared_ptr<CreatureItem>& GetSavesCreatureItem() const { return savesCreatureItem; }
    int GetId() const;
    int GetUniqueId() const { return uniqueId; }
    const std::string& GetCreatureName() const;
    const Sprite& GetSprite() const;
    TypeAI GetTypeAI() const;
    bool IsTeleporting() const { return teleportSequence.IsActive(); }

    // Where it is: its feet, the middle of its body, and its depth.
    Vec2 GetPosition() const { return node->Position(); }
    Vec2 GetCenterPosition() const;
    float GetZPosition() const { return node->Z(); }
    HitArea& Colider() const;

    // Merging. A creature that counts as merging cannot be touched, and is nobody's partner.
    void MergeWithSimiliarCat(Cat& anotherCat);
    bool IsMergingCat() const { return isMergingCat; }
    void SetCatAsMergining() { SetMerging(true); }
    void SetCatAsNotMergining() { SetMerging(false); }
    // How far away a partner may stand.
    float GetMergeReach() const;

    // The offer of an upgrade for a video, which lapses by itself.
    void SetCanUpgradeCreature(bool value);
    bool IsReadyForUpgrade() const { return isReadyForUpgrade; }

    // A squash and a coin as from a tap, which is not counted as one.
    void GiveCoinsFromThisCat();

    // Effects.
    void StartMutagenEffect();
    void StopMutagenEffect();
    void SetRewardEffect();
    void SetArrivalEffect();
    void SwitchToExampleCat(bool value);

    // Raised on the creature that was tapped or dropped: with its partner and the point between them; and when the two
    // have met. The end's handlers are dropped after each merge.
    Event<Cat&, Cat&, Vec2> MergeStartEvent;
    Event<> MergeEndEvent;
    // A tap or a drop; and the end of a fade.
    Event<> CatClickEvent;
    Event<> CatHidEvent;
    // The same moments, of any creature.
    static inline Event<> MergeStartStaticEvent;
    static inline Event<> MergeEndStaticEvent;
    static inline Event<> CatClickStaticEvent;

    // Set by the controller.
    Callback<Cat&> KillMeAction;
    std::function<Ref<Cat>(const Cat&)> FindPairFunc;

private:
    void OnBound() override;
    void OnDestroy() override;

    void Dress();
    void StopFlights();
    void StartLiving();
    void StopLiving();
    void StartTeleportingCat();
    bool IsCatOnItsRegion() const;
    void SetMerging(bool value);
    void SavePosition();
    void RefreshNumber();
    void OnFixedUpdate() override;

    void WantToFindPair();
    void OnClickHandler();
    void CountTap();
    void OfferUpgrade();
    void GenerateCoin(bool tap);

    bool HasRoomForNextCreature() const;
    void GoToPositionAndDie(Vec2 position, float time);
    void MergeComplite();
    void EndMergeProcess();
    void PlayAfterMergeSound() const;

    // Merges in flight. The region stays as it is until the last has ended.
    static inline int activeMergeProcess = 0;

    Ref<CatsRenderingLogic> catsRenderingLogic;
    Ref<TapDragLogic> tapDragLogic;
    Ref<HitArea> collider;
    Ref<UpgradeBadge> upgradeBadge;
    SoundName catClickSound;
    SoundName catMergeSound;
    SoundName catAfterMergeSound;

    std::shared_ptr<CreatureItem> savesCreatureItem;
    const CreatureDBItem* actualCatInfo = nullptr;
    int uniqueId = -1;
    bool isLastCatInUniverse = false;
    bool isMergingCat = true;
    bool isReadyForUpgrade = false;
    bool leadsMerge = false;

    // These exist only while the creature is at home in the region on show.
    std::unique_ptr<CatAI> catAI;
    std::unique_ptr<CatMoneyGeneratorLogic> catMoneyGeneratorLogic;
    Scope living;

    Tween mergingSequence;
    Tween teleportSequence;
};
