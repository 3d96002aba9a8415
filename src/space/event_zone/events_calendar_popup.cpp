/*
 * Builds the calendar of events, one spawned item per available event, ordered by start. Each item
 * works out from its event's season whether it is running, coming on a known date or without a
 * date, and shows one of three states to match. The popup then sorts the items by the start they
 * stored, so Init has to run on each before the sort. A press on an item's join button travels
 * through its event to the popup's PressYes, and the caller's callback hangs on YesEvent.
 */
#include "space/event_zone/events_calendar_popup.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "events/core/game_event_db.h"
#include "events/game_event_system.h"
#include "events/seasons/season_manager.h"
#include "game_data/game_helper.h"
#include "game_data/tables/planets_db.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"

REGISTER_COMPONENT(EventCalendarItem);
REGISTER_POPUP(EventsCalendarPopup, "space/event_zone/calendar");

namespace {

// Above zero, so that a scroll position which stops a hair short of the end still counts as the
// end.
constexpr float nearlyAtEnd = 0.01f;

std::string TimeUntil(double date) {
    return GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(date - TimeController::Instance().GetCurrentTime());
}

} // namespace

void EventCalendarItem::Fields(Binder& b) {
    b("titleText", titleText)("rewardPlanetImage", rewardPlanetImage)("backImage", backImage);
    b("activeState", activeState)("noActiveState", noActiveState)("soonState", soonState)("lockObject", lockObject);
    b("joinButton", joinButton)("endTimerText", endTimerText);
    b("startTimerTextNoActiveState", startTimerTextNoActiveState);
    b("activeColor", activeColor)("noActiveColor", noActiveColor);
    b.Action("JoinToEvent", this, &EventCalendarItem::JoinToEvent);
}

// At most one of running and coming is expected to hold; when neither does, the item falls into
// the "soon" state. The timer texts are written once, here.
void EventCalendarItem::Init(TypeGameEvent type, bool canJoin) {
    const GameEventDBItem& row = *GameEventDB::GetGameEvent(type);
    node->SetName(row.GetTranslationsPrefix());
    titleText->SetKey(row.GetTranslationsPrefix() + ".StartEventPopup.Title");
    rewardPlanetImage->SetSprite(PlanetsDB::Current().GetPlanetByID(row.GetIdRewardPlanet()).PlanetSprite);

    const SeasonManager* schedule = GameEventSystem::GetSeasonManager(type);
    // An event without a schedule and one without an actual season both give null, and are shown
    // alike as "soon".
    const SeasonInfo* season = schedule ? schedule->GetActualSeason() : nullptr;
    const bool isRunning = season && season->IsInProgress();
    const bool isComing = season && season->WillBeStart();
    // Infinity puts events without a date behind all dated ones when the popup sorts.
    timeStartEvent = isRunning || isComing ? season->StartDate : std::numeric_limits<double>::infinity();
    activeState->SetActive(isRunning);
    noActiveState->SetActive(isComing);
    soonState->SetActive(!isRunning && !isComing);
    // The lock covers the coming and the "soon" state alike, while the join button needs both a
    // running season and the caller's leave.
    lockObject->SetActive(!isRunning);
    joinButton->SetActive(isRunning && canJoin);
    backImage->color = isRunning ? activeColor : noActiveColor;
    // Both flags imply that season is not null, so it may be read in these branches.
    if (isRunning)
        endTimerText->SetText(TimeUntil(season->EndDate));
    if (isComing)
        startTimerTextNoActiveState->SetText(TimeUntil(season->StartDate));
}

void EventsCalendarPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("scrollRect", scrollRect)("bottomFade", bottomFade)("itemPrefab", itemPrefab);
}

// Meant to be called once for an opened popup, since each call spawns another set of items and
// subscribes again.
void EventsCalendarPopup::SetData(std::optional<TypeGameEvent> shownEvent, Callback<> scrollToEventPlanet) {
    std::vector<Ref<EventCalendarItem>> items;
    for (const TypeGameEvent type : GameEventSystem::GetAvailableGameEvents()) {
        const Ref<EventCalendarItem> item = itemPrefab.Spawn<EventCalendarItem>(scrollRect->Content());
        // An empty shownEvent equals no type, so then no item offers to join.
        item->Init(type, type == shownEvent);
        item->JoinToEventEvent.Add(this, &EventsCalendarPopup::PressYes);
        items.push_back(item);
    }
    // Starts of 500, infinity and 200 become 200, 500 and infinity. Being stable, the sort leaves
    // undated events in the order in which the system listed them.
    std::ranges::stable_sort(items, {}, &EventCalendarItem::TimeStartEvent);
    // Sorting the vector doesn't move the nodes. Bringing each to the front in turn gives the
    // siblings the sorted order.
    for (const Ref<EventCalendarItem>& item : items)
        item->node->BringToFront();

    YesEvent.Add(std::move(scrollToEventPlanet));
    scrollRect->ChangedEvent.Add(this, &EventsCalendarPopup::CheckScrollFade);
    PlayerData::DataStatistic().PlayerStatisticData().FirstSeenEventCalendar = true;
}

void EventsCalendarPopup::CheckScrollFade(Vec2 position) {
    bottomFade->SetActive(position.y > nearlyAtEnd);
}
