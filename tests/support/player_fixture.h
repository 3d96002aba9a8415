#pragma once

#include "player_data/player_data.h"
#include "support/frames.h"
#include "support/services_fixture.h"

struct SaveData;

// For tests of whatever stands on the player's data. The services are up from the start, so a test may set their modes
// or store documents before it calls Start.
class PlayerFixture : public testing::Test {
protected:
    PlayerFixture();
    ~PlayerFixture() override;

    // Loads as the loading screen does, and plays until the planet's pictures are in and the server has told the time.
    // With a name, the documents of tests/saves/<name> are stored first; without, it is whatever the store holds.
    static void Start(const std::string& save = "");
    // Only the loading, with no frame played. False when it failed.
    static bool Load();

    // Ends the run without saving and starts the next from what is on disk. Tables keep the variant they had.
    void Restart();
    // Only the first half of that.
    void Stop();

    static void Play(double seconds) { PlaySeconds(seconds); }
    // The main document as it is in memory.
    static SaveData& Document();

    TestServices services;
};
