#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

class BaseAnimationBehaviourPopup;

// Plays all the animation behaviours on a popup's root together, adding the fade where the layout has none. The popup
// stops touches from its showing on, but answers them only between the end of the opening and the start of the close.
class AnimationPopupController : public Component {
public:
    void Initialize(Ref<Node> window);

    // Each cuts the other short, whose callback then never comes.
    void Show(Callback<> onShown);
    void Close(Callback<> onClosed);

private:
    void BeginSequence();

    std::vector<Ref<BaseAnimationBehaviourPopup>> animationBehaviors;
    Ref<Group> group;
    Tween sequence;
};
