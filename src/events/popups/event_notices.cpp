/*
 * Fills the popups that tell of an event or a planet. Fields binds the widgets, then the opener
 * calls SetData, which turns an event type or planet id into a title, a picture and a message.
 * Event texts come through EventFacts, and planet names and pictures from PlanetsDB through
 * ShowPlanet. The start popup alone stays live after that, since it rewrites its countdown on the
 * time controller's updates.
 */
#include "events/popups/event_notices.h"

#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/core/event_assets_db.h"
#include "events/economy/event_balance.h"
#include "events/game_event_system.h"
#include "events/popups/event_facts.h"
#include "events/seasons/season_manager.h"
#include "game_data/game_helper.h"
#include "korrimat/localization/localizator.h"
#include "player_data/clock/time_controller.h"

REGISTER_POPUP(StartEventPopup, "event_popups/start");
REGISTER_POPUP(EventEndsSoonPopup, "event_popups/ends_soon");
REGISTER_POPUP(EventClockBehindPopup, "event_popups/clock_behind");
REGISTER_POPUP(EventFirstOpenEventPlanetPopup, "event_popups/join");
REGISTER_POPUP(EventResetPlanetPopup, "event_popups/reset");
REGISTER_POPUP(EventFirstSeenNewPlanetPopup, "event_popups/planet_won");
REGISTER_POPUP(EventPlanetAnouncementPopup, "event_popups/planet_to_win");
REGISTER_POPUP(EventPlanetAnouncementWithTimerPopup, "event_popups/planet_earned");

void EventNotice::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("title", title)("image", image)("message", message);
}

void EventNotice::ShowPlanet(int idPlanet) {
    const PlanetData& planet = PlanetsDB::Current().GetPlanetByID(idPlanet);
    title->SetKey(planet.NameKey());
    image->SetSprite(planet.PlanetSprite);
}

void StartEventPopup::Fields(Binder& b) {
    EventNotice::Fields(b);
    b("timerEventText", timerEventText);
}

// The title, picture and message are set once here; only the timer text changes later.
void StartEventPopup::SetData(TypeGameEvent type) {
    const EventFacts event(type);
    title->SetText(event.Name());
    image->SetSprite(event.Preview());
    message->SetText(event.Translate("StartEventPopup.Description"));

    // Both the schedule and the season may be absent. endDate then keeps its initial 0.
    const SeasonManager* const schedule = GameEventSystem::GetSeasonManager(type);
    if (const SeasonInfo* const season = schedule ? schedule->GetActualSeason() : nullptr)
        endDate = season->EndDate;
    // RefreshTimer also runs once directly, so the countdown shows a value before the first update
    // arrives.
    TimeController::Instance().OnUpdateEvent.Add(this, &StartEventPopup::RefreshTimer);
    RefreshTimer();
}

// The time left is worked out afresh from the end date each time and not counted down, so a late
// or skipped update adds no error.
void StartEventPopup::RefreshTimer() {
    const double timeLeft = endDate - TimeController::Instance().GetCurrentTime();
    timerEventText->SetText(GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(timeLeft));
}

void EventNotice::ShowEvent(TypeGameEvent type) {
    const EventFacts event(type);
    title->SetText(event.Name());
    image->SetSprite(event.Preview());
}

void EventFirstOpenEventPlanetPopup::SetData(TypeGameEvent type) {
    const EventFacts event(type);
    title->SetText(event.Translate("FirstOpenEventPlanet.Title"));
    image->SetSprite(event.Preview());
    message->SetText(event.Translate("FirstOpenEventPlanet.Description"));
}

// This popup has no title, image or message of the shared kind, so it binds from BasePopup and not
// from EventNotice.
void EventResetPlanetPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("precentRewardText", precentRewardText)("creatureImage", creatureImage)("bannerImage", bannerImage);
}

void EventResetPlanetPopup::SetData(TypeGameEvent type) {
    bannerImage->SetSprite(EventFacts(type).Preview());
    // The picture is the first creature of the chain, the one at index 0. Without content it is
    // left as it was, while the banner and the bonus are still set.
    if (const auto assets = EventAssetsDB::Current())
        creatureImage->SetSprite(assets->Creatures[0].Skin);
    // The balance gives a fraction, so 0.25 reads "+25%". Rounding matters: in doubles 0.29 * 100
    // falls just short of 29, and cutting off the decimals would show 28.
    const int percent = RoundToInt(GameEvents::Balance::GetBonusPercentsAmbersForRestart() * 100);
    precentRewardText->SetText(Format("+{0}%", percent));
}

void EventFirstSeenNewPlanetPopup::SetData(int rewardPlanetId) {
    const GameEventDBItem* const row = GameEventDB::GetGameEventByIdRewardPlanet(rewardPlanetId);
    // This runs before the row is checked, so a planet that belongs to no event still gets its
    // name and picture. With a row, the title set here is replaced below by the welcome that names
    // the reward planet.
    ShowPlanet(rewardPlanetId);
    if (!row)
        return;
    const EventFacts event(row->GetTypeGameEvent());
    title->SetText(Format(Localizator::Translate("EventFirstSeenNewPlanetPopup.Title"), event.RewardPlanetName()));
    message->SetText(event.Translate("Popup.FirstSeenNewPlanet.Message"));
}

// The score is formatted on its own first, to get its thousands groups: 1500000 goes into the
// sentence as "1,500,000". The New Year sentence takes only the event's name.
void EventPlanetAnouncementPopup::SetData(int idPlanet, TypeGameEvent type) {
    const EventFacts event(type);
    ShowPlanet(idPlanet);
    // No score wins the New Year planet.
    if (type == TypeGameEvent::NewYear2020)
        message->SetText(Format(Localizator::Translate("AnouncementAboutNewPlanet.CollectionMessage"), event.Name()));
    else
        message->SetText(Format(Localizator::Translate("AnouncementAboutNewPlanet.Message"),
                                Format("{0:#,0}", event.FullRewardScore()), event.Name()));
}

// The event's name is appended in bold markup and not put into a placeholder, so the translated
// sentence has to end where the name can follow.
void EventPlanetAnouncementWithTimerPopup::SetData(int planetId, TypeGameEvent type) {
    ShowPlanet(planetId);
    message->SetText(Localizator::Translate("AnouncementAboutNewPlanetWithTimer.Message") + " <b>" +
                     EventFacts(type).Name() + "</b>");
}
