#pragma once

#include "engine/core/event.h"
#include "events/seasons/season_info.h"
#include "events/type_game_event.h"

struct WebResponse;

// The schedule of one event, downloaded once a run. If that fails, the event has no seasons until the next run.
class SeasonManager : public Owner {
public:
    explicit SeasonManager(TypeGameEvent type) : typeGameEvent(type) {}

    void Init(const std::string& link);
    // Takes the download's answer. A table that cannot be read counts as a failed download.
    void TakeTable(const WebResponse& result);
    // The download has ended, well or badly; IsInited only if well.
    Event<TypeGameEvent> OnSeasonManagerInitedEvent;
    bool IsInited() const { return isInited; }

    // These give null when there is no such season. The actual one is the last before the first undated line,
    // whether it is over, running or yet to come.
    const SeasonInfo* GetSeason(int id) const;
    const SeasonInfo* GetActualSeason() const;
    // The season whose leaderboard to show: the actual one, or the one before while that has not begun.
    const SeasonInfo* GetCorrectLeaderboard() const;

private:
    TypeGameEvent typeGameEvent;
    std::vector<SeasonInfo> seasons;
    bool isInited = false;
};
