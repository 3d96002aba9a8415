#include "platform/answer.h"

namespace {

Routine RunLater(std::function<void()> action, double seconds) {
    if (seconds > 0)
        co_await RealSeconds(seconds);
    else
        co_await NextFrame();
    action();
}

} // namespace

void Later(const Owner* owner, std::function<void()> action, double seconds) {
    Routines::Start(owner, RunLater(std::move(action), seconds));
}
