#pragma once

#include "engine/core/event.h"
#include "engine/render/sorting.h"
#include "engine/scene/node.h"

// Lifts a button above a lesson's dimming, for as long as this component lasts.
class ImportantUiElement : public Component {
public:
    // Lifts the first button at or below the node.
    void Init();

    // Raised by the button's next click, and then cleared.
    Event<> ClickEvent;

private:
    void OnDestroy() override;
    void Click() { std::exchange(ClickEvent, {}).Raise(); }

    Ref<Canvas> canvas;
    // Set when the button had a canvas of its own, which then is only borrowed.
    std::optional<Sorting> formerSorting;
};
