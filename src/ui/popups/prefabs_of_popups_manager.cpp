/*
 * Keeps a map from popup class to layout, and a separate list of part layouts that belong to no
 * class. Registration fills both, lookups read only the map, and PreloadAll goes through the two.
 */
#include "ui/popups/prefabs_of_popups_manager.h"

#include <map>
#include <vector>

namespace {

// Made on first use, because popups register before main.
std::map<std::type_index, Layout>& Prefabs() {
    static std::map<std::type_index, Layout> prefabs;
    return prefabs;
}

// A local static for the same reason as Prefabs: it exists as soon as the first registration asks
// for it.
std::vector<Layout>& Parts() {
    static std::vector<Layout> parts;
    return parts;
}

} // namespace

bool PrefabsOfPopupsManager::AddPrefab(std::type_index popupClass, Layout layout) {
    return Prefabs().try_emplace(popupClass, std::move(layout)).second;
}

bool PrefabsOfPopupsManager::AddPart(Layout layout) {
    Parts().push_back(std::move(layout));
    return true;
}

Layout PrefabsOfPopupsManager::GetPrefab(std::type_index popupClass) {
    const auto found = Prefabs().find(popupClass);
    // An unknown class gives an empty layout and no error; PopupController tests for that and
    // throws.
    return found == Prefabs().end() ? Layout() : found->second;
}

std::vector<Layout> PrefabsOfPopupsManager::AllPrefabs() {
    std::vector<Layout> layouts;
    for (const auto& [popupClass, layout] : Prefabs())
        layouts.push_back(layout);
    return layouts;
}

void PrefabsOfPopupsManager::PreloadAll() {
    for (const auto& [popupClass, layout] : Prefabs())
        layout.Preload();
    for (const Layout& layout : Parts())
        layout.Preload();
}
