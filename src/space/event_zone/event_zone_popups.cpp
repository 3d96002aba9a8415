/*
 * Fills the popups that tell the player about an event he can't play yet. Opening a popup and
 * filling it are two steps: the caller opens it and then calls SetData, which looks the event up
 * in the event table and writes texts and sprites into the bound fields. The countdown popup keeps
 * the start date it was given, and each later update formats the time left from it. The planet
 * popup keeps nothing.
 */
#include "space/event_zone/event_zone_popups.h"

#include "engine/scene/binder.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/core/game_event_db.h"
#include "game_data/game_helper.h"
#include "game_data/tables/planets_db.h"
#include "korrimat/localization/localizator.h"
#include "player_data/clock/time_controller.h"
#include "ui/main_screen/gui_controller.h"

REGISTER_POPUP(NextEventSeasonPopup, "space/event_zone/next_season");
REGISTER_POPUP(EventRewardPlanetLockedPopup, "space/event_zone/planet_locked");
REGISTER_POPUP(AsteroidsDescriptionPopup, "space/event_zone/asteroids");

namespace {

// Both popups build the title from the row's prefix, so a new event needs this translation key to
// have a title here.
std::string TitleOf(const GameEventDBItem& row) {
    return Localizator::Translate(row.GetTranslationsPrefix() + ".StartEventPopup.Title");
}

} // namespace

void NextEventSeasonPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("title", title)("timerText", timerText)("eventImage", eventImage);
}

void NextEventSeasonPopup::SetData(TypeGameEvent type, double start) {
    const GameEventDBItem& row = *GameEventDB::GetGameEvent(type);
    // Must be set before RefreshTimer runs below, which reads it.
    startDate = start;
    title->SetText(TitleOf(row));
    eventImage->SetSprite(row.GetEventPreview());
    RefreshTimer();
}

void NextEventSeasonPopup::RefreshTimer() {
    // Taken from the clock anew on each update, so skipped updates add no error: with a start of
    // 1000 and a clock at 940, 60 seconds are shown.
    const double left = startDate - TimeController::Instance().GetCurrentTime();
    timerText->SetText(GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(left));
}

void EventRewardPlanetLockedPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("eventName", eventName)("eventMessage", eventMessage)("planetImage", planetImage);
}

void EventRewardPlanetLockedPopup::SetData(TypeGameEvent type) {
    const GameEventDBItem& row = *GameEventDB::GetGameEvent(type);
    const PlanetData& planet = PlanetsDB::Current().GetPlanetByID(row.GetIdRewardPlanet());
    // This field shows the planet's name; the event's title goes into the message below.
    eventName->SetKey(planet.NameKey());
    planetImage->SetSprite(planet.PlanetSprite);
    eventMessage->SetText(
        Format("{0} \n <b>{1}</b>", Localizator::Translate("EventRewardPlanetLockedPopup.Message"), TitleOf(row)));
}

void EventRewardPlanetLockedPopup::OnPressYes() {
    GuiController::Instance()->OpenCalendarPopup();
}
