#pragma once

#include <string>
#include <string_view>

// A creature's size for the collection: "0,6 м" in Russian. The creature tables write it "0.6 m" or "12 km"; a size
// written any other way is shown as it stands.
std::string SizeText(std::string_view written);
std::string SizeText(double meters);
