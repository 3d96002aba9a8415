/*
 * Makes a node follow a share of the map's pan and zoom, recomputed on each late update.
 */
#include "space/map/parallax.h"

#include "engine/scene/binder.h"

REGISTER_COMPONENT(Parallax);

void Parallax::Fields(Binder& b) {
    b("map", map)("share", share);
}

void Parallax::OnLateUpdate() {
    const float scale = Lerp(1.0f, map->Scale().x, share);
    node->SetScale(scale);
    // Dividing by the map's scale gives its unzoomed offset. At offset 200, scale 2 and share 0.5,
    // the node gets scale 1.5 and offset 100 * 0.5 * 1.5 = 75.
    node->SetAnchoredPosition(map->AnchoredPosition() / map->Scale() * share * scale);
}
