#include "game_data/tables/load_balance.h"

#include <optional>

namespace {

std::optional<LoadBalance> instance;

} // namespace

const LoadBalance* LoadBalance::Instance() {
    return instance ? &*instance : nullptr;
}

bool LoadBalance::Create() {
    if (instance)
        return false;
    instance.emplace();
    return true;
}
