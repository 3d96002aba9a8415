/*
 * Builds ready-made reward lines by pairing a type with a picture and a text; nothing is added to
 * the player's balance.
 */
#include "store/rewards/reward_item.h"

#include "game_data/game_helper.h"
#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

RewardItem RewardItem::Coins(double amount, std::string_view prefix) {
    const Sprite stack = PlanetsDB::GetCoinSprite(PlayerData::DataPlanets().GetIdCurrentPlanet(), "coinstack");
    // The leading :: is needed, because inside the struct the plain name means the field. The
    // picture is that of the planet that is current now, and the item keeps it if the planet
    // changes.
    return {::TypeReward::Coin, stack, std::string(prefix) + GameHelper::FormatPrice(amount)};
}

RewardItem RewardItem::Diamonds(double amount, std::string_view prefix) {
    const Sprite pile("icons/diamonds_small");
    return {::TypeReward::Diamond, pile, std::string(prefix) + GameHelper::FormatPrice(amount)};
}

RewardItem RewardItem::DoubleCoins(std::string text) {
    const Sprite coin = PlanetsDB::GetCoinSprite(PlayerData::DataPlanets().GetIdCurrentPlanet(), "coinx2high");
    return {::TypeReward::Other, coin, std::move(text)};
}
