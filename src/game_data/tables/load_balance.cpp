/*
 * Holds the single LoadBalance, which is absent until Create makes it and is dropped again by the
 * registered reset.
 */
#include "game_data/tables/load_balance.h"

#include "engine/core/run_statics.h"

#include <optional>

namespace {

std::optional<LoadBalance> instance;

} // namespace

FORGOTTEN_WITH_THE_RUN([] { instance.reset(); });

const LoadBalance* LoadBalance::Instance() {
    return instance ? &*instance : nullptr;
}

bool LoadBalance::Create() {
    // Keeps the existing instance, so pointers from Instance stay valid across repeated calls.
    if (instance)
        return false;
    instance.emplace();
    return true;
}
