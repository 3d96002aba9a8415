#pragma once

#include "engine/core/callback.h"
#include "engine/scene/node.h"

// The button of the New Year's amber box, which sleeps until there is something in it.
class AmberBoxIndicator : public Component {
public:
    void Fields(Binder& b) override;

    void Init(Callback<> onClick);
    void Refresh(double amount);

private:
    void OpenAmberBox() { onIndicatorClick(); }

    std::vector<Ref<Node>> whileFull;
    Ref<Node> emptyEyes;
    Callback<> onIndicatorClick;
};
