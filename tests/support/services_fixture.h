#pragma once

#include "engine/core/request.h"
#include "engine/engine.h"
#include "platform/services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

// A folder that is removed again with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

// The services for a test: headless, American, in a temporary folder, on a clock that moves with the frames.
// Keep one as a member of any fixture.
class TestServices {
public:
    static constexpr double defaultDate = 1803988800; // 2 March 2027, 12:00 UTC.

    // `settings` is JSON to lay over the shipped settings.
    explicit TestServices(const std::string& settings = "{}", double date = defaultDate);

    // Takes the services down and up again on the same folder, as a new run of the game would.
    void Restart(const std::string& settings = "{}", const std::string& locale = "en_US");
    // From the next Restart on, work beside the game is answered whenever it ends, as in the game, rather than on the
    // next frame.
    void AnswerWhenDone() { lanesByNextFrame = false; }
    // Sets the device's date, as a player or the server would; the machine's boot clock goes on as it was.
    void SetDate(double date);
    // So many seconds pass while the game is not running: on the date, and on the machine's boot clock.
    void PassWhileClosed(double seconds);

private:
    TemporaryFolder folder;
    double dateAtStart = 0;
    bool lanesByNextFrame = true;
    double bootAtStart = 0;
    std::optional<Services> services;
};

// Plays the one frame on which a local service answers, even when the work is done beside the game, and gives what
// it answered.
template <class T>
T Answered(const Request<T>& request) {
    EXPECT_FALSE(request.IsDone()) << "Services answer on a later frame.";
    Engine::Step(1.0 / 60);
    if (!request.IsDone())
        throw std::runtime_error("A local service did not answer on the next frame");
    return request.Result();
}

// Runs frames until the request has ended, and gives its result. Throws if that takes minutes of game time.
template <class T>
T Await(const Request<T>& request) {
    constexpr int framesPerSecond = 60;
    EXPECT_FALSE(request.IsDone()) << "Services answer on a later frame.";
    // Some answer only once work beside the game has ended, which takes real time.
    for (int frame = 0; frame < 180 * framesPerSecond && !request.IsDone(); ++frame) {
        Engine::Step(1.0 / framesPerSecond);
        if (!request.IsDone())
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return request.Result();
}
