/*
 * Follows the number of items on an event's field and switches the panels when evolution is
 * finished. Init must come first, since the other methods read the event data that it stores. Each
 * change then runs CheckEvolution, which may open the popup and pay the reward before it refreshes
 * the panels.
 */
#include "events/economy/complite_evolution_checker.h"

#include "engine/scene/binder.h"
#include "events/popups/end_event_popup.h"
#include "events/saves/event_data_wrapper.h"
#include "events/seasons/season_info.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "ui/popups/popup_system.h"

REGISTER_COMPONENT(CompliteEvolutionChecker);

namespace {

constexpr int diamondsForFirstCompletion = 10;

} // namespace

void CompliteEvolutionChecker::Fields(Binder& b) {
    b("amberValuePanel", amberValuePanel)("amberPerSecondPanel", amberPerSecondPanel);
    b("evolutionIsFinishedPanel", evolutionIsFinishedPanel)("rebuildPlanetButton", rebuildPlanetButton);
}

void CompliteEvolutionChecker::Init(Ref<EventDataWrapper> data, const SeasonInfo& actualSeason) {
    eventData = data;
    seasonEnd = actualSeason.EndDate;
    eventData->OnAmountGameItemsChangedEvent.Add(this, &CompliteEvolutionChecker::CheckEvolution);
    // The event reports only later changes, so the panels need setting once now. RefreshUI does
    // that without opening the popup.
    RefreshUI();
}

void CompliteEvolutionChecker::CheckEvolution() {
    // Ids start at 0, so the last creature's is one below MaxCreature. The count must be exactly
    // 1: a second such creature does not ask for the popup.
    if (eventData->IsEvolutionOnPlanetFinished() && eventData->GetCountCreatures(eventData->MaxCreature() - 1) == 1)
        OpenEndEventPopup();
    RefreshUI();
}

void CompliteEvolutionChecker::RefreshUI() {
    const bool isFinished = eventData->IsEvolutionOnPlanetFinished();
    amberValuePanel->SetActive(!isFinished);
    amberPerSecondPanel->SetActive(!isFinished);
    evolutionIsFinishedPanel->SetActive(isFinished);
    rebuildPlanetButton->SetActive(isFinished);
}

void CompliteEvolutionChecker::OpenEndEventPopup() {
    if (eventData->IsShowCompliteEvolutionPopup())
        return;
    // Set before the reward and the popup, so that a further call, even one that these steps set
    // off, returns above and pays nothing.
    eventData->SetIsShowCompliteEvolutionPopup(true);
    const double timeLeft = seasonEnd - TimeController::Instance().GetCurrentTime();
    eventData->GetStatiscticDataWrapper().SetEventTimeAfterComplete(timeLeft);
    // At a completion count of 2 or more the popup still opens, but without diamonds.
    if (eventData->GetTimesOfCompletion() <= 1) {
        PlayerData::DataResources().AddMoney(diamondsForFirstCompletion, TypeMoney::Diamond);
        PlayerData::DataResources().AddDiamondsInSafe(diamondsForFirstCompletion);
    }
    PopupSystem::Instance().OpenPopup<EndEventPopup>()->SetData(eventData);
}
