#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

class Cat;
class CatController;
class SpriteRenderer;
class TapDragLogic;

enum class TypeMutagen { FastClicking = 0 };

// The drop of mutagen on the field. Tapped beside a creature or dropped onto one, it is used up.
class Mutagen : public Component {
public:
    void Fields(Binder& b) override;

    // It falls if the first region is on show, and otherwise waits for ShowMutagen.
    void SendMutagen(TypeMutagen type);
    // Whether it has been sent and not used yet.
    bool IsActive() const { return isActive; }

    void ShowMutagen();
    void HideMutagen(bool withAnimation);

    Event<Cat&> MutagenWasUsedEvent;

private:
    void OnBound() override;

    void Appear();
    void SetTouchable(bool value);
    void TryUsingHandler();

    Ref<CatController> catController;
    Ref<TapDragLogic> tapDragLogic;
    Ref<Group> look;
    Ref<SpriteRenderer> mutagenImage;
    Sprite redSprite;

    bool isActive = false;
    bool isTouchable = false;
    Vec2 lastPosition{0};
    Tween fallingOrFading;
};
