/*
 * Plays one rising, fading label and reports through CoinShowedAction when it is done, so that its
 * owner can use it again. Show sets the text, colour and icon anew and starts the tween.
 * SetX25ClickAnimation has to come before Show, which reads its flag; the colour effects come
 * after, because Show would overwrite them.
 */
#include "field/money_panel/coin_object_script.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/core/event_assets_db.h"
#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

REGISTER_COMPONENT(CoinObjectScript);

namespace {

constexpr Color criticalColor = Color::Hex(0xfd3de7);
constexpr Color megaTapColor = Color::Hex(0xfde73d);

constexpr float riseHeight = 1;
constexpr float fadeDelay = 0.5f;
constexpr float fadeTime = 0.5f; // The rise takes twice as long.
constexpr float criticalFadeTime = 1;
constexpr float criticalScale = 1.5f;
constexpr float popScale = 0.6f;
constexpr float popTime = 0.18f;

// Only X2 has a picture of its own here; X4 gets the plain coin.
Sprite CoinSprite(TypeMoneyBoost boost) {
    const int idPlanet = PlayerData::DataPlanets().GetIdCurrentPlanet();
    return PlanetsDB::GetCoinSprite(idPlanet, boost == TypeMoneyBoost::X2 ? "coinx2" : "coin");
}

Sprite AmberSprite(TypeMoneyBoost boost) {
    const auto assets = EventAssetsDB::Current();
    // An empty sprite makes ShowIcon keep the picture it has.
    if (!assets)
        return {};
    const EventCoinsDB& coins = *assets->Coins;
    return boost == TypeMoneyBoost::X4 ? coins.AmberX4 : boost == TypeMoneyBoost::X2 ? coins.AmberX2 : coins.Amber;
}

} // namespace

void CoinObjectScript::Fields(Binder& b) {
    // The icon is optional because a layout may show a word alone, so each use of it is guarded.
    b("coinInfoObject", coinInfoObject)("coinsText", coinsText).Optional("coinIcon", coinIcon);
    b("x10CoinsSprite", x10CoinsSprite)("coinIconSize", coinIconSize)("x2CoinIconSize", x2CoinIconSize);
}

void CoinObjectScript::Show(Vec2 position, std::string coinsTextString, TypeMoneyBoost typeMoneyBoost,
                            bool isForEvent) {
    node->SetWorldPosition(position);
    coinsText->SetText(std::move(coinsTextString));
    coinsText->color = Color::White();
    if (coinIcon)
        ShowIcon(typeMoneyBoost, isForEvent);
    StartShowHowMuchCoins();
}

void CoinObjectScript::ShowIcon(TypeMoneyBoost boost, bool isForEvent) {
    if (const Sprite sprite = isForEvent ? AmberSprite(boost) : CoinSprite(boost))
        coinIcon->SetSprite(sprite);
    // X2 and X4 share the larger size.
    coinIcon->node->SetSize(boost == TypeMoneyBoost::X1 ? coinIconSize : x2CoinIconSize);
}

// A doubling shares its colour with a critical tap.
void CoinObjectScript::SetX2ClickEffect() {
    coinsText->color = criticalColor;
}

void CoinObjectScript::SetX25ClickEffect() {
    coinsText->color = criticalColor;
}

void CoinObjectScript::SetX10ClickEffect() {
    coinsText->color = megaTapColor;
    if (coinIcon && x10CoinsSprite)
        coinIcon->SetSprite(x10CoinsSprite);
}

void CoinObjectScript::StartShowHowMuchCoins() {
    // Normally the rise lasts 1 second and the fade runs from 0.5 to 1. A critical label rises for
    // 2 seconds and fades from 0.5 to 1.5, so it is invisible for the last half second before
    // Reset.
    const float fade = isX25 ? criticalFadeTime : fadeTime;
    const Ref<Node> label = coinInfoObject->node;
    // Set in both cases, or a reused label would keep the critical size. It multiplies with the
    // label's own scale: a critical one pops from 0.9 to 1.5.
    node->SetScale(isX25 ? criticalScale : 1);
    label->SetPosition(Vec2(0));
    label->SetScale(popScale);
    coinInfoObject->alpha = 1;

    // Stops a showing still in progress, so that two sequences don't move the same label.
    showing.Kill();
    showing = Tween::Sequence(this)
                  .Append(Tween::MoveY(label, riseHeight, 2 * fade))
                  .Join(Tween::Scale(label, 1, popTime).Eased(Ease::OutBack))
                  .Insert(fadeDelay, Tween::Fade(coinInfoObject, 0, fade))
                  .OnComplete(this, &CoinObjectScript::Reset);
}

void CoinObjectScript::Reset() {
    // Cleared before the callback, so that a critical showing requested from within it keeps its
    // flag.
    isX25 = false;
    CoinShowedAction(*this);
}
