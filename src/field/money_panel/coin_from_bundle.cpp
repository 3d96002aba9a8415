/*
 * Two components that put a named coin picture on their own node and keep it current. Each
 * subscribes to a change event and then sets the picture once itself, since the event only reports
 * later changes. One takes its sprite from the planet's coins, the other from the running event's
 * assets.
 */
#include "field/money_panel/coin_from_bundle.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"
#include "events/core/event_assets_db.h"
#include "field/currency_change_controller.h"
#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

REGISTER_COMPONENT(CoinFromBundle);
REGISTER_COMPONENT(EventCoinFromBundle);

namespace {

// Without a sprite the picture stays as it is.
void ShowOn(Node& node, const Sprite& sprite) {
    if (!sprite)
        return;
    // The node may carry an image, a sprite renderer, both or neither; whatever is there gets the
    // sprite.
    if (const Ref<Image> image = node.Get<Image>())
        image->SetSprite(sprite);
    if (const Ref<SpriteRenderer> renderer = node.Get<SpriteRenderer>())
        renderer->sprite = sprite;
}

} // namespace

void CoinFromBundle::Fields(Binder& b) {
    b("assetName", assetName);
}

void CoinFromBundle::OnCreate() {
    CurrencyChangeController::OnCurrencyChange.Add(this, &CoinFromBundle::Initialize);
    // On the space map the first currency is on show, whichever planet is the current one.
    const bool showsFirst = CurrencyChangeController::Currency() == TypeCoins::Default;
    Initialize(showsFirst ? 0 : PlayerData::DataPlanets().GetIdCurrentPlanet());
}

// Also the handler of OnCurrencyChange, which supplies the planet's id.
void CoinFromBundle::Initialize(int idPlanet) {
    ShowOn(*node, PlanetsDB::GetCoinSprite(idPlanet, assetName));
}

void EventCoinFromBundle::Fields(Binder& b) {
    b("assetName", assetName);
}

void EventCoinFromBundle::OnCreate() {
    EventAssetsDB::OnInitialized.Add(this, &EventCoinFromBundle::Initialize);
    Initialize();
}

void EventCoinFromBundle::Initialize() {
    // Without current assets the picture is left alone, and OnInitialized brings another try.
    if (const auto assets = EventAssetsDB::Current())
        ShowOn(*node, assets->Coins->GetAssetByName(assetName));
}
