#pragma once

#include <string>
#include <string_view>

// Why the program cannot go on, for a player who may have started it from the desktop and so reads no terminal.
struct FatalMessage {
    std::string title;
    std::string text;
    std::string close; // The label of the box's one button.

    // Writes "program: text" to standard error and, where a person sees the desktop, shows the text in a message box
    // until it is closed. Gives the status to end the program with.
    int Tell(std::string_view program) const;

    // Where no display is known, or the driver draws nowhere as it does for the tests and the playtest, no box is
    // shown, so that nothing waits for a person who is not there.
    static bool CanShowBox();

    static constexpr int status = 1;
};
