#include "engine/render/window.h"

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_surface.h"
#include "engine/render/texture.h"

#include <SDL.h>

#include <malloc.h>
#include <pthread.h>
#include <signal.h>

#include <ctime>
#include <thread>

namespace {

constexpr double frameSeconds = 1.0 / 60;
// No frame takes this long: the machine slept, or the process was stopped.
constexpr double shortestSleep = 5;
// A signal that another thread takes does not end a wait for events.
constexpr int longestWaitMilliseconds = 1000;
// What a window that had to shrink takes of the desktop, leaving room for its title bar.
constexpr float shareOfDesktop = 0.92f;
constexpr SDL_Point smallestSize{180, 320};
constexpr int mouseTouch = 0;
// A page of pictures that has not been drawn for this long leaves the device. Decoding it again costs no frame, as it
// is done on another thread, but the picture waits for it: a popup closed and soon opened again shows at once.
constexpr double pageIdleSeconds = 5;
// Pages are decoded into buffers of many megabytes. Those above this size are mapped on their own and given back to
// the system when freed, where the allocator would raise its threshold to them after the first and keep them.
constexpr int largestPooledAllocation = 1 << 20;

std::atomic<double> overslept = 0;

// Unlike the steady clock, this one runs on while the machine sleeps.
double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

Vec2 FittedToDesktop(Vec2 size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    const Vec2 room = Vec2(desktop.w, desktop.h) / size;
    const float scale = std::min(room.x, room.y);
    return scale >= 1 ? size : size * scale * shareOfDesktop;
}

Vec2 SizeInPixels() {
    SDL_Point size{};
    SDL_GetRendererOutputSize(Device::Handle(), &size.x, &size.y);
    return Vec2(size.x, size.y);
}

// Hands what SDL reports of the mouse, fingers and keys to Input.
class InputFeeder {
public:
    explicit InputFeeder(SDL_Window* window) : window(window) {}

    void Feed(const SDL_Event& event) {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                (event.button.state ? Input::Press : Input::Release)(mouseTouch, At(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK)
                Input::Move(mouseTouch, At(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: Input::TurnWheel(At(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: FeedFinger(event.tfinger); break;
        case SDL_KEYDOWN: FeedKey(event.key); break;
        case SDL_TEXTINPUT: Input::Type(event.text.text); break;
        }
    }

private:
    void FeedFinger(const SDL_TouchFingerEvent& finger) {
        // A touchpad has fingers too, but they are not on the picture.
        if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
            return;
        const auto [entry, isNew] = touchIds.try_emplace(finger.fingerId, lastTouchId + 1);
        lastTouchId += isNew;
        const auto feed = finger.type == SDL_FINGERDOWN ? Input::Press
                          : finger.type == SDL_FINGERUP ? Input::Release
                                                        : Input::Move;
        feed(entry->second, AtFraction({finger.x, finger.y}));
        if (finger.type == SDL_FINGERUP)
            touchIds.erase(entry);
    }

    static void FeedKey(const SDL_KeyboardEvent& key) {
        const SDL_Keycode code = key.keysym.sym;
        if (code == SDLK_BACKSPACE)
            Input::PressKey(Input::Key::Backspace);
        else if (!key.repeat && (code == SDLK_ESCAPE || code == SDLK_AC_BACK))
            Input::PressKey(Input::Key::Back);
        else if (!key.repeat && (code == SDLK_RETURN || code == SDLK_KP_ENTER))
            Input::PressKey(Input::Key::Enter);
    }

    // The window's points are larger than pixels on a dense screen, and count from its top.
    Vec2 At(int x, int y) const {
        SDL_Point size{};
        SDL_GetWindowSize(window, &size.x, &size.y);
        return AtFraction(Vec2(x, y) / Vec2(size.x, size.y));
    }

    static Vec2 AtFraction(Vec2 fraction) {
        return Display::Size() / 2.0f + Vec2(fraction.x - 0.5f, 0.5f - fraction.y) * SizeInPixels();
    }

    SDL_Window* window;
    std::map<SDL_FingerID, int> touchIds;
    int lastTouchId = mouseTouch;
};

class FrameLoop {
public:
    explicit FrameLoop(SDL_Window* window) : window(window), input(window) {}

    void Run() {
        while (!Engine::WantsToQuit()) {
            if (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))
                WaitInBackground();
            else
                PlayFrame();
            ReadEvents();
        }
    }

private:
    // SDL turns SIGINT and SIGTERM into the same event as closing the window.
    void ReadEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT)
                Engine::Quit();
            else if (!Engine::IsInBackground())
                input.Feed(event);
        }
    }

    void WaitInBackground() {
        Engine::EnterBackground();
        SDL_WaitEventTimeout(nullptr, longestWaitMilliseconds);
    }

    void PlayFrame() {
        const double now = SecondsSinceBoot();
        double seconds = now - std::exchange(lastFrame, now);
        if (seconds > shortestSleep) {
            overslept = seconds;
            Engine::EnterBackground();
            overslept = 0;
        }
        if (Engine::IsInBackground())
            Engine::LeaveBackground(std::exchange(seconds, 0));

        Guarded([] { Display::FitInto(SizeInPixels()); });
        Engine::Step(seconds, Renderer::DrawScene);
        Texture::LetGoOfPagesIdleFor(pageIdleSeconds);
        WaitForNextFrame();
    }

    // Waiting for the screen is not enough: it may be faster than the game, or not be waited for at all.
    void WaitForNextFrame() {
        const double now = SecondsSinceBoot();
        nextFrame = std::max(nextFrame + frameSeconds, now);
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - now));
    }

    SDL_Window* window;
    InputFeeder input;
    double lastFrame = SecondsSinceBoot();
    double nextFrame = lastFrame;
};

SDL_Window* Open(const std::string& title, Vec2 wantedSize, const Sprite& icon) {
    SDL_Window* window = Device::OpenWindow(title);
    const Vec2 size = FittedToDesktop(wantedSize);
    SDL_SetWindowSize(window, RoundToInt(size.x), RoundToInt(size.y));
    SDL_SetWindowMinimumSize(window, smallestSize.x, smallestSize.y);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    if (icon)
        SDL_SetWindowIcon(window, SurfaceOver(Painter::Read(*icon.Frame()).Straight()).get());
    SDL_RenderSetVSync(Device::Handle(), SDL_TRUE);
    SDL_ShowWindow(window);
    return window;
}

} // namespace

namespace {

sigset_t EndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

} // namespace

void Window::HoldEndingSignals() {
    const sigset_t signals = EndingSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void Window::ReleaseEndingSignals() {
    const sigset_t signals = EndingSignals();
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
}

void Window::Run(const std::string& title, Vec2 size, const Sprite& icon) {
    mallopt(M_MMAP_THRESHOLD, largestPooledAllocation);
    SDL_Window* window = Open(title, size, icon);
    // SDL answers them from here on; one that came while the game started is answered now.
    ReleaseEndingSignals();
    Mixer::Open();
    FrameLoop(window).Run();
    Engine::Shutdown();
    Mixer::Close();
    Device::Close();
}

double Window::SecondsOverslept() {
    return overslept;
}
