#pragma once

#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

// The one window, and the renderer that draws into it. A process opens it at most once; one that never draws never
// does.
class Device {
public:
    // Opens a window that is yet to be sized and shown. Throws where there is no display.
    static SDL_Window* OpenWindow(const std::string& title);
    // The renderer. Where no window was opened, one that needs no display is opened now.
    static SDL_Renderer* Handle();
    static bool IsOpen();
    // A driver that shows nothing to a person, such as the one that the tests and the playtest draw with.
    static bool DrawsNowhere(std::string_view driver);
    // Every texture goes with it.
    static void Close();

    // The software renderer cannot blend colours that are multiplied by their opacity, and needs them straight.
    static bool NeedsStraightAlpha();
    // Sets how a new texture is blended and filtered.
    static void SetUp(SDL_Texture* texture);
    // Gives a finished texture smaller copies of itself, where the renderer can, so that it stays smooth when shrunk.
    static void MakeMipmaps(SDL_Texture* texture);
    // Whether the renderer can: only the desktop OpenGL one does.
    static bool MakesMipmaps();
    // A picture drawn at less than this share of its pixels is filtered from those copies; drawn any larger, it never
    // touches them. Leaning towards the larger copy takes that from a half to some two thirds.
    static float LargestDrawnFromMipmaps();
};
