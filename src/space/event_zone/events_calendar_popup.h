#pragma once

#include "engine/core/math.h"
#include "engine/scene/layout.h"
#include "events/type_game_event.h"
#include "ui/popups/base_popup.h"

#include <optional>

class Image;
class ScrollView;
class Text;

// One event in the calendar: running, coming on a date, or coming some day.
class EventCalendarItem : public Component {
public:
    void Fields(Binder& b) override;

    void Init(TypeGameEvent type, bool canJoin);
    // Server seconds; infinite when no start is known.
    double TimeStartEvent() const { return timeStartEvent; }

    void JoinToEvent() { JoinToEventEvent.Raise(); }
    Event<> JoinToEventEvent;

private:
    Ref<Text> titleText;
    Ref<Image> rewardPlanetImage;
    Ref<Image> backImage;
    Ref<Node> activeState;
    Ref<Node> noActiveState;
    Ref<Node> soonState;
    Ref<Node> lockObject;
    Ref<Node> joinButton;
    Ref<Text> endTimerText;
    Ref<Text> startTimerTextNoActiveState;
    Color activeColor;
    Color noActiveColor;
    double timeStartEvent = 0;
};

// All events in the order in which they start, as they stood when it opened.
class EventsCalendarPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    // Only the event whose planet is on the map can be joined: one that began during play has none yet.
    void SetData(std::optional<TypeGameEvent> shownEvent, Callback<> scrollToEventPlanet);

private:
    void CheckScrollFade(Vec2 position);

    Ref<ScrollView> scrollRect;
    Ref<Node> bottomFade;
    Layout itemPrefab;
};
