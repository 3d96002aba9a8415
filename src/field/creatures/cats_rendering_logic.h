#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game_data/race.h"

class Sprite;
class SpriteRenderer;
class Text;

// Draws one creature, on any planet: its picture, shadow, number and effects. It also keeps the creature's depth in
// step with its height on the field. Its nodes are the layout field/creature_body.
class CatsRenderingLogic : public Component {
public:
    void Fields(Binder& b) override;

    // Wipes off whatever the last creature left behind. Call SetCatSprite after it.
    void ShowCat(TypeRace race, int idCreature);
    void HideCat(float time, Callback<> callback = nullptr);

    // The shadow, the effects and the node's hit area take their size from the picture.
    const Sprite& CatSprite() const;
    void SetCatSprite(const Sprite& sprite);
    // Where the picture lies in the world.
    Rect PictureBounds() const;
    // Moves the node sideways as far as its picture needs to be all on the display, and down from under the buttons.
    void SettleInView();
    void SetVisibleShadow(bool value);
    void SetVisibleText(bool value);
    void SetLevelText(std::string text);
    // True plays the beam in which a creature arrives.
    void SetVisibleLight(bool value);

    // The body's answers: swelling out of a merge, and being lifted by the finger.
    void PopIn();
    void SetLifted(bool value);

    void StartMutagenColoring();
    void StopMutagenColoring() { mutagenSequence.Kill(); }
    void StopMutagenRightNow();

    // The glow builds up with each mega tap, is full after a reward, and always fades by itself.
    void SetX10GlowEffect();
    void SetRewardEffect();
    void SwitchToExampleCat(bool value);

    // The creature has moved up or down far enough to get a new depth.
    Event<> ChangedPositionEvent;

private:
    void OnFixedUpdate() override;
    void OnLateUpdate() override;

    void Waddle();
    // A button that comes after the creature, or grows over it, sees it walk out from under it.
    void StepOutFromUnderButtons();
    void ScaleFigure(float to, float seconds);

    Ref<Group> body;
    Ref<Node> figure;
    // Laid out for a picture of the usual size.
    std::vector<Ref<Node>> trappings;
    Ref<SpriteRenderer> catSprite;
    Ref<SpriteRenderer> catMutagenEffectSprite;
    Ref<SpriteRenderer> catOverlayImage;
    Ref<SpriteRenderer> shadowSprite;
    Ref<SpriteRenderer> x10glowEffect;
    Ref<Group> light;
    Ref<Text> numberText;

    // How large the picture is drawn, and how much of it the creature fills.
    float stature = 1;
    float girth = 1;
    float lastYPosition = 0;
    Vec2 lastPosition{0};
    Vec2 pace{0};

    Tween fading;
    Tween figureScaling;
    Tween lightingSequence;
    Tween mutagenSequence;
    Tween rewardFlash;
};
