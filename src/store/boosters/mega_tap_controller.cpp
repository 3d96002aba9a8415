/*
 * Keeps the mega tap as nothing but one bonus timer, which activation extends and the queries
 * read, so there is no separate flag to hold in step.
 */
#include "store/boosters/mega_tap_controller.h"

#include "game_data/economy/balance.h"
#include "game_data/game_helper.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/boosters/bonus_timer.h"

void MegaTapController::Activate() {
    BonusTimer::Extend(TypeTimer::MegaTapTimer, Balance::GetMegaTapDuration());
}

bool MegaTapController::IsActive() {
    return BonusTimer::IsRunning(TypeTimer::MegaTapTimer) && !GameHelper::IsOnEventRewardPlanet();
}

double MegaTapController::GetTimeLeft() {
    return BonusTimer::TimeLeft(TypeTimer::MegaTapTimer);
}

// News from the second session on, until the statistics mark it as seen; this check sets no mark
// itself.
bool MegaTapController::IsChestFirstAppearedInStore() {
    PlayerStatisticDataWrapper& statistic = PlayerData::DataStatistic();
    return !statistic.PlayerStatisticData().FirstSeenMegaTapInStore && statistic.GetNowSession() > 1;
}
