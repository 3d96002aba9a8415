#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "events/type_game_event.h"

class BasePopup;
class Image;

// A handful of coins, diamonds or amber that bursts out and flies to its counter. It pays nothing, and destroys itself.
class RewardObjectsAnimation : public Component {
public:
    enum class TypeReward { Coin = 0, Diamond = 1, Amber = 2 };

    void Fields(Binder& b) override;

    // All that a popup needs: a burst from where it stood, as soon as it has closed. Only amber asks for the event.
    static void PlayAfter(BasePopup& popup, TypeReward typeReward, TypeGameEvent typeGameEvent = {});
    // The same now, from behind the popups.
    static Ref<RewardObjectsAnimation> Play(TypeReward typeReward, TypeGameEvent typeGameEvent = {});

    void Init(TypeReward reward, TypeGameEvent gameEvent);
    void MoveObjects();

private:
    Sprite Picture() const;
    Ref<Image> CounterGlow() const;

    std::vector<Ref<Image>> rewardObjects;
    Sprite diamondSprite;

    TypeReward typeReward = TypeReward::Coin;
    TypeGameEvent typeGameEvent{};
};
