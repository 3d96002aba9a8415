/*
 * Shows one saved egg on a pooled field item, either lying in place or flying in, and opens it on
 * a press. Show must come before SetRewardEffect, since it puts out both reward lights.
 */
#include "events/field/egg.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "events/core/event_assets_db.h"
#include "events/saves/event_data.h"
#include "field/geometry/cats_life_zone.h"

REGISTER_COMPONENT(Egg);

namespace {

constexpr Vec2 launchPoint{0, -6};
constexpr float flightSeconds = 0.3f;
constexpr float rewardSeconds = 2;

// Every egg is drawn this tall, in canvas units, whatever the size of its picture.
constexpr float eggHeight = 144;

} // namespace

void Egg::Fields(Binder& b) {
    FieldItem::Fields(b);
    b("skin", skin)("rewardGlow", rewardGlow)("rewardSkinOverlay", rewardSkinOverlay);
    b("newYearEggSprite", newYearEggSprite);
}

void Egg::Show(const EggItem& item, bool fliesIn) {
    Place(item.Index, {item.Position.x, item.Position.y}, EntityOrder::Capsule);
    // Place has already put the node where the egg belongs; the spot is kept here before the node
    // is moved to the launch point.
    const Vec2 place(node->Position());
    isNewYearEgg = item.IsNewYearEgg;

    const auto assets = EventAssetsDB::Current();
    skin->sprite = rewardSkinOverlay->sprite = isNewYearEgg || !assets ? newYearEggSprite : assets->Bubble;
    // A picture 288 high is scaled by 0.5, and one 72 high by 2.
    skin->node->SetScale(eggHeight / skin->sprite.Size().y);
    // A reused egg may still carry the light of an earlier prize.
    rewardGlow->SetAlpha(0);
    rewardSkinOverlay->SetAlpha(0);
    if (!fliesIn)
        return;
    // Presses stay blocked until the flight completes.
    Block();
    node->SetPosition(launchPoint);
    Tween::Move(node, place, flightSeconds).EndsWith(Stay()).OnComplete(this, [this] { Unblock(); });
}

void Egg::SetRewardEffect() {
    for (const Ref<SpriteRenderer>& light : {rewardGlow, rewardSkinOverlay}) {
        light->SetAlpha(1);
        Tween::Fade(light, 0, rewardSeconds).EndsWith(Stay());
    }
}

void Egg::OnPointerDown(PointerEvent& event) {
    event.CancelDrag();
    Open();
}
