#pragma once

#include <string>

enum class Platform;

enum class TypeLink { MoreGamesLink, MarketGameLink, AmplitudeLink, ShareLink, InviteLink, DiscordLink };

// The game's links to the outside, as the settings give them. One that they lack is the empty text.
namespace LinkList {

std::string GetActualLink(TypeLink typeLink);
// The link as one store knows it.
std::string GetLink(TypeLink typeLink, Platform platform);

// Opens the actual link in the player's browser.
void Open(TypeLink typeLink);

} // namespace LinkList
