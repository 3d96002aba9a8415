#pragma once

#include "platform/services.h"

// The whole game, ready for its first frame and running for as long as this object is kept. The window and the
// playtest both make one, and then call Engine::Step.
class Game {
public:
    // `prepareData` runs once the services are up, before anything has read a save.
    explicit Game(const ServiceOptions& options, const std::function<void()>& prepareData = nullptr);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

private:
    Services services;
};
