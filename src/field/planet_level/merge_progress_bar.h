#pragma once

#include "engine/scene/layout.h"
#include "engine/tween/tween.h"
#include "ui/sound/sound_name.h"

class LevelProgressTooltip;
class Particles;
class Text;
class UINotification;

// Shows the current planet's level and the merges towards the next, and pays a diamond for each level gained.
class MergeProgressBar : public Component {
public:
    void Fields(Binder& b) override;

    // Raises the level if the bar is full, and redraws.
    void UpdateValue();
    // A press: opens the tooltip, or collects a level that is waiting.
    void CheckStatus();
    // Where the sparks fly to, in the world.
    Vec2 Target() const;

private:
    void OnStart() override;
    void OnEnable() override { UpdateValue(); }
    void OnDisable() override { StopGlowAnimation(); }

    void FollowCurrentPlanet();
    void Flash();
    void SetFill();
    void StartGlowAnimation();
    void StopGlowAnimation();

    void PayLevelReward();
    void FlyCrystal(int index);

    Ref<Image> progressFill;
    Ref<Text> progressText;
    Ref<Text> levelBadgeText;
    Ref<Graphic> glow;
    Ref<Graphic> badgeGlow;
    Ref<Group> glowAnimation;
    Ref<UINotification> notification;
    Ref<Node> target;
    Ref<LevelProgressTooltip> tooltip;
    SoundName diamondSound;
    Layout crystalPrefab;
    Ref<Node> crystParent;
    Ref<Particles> particles;

    Scope followingPlanet;
    Scope glowing;
    Tween flash;
};
