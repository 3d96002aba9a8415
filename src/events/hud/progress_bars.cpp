/*
 * Fills a bar from the season's score or, for the New Year event, from the creature collection,
 * and lists the score goals in a popup. Init binds a bar to the saved data and subscribes
 * UpdateValue, which turns the saved numbers into a share and hands it to ShowProgress. Init
 * itself draws no progress, so the bar waits for the first UpdateValue.
 */
#include "events/hud/progress_bars.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/core/game_event_db.h"
#include "events/game_event_system.h"
#include "events/hud/game_event_timer.h"
#include "events/saves/event_data_wrapper.h"
#include "events/seasons/season_manager.h"
#include "game_data/economy/balance.h"
#include "game_data/game_helper.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(ScoreProgressBar);
REGISTER_COMPONENT(CreatureProgressBar);
REGISTER_POPUP(ScoreInfoPopup, "events/score_info");

namespace {

// There is a reward at each fifth of the full score.
constexpr int rewardSteps = 5;

constexpr float planetSwell = 1.4f;
constexpr float planetSwellSeconds = 1;
constexpr float glowGrowthSeconds = 0.8f;

bool IsNewYear(const EventDataWrapper& data) {
    return data.GetTypeGameEvent() == TypeGameEvent::NewYear2020;
}

} // namespace

void RewardPlanetBar::Fields(Binder& b) {
    b("progressImage", progressImage)("planetImage", planetImage);
    b("progressGlow", progressGlow)("planetGlow", planetGlow);
}

void RewardPlanetBar::Bind(Ref<EventDataWrapper> data, bool isShown) {
    eventData = data;
    planetImage->SetSprite(GameEventDB::GetGameEvent(data->GetTypeGameEvent())->GetEventPlanetSprite());
    // The two kinds of bar pass opposite answers for the same event, so just one of them is
    // active.
    SetActive(isShown);
}

void RewardPlanetBar::ShowProgress(float progress) {
    const bool isFull = progress >= 1;
    progressImage->SetFillAmount(progress);
    progressGlow->SetActive(isFull);
    planetGlow->SetActive(isFull);
    // The exchange is reached only with a full bar, so a partly filled one does not use up the
    // animation. The first full call gets false and goes on, later ones get true and return with
    // the glow still shown.
    if (!isFull || std::exchange(isShowedRewardAnimation, true))
        return;
    // One loop out to 1.4 and one back to the normal size.
    Tween::Scale(planetImage->node, planetSwell, planetSwellSeconds).Loops(2, Loop::Yoyo);
    planetGlow->SetScale(0);
    Tween::Scale(planetGlow, 1, glowGrowthSeconds);
}

void ScoreProgressBar::Fields(Binder& b) {
    RewardPlanetBar::Fields(b);
    b("rewardIndicators", rewardIndicators)("reachedColor", reachedColor)("unreachedColor", unreachedColor);
    b.Action("OpenInfoPopup", this, &ScoreProgressBar::OpenInfoPopup);
}

void ScoreProgressBar::Init(Ref<EventDataWrapper> data) {
    Bind(data, !IsNewYear(*data));
    data->OnScoreChangedEvent.Add(this, &ScoreProgressBar::UpdateValue);
}

void ScoreProgressBar::UpdateValue() {
    const double score = eventData->GetScoreInfo();
    const double fullScore = Balance::GetEventFullRewardScore(eventData->IsLongEvent());
    // Capped, because the score can go on growing past the full reward.
    ShowProgress(static_cast<float>(std::min(score / fullScore, 1.0)));
    // With a full score of 1000, a score of 250 gives 1250, which is above 1000 for the first mark
    // but not above 2000 for the second. A score of exactly 200 does not reach the first mark yet.
    for (int mark = 0; mark < std::ssize(rewardIndicators); ++mark)
        rewardIndicators[mark]->color = score * rewardSteps > fullScore * (mark + 1) ? reachedColor : unreachedColor;
}

void ScoreProgressBar::OpenInfoPopup() {
    PopupSystem::Instance().OpenPopup<ScoreInfoPopup>()->SetData(eventData->GetTypeGameEvent());
}

void CreatureProgressBar::Init(Ref<EventDataWrapper> data) {
    Bind(data, IsNewYear(*data));
    data->OnNewEvolutionOfCreaturesEvent.Add(this, &CreatureProgressBar::UpdateValue);
}

void CreatureProgressBar::UpdateValue() {
    // The first creature is everybody's, and does not move the bar.
    const int found = eventData->GetAmountCreaturesInCollection();
    // With 10 creatures in all, 1 found gives 0, 2 give 0.2 and 10 give 1. The casts keep the
    // division from being cut to a whole number.
    ShowProgress(found == 1 ? 0 : static_cast<float>(found) / static_cast<float>(eventData->MaxCreature()));
}

void ScoreInfoPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("timerText", timerText)("planetImage", planetImage)("goalTexts", goalTexts);
}

void ScoreInfoPopup::SetData(TypeGameEvent type) {
    // A copy, which OnUpdate goes on reading for as long as the popup is open.
    season = *GameEventSystem::GetSeasonManager(type)->GetActualSeason();
    const GameEventDBItem& row = *GameEventDB::GetGameEvent(type);
    planetImage->SetSprite(row.GetEventPlanetSprite());
    // A full score of 1000 gives steps of 200, so the goals read 200, 400 and so on.
    const double step = Balance::GetEventFullRewardScore(row.IsLongEvent()) / rewardSteps;
    for (int goal = 0; goal < std::ssize(goalTexts); ++goal)
        goalTexts[goal]->SetText(GameHelper::FormatPrice(step * (goal + 1)));
    // Fills in the timer at once instead of leaving it until the next update.
    OnUpdate();
}

void ScoreInfoPopup::OnUpdate() {
    timerText->SetText(GameEventTimer::TimeLeftText(season));
}
