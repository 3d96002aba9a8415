#include "engine/assets/content.h"
#include "engine/core/routine.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"
#include "engine/scene/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace {

constexpr const char* title = "Glimmerfen widgets";
// Long enough for the window to be up and in the pointer's reach.
constexpr double settle = 0.5;
// What the desktop sent is waited for until it shows, however busy the machine, but not forever.
constexpr auto patience = std::chrono::seconds(20);

void Xdotool(const std::string& arguments) {
    const std::string command = "xdotool " + arguments;
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error(command + " failed");
}

// The pointer goes over a node's middle, in the window's own points, which count from its top.
std::string Over(const Node& node) {
    const Vec2 middle = node.ScreenRect().Center();
    return fmt::format("search --sync --name '^{}$' mousemove --sync --window %1 {} {}", title, RoundToInt(middle.x),
                       RoundToInt(Display::Size().y - middle.y));
}

struct Seen {
    bool ringAfterClick = false;
    float listBeforeWheel = 0;
    float listAfterWheel = 0;
    std::string typed;
    bool focusAfterEscape = true;
};

// Waits a frame at a time until the condition holds or patience runs out, and says whether it held.
template <class F>
Routine Awaiting(F condition, bool* held) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition() && std::chrono::steady_clock::now() < deadline)
        co_await NextFrame();
    *held = condition();
}

// Plays the part of a person at the desktop, with the real pointer and keyboard.
Routine Visit(Ref<Node> screen, Seen* seen) {
    co_await RealSeconds(settle);
    const Node* ring = screen->Find("Ring");
    Xdotool(Over(*screen->Find("Switch")) + " click 1");
    co_await Awaiting([ring] { return ring->IsActiveInTree(); }, &seen->ringAfterClick);

    const Ref<ScrollView> list = screen->Find("List")->Get<ScrollView>();
    seen->listBeforeWheel = list->NormalizedPosition().y;
    Xdotool(Over(*list->node) + " click --repeat 3 --delay 30 5");
    bool scrolled = false;
    co_await Awaiting([&] { return list->NormalizedPosition().y < seen->listBeforeWheel; }, &scrolled);
    co_await RealSeconds(settle);
    seen->listAfterWheel = list->NormalizedPosition().y;

    const Ref<TextField> field = screen->Find("Field")->Get<TextField>();
    Xdotool(Over(*field->node) + " click 1");
    bool focused = false;
    co_await Awaiting([&] { return field->HasFocus(); }, &focused);
    Xdotool("type --delay 30 Fen");
    bool typed = false;
    co_await Awaiting([&] { return field->GetText() == "Fen"; }, &typed);
    Xdotool("key Escape");
    bool left = false;
    co_await Awaiting([&] { return !field->HasFocus(); }, &left);
    seen->typed = field->GetText();
    seen->focusAfterEscape = field->HasFocus();
    Engine::Quit();
}

// tests/window_test.sh runs this under a display of its own: on a desktop it would take over the pointer.
TEST(RealWindow, TheSampleScreenAnswersTheMouseWheelAndKeys) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string_view(driver) != "x11")
        GTEST_SKIP() << "Runs only under tests/window_test.sh";

    Content::Mount("tests/engine/sample");
    const Ref<Node> screen = Layout("screens/sdk").Spawn();
    Seen seen;
    Routines::Start(Application(), Visit(screen, &seen));
    Window::Run(title, {540, 960}, Sprite());

    EXPECT_TRUE(seen.ringAfterClick);
    EXPECT_LT(seen.listAfterWheel, seen.listBeforeWheel) << "The wheel scrolls the list down";
    EXPECT_EQ(seen.typed, "Fen");
    EXPECT_FALSE(seen.focusAfterEscape);
}

} // namespace
