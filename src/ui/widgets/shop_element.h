#pragma once

#include "engine/scene/node.h"

// A base for rows of a shop that flash when they are bought.
class ShopElement : public Component {
public:
    void Fields(Binder& b) override;

    virtual void Refresh() = 0;
    virtual void Select() = 0;
    void AnimateBought(float fadeTime);

protected:
    virtual void AnimateFinished() = 0;

private:
    Ref<Group> highlightImage;
};
