#include "ui/popups/prefabs_of_popups_manager.h"

#include <map>

namespace {

// Made on first use, because popups register before main.
std::map<std::type_index, Layout>& Prefabs() {
    static std::map<std::type_index, Layout> prefabs;
    return prefabs;
}

} // namespace

bool PrefabsOfPopupsManager::AddPrefab(std::type_index popupClass, Layout layout) {
    return Prefabs().try_emplace(popupClass, std::move(layout)).second;
}

Layout PrefabsOfPopupsManager::GetPrefab(std::type_index popupClass) {
    const auto found = Prefabs().find(popupClass);
    return found == Prefabs().end() ? Layout() : found->second;
}

void PrefabsOfPopupsManager::PreloadAll() {
    for (const auto& [popupClass, layout] : Prefabs())
        layout.Preload();
}
