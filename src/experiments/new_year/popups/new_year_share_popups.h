#pragma once

#include "events/popups/event_share_popup.h"

// The New Year's farewell, with a card to share. Each opening pays for one share, so nothing in the game offers it
// over and over.
class NewYearEndEventPopup : public EventSharePopup {
private:
    void Initializing() override;
    std::string ShareMessage() const override;
    Callback<> ShareReward() const override;
};

// What the New Year brings, opened from the snowflakes' counter on the event's planet. Its share pays nothing.
class NewYearInfoPopup : public EventSharePopup {
private:
    void Initializing() override;
    std::string ShareMessage() const override;
};
