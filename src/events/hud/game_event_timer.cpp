/*
 * Picks the season at enabling and redraws its countdown at each update of the TimeController,
 * until disabling ends the scope.
 */
#include "events/hud/game_event_timer.h"

#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "events/game_event_system.h"
#include "events/seasons/season_manager.h"
#include "game_data/game_helper.h"
#include "player_data/clock/time_controller.h"

REGISTER_COMPONENT(GameEventTimer);

void GameEventTimer::Fields(Binder& b) {
    b("timerText", timerText);
}

std::string GameEventTimer::TimeLeftText(const SeasonInfo& season) {
    const double goal = season.WillBeStart() ? season.StartDate : season.EndDate;
    // Once the clock has passed the goal the difference is negative, and 0 is shown.
    const double left = std::max(0.0, goal - TimeController::Instance().GetCurrentTime());
    return GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(left);
}

void GameEventTimer::OnEnable() {
    if (!GameEventSystem::HasActiveEvent())
        return;
    // Copied, so the callback does not depend on the manager's own entry staying in place.
    const SeasonInfo season = *GameEventSystem::GetSeasonManager(GameEventSystem::GetCurrentEvent())->GetActualSeason();
    const auto refresh = [this, season] { timerText->SetText(TimeLeftText(season)); };
    TimeController::Instance().OnUpdateEvent.Add(&counting, refresh);
    refresh();
}
