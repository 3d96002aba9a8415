/*
 * Decides whether the planet's last-chance offer shows on the space map, and keeps its countdown.
 * Init reads the two dates and the player's standing once, when the object is made. OnEnable
 * weighs them in ShouldShow, and OnUpdate afterwards rewrites the timer or hides the offer.
 */
#include "experiments/new_year/popups/new_year_planet_inapp_object.h"

#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "events/game_event_system.h"
#include "events/saves/event_data_wrapper.h"
#include "game_data/game_helper.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "player_data/clock/synchronized_time.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

REGISTER_COMPONENT(NewYearPlanetInappObject);

namespace {

// The New Year planet, whose creatures are of the New Year's race.
constexpr int newYearPlanet = 10;

double Now() {
    return TimeController::Instance().GetCurrentTime();
}

bool OwnsNewYearPlanet() {
    return PlayerData::IsInited() && PlayerData::DataPlanets().IsPlanetCreated(newYearPlanet);
}

} // namespace

void NewYearPlanetInappObject::Fields(Binder& b) {
    b("timerText", timerText)("offer", offer);
    b.Action("OnPlanetInappClick", this, &NewYearPlanetInappObject::OnPlanetInappClick);
}

void NewYearPlanetInappObject::Init() {
    // The settings are read as single-precision numbers, as they always were: they move in steps of 128 s.
    eventTimeEnd = Services::Remote().GetFloat("newYearEventDateEnd", static_cast<float>(eventTimeEnd));
    inappTimeEnd = Services::Remote().GetFloat("newYearPlanetInappDateEnd", static_cast<float>(inappTimeEnd));
    // This and canGetRewardPlanet are snapshots: OnEnable uses them as they stood when Init ran.
    isEventInProgress = GameEventSystem::IsGameEventInProgress(gameEventType);
    const Ref<EventDataWrapper> data = GameEventSystem::GetGameEventData(gameEventType);
    canGetRewardPlanet = Now() < inappTimeEnd && data && data->CanGetRewardPlanet();
}

// The offer lives strictly between the two dates, and only on a synchronized clock. A player who
// owns the planet, or can still claim it as a reward, does not see it.
bool NewYearPlanetInappObject::ShouldShow() const {
    return !OwnsNewYearPlanet() && !isEventInProgress && !canGetRewardPlanet && eventTimeEnd < Now() &&
           SynchronizedTime::IsTimeSynced() && Now() < inappTimeEnd;
}

void NewYearPlanetInappObject::OnEnable() {
    offer->SetActive(ShouldShow());
}

void NewYearPlanetInappObject::OnUpdate() {
    if (!offer->IsActive())
        return;
    // The planet may be gained, or the time run out, while the offer is showing. Once hidden here
    // it stays so until the next OnEnable, since OnUpdate never turns it on.
    if (OwnsNewYearPlanet() || Now() >= inappTimeEnd)
        return offer->SetActive(false);
    timerText->SetText(GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(inappTimeEnd - Now()));
}
