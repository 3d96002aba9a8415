#pragma once

#include <string>

#include "bake/core/error.h"

namespace bake {

// The message that `action` fails with.
template <class Action>
std::string ErrorOf(Action action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

} // namespace bake
