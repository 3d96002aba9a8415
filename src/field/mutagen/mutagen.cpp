/*
 * Runs a drop of mutagen from being sent to being used on a creature. isActive says that a drop is
 * pending and isTouchable that it can be used now; they differ while it falls or is hidden. Clicks
 * and finished drags both lead to TryUsingHandler, which raises the event and fades the drop out.
 * fallingOrFading holds the current animation, which is killed before another takes over.
 */
#include "field/mutagen/mutagen.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"
#include "field/creatures/cat_controller.h"
#include "field/creatures/tap_drag_logic.h"
#include "field/geometry/cats_life_zone.h"
#include "field/loop/game_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

REGISTER_COMPONENT(Mutagen);

namespace {

constexpr float fallFromY = 1.5f * Camera::halfHeight;
constexpr float fallSeconds = 0.8f;
constexpr float fadeSeconds = 0.4f;
// To the middle of a creature.
constexpr float reachSquared = 0.28985506f;

bool IsFirstRegionOnShow() {
    const Ref<GameController> game = GameController::Instance();
    // Without a game controller, no change of region is assumed.
    return PlayerData::DataPlanets().GetCurrentPlanet()->GetIdCurrentRegion() == 0 &&
           !(game && game->IsChangingRegion());
}

} // namespace

void Mutagen::Fields(Binder& b) {
    b("catController", catController)("tapDragLogic", tapDragLogic)("look", look)("mutagenImage", mutagenImage);
    b("redSprite", redSprite);
}

void Mutagen::OnBound() {
    tapDragLogic->ClickEvent.Add(this, &Mutagen::TryUsingHandler);
    tapDragLogic->EndDragEvent.Add(this, &Mutagen::TryUsingHandler);
    // Remembered so that hiding and showing brings the drop back to where it was dragged.
    tapDragLogic->DragEvent.Add(this, [this] { lastPosition = node->Position(); });
}

void Mutagen::SendMutagen(TypeMutagen type) {
    // Set before the early return below, since ShowMutagen does nothing without it.
    isActive = true;
    if (type == TypeMutagen::FastClicking)
        mutagenImage->sprite = redSprite;
    lastPosition = CatsLifeZone::GetRandomVector2();
    if (!IsFirstRegionOnShow())
        return;
    Appear();
    SetTouchable(false);
    // Appear has just put the drop at its landing place, so lifting it to the top must come after.
    node->SetPosition(Vec2(lastPosition.x, fallFromY));
    fallingOrFading = Tween::MoveY(node, lastPosition.y, fallSeconds).Eased(Ease::InCubic).OnComplete(this, [this] {
        SetTouchable(true);
    });
}

void Mutagen::ShowMutagen() {
    if (!isActive)
        return;
    Appear();
    SetTouchable(true);
}

void Mutagen::Appear() {
    // A fade left running would deactivate the drop that is being shown.
    fallingOrFading.Kill();
    node->SetPosition(lastPosition);
    look->alpha = 1;
    SetActive(true);
}

void Mutagen::HideMutagen(bool withAnimation) {
    if (!node->IsActive())
        return;
    SetTouchable(false);
    fallingOrFading.Kill();
    if (withAnimation)
        fallingOrFading = Tween::Fade(look, 0, fadeSeconds).OnComplete(this, [this] { SetActive(false); });
    else
        SetActive(false);
}

void Mutagen::SetTouchable(bool value) {
    isTouchable = value;
    tapDragLogic->SetDraggable(value);
}

void Mutagen::TryUsingHandler() {
    if (!isTouchable)
        return;
    std::vector<Ref<Cat>> candidates = catController->GetAllActiveCats();
    // Drops merging creatures and those farther than about 0.538. An offset of (0.3, 0.4) gives
    // 0.25 and is in reach; (0.4, 0.4) gives 0.32 and is not.
    std::erase_if(candidates, [this](const Cat* cat) {
        const Vec2 way = cat->GetCenterPosition() - node->Position();
        return cat->IsMergingCat() || glm::dot(way, way) > reachSquared;
    });
    // With nobody in reach the drop stays and can be tried again.
    if (candidates.empty())
        return;
    // The lowest Z counts as the foremost.
    const Ref<Cat> foremost = std::ranges::min(candidates, {}, &Cat::GetZPosition);
    Log::Info("{}", foremost->GetCreatureName());
    // Listeners run before the flag is cleared, so IsActive still returns true for them.
    MutagenWasUsedEvent.Raise(*foremost);
    isActive = false;
    HideMutagen(true);
}
