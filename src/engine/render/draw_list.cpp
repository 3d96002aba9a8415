/*
 * Walks the node tree from the top down, handing each child its own copy of the state gathered so
 * far, so that nothing has to be undone on the way back. Items land in one flat vector in tree
 * order, which Sort then reorders. Each Build refills that vector, so a list returned earlier does
 * not outlive the next call.
 */
#include "engine/render/draw_list.h"

#include "engine/assets/sprite.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace {

DrawList::Item AtTop(bool onCanvas, bool overlay) {
    return {.state = {.canvasUnit = onCanvas ? 1 : 1 / canvasUnitsPerWorldUnit},
            .clip = {Vec2(0), Display::Size()},
            .onCanvas = onCanvas,
            .overlay = overlay,
            .receivesInput = true};
}

} // namespace

Graphic* DrawList::Item::Drawn() const {
    Graphic* graphic = node->parts.graphic;
    return graphic && graphic->IsActiveAndEnabled() ? graphic : nullptr;
}

const std::vector<DrawList::Item>& DrawList::Build() {
    Scene::Arrange();
    items.clear();
    Visit(Scene::ScreenRoot(), AtTop(false, false));
    Visit(Scene::LastingRoot(), AtTop(false, false));
    return Sort();
}

const std::vector<DrawList::Item>& DrawList::Build(Node& root) {
    Scene::Arrange();
    items.clear();
    Visit(root, AtTop(root.GetInParents<Canvas>(), Canvas::IsOverlay(root)));
    return Sort();
}

void DrawList::Visit(Node& node, Item item) {
    const Node::Parts& parts = node.parts;
    if (!node.IsActiveInTree() || (parts.canvas && !parts.canvas->IsEnabled()))
        return;
    item.node = &node;
    // Depth adds up as far as the outermost canvas, its own z included; below that, z no longer
    // counts.
    item.z += item.onCanvas ? 0 : node.Z();
    if (parts.canvas) {
        item.overlay = item.onCanvas ? item.overlay : parts.canvas->GetSpace() == Canvas::Space::Overlay;
        // A nested canvas that overrides sorting gets the whole screen as its clip, so masks above
        // it do not cut it, while the fade of groups above still holds. At equal sorting and z,
        // its higher sequence puts it in front of all its parent canvas's own graphics, even later
        // ones.
        if (!item.onCanvas || parts.canvas->overridesSorting) {
            item.sorting = parts.canvas->sorting;
            item.sequence = ++canvases;
            item.clip = {Vec2(0), Display::Size()};
        }
        item.onCanvas = true;
        item.state.canvasUnit = 1;
        item.receivesInput = item.receivesInput && parts.canvas->receivesInput;
    }
    if (parts.group && parts.group->IsEnabled()) {
        item.state.alpha *= parts.group->alpha;
        item.receivesInput = item.receivesInput && parts.group->blocksInput;
    }
    if (parts.graphic || parts.hitArea || parts.mask)
        item.state.toScreen = item.overlay ? node.ToWorld() : Camera::ToScreen() * node.ToWorld();
    if (parts.graphic || parts.hitArea) {
        Item& added = items.emplace_back(item);
        if (parts.graphic && !item.onCanvas)
            added.sorting = parts.graphic->sorting;
    }
    // Narrowed after the node's own item is added, so a mask cuts its children but not its own
    // graphic.
    if (parts.mask && parts.mask->IsEnabled())
        item.clip = item.clip.Intersection(item.state.toScreen.Bounds(node.LocalRect()));
    for (const auto& child : node.OwnedChildren())
        Visit(*child, item);
}

const std::vector<DrawList::Item>& DrawList::Sort() {
    canvases = 0;
    std::ranges::stable_sort(items, [](const Item& a, const Item& b) {
        return std::tie(a.overlay, a.sorting, b.z, a.sequence) < std::tie(b.overlay, b.sorting, a.z, b.sequence);
    });
    return items;
}
