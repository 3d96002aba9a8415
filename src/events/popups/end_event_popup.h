#pragma once

#include "ui/popups/base_popup.h"

class EventDataWrapper;

// Celebrates the last creature of an event's chain.
class EndEventPopup : public BasePopup {
public:
    void SetData(Ref<EventDataWrapper> data);
};
