#pragma once

#include "engine/scene/layout.h"

#include <typeindex>
#include <vector>

// Which layout each popup class is made from. REGISTER_POPUP fills it.
namespace PrefabsOfPopupsManager {

// False when the class has a layout already, which it keeps.
bool AddPrefab(std::type_index popupClass, Layout layout);
// A layout that a popup makes inside itself while it opens, read by PreloadAll as well.
bool AddPart(Layout layout);
// The layout of exactly that class, or none.
Layout GetPrefab(std::type_index popupClass);
// Every popup class's layout, in no particular order.
std::vector<Layout> AllPrefabs();
// Reads every popup's layout file, which would otherwise cost a millisecond or more of the frame that first opens it.
void PreloadAll();

} // namespace PrefabsOfPopupsManager
