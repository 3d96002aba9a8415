#pragma once

#include "engine/render/sorting.h"
#include "engine/scene/node.h"

class SpriteRenderer;

// Fades and sorts, as one, all the sprites that were at and below its node when it was created.
class SpriteGroup : public Component {
public:
    void Fields(Binder& b) override;

    float Alpha() const { return alpha; }
    void SetAlpha(float value);

    void SetOrderLayerId(SortingLayer layer);
    void SetOrder(int order, bool isAddOrder);

private:
    void OnCreate() override;

    float alpha = 1;
    std::vector<Ref<SpriteRenderer>> sprites;
};
