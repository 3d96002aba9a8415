#include "engine/assets/content.h"
#include "engine/core/routine.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/window.h"
#include "engine/scene/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr const char* title = "Glimmerfen widgets";
// Long enough for a frame to read what the desktop sent, however busy the machine.
constexpr double settle = 0.5;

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

// Plays the part of a person at the desktop, with the real pointer and keyboard.
Routine Visit(Ref<Node> screen, Seen* seen) {
    co_await RealSeconds(settle);
    Xdotool(Over(*screen->Find("Switch")) + " click 1");
    co_await RealSeconds(settle);
    seen->ringAfterClick = screen->Find("Ring")->IsActiveInTree();

    const Ref<ScrollView> list = screen->Find("List")->Get<ScrollView>();
    seen->listBeforeWheel = list->NormalizedPosition().y;
    Xdotool(Over(*list->node) + " click --repeat 3 --delay 30 5");
    co_await RealSeconds(settle);
    seen->listAfterWheel = list->NormalizedPosition().y;

    const Ref<TextField> field = screen->Find("Field")->Get<TextField>();
    Xdotool(Over(*field->node) + " click 1");
    co_await RealSeconds(settle);
    Xdotool("type --delay 30 Fen");
    Xdotool("key Escape");
    co_await RealSeconds(settle);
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
