#pragma once

#include "engine/core/request.h"

#include <string>
#include <vector>

// The game's screens. Each is a layout, and loading one destroys the last, except for the nodes kept across screens.
class Screens {
public:
    struct Entry {
        std::string name;
        std::string layout;
    };

    // The screens in build order.
    static void Define(std::vector<Entry> entries);
    // As before the first screen: none defined, none current, and no load waiting, which ends with false.
    static void Clear();
    static int Count();

    // The screen changes at the start of a later frame, and a later request replaces one that is still waiting (which
    // then ends with false). A held load stops at a progress of 0.9 until AllowActivation.
    enum class Activation { WhenReady, Held };
    static constexpr float readyProgress = 0.9f;
    static Request<bool> Load(std::string_view name, Activation activation = Activation::WhenReady);
    static Request<bool> Load(int buildIndex, Activation activation = Activation::WhenReady);
    static void AllowActivation();

    // Empty and -1 before the first screen.
    static const std::string& CurrentName();
    static int CurrentIndex();

    // Raised after the new screen's creation hooks.
    static inline Event<> LoadedEvent;

private:
    friend class Engine;

    static void Advance();
};
