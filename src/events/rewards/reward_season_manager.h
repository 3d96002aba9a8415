#pragma once

#include "engine/core/callback.h"

#include <optional>

class BasePopup;
class EventDataWrapper;
struct EndSeasonResults;

// Pays one event's finished season, once: diamonds, the reward planet, and a place that goes into the season's record.
class RewardSeasonManager : public Owner {
public:
    explicit RewardSeasonManager(Ref<EventDataWrapper> data) : eventData(data) {}

    // Asks the leaderboard for the player's place, pays, saves, calls back and shows the result. Without the true time
    // or the leaderboard's answer it does none of this, and the season waits for a later start.
    void Reward(Callback<> callback);
    // The same for a season that stands in the way of the next one, and so cannot wait: it is paid with no place if
    // need be. Calls back when the result has been closed, or at once when there is nothing to pay.
    void Settle(Callback<> callback);

private:
    // Answers with the player's place or EndSeasonResults::noPlace; or with nothing, when the board cannot tell now.
    // Only the latest question is answered, and only while its season is unpaid.
    void CheckLeaderboard(std::function<void(std::optional<int>)> answer);
    EndSeasonResults Pay(int place);
    Ref<BasePopup> Show(const EndSeasonResults& results) const;

    Ref<EventDataWrapper> eventData;
    Scope asking;
};
