/*
 * Runs one pooled rock through its cycle: it is placed inactive at the top, flies once its owner
 * activates it and calls Move at each fixed step, and goes back when it leaves the borders or is
 * tapped. A tap locks it and plays a blast or a collection, whose end calls MoveToStartPosition.
 * That method undoes what those effects did to the rock, so a new effect needs its reset there.
 */
#include "space/minigames/asteroids/asteroid.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "ui/sound/sound_controller.h"

REGISTER_COMPONENT(Asteroid);

namespace {

// A draw below one of these picks that sprite, and one above them all picks the first.
constexpr std::array spriteLimits{0.45f, 0.9f, 0.91f, 0.92f, 0.93f, 0.94f};
constexpr size_t firstSpecialSprite = 2;

constexpr float smallestScale = 0.8f;
constexpr float largestScale = 1.2f;
// Its spin also bends its way to that side, more with every step.
constexpr float fastestSpin = 3;
constexpr float bendPerStep = 0.2f;
constexpr float degreesPerSpin = 0.8f;

Tween Blink(Ref<Image> image) {
    image->SetActive(true);
    image->SetAlpha(0);
    return Tween::Fade(image, 1, 0.15f).Eased(Ease::InOutQuad).Loops(2, Loop::Yoyo);
}

} // namespace

void Asteroid::Fields(Binder& b) {
    b("spriteVariations", spriteVariations)("touchArea", touchArea)("asteroidImage", asteroidImage);
    b("explosionImages", explosionImages)("debris", debris)("halo", halo);
    b("explosionSound", explosionSound)("collectSound", collectSound);
    b.Action("OnClick", this, &Asteroid::OnClick);
}

void Asteroid::Init(Borders skyBorders) {
    borders = skyBorders;
    MoveToStartPosition();
    node->SetScale(Random().Float(smallestScale, largestScale));
}

void Asteroid::MoveToStartPosition() {
    // Comes first, or a blast still playing could go on changing the rock after the reset.
    flight.End();
    SetActive(false);
    SetSprite();
    timeAccumulator = 0;
    angularVelocity = Random().Float(-fastestSpin, fastestSpin);
    node->SetAnchoredPosition({Random().Float(borders.left, borders.right), borders.top});

    locked = false;
    touchArea->blocksInput = true;
    asteroidImage->SetActive(true);
    asteroidImage->node->SetScale(1);
    asteroidImage->node->SetAnchoredPosition(Vec2(0));
    debris->SetActive(false);
    for (const Ref<Image>& image : explosionImages)
        image->SetActive(false);
}

void Asteroid::SetSprite() {
    // Counts the limits at or below the draw: 0.2 gives 0, 0.5 gives 1, and 0.905 gives 2, a
    // special one. A draw of 0.97 passes all six, and the remainder brings it back to 0. The
    // sprite list needs an entry for each limit, as at() throws otherwise.
    const size_t passed = std::ranges::upper_bound(spriteLimits, Random().Float()) - spriteLimits.begin();
    const size_t index = passed % spriteLimits.size();
    isSpecial = index >= firstSpecialSprite;
    asteroidImage->SetSprite(spriteVariations.at(index));
    halo->SetActive(isSpecial);
}

void Asteroid::Move(float speed) {
    if (!node->IsActive() || locked)
        return;
    // The sideways speed grows with each step: after 50 steps the accumulator is 10, so a spin of
    // 3 drifts at 30 units a second.
    timeAccumulator += bendPerStep;
    const Vec2 position = node->AnchoredPosition() + Vec2(angularVelocity * timeAccumulator, -speed) * Time::fixedStep;
    node->SetAnchoredPosition(position);
    node->SetRotation(node->Rotation() + angularVelocity * degreesPerSpin);
    if (position.y < -borders.top || std::abs(position.x) > borders.right)
        MoveToStartPosition();
}

void Asteroid::OnClick() {
    if (locked || !OnClickEvent.HasHandlers())
        return;
    // Handlers run before the lock and the effects, while the rock is still whole and in place.
    OnClickEvent.Raise(*this);
    locked = true;
    // The next tap may be meant for one behind it.
    touchArea->blocksInput = false;
    if (isSpecial)
        CollectSpecial();
    else
        Explode();
}

void Asteroid::Explode() {
    constexpr float blastScale = 2;
    constexpr float blastTime = 0.4f;
    constexpr float crumbleTime = 0.5f;
    const Ref<Image> flash = explosionImages.at(0);
    const Ref<Image> blast = explosionImages.at(1);
    flash->node->SetScale(blastScale);
    blast->node->SetScale(0);

    const auto crumble = [this] {
        asteroidImage->SetActive(false);
        debris->SetActive(true);
    };
    SoundController::Play2D(explosionSound);
    // The flash blinks until 0.3 seconds, the blast lasts from 0.4 to 0.7, and debris replaces the
    // rock at 0.5, in the middle of it. Blink activates the blast as soon as the sequence is
    // built, but alpha 0 and scale 0 keep it unseen until its turn.
    Tween::Sequence(&flight)
        .Insert(0, Blink(flash))
        .Insert(0, Tween::Scale(flash->node, 0, 0.35f).Eased(Ease::InSine))
        .Insert(0, Tween::ShakePosition(asteroidImage->node, Vec2(5), blastTime))
        .Insert(0, Tween::Scale(asteroidImage->node, 0.8f, crumbleTime))
        .Insert(blastTime, Blink(blast))
        .Insert(blastTime, Tween::Scale(blast->node, blastScale, 0.3f))
        .InsertCall(crumbleTime, this, crumble)
        .OnComplete(this, &Asteroid::MoveToStartPosition);
}

void Asteroid::CollectSpecial() {
    SoundController::Play2D(collectSound);
    halo->SetActive(false);
    // Tied to flight like the blast, so that a reset in mid-shrink ends it.
    Tween::Scale(asteroidImage->node, 0, 0.8f)
        .Eased(Ease::InOutCubic)
        .EndsWith(&flight)
        .OnComplete(this, &Asteroid::MoveToStartPosition);
}
