/*
 * Makes one scope on first request and shares it until EndTestOwner destroys it.
 */
#include "support/test_owner.h"

#include <memory>

namespace {

std::unique_ptr<Scope> current;

} // namespace

Owner* TestOwner() {
    if (!current)
        current = std::make_unique<Scope>();
    return current.get();
}

void EndTestOwner() {
    current.reset();
}
