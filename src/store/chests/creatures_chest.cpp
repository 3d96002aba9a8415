/*
 * Drops a chest onto the field, opens it where it lands and reports that through ChestOpenedEvent.
 * Show starts a chain in which the end of each tween begins the next step: the fall, then Land,
 * then Open. The scope dropping holds both the tweens and the popup listener, so HideStoreBox can
 * end them together before it gives the screen back.
 */
#include "store/chests/creatures_chest.h"

#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "field/geometry/cats_life_zone.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/popups/popup_system.h"
#include "ui/sound/sound_controller.h"

REGISTER_COMPONENT(CreaturesChest);

namespace {

constexpr float dropHeight = 10;
constexpr float dropSeconds = 1.2f;
constexpr float punchSeconds = 0.4f;

void BlockScreen() {
    GuiController::Instance()->SetBlockOfMainCanvas(true, false);
}

} // namespace

void CreaturesChest::Fields(Binder& b) {
    b("renderer", renderer)("sparks", sparks)("openStoreBoxSound", openStoreBoxSound);
    b("closedSprite", closedSprite)("openSprite", openSprite);
}

void CreaturesChest::Show() {
    // The store that sold the chest lifts the block as it closes.
    BlockScreen();
    // This listener must go with the chest: if it outlived HideStoreBox, the next popup change
    // would block the screen again.
    PopupSystem::Instance().OnAmountActivePopupsChangingEvent.Add(&dropping, &BlockScreen);

    const Vec3 place = CatsLifeZone::GetPosition3D(Vec2(0), EntityOrder::Chest);
    SetActive(true);
    renderer->sprite = closedSprite;
    node->SetScale(1);
    node->SetPosition(Vec3(place.x, dropHeight, place.z));
    Tween::MoveY(node, place.y, dropSeconds)
        .Eased(Ease::OutBounce)
        .OnComplete(this, &CreaturesChest::Land)
        .EndsWith(&dropping);
}

void CreaturesChest::Land() {
    renderer->sprite = openSprite;
    Tween::PunchScale(node, Vec2(0.35f), punchSeconds).OnComplete(this, &CreaturesChest::Open).EndsWith(&dropping);
}

void CreaturesChest::Open() {
    SoundController::Play2D(openStoreBoxSound);
    sparks->node->SetPosition(node->Position());
    sparks->Play();
    ChestOpenedEvent.Raise();
}

void CreaturesChest::HideStoreBox() {
    // A call without a chest on show must not lift a block that something else has set.
    if (!node->IsActive())
        return;
    dropping.End();
    SetActive(false);
    GuiController::Instance()->SetBlockOfMainCanvas(false, true);
}
