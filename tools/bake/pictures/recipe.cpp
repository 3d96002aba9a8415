/*
 * Reads bake.json into a Recipe and decides by name which rule and atlas a sprite gets. The
 * readers throw plain exceptions that do not know the file, and Load turns them into an Error that
 * does. The matching functions at the end are shared with the code that recolours, checks and
 * bundles pictures.
 */
#include "bake/pictures/recipe.h"

#include <algorithm>

#include <fnmatch.h>

#include <nlohmann/json.hpp>

#include "bake/core/error.h"

namespace bake {

namespace {

using Json = nlohmann::json;

// A misspelt key would otherwise fall back to its default without a word.
void AllowOnly(const Json& object, const std::set<std::string>& keys) {
    // Looks at one level only, so each reader calls it for its own object.
    for (const auto& [key, value] : object.items()) {
        if (!keys.contains(key)) {
            throw std::invalid_argument(fmt::format("unknown key \"{}\"", key));
        }
    }
}

// Keys left out take the defaults of PictureRule, not the values of a rule with a shorter prefix.
PictureRule ReadRule(const Json& json) {
    AllowOnly(json, {"density", "canvasUnits", "atlas", "pageSide", "neighbours"});
    PictureRule rule;
    rule.density = json.value("density", rule.density);
    rule.canvasUnits = json.value("canvasUnits", rule.canvasUnits);
    rule.atlas = json.value("atlas", rule.atlas);
    rule.pageSide = json.value("pageSide", rule.pageSide);
    rule.neighbours = json.value("neighbours", rule.neighbours);
    if (rule.density <= 0 || rule.canvasUnits <= 0) {
        throw std::invalid_argument("density and canvasUnits must be above 0");
    }
    // Runs starts a new run when the size equals this number. A negative one would never be
    // reached, and each chain would stay whole.
    if (rule.neighbours < 0) {
        throw std::invalid_argument("neighbours must be 0 or more");
    }
    if (rule.pageSide < SmallestPageSide || rule.pageSide > LargestPageSide) {
        throw std::invalid_argument(fmt::format("pageSide must be from {} to {}", SmallestPageSide, LargestPageSide));
    }
    return rule;
}

Recolouring ReadRecolouring(const Json& json) {
    AllowOnly(json, {"folder", "only", "copies"});
    // at() throws when "folder" or "copies" is missing, while "only" may be left out.
    return {json.at("folder"), json.value("only", std::vector<std::string>{""}), json.at("copies")};
}

Bundle ReadBundle(const std::string& name, const Json& json) {
    AllowOnly(json, {"remote", "sprites", "files"});
    Bundle bundle;
    bundle.name = name;
    bundle.remoteFolder = json.value("remote", bundle.remoteFolder);
    bundle.sprites = json.value("sprites", bundle.sprites);
    bundle.files = json.value("files", bundle.files);
    return bundle;
}

Recipe ReadRecipe(const Json& json) {
    AllowOnly(json, {"pictures", "together", "fixedColours", "recolourings", "bundles"});
    Recipe recipe;
    for (const auto& [prefix, rule] : json.at("pictures").items()) {
        recipe.pictures[prefix] = ReadRule(rule);
    }
    recipe.together = json.value("together", recipe.together);
    json.at("fixedColours").get_to(recipe.fixedColours);
    for (const Json& recolouring : json.at("recolourings")) {
        recipe.recolourings.push_back(ReadRecolouring(recolouring));
    }
    // The JSON library keeps an object's keys sorted, so bundles come in name order, whereas the
    // recolourings, an array, keep the order of the file.
    for (const auto& [name, bundle] : json.at("bundles").items()) {
        recipe.bundles.push_back(ReadBundle(name, bundle));
    }
    return recipe;
}

} // namespace

// Reading stays outside the try, so only failures of parsing, types, keys and ranges are wrapped
// here.
Recipe Recipe::Load(const Path& file) {
    const std::string text = ReadFile(file);
    try {
        return ReadRecipe(Json::parse(text));
    } catch (const std::exception& error) {
        throw Error(file, error.what());
    }
}

PictureRule Recipe::RuleFor(const std::string& sprite) const {
    PictureRule found;
    for (const auto& [prefix, rule] : pictures) { // in name order, so a longer prefix comes later
        if (sprite.starts_with(prefix)) {
            // Replaces the whole rule. If "creatures/" sets a density of 2 and "creatures/simple/"
            // sets only a pageSide, a picture under the latter gets the default density of 1.5.
            found = rule;
        }
    }
    if (found.atlas.empty()) {
        // "creatures/simple/a" goes to the atlas "creatures"; a name without a slash becomes an
        // atlas of its own name.
        found.atlas = sprite.substr(0, sprite.find('/'));
    }
    for (const auto& [atlas, names] : together) {
        if (IsAmong(sprite, names)) {
            // Overrides even an atlas that the rule names, but leaves density, page side and the
            // rest alone. If several lists fit, the last in name order wins.
            found.atlas = atlas;
        }
    }
    return found;
}

bool IsAmong(std::string_view name, const std::vector<std::string>& namesOrFolders) {
    return std::ranges::any_of(namesOrFolders, [&](const std::string& entry) {
        if (entry.ends_with('/')) {
            return name.starts_with(entry);
        }
        return entry.find('*') != std::string::npos ? fnmatch(entry.c_str(), std::string(name).c_str(), 0) == 0
                                                    : name == entry;
    });
}

// A prefix need not end at a slash: "creatures/si" fits "creatures/simple/a". An empty list fits
// nothing.
bool HasAnyPrefix(std::string_view name, const std::vector<std::string>& prefixes) {
    return std::ranges::any_of(prefixes, [&](const std::string& prefix) { return name.starts_with(prefix); });
}

} // namespace bake
