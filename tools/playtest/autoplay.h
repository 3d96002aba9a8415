#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/owner.h"

class Node;

// A sensible player who pays nothing. It may read the game's state to choose, but acts only through taps and drags.
//
// It is made of habits, and a feature teaches it one in a file autoplay_<feature>.cpp:
//
//     const Autoplay::Habit spin(Autoplay::Urge::Errand, 600, [] { return Autoplay::Tap("WheelButton/Face"); });
//     const Autoplay::Answer wheel("RoulettePopup", [](Node& popup) { return Autoplay::Tap(popup.Find("Spin")); });
namespace Autoplay {

// Plays for so long, or until `stop` answers true, which it tells.
bool Run(double seconds, const std::function<bool()>& stop = nullptr);

// What comes first. Habits from Errand on are only tried while no popup is open.
enum class Urge { Overlay, Lesson, Dialog, Errand, Merge, Open, Buy, Travel, Idle };

// The player keeps doing the most urgent thing that can be done. `act` answers whether it did anything; after that
// the habit rests. It is asked several times a second, so it should find out cheaply that there is nothing to do.
struct Habit {
    Habit(Urge urge, double restSeconds, bool (*act)());
};

// What to do in a popup of that class. When `act` has nothing more to do, the popup is closed in the usual way.
struct Answer {
    Answer(std::string popupName, bool (*act)(Node& popup));
};

// These do nothing, and answer false, unless a finger would reach the node. A name is written as in a script.
bool Tap(Ref<Node> node);
bool Tap(std::string_view name);
bool Drag(Ref<Node> node, Vec2 toPixel);

// The topmost popup, or null.
Ref<Node> TopPopup();

// The player settles on the newest planet and leaves events to the script, as plays of late saves expect. One who
// roams also goes back, for part of every stretch of play, to an older planet whose top creature is still missing, and
// builds a finished event's planet anew. `tools/balance/moments` times the game with a roaming player.
void SetRoaming(bool roams);
bool IsRoaming();
// One who visits the events goes instead to the planet of the event that runs, joins its season and plays its field.
void SetVisitingEvents(bool visits);
bool IsVisitingEvents();

// Seconds of autoplay so far in this process.
double SecondsPlayed();

} // namespace Autoplay
