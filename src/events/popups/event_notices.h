#pragma once

#include "events/type_game_event.h"
#include "ui/popups/base_popup.h"

class Image;
class Text;

// The base of the popups that tell of an event with a title, a picture and a few words.
class EventNotice : public BasePopup {
public:
    void Fields(Binder& b) override;

protected:
    // Its name as the title, and its picture.
    void ShowPlanet(int idPlanet);
    // The event's name as the title, and its picture.
    void ShowEvent(TypeGameEvent type);

    Ref<Text> title;
    Ref<Image> image;
    Ref<Text> message;
};

// Announces a season, and counts down to its end.
class StartEventPopup : public EventNotice {
public:
    void Fields(Binder& b) override;

    void SetData(TypeGameEvent type);

private:
    void RefreshTimer();

    Ref<Text> timerEventText;
    double endDate = 0;
};

// Reminds the player of a season's last days.
class EventEndsSoonPopup : public EventNotice {
public:
    void SetData(TypeGameEvent type) { ShowEvent(type); }
};

// Says that the device's clock is behind the season that the player is in: that season neither ends nor gives way to
// an older one, and goes on once the clock is right.
class EventClockBehindPopup : public EventNotice {
public:
    void SetData(TypeGameEvent type) { ShowEvent(type); }
};

// Tells the rules before the first visit of a season. Its yes joins.
class EventFirstOpenEventPlanetPopup : public EventNotice {
public:
    void SetData(TypeGameEvent type);
};

// Asks whether to start the planet's evolution again, for a bonus. Needs the event's content.
class EventResetPlanetPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void SetData(TypeGameEvent type);

private:
    Ref<Text> precentRewardText;
    Ref<Image> creatureImage;
    Ref<Image> bannerImage;
};

// Welcomes the player to a planet that was won in an event.
class EventFirstSeenNewPlanetPopup : public EventNotice {
public:
    void SetData(int rewardPlanetId);
};

// Tells what score wins a reward planet. Its yes leads to the event.
class EventPlanetAnouncementPopup : public EventNotice {
public:
    void SetData(int idPlanet, TypeGameEvent type);
};

// Tells that a reward planet is earned, and comes with the end of the season.
class EventPlanetAnouncementWithTimerPopup : public EventNotice {
public:
    void SetData(int planetId, TypeGameEvent type);
};
