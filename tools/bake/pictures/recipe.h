#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/core/files.h"
#include "bake/pictures/packing.h"

namespace bake {

// How the pictures under one name prefix are rendered and grouped.
struct PictureRule {
    double density = 1.5;       // pixels per SVG unit
    double canvasUnits = 1;     // canvas units per SVG unit
    std::string atlas;          // pictures of one atlas share pages; empty means the picture's first folder
    int pageSide = MaxPageSide; // the largest that any picture of an atlas asks for holds for all of it
    // Above 0, pictures of a chain, whose names differ only in the number that starts their last part, share pages
    // this many at a time, neighbours in number, as neighbours are shown together. The largest asked for holds.
    int neighbours = 0;
};

// Hue-shifted copies of a folder's drawings.
struct Recolouring {
    std::string folder;
    std::vector<std::string> only;        // name prefixes within the folder
    std::map<std::string, double> copies; // name, with * for the original's, to degrees of hue
};

// An archive that the game loads on demand.
struct Bundle {
    std::string name;
    std::string remoteFolder;                 // empty for a bundle that ships with the game
    std::vector<std::string> sprites;         // name prefixes
    std::map<std::string, std::string> files; // asset name to source under tables/
};

// The contents of bake.json.
struct Recipe {
    static Recipe Load(const Path& file);

    // The rule with the longest prefix that fits, and the atlas of the pictures drawn together that it is one of.
    PictureRule RuleFor(const std::string& sprite) const;

    std::map<std::string, PictureRule> pictures;
    // Atlases of pictures from many folders that one screen shows together, by name, by folder for a name that ends
    // in a slash, or by a pattern with * for any text.
    std::map<std::string, std::vector<std::string>> together;
    std::set<std::string> fixedColours;
    std::vector<Recolouring> recolourings;
    std::vector<Bundle> bundles;
};

bool HasAnyPrefix(std::string_view name, const std::vector<std::string>& prefixes);
// Whether one of the names is this one, or the folder of it, or a pattern that fits it, where * stands for any text.
bool IsAmong(std::string_view name, const std::vector<std::string>& namesOrFolders);

} // namespace bake
