#include "engine/core/run_statics.h"

#include <map>
#include <vector>

namespace {

// Made at first need, as the statics that register come in no order.
std::map<RunStatics::Stage, std::vector<void (*)()>>& Forgettings() {
    static std::map<RunStatics::Stage, std::vector<void (*)()>> forgettings;
    return forgettings;
}

} // namespace

bool RunStatics::Register(void (*forget)(), Stage stage) {
    Forgettings()[stage].push_back(forget);
    return true;
}

void RunStatics::Forget() {
    for (const auto& [stage, forgettings] : Forgettings()) {
        for (const auto forget : forgettings)
            forget();
    }
}
