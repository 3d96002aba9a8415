#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

class Cat;
class SpriteRenderer;

// The one pointing hand, which lessons and hints share. It lives on an overlay, so its positions are screen pixels.
class TutorialHand : public Component {
public:
    // Asked every frame, for a spot that may walk away.
    using Spot = std::function<Vec2()>;

    void Fields(Binder& b) override;

    // Where the hand points: a little above a field object's feet, or at a widget's middle.
    static Spot SpotOf(Ref<Node> fieldObject);
    static Spot SpotOfWidget(Ref<Node> widget);
    // Somewhere half a screen beyond an edge, to fly in from and to leave for.
    static Vec2 GetFarPosition();

    // Shows the hand there, upright and at rest; and ends whatever it does and hides it.
    void ShowAt(Vec2 pixel);
    void Hide();

    void Move(Spot to, float time, Callback<> onComplete = nullptr);
    void StopMove() { moveTween.Kill(); }
    // Flies in from afar, and then keeps tapping on the spot wherever it goes.
    void TapOn(Spot spot, Callback<> onArrival = nullptr);
    // Ends whatever it does, flies off and hides.
    void Leave(float time, Callback<> onGone = nullptr);

    // A press takes 0.8 s at speed 1. `times` may be Tween::forever.
    void Clicking(int times, float speed, Callback<> onComplete = nullptr);
    void StopClicking();

    // Drags from the first spot to the second and returns, over and over. Stopping removes the ghost.
    void Sliding(Spot getFirstPosition, Spot getSecondPosition);
    void StopSliding();
    // Makes a ghost of a creature, for the hand to carry while it slides.
    void CreateExampleCat(const Cat& cat);

    void StartFollowing(Spot spot) { targetForFollowing = std::move(spot); }
    void StopFollowing() { targetForFollowing = nullptr; }

private:
    void OnLateUpdate() override;

    void StopAll();
    void Release();
    void SetDragging(bool value);
    Tween Glide(Spot from, Spot to, float seconds);

    Ref<Node> picture;
    Ref<Node> pressMark;
    Ref<SpriteRenderer> ghost;

    Tween moveTween;
    Tween clickingSequence;
    Tween slidingSequence;
    bool carriesGhost = false;
    Spot targetForFollowing;
};
