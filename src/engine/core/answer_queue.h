#pragma once

#include "engine/core/owner.h"

#include <cstdint>
#include <functional>

// Where work done on other threads is answered: at one point of each frame (Engine::Step), on the game's thread, in
// the order the work was given, each answer once and only while its owner lives. A piece of work is answered on the
// first frame after the one that gave it in which it has ended; one given `byNextFrame` is waited for there, so that
// it is always answered on the very next frame, however long it takes.
namespace AnswerQueue {

// On the game's thread, as the work is given: the number by which its thread tells that it has ended.
uint64_t Give(const Owner* owner, std::function<void()> answer, bool byNextFrame);
// On any thread, once the work of that number has ended and lets go of all it held.
void Ended(uint64_t number);

// For the frame loop.
void Run();
// Forgets every answer still to come, as quitting does.
void Clear();

} // namespace AnswerQueue
