#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

#include <string>
#include <vector>

// A finger on the screen; the mouse, while its left button is down, is one too. Positions are screen pixels, y up.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position{0};
    Vec2 delta{0}; // Since the last frame.
};

// What the player does. The window or the playtest feeds it at any time, and the next frame acts on it. Most code is
// better served by the handlers of pointer.h.
class Input {
public:
    // This frame's fingers. Each is seen as Began on one frame, and as Ended or Canceled on a later one.
    static const std::vector<Touch>& Touches();
    // The wheel's notches this frame, away from the player being positive.
    static float Wheel();

    // Where each finger lands, before any handler hears of it or of its lifting.
    static inline Event<Vec2> PressEvent;
    // Once for each press of the back key, unless something has captured the keys.
    static inline Event<> BackEvent;
    // What is typed while nothing has captured the letters.
    static inline Event<std::string_view> TypedEvent;

    // Takes the keyboard from the game until the owner ends or ReleaseKeys is called. The latest capture wins.
    enum class Key { Back, Enter, Backspace };
    static void CaptureKeys(const Owner* owner, std::function<void(Key)> onKey,
                            std::function<void(std::string_view)> onText = nullptr);
    static void ReleaseKeys(const Owner* owner);

    // Feeding.
    static void Press(int id, Vec2 position);
    static void Move(int id, Vec2 position);
    static void Release(int id, Vec2 position);
    static void TurnWheel(Vec2 position, float notches);
    static void PressKey(Key key);
    static void Type(std::string text);

private:
    friend class Engine;

    static void Dispatch();
    static void ReleaseAll();
    // As before the first frame: no finger down nor still shown, nothing waiting, nothing holding the keys.
    static void Forget();
};
