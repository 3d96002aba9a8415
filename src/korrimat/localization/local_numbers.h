#pragma once

#include <string>
#include <string_view>

// Numbers with decimals as the game's language writes them, which the player may have chosen apart from the device's:
// "13.5" in English, "13,5" in German and Russian.

// The language's decimal mark put in place of the point in digits such as "13.5" or "10s → 9.5s".
std::string WithDecimalMark(std::string_view digits);

// A creature's size for the collection: "0,6 м" in Russian. The creature tables write it "0.6 m" or "12 km"; a size
// written any other way is shown as it stands.
std::string SizeText(std::string_view written);
std::string SizeText(double meters);
