#include "engine/render/device.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>

#include <cmath>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

// The sanitizer keeps its own list of the dynamic TLS of libraries loaded later, such as the OpenGL driver. With this
// C library an entry of that list can point nowhere, and the leak check then crashes. Our own TLS is static, and is
// still searched.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace {

// Pictures lie only a few pixels apart on a page, and would run together in smaller copies than these.
constexpr int smallestMipmap = 2;
// Leaning towards the larger copy keeps ink lines crisp.
constexpr float mipmapBias = -0.6f;

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
bool hasBeenOpen = false;

void Open(const std::string& title, Uint32 flags) {
    if (std::exchange(hasBeenOpen, true))
        throw std::logic_error("The video device opens only once");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1, 1,
                              flags | SDL_WINDOW_HIDDEN);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!renderer)
        throw std::runtime_error(fmt::format("Cannot draw: {}", SDL_GetError()));
    // Registered after the driver has loaded, so that it runs before the driver takes itself apart.
    std::atexit(Device::Close);
}

bool RendererIs(std::string_view name) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(Device::Handle(), &info) == 0 && info.name == name;
}

// Without a display SDL settles for a driver that shows nothing, which is right only if it was asked for.
bool HasDisplay() {
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool mayHaveOne = driverChosen || SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    if (!mayHaveOne || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    return driverChosen || !Device::DrawsNowhere(SDL_GetCurrentVideoDriver());
}

template <class Function>
Function GlFunction(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

} // namespace

SDL_Window* Device::OpenWindow(const std::string& title) {
    // A small game among other windows: it leaves the desktop's habits alone, and the first click already counts.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (!HasDisplay())
        throw std::runtime_error("Cannot open a window: there is no display");
    Open(title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    return window;
}

SDL_Renderer* Device::Handle() {
    if (!renderer) {
        // Nobody reads events here, so SDL must not turn signals into them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        Open("", 0);
    }
    return renderer;
}

bool Device::IsOpen() {
    return renderer;
}

bool Device::DrawsNowhere(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

void Device::Close() {
    if (!renderer)
        return;
#ifdef __SANITIZE_ADDRESS__
    // The one leak check of the run is made now: once the driver is unloaded, its tables would count as our leaks.
    __lsan_do_leak_check();
#endif
    SDL_DestroyRenderer(std::exchange(renderer, nullptr));
    SDL_DestroyWindow(std::exchange(window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Device::NeedsStraightAlpha() {
    return RendererIs("software");
}

void Device::SetUp(SDL_Texture* texture) {
    const SDL_BlendMode over =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_SetTextureBlendMode(texture, NeedsStraightAlpha() ? SDL_BLENDMODE_BLEND : over);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

float Device::LargestDrawnFromMipmaps() {
    static const float largest = std::exp2(mipmapBias);
    return largest;
}

bool Device::MakesMipmaps() {
    return RendererIs("opengl");
}

void Device::MakeMipmaps(SDL_Texture* texture) {
    if (!MakesMipmaps())
        return;
    const auto generate = GlFunction<PFNGLGENERATEMIPMAPPROC>("glGenerateMipmap");
    const auto set = GlFunction<decltype(&glTexParameterf)>("glTexParameterf");
    if (!generate || !set || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return;
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, smallestMipmap);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, mipmapBias);
    generate(GL_TEXTURE_2D);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    SDL_GL_UnbindTexture(texture);
}
