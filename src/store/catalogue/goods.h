/*
 * Keeps the names of the special catalogue rows in one place, as constants that can go straight to
 * StoreItems::GetByNameKey; each has to equal the Name of its row letter for letter, since that
 * lookup compares whole strings and gives null when none matches.
 */
#pragma once

#include <array>
#include <string_view>

// The catalogue's names of the products that give more than money.
namespace Goods {

inline constexpr std::string_view starterOffer = "offernoads";
inline constexpr std::string_view noAds = "noads";
inline constexpr std::string_view firstEventOffer = "revuzoevent.offer1";
inline constexpr std::string_view secondEventOffer = "revuzoevent.offer2";
inline constexpr std::string_view planet = "halloweenplanet";
inline constexpr std::string_view strangeChest = "strangechest";
inline constexpr std::string_view megaTap = "megatap";
inline constexpr std::string_view safe = "safebox";
inline constexpr std::string_view freeDiamonds = "diamonds.free";
// By pack level.
inline constexpr std::array<std::string_view, 4> creaturePacks = {"creatures.pack.1", "creatures.pack.2",
                                                                  "creatures.pack.3", "creatures.pack.4"};

} // namespace Goods
