#pragma once

#include "engine/scene/layout.h"
#include "field/items/field_item.h"

#include <map>

// Keeps the objects of one sort of field item, and their bursts, in pools below its own node.
class FieldItemController : public Component {
public:
    void Fields(Binder& b) override;

    // Whether that record lies on the field. One that is fading away does not.
    bool IsShown(int index) const;

protected:
    void Stock(const Layout& layout, int count);
    // The first free object of that layout, or a new one, made active.
    Ref<FieldItem> Take(const Layout& layout);
    // Where an item of that layout is touched, around its foot, in world units.
    Rect TouchedAround(const Layout& layout);

    // Bursts the item, returns it to its pool and reports it.
    void Open(FieldItem& item);
    virtual void ReportOpened(const FieldItem& item) = 0;

    // Each item returns to its pool when it has faded; with no time at all, at once.
    void HideAll(float seconds);

    // In the order in which they were taken.
    std::vector<Ref<FieldItem>> ActiveItems() const;

private:
    struct Taken {
        Ref<FieldItem> item;
        std::string layoutName;
    };

    void Release(FieldItem& item);
    void PlayBurst(Vec2 position);

    Layout burstPrefab;

    std::map<std::string, std::vector<Ref<FieldItem>>> pools; // By layout.
    std::vector<Taken> taken;
    std::vector<Ref<Node>> bursts; // An inactive one is free.
};
