#pragma once

#include "ui/popups/base_popup.h"

class EventDataWrapper;

// Pays what the amber box gathered while the player was away, and offers to double it for a video.
class EventStartCollectedPopup : public BasePopup {
public:
    void SetData(Ref<EventDataWrapper> eventData);
};
