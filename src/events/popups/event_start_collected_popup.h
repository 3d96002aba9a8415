#pragma once

#include "ui/popups/base_popup.h"

class EventDataWrapper;
class MoneyBoxView;

// Pays what the amber box gathered while the player was away, and offers to double it for a video. Collecting is the
// popup's no, so the back key collects too.
class EventStartCollectedPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void SetData(Ref<EventDataWrapper> eventData);
    void TakeX2Coins();

private:
    void OnStart() override;
    void OnPressNo() override;
    void Refresh();

    Ref<MoneyBoxView> view;
    Ref<Node> videoOffer;

    Ref<EventDataWrapper> data;
};
