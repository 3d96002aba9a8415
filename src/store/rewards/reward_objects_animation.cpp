/*
 * Spawns a burst of pictures behind the popups, scatters them, and sends them to a counter on the
 * main screen, whose glow lights up as they land. Play runs the whole course: Init must come
 * before MoveObjects, since the stored type picks the sprite, the target and the glow. The burst
 * destroys its own node when the flight time is over, so nobody has to keep the returned Ref.
 */
#include "store/rewards/reward_objects_animation.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/binder.h"
#include "engine/scene/layout.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "events/core/event_assets_db.h"
#include "events/game_event_system.h"
#include "events/hud/ambers_info.h"
#include "events/planet/common_event_controller.h"
#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/main_game_window.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(RewardObjectsAnimation);

namespace {

constexpr Vec2 scatter{120, 60};
constexpr float scatterSeconds = 0.5f;
constexpr float flightSeconds = 1.2f;

void Flash(Ref<Image> glow) {
    // A piece lands after 0.5 + 1.2 = 1.7 seconds, so the glow starts to brighten 0.2 seconds
    // earlier. It is full at 2.5 and gone at 4. The sequence belongs to the glow, so it goes on
    // after the burst is destroyed.
    constexpr float firstArrival = 1.5f;
    Tween::Sequence(glow)
        .AppendInterval(firstArrival)
        .Append(Tween::Fade(glow, 1, 1))
        .Append(Tween::Fade(glow, 0, 1.5f))
        .Unscaled();
}

void Fly(Ref<Node> piece, Vec2 target) {
    const float x = Random().Float(-scatter.x, scatter.x);
    const float y = Random().Float(-scatter.y, scatter.y);
    // The scatter is in the parent's own coordinates, up to 120 sideways and 60 up or down; the
    // flight is in world ones, because the counter lies outside the burst.
    Tween::Sequence(piece)
        .Append(Tween::Move(piece, {x, y}, scatterSeconds).Eased(Ease::OutSine))
        .Append(Tween::MoveWorld(piece, target, flightSeconds).Eased(Ease::InSine))
        .OnComplete(piece, [piece] { piece->SetActive(false); });
}

} // namespace

void RewardObjectsAnimation::Fields(Binder& b) {
    b("rewardObjects", rewardObjects)("diamondSprite", diamondSprite);
}

void RewardObjectsAnimation::PlayAfter(BasePopup& popup, TypeReward typeReward, TypeGameEvent typeGameEvent) {
    // Tied to the application and holding plain values, so it needs neither the popup nor its
    // opener to be alive when it runs.
    popup.ClosedEvent.Add(Application(), [=] { Play(typeReward, typeGameEvent); });
}

Ref<RewardObjectsAnimation> RewardObjectsAnimation::Play(TypeReward typeReward, TypeGameEvent typeGameEvent) {
    const Ref<Node> layer = PopupSystem::Instance().GetPopupsParent();
    const auto burst = Layout("rewards/burst").Spawn<RewardObjectsAnimation>(layer);
    // First among its siblings, so the popups are drawn over it.
    burst->node->SetSiblingIndex(0);
    burst->Init(typeReward, typeGameEvent);
    burst->MoveObjects();
    return burst;
}

void RewardObjectsAnimation::Init(TypeReward reward, TypeGameEvent gameEvent) {
    typeReward = reward;
    typeGameEvent = gameEvent;
    for (const Ref<Image>& piece : rewardObjects)
        piece->SetSprite(Picture());
}

void RewardObjectsAnimation::MoveObjects() {
    // Without the main screen there is no counter to fly to, so the burst ends at once.
    if (!GuiController::Instance())
        return node->Destroy();
    const MainGameWindow& window = GuiController::Instance()->MainGameWindow();
    const bool isDiamond = typeReward == TypeReward::Diamond;
    const Vec2 counter = isDiamond ? window.GetDiamondPanelPosition() : window.GetCoinsPanelPosition();
    for (const Ref<Image>& piece : rewardObjects)
        Fly(piece->node, Camera::WorldToScreen(counter));
    if (const Ref<Image> glow = CounterGlow())
        Flash(glow);
    Tween::Call(node, scatterSeconds + flightSeconds, &Node::Destroy).Unscaled();
}

Sprite RewardObjectsAnimation::Picture() const {
    if (typeReward == TypeReward::Diamond)
        return diamondSprite;
    // Amber has its picture from the current event; with none running the pieces get an empty
    // sprite.
    if (typeReward == TypeReward::Amber)
        return EventAssetsDB::Current() ? EventAssetsDB::Current()->Coins->Amber : Sprite();
    return PlanetsDB::GetCoinSprite(PlayerData::DataPlanets().GetIdCurrentPlanet(), "coin");
}

Ref<Image> RewardObjectsAnimation::CounterGlow() const {
    // The one use of the event type: each event's controller has an amber counter of its own.
    if (typeReward == TypeReward::Amber)
        return GameEventSystem::GetGameEventController(typeGameEvent)->GetAmbersInfo().GetGlowBackGround();
    const MainGameWindow& window = GuiController::Instance()->MainGameWindow();
    return typeReward == TypeReward::Diamond ? window.GetDiamondsGlowBackGround() : window.GetCoinsGlowBackGround();
}
