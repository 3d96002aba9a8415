#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

class Cat;

// The one pointing hand, which lessons and hints share. It lives on an overlay, so its positions are screen pixels.
class TutorialHand : public Component {
public:
    // Asked every frame, for a spot that may walk away.
    using Spot = std::function<Vec2()>;

    void Fields(Binder& b) override;
    void Init();
    void SetEnableCanvas(bool value);

    // Where the hand points at a field object: a little above its feet.
    static Vec2 SpotOf(const Node& target);
    // Somewhere half a screen beyond an edge, to fly in from and to leave for.
    static Vec2 GetFarPosition();

    // Shows the hand there, upright and at rest; and ends whatever it does and hides it.
    void ShowAt(Vec2 pixel);
    void Hide();

    void Move(Vec2 position, float time, bool isWorldCoords, Callback<> onComplete = nullptr);
    void StopMove();
    // Flies in from afar to a field object, and then keeps tapping on it wherever it walks.
    void TapOn(Ref<Node> target, Callback<> onArrival = nullptr);
    // Ends whatever it does, flies off and hides.
    void Leave(float time, Callback<> onGone = nullptr);

    // A press takes 0.8 s at speed 1. `times` may be Tween::forever.
    void Clicking(int times, float speed, Callback<> onComplete = nullptr);
    void StopClicking();

    // Drags from where it is to the second spot and returns to the first, over and over. Stopping removes the ghost.
    void Sliding(Spot getFirstPosition, Spot getSecondPosition);
    void StopSliding();
    // Makes a ghost of a creature, for the hand to carry while it slides.
    void CreateExampleCat(const Cat& cat);

    void StartFollowing(Ref<Node> target) { targetForFollowing = target; }
    void StopFollowing() { targetForFollowing = nullptr; }

private:
    void OnLateUpdate() override;

    void StopAll();
    void Release();
    void SetDragging(bool value);
    Tween Glide(Spot to, float seconds);

    Ref<Canvas> canvas;
    Ref<Node> picture;
    Ref<Node> pressMark;

    Tween moveTween;
    Tween clickingSequence;
    Tween slidingSequence;
    Ref<Node> tempCat;
    Ref<Node> targetForFollowing;
};
