/*
 * Draws one creature and the effects on it, and keeps its depth and its touch circle in step with
 * what is drawn. ShowCat must come first for each new creature: it clears what the last one left
 * behind and sets stature and girth, which SetCatSprite then turns into sizes. After that the
 * fixed update fades the tap glow, moves the creature out from under buttons and renews its depth,
 * while the late update either steadies the number plate or rocks the figure.
 */
#include "field/creatures/cats_rendering_logic.h"

#include "engine/core/time.h"
#include "engine/input/pointer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "field/geometry/cats_life_zone.h"

REGISTER_COMPONENT(CatsRenderingLogic);

namespace {

// A creature's picture is usually this tall, in canvas units, and is touched within this radius above its feet.
constexpr float usualPictureHeight = 960;
constexpr float usualHitRadius = 2.7f;
// Within a region each creature fills more of its picture than the one before.
constexpr int creaturesPerRegion = 6;
constexpr float smallestGirth = 0.85f;
constexpr float largestGirth = 1.15f;

// Sixteen must find room on a field; only a giant, who has one to itself, is drawn at its full size.
constexpr float usualStature = 0.8f;

constexpr int firstFlyingCreature = 12;
constexpr float groundShadowY = 0.03f;
constexpr float flyingShadowY = -0.7f;

constexpr float depthStep = 0.1f;
constexpr float stepOutSpeed = 2.5f;
constexpr float glowPerTap = 0.15f;
constexpr float glowLossPerStep = 0.01f;
constexpr float rewardFlashSeconds = 2;
constexpr float mutagenAlpha = 0.8f;
constexpr float mutagenBlinkSeconds = 0.15f;

constexpr float lightInSeconds = 0.3f;
constexpr float lightHoldSeconds = 0.2f;
constexpr float lightOutSeconds = 0.4f;
constexpr Vec2 lightEndScale{0.5f, 3};

constexpr float popStartScale = 0.4f;
constexpr float popSeconds = 0.4f;
constexpr float liftedScale = 1.14f;
constexpr float liftSeconds = 0.15f;

// A walker rocks from foot to foot, and whoever is hurried along leans back. Speeds are in world units a second.
constexpr float paceResponse = 12;
constexpr float fullWaddleSpeed = 0.3f;
constexpr float waddleDegrees = 4;
constexpr float waddleRadiansPerSecond = 11;
constexpr float leanDegreesPerSpeed = 2;
constexpr float mostLeanDegrees = 16;

} // namespace

void CatsRenderingLogic::Fields(Binder& b) {
    b("body", body)("figure", figure)("trappings", trappings)("catSprite", catSprite);
    b("catMutagenEffectSprite", catMutagenEffectSprite)("catOverlayImage", catOverlayImage);
    b("shadowSprite", shadowSprite)("x10glowEffect", x10glowEffect)("light", light)("numberText", numberText);
}

void CatsRenderingLogic::ShowCat(TypeRace race, int idCreature) {
    const bool flies = (race == TypeRace::Supers || race == TypeRace::Survivors) && idCreature >= firstFlyingCreature;
    shadowSprite->node->SetPosition(Vec2(0, flies ? flyingShadowY : groundShadowY));
    stature = usualStature;
    // Id 8 is the third of its region: 8 % 6 = 2, and 2 / 5 of the way from 0.85 to 1.15 is 0.97.
    girth = Lerp(smallestGirth, largestGirth,
                 static_cast<float>(idCreature % creaturesPerRegion) / (creaturesPerRegion - 1));

    // The object is reused, so tweens of the last creature may still be running. They are killed
    // before the values below are reset; a fade left alive would make the new creature vanish.
    for (const Tween& leftover : {fading, figureScaling, rewardFlash})
        leftover.Kill();
    StopMutagenRightNow();
    SetVisibleLight(false);
    catOverlayImage->SetActive(false);
    x10glowEffect->SetEnabled(true);
    x10glowEffect->SetAlpha(0);
    body->alpha = 1;
    figure->SetScale(1);
    figure->SetRotation(0);
    // Starts the pace from the present place. Otherwise the jump from where the last creature
    // stood would count as a sprint and tilt the figure.
    lastPosition = node->Position();
    pace = Vec2(0);
}

void CatsRenderingLogic::HideCat(float time, Callback<> callback) {
    StopMutagenColoring();
    fading.Kill();
    fading = Tween::Fade(body, 0, time).Eased(Ease::Linear).OnComplete(std::move(callback));
}

const Sprite& CatsRenderingLogic::CatSprite() const {
    return catSprite->sprite;
}

void CatsRenderingLogic::SetCatSprite(const Sprite& sprite) {
    catSprite->sprite = catMutagenEffectSprite->sprite = catOverlayImage->sprite = sprite;
    catSprite->node->Parent()->SetScale(stature);
    // A missing sprite counts as one of the usual height. With a stature of 0.8, a girth of 0.97
    // and a picture 960 high the size is 0.776, and the touch radius about 2.1. The circle's
    // centre is raised by its radius, so it rests on the feet.
    const float size = stature * girth * (sprite ? sprite.Size().y / usualPictureHeight : 1);
    for (Node* trapping : trappings)
        trapping->SetScale(size);
    if (HitArea* area = node->parts.hitArea) {
        area->radius = usualHitRadius * size;
        area->center = {0, area->radius};
    }
}

Rect CatsRenderingLogic::PictureBounds() const {
    return catSprite->Bounds();
}

void CatsRenderingLogic::SettleInView() {
    const Rect picture = PictureBounds();
    const float middle = picture.Center().x;
    // The picture need not be centred on the node, so the correction is worked out for the picture
    // and applied to the node as a shift. If the picture's middle goes from 3.0 to 2.4, a node at
    // 3.1 goes to 2.5.
    const float shift = CatsLifeZone::GetCorrectXOnDisplay(middle, picture.Size().x / 2) - middle;
    const Vec2 whole = node->Position() + Vec2(shift, 0);
    node->SetPosition(CatsLifeZone::GetPosition3D(CatsLifeZone::ClearOfButtons(*node, whole), EntityOrder::Cat));
}

void CatsRenderingLogic::SetVisibleShadow(bool value) {
    shadowSprite->SetActive(value);
}

void CatsRenderingLogic::SetVisibleText(bool value) {
    numberText->node->Parent()->SetActive(value);
    // A creature with a number is a giant, and fills its picture.
    if (value) {
        // Overrides what ShowCat chose, so it must follow that call. Setting the same sprite again
        // applies the new sizes; hiding the text does not bring the old ones back.
        stature = 1;
        girth = largestGirth;
        SetCatSprite(CatSprite());
    }
}

void CatsRenderingLogic::SetLevelText(std::string text) {
    numberText->SetText(std::move(text));
}

void CatsRenderingLogic::SetVisibleLight(bool value) {
    // A sequence still running would go on changing the light, and its end would switch off one
    // that has just been lit.
    lightingSequence.Kill();
    light->SetActive(value);
    light->alpha = 0;
    light->node->SetScale(1);
    if (!value)
        return;
    lightingSequence = Tween::Sequence(this)
                           .Append(Tween::Fade(light, 1, lightInSeconds).Eased(Ease::InOutQuint))
                           .Append(Tween::Fade(light, 0, lightOutSeconds).Eased(Ease::InSine).Delay(lightHoldSeconds))
                           .Join(Tween::Scale(light->node, lightEndScale, lightOutSeconds).Eased(Ease::InSine))
                           .OnComplete(this, [this] { light->SetActive(false); });
}

void CatsRenderingLogic::PopIn() {
    figure->SetScale(popStartScale);
    ScaleFigure(1, popSeconds);
}

void CatsRenderingLogic::SetLifted(bool value) {
    ScaleFigure(value ? liftedScale : 1, liftSeconds);
}

void CatsRenderingLogic::ScaleFigure(float to, float seconds) {
    // Popping in and lifting share this one tween, so the later call takes over from whatever
    // scale the figure has reached.
    figureScaling.Kill();
    figureScaling = Tween::Scale(figure, to, seconds).Eased(Ease::OutBack);
}

void CatsRenderingLogic::StartMutagenColoring() {
    // Restarting from an alpha of 0 makes the blink swing between 0 and 0.8. Started in mid-blink,
    // it would swing from the alpha it happened to have.
    StopMutagenRightNow();
    catMutagenEffectSprite->SetActive(true);
    mutagenSequence =
        Tween::Fade(catMutagenEffectSprite, mutagenAlpha, mutagenBlinkSeconds).Loops(Tween::forever, Loop::Yoyo);
}

void CatsRenderingLogic::StopMutagenRightNow() {
    StopMutagenColoring();
    catMutagenEffectSprite->SetAlpha(0);
    catMutagenEffectSprite->SetActive(false);
}

void CatsRenderingLogic::SetX10GlowEffect() {
    // Each tap adds 0.15 and each fixed step takes 0.01, so a single tap glows for about 15 steps.
    // Quick taps pile up to a full glow, which needs about 100 steps to die away.
    x10glowEffect->SetAlpha(Clamp01(x10glowEffect->Alpha() + glowPerTap));
}

void CatsRenderingLogic::SetRewardEffect() {
    x10glowEffect->SetAlpha(1);
    catOverlayImage->SetActive(true);
    catOverlayImage->SetAlpha(1);
    // The end of an earlier flash would otherwise hide the overlay in the middle of this one.
    rewardFlash.Kill();
    rewardFlash = Tween::Fade(catOverlayImage, 0, rewardFlashSeconds).OnComplete(this, [this] {
        catOverlayImage->SetActive(false);
    });
}

void CatsRenderingLogic::SwitchToExampleCat(bool value) {
    // ShowCat enables the glow and hides the light, so this choice holds only if it is made
    // afterwards.
    x10glowEffect->SetEnabled(value);
    light->SetActive(value);
}

void CatsRenderingLogic::OnFixedUpdate() {
    x10glowEffect->SetAlpha(Clamp01(x10glowEffect->Alpha() - glowLossPerStep));
    StepOutFromUnderButtons();
    const Vec2 position = node->Position();
    // The comparison is with the height at the last renewal, not at the last step, so slow
    // movement adds up: two steps of 0.06 trigger it. A purely sideways move renews nothing and
    // raises no event.
    if (std::abs(position.y - lastYPosition) <= depthStep)
        return;
    lastYPosition = position.y;
    node->SetPosition(CatsLifeZone::GetPosition3D(position, EntityOrder::Cat));
    ChangedPositionEvent.Raise();
}

void CatsRenderingLogic::StepOutFromUnderButtons() {
    const Vec2 position = node->Position();
    const float clear = CatsLifeZone::ClearOfButtons(*node, position).y;
    // Moves downwards only, and the maximum stops it at the clear height. With a step of 0.02
    // seconds it covers 0.05 at a time, so a distance of 0.12 takes three steps.
    if (clear < position.y)
        node->SetPosition(Vec3(position.x, std::max(clear, position.y - stepOutSpeed * Time::Delta()), node->Z()));
}

// Runs late so that it sees the scale and position the frame ended up with. The plate gets the
// inverse of the scales above it: under a squash to 0.9 it grows to about 1.11.
void CatsRenderingLogic::OnLateUpdate() {
    // The number keeps its size, whatever the creature's scale and squash. Its bearer is too stately to waddle.
    if (const Ref<Node> plate = numberText->node->Parent(); plate->IsActive())
        plate->SetScale(1.0f / (node->Scale() * plate->Parent()->Scale()));
    else
        Waddle();
}

void CatsRenderingLogic::Waddle() {
    const Vec2 moved = node->Position() - std::exchange(lastPosition, node->Position());
    // No time has passed, so no speed can be worked out, and the division below would fail. The
    // last position has already been moved on, so this movement is left out of the pace.
    if (Time::Delta() <= 0)
        return;
    // Smooths the speed, so that one jerky frame does not jolt the figure. At 60 frames a second
    // the pace closes a fifth of the gap each frame.
    pace = Lerp(pace, moved / Time::Delta(), Clamp01(paceResponse * Time::Delta()));
    // The depth shifts the phase, which keeps creatures at different depths from rocking in
    // unison.
    const auto step = static_cast<float>(std::sin(Time::Now() * waddleRadiansPerSecond + node->Z()));
    // Rocking grows with speed up to 0.3 units a second: at 0.15 it swings 2 degrees, and at rest
    // not at all. The lean below follows sideways speed alone and reaches its limit of 16 degrees
    // at 8 units a second.
    const float rocking = step * waddleDegrees * Clamp01(glm::length(pace) / fullWaddleSpeed);
    figure->SetRotation(rocking + std::clamp(pace.x * leanDegreesPerSpeed, -mostLeanDegrees, mostLeanDegrees));
}
