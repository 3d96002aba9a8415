#pragma once

#include "support/player_fixture.h"

#include <vector>

// Runs the SDK from its first screen, and reads what its back ends were told.
class SdkFixture : public PlayerFixture {
protected:
    SdkFixture();

    // Starts a run, ending the last one if there was one.
    void Launch(const std::string& locale = "en_US", const std::string& settings = "{}");
    static bool HasLeftFirstScreen();

    // The lines of the analytics file, from all runs, that went to a channel and hold a text.
    static std::vector<std::string> Sent(std::string_view channel, std::string_view text = "");
};

inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}
