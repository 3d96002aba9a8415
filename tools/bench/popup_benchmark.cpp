#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "field/loop/main_game_controller.h"
#include "game_run.h"
#include "support/touch.h"
#include "ui/popups/popup_system.h"

#include <SDL.h>

namespace {

// The buttons of each screen that open a popup, in the order they are tried. The map's lie where a returning player
// finds them after zooming out, and those that this player lacks are left out.
const std::vector<std::string> mainScreen{"Settings",          "CapsuleBoost",     "BoostersButton",
                                          "DoubleCoinsButton", "WheelButton",      "CreatureStoreButton",
                                          "UpgradesButton",    "CollectionButton", "Diamonds"};
const std::vector<std::string> spaceMap{"Calendar", "Leaderboards", "Station", "StoreShip", "Planet12", "Planet4"};

std::vector<std::string> EveryButton() {
    std::vector<std::string> buttons = mainScreen;
    buttons.insert(buttons.end(), spaceMap.begin(), spaceMap.end());
    return buttons;
}

// Longer than the window keeps a page that is not drawn.
constexpr double pagesLetGoAfter = 6;
// The open animation is over by then, and what it draws is on the device.
constexpr int framesWatched = 60;

struct Findings {
    int worstWait = 0;
    int mostHeld = 0;
    std::string mostHeldBy;
    std::string failure;
    int openings = 0;
};

// A click of the left button at a point of the screen, in pixels with y up, as the desktop would send it: the press
// and the release arrive together, before the next frame.
void Click(Vec2 pixel) {
    SDL_Window* window = SDL_GetWindowFromID(1);
    SDL_Point points{};
    SDL_Point output{};
    SDL_GetWindowSize(window, &points.x, &points.y);
    SDL_GetRendererOutputSize(Device::Handle(), &output.x, &output.y);
    const Vec2 fraction = (pixel - Display::Size() / 2.0f) / Vec2(output.x, output.y);
    SDL_Event event{.type = SDL_MOUSEBUTTONDOWN};
    event.button.windowID = SDL_GetWindowID(window);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.x = RoundToInt((0.5f + fraction.x) * static_cast<float>(points.x));
    event.button.y = RoundToInt((0.5f - fraction.y) * static_cast<float>(points.y));
    SDL_PushEvent(&event);
    event.type = SDL_MOUSEBUTTONUP;
    event.button.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

void PressBack() {
    SDL_Event event{.type = SDL_KEYDOWN};
    event.key.windowID = SDL_GetWindowID(SDL_GetWindowFromID(1));
    event.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&event);
}

bool IsOnScreen(const Ref<Node>& node) {
    Scene::Arrange();
    const Vec2 middle = node->ScreenRect().Center();
    const Ref<Node> hit = Pointer::HitTest(middle);
    return Rect{Vec2(0), Display::Size()}.Contains(middle) && hit && hit->IsWithin(node);
}

std::vector<Ref<Node>> Popups() {
    return PopupSystem::Instance().GetPopupsParent()->Children();
}

Ref<BasePopup> TopPopup() {
    const std::vector<Ref<Node>> popups = Popups();
    return popups.empty() ? nullptr : popups.back()->Get<BasePopup>();
}

// The topmost popup that was not there before, so that one already on the screen is not taken for the click's.
Ref<BasePopup> NewPopup(const std::vector<Ref<Node>>& before) {
    const std::vector<Ref<Node>> popups = Popups();
    for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup) {
        if (std::ranges::find(before, popup->Get(), &Ref<Node>::Get) == before.end())
            return (*popup)->Get<BasePopup>();
    }
    return nullptr;
}

// Whether the picture that this frame has shown holds the popup, however faintly.
bool IsShown(const BasePopup& popup, int heldBefore) {
    const Group* fade = popup.node->parts.group;
    return popup.node->IsActive() && (!fade || fade->alpha > 0) && Painter::PicturesHeld() == heldBefore;
}

// One opening from a click on the button: the frames from the one that reads the release to the first that shows the
// popup, both counted, and the pictures held back meanwhile and while it opens.
Routine Open(std::string button, Findings* findings) {
    const Ref<Node> node = FindActiveNode(button);
    const std::vector<Ref<Node>> before = Popups();
    Click(node->ScreenRect().Center());
    const int64_t released = Time::Frame() + 1;
    const int heldBefore = Painter::PicturesHeld();
    Ref<BasePopup> popup;
    int wait = 0;
    for (int frame = 0; frame < framesWatched || !wait; ++frame) {
        const int held = Painter::PicturesHeld();
        co_await EndOfFrame();
        popup = popup ? popup : NewPopup(before);
        if (!wait && popup && IsShown(*popup, held))
            wait = static_cast<int>(Time::Frame() - released + 1);
        if (frame > 300) {
            findings->failure = button + " opened nothing";
            co_return;
        }
    }
    const int held = Painter::PicturesHeld() - heldBefore;
    findings->worstWait = std::max(findings->worstWait, wait);
    if (held > findings->mostHeld || findings->mostHeldBy.empty())
        findings->mostHeldBy = button;
    findings->mostHeld = std::max(findings->mostHeld, held);
    ++findings->openings;
    for (int tries = 0; PopupSystem::Instance().GetAmountActivePopups() > 0; ++tries) {
        if (tries == 20) {
            findings->failure = button + "'s popup stays open";
            co_return;
        }
        if (const Ref<BasePopup> top = TopPopup(); top && top->IsAvailableForBackPressing())
            PressBack();
        co_await RealSeconds(0.3);
    }
    co_await RealSeconds(0.5);
}

Routine OpenEach(std::vector<std::string> buttons, Findings* findings) {
    for (const std::string& button : buttons) {
        const Ref<Node> node = FindActiveNode(button);
        if (!node || !IsOnScreen(node))
            continue;
        co_await Open(button, findings);
        co_await RealSeconds(pagesLetGoAfter);
        if (findings->failure.empty())
            co_await Open(button, findings);
        if (!findings->failure.empty())
            co_return;
    }
}

Routine Play(Findings* findings) {
    co_await Until(MainGameController::IsGameActive);
    co_await RealSeconds(3);
    co_await OpenEach(mainScreen, findings);
    if (findings->failure.empty()) {
        Click(FindActiveNode("SpaceMapButton")->ScreenRect().Center());
        co_await RealSeconds(3);
        co_await OpenEach(spaceMap, findings);
    }
    Engine::Quit();
}

// Every popup of the main screen and the map, opened by a click in a real window, first and again after its pictures
// were let go: the frames from the click's release to the first picture that shows the popup, at most 4, of which two
// wait for the popup to be set up and the rest for its fade to begin; and at most 1 picture held back an opening while
// its pages decode.
void PopupsInAWindow(benchmark::State& state) {
    for (auto _ : state) {
        const Figures figures = InOwnProcess(state, [] {
            if (!std::getenv("DISPLAY"))
                throw std::runtime_error("Needs a display, a virtual one will do");
            Findings findings;
            const GameRun run("late");
            Routines::Start(Application(), Play(&findings));
            Window::Run("Glimmerfen", Display::referenceSize, Sprite());
            if (!findings.failure.empty())
                throw std::runtime_error(findings.failure);
            const std::vector<std::string> buttons = EveryButton();
            return Figures{{"wait", findings.worstWait},
                           {"held", findings.mostHeld},
                           {"held_by", std::ranges::find(buttons, findings.mostHeldBy) - buttons.begin()},
                           {"openings", findings.openings}};
        });
        if (figures.empty())
            break;
        state.SetIterationTime(figures.at("wait") / 60);
        state.SetLabel("most held: " + EveryButton().at(static_cast<size_t>(figures.at("held_by"))));
        state.counters["press_to_visible_frames"] = figures.at("wait");
        state.counters["held_frames"] = figures.at("held");
        state.counters["openings"] = figures.at("openings");
    }
}

} // namespace

BENCHMARK(PopupsInAWindow)->Apply(BestOfRuns);
