#pragma once

#include "events/type_game_event.h"
#include "ui/popups/base_popup.h"

class Image;
class Text;

// Counts down to the next event.
class NextEventSeasonPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void SetData(TypeGameEvent type, double start);

private:
    void OnUpdate() override { RefreshTimer(); }
    void RefreshTimer();

    Ref<Text> title;
    Ref<Text> timerText;
    Ref<Image> eventImage;
    double startDate = 0; // Server seconds.
};

// Tells in which event a planet is won. Its yes leads to the calendar.
class EventRewardPlanetLockedPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void SetData(TypeGameEvent type);

private:
    void OnPressYes() override;

    Ref<Text> eventName;
    Ref<Text> eventMessage;
    Ref<Image> planetImage;
};

// Explains the asteroids while no event is announced.
class AsteroidsDescriptionPopup : public BasePopup {};
