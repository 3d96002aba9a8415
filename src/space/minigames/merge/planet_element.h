#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/callback.h"
#include "engine/scene/node.h"
#include "ui/sound/sound_name.h"

class HitArea;
class SpriteRenderer;
class TapDragLogic;

namespace SpaceMergeMinigame {

// A little planet that looks for a partner when it is tapped or dropped. Its picture is a node beside it, which glides
// after it.
class PlanetElement : public Component {
public:
    void Fields(Binder& b) override;

    // Makes it answer touches. Whatever needs that calls this itself.
    void Init();

    void SetElementData(int id, Sprite sprite, float scale, float radius);
    int ID() const { return elementId; }
    // The picture comes in from below the screen.
    void SetPosition(Vec3 position);

    void SetActive(bool value);
    bool IsActive() const { return active; }
    void ToggleTapDragLogic(bool value);

    void SetClickCallback(Callback<Vec3> callback);
    void SetFindPairCallback(Callback<PlanetElement&> callback) { findPairCallback = std::move(callback); }
    void WantToFindPair() { findPairCallback(*this); }
    void PlayMergeSound() const;

private:
    void OnFixedUpdate() override;

    Ref<SpriteRenderer> renderer;
    Ref<HitArea> collider;
    SoundName clickSound;

    Ref<TapDragLogic> tapDragLogic;
    Callback<PlanetElement&> findPairCallback;
    Scope seekingPair;
    int elementId = 0;
    bool active = false;
};

} // namespace SpaceMergeMinigame
