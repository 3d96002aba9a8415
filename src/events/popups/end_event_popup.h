#pragma once

#include "events/popups/event_share_popup.h"

class Text;

// Celebrates the last creature of an event's chain. Sharing it pays a few diamonds.
class EndEventPopup : public EventSharePopup {
public:
    void Fields(Binder& b) override;

    void SetData(Ref<EventDataWrapper> data);

private:
    std::string ShareMessage() const override;
    Callback<> ShareReward() const override;

    Ref<Text> messageText;
    Ref<Image> eventImage;
    Ref<Image> creatureImage;
    Ref<Node> rewardContainer;
    Ref<Text> shareRewardText;
};
