/*
 * Lends out pooled items by layout and takes them back. Stock gives each new item an opener that
 * leads to Open, Take moves an item from its pool to the taken list, and Release returns it under
 * the layout name kept there. HideAll ends in Release too, but reports nothing.
 */
#include "field/items/field_item_controller.h"

#include "engine/scene/binder.h"
#include "field/items/current_field.h"

void FieldItemController::Fields(Binder& b) {
    b("burstPrefab", burstPrefab);
}

bool FieldItemController::IsShown(int index) const {
    return std::ranges::any_of(taken, [&](const Taken& t) { return t.item->Index() == index && !t.item->isFading; });
}

void FieldItemController::Stock(const Layout& layout, int count) {
    for (int made = 0; made < count; ++made) {
        const Ref<FieldItem> item = layout.Spawn<FieldItem>(node);
        item->SetActive(false);
        item->opener = {this, [this, item] { Open(*item); }};
        pools[layout.Name()].push_back(item);
    }
}

Ref<FieldItem> FieldItemController::Take(const Layout& layout) {
    std::vector<Ref<FieldItem>>& pool = pools[layout.Name()];
    if (pool.empty())
        Stock(layout, 1);
    // Taken from the front while Release adds at the back, so the object that has rested longest
    // is used next.
    const Ref<FieldItem> item = pool.front();
    pool.erase(pool.begin());
    taken.push_back({item, layout.Name()});
    item->SetActive(true);
    return item;
}

Rect FieldItemController::TouchedAround(const Layout& layout) {
    std::vector<Ref<FieldItem>>& pool = pools[layout.Name()];
    if (pool.empty())
        Stock(layout, 1);
    // Measured on a free item that stays in its pool. Subtracting the foot makes the result fit
    // any place: an area from 3 to 5 around a foot at 4 becomes -1 to 1.
    const FieldItem& item = *pool.front();
    const Rect touched = item.hitArea->Bounds();
    const Vec2 foot(item.node->WorldPosition());
    return {touched.min - foot, touched.max - foot};
}

void FieldItemController::Release(FieldItem& item) {
    const auto found = std::ranges::find(taken, &item, [](const Taken& t) { return t.item.Get(); });
    // An item already released is left alone, or it would stand in its pool twice and be lent out
    // twice.
    if (found == taken.end())
        return;
    // The layout name is used before the erase, which ends the life of the entry found.
    pools[found->layoutName].push_back(&item);
    taken.erase(found);
    item.stay.End();
    item.Block();
    item.SetActive(false);
}

void FieldItemController::Open(FieldItem& item) {
    if (!CurrentField::IsChangingRegion())
        PlayBurst(item.Middle());
    Release(item);
    // Released items keep their index until they are placed again, so the report can still read
    // it.
    ReportOpened(item);
}

void FieldItemController::HideAll(float seconds) {
    // Goes through a copy, because Release erases from the taken list.
    for (const Ref<FieldItem>& item : ActiveItems()) {
        if (seconds > 0)
            item->FadeOut(seconds, {this, [this, item] { Release(*item); }});
        else
            Release(*item);
    }
}

std::vector<Ref<FieldItem>> FieldItemController::ActiveItems() const {
    std::vector<Ref<FieldItem>> items;
    for (const Taken& t : taken)
        items.push_back(t.item);
    return items;
}

void FieldItemController::PlayBurst(Vec2 position) {
    if (!burstPrefab || !node->IsActiveInTree())
        return;
    const auto free = std::ranges::find_if(bursts, [](const Ref<Node>& burst) { return !burst->IsActive(); });
    const Ref<Node> burst = free != bursts.end() ? *free : bursts.emplace_back(burstPrefab.Spawn(node));
    burst->SetPosition(position);
    burst->SetActive(true);
}
