/*
 * Prints the reason before trying the box, so that the terminal has it even if the box fails; the
 * status returned is the same either way.
 */
#include "engine/render/fatal_message.h"

#include "engine/render/device.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdio>

int FatalMessage::Tell(std::string_view program) const {
    fmt::print(stderr, "{}: {}\n", program, text);
    if (!CanShowBox())
        return status;
    const SDL_MessageBoxButtonData button{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, close.c_str()};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_ERROR, nullptr, title.c_str(), text.c_str(), 1, &button, nullptr};
    // A desktop that cannot show it leaves the player no worse off than the terminal alone.
    int pressed = 0;
    SDL_ShowMessageBox(&box, &pressed);
    return status;
}

bool FatalMessage::CanShowBox() {
    // SDL_GetHint also reads the SDL_VIDEODRIVER environment variable, so a driver chosen there
    // counts too.
    if (const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER); driver && Device::DrawsNowhere(driver))
        return false;
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}
