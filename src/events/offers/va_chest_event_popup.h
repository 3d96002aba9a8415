#pragma once

#include "events/type_game_event.h"
#include "store/chests/video_chest_popup.h"

class EventDataWrapper;
class TakeRewardsPopup;

// Offers an event's video chest: amber, diamonds or an egg. As with the planet's chest, the prize is granted the moment
// that the video has been watched. A quest's free chest uses it without the video.
class VAChestEventPopup : public VideoChestPopup {
public:
    VAChestEventPopup() : VideoChestPopup(TypeAdWarning::EventRewardChest) {}
    void Fields(Binder& b) override;

    void SetData(TypeGameEvent event);
    // Draws and grants one prize, shows it, and closes when it has been taken. Once at most.
    void GiveReward();
    // For a free chest, whose prize alone is to be seen.
    void DisableWindow();

    // What one egg would cost now, which is what the amber prize is counted in.
    static double EggPrice(const EventDataWrapper& event);

private:
    void OnWatched() override;
    Ref<TakeRewardsPopup> GiveAmber();
    Ref<TakeRewardsPopup> GiveDiamonds();
    Ref<TakeRewardsPopup> GiveEgg();

    Ref<Image> backImage;

    TypeGameEvent typeGameEvent{};
    Ref<EventDataWrapper> eventData;
    bool isRewarded = false;
};
