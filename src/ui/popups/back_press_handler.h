#pragma once

#include "engine/core/event.h"

// The back key, as the game hears it: once a press, and never during a lesson.
class BackPressHandler {
public:
    // Starts listening, unless it has already.
    static void Init();

    // The popup controller hears it first, and then the screen.
    static inline Event<> BackPressEvent;
};
