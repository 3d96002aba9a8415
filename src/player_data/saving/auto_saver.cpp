#include "player_data/saving/auto_saver.h"

#include "engine/core/log.h"
#include "engine/scene/binder.h"
#include "game_data/bundles/resources_manager.h"
#include "player_data/player_data.h"

REGISTER_COMPONENT(AutoSaver);

namespace {

constexpr double secondsBetweenSaves = 3;

} // namespace

void AutoSaver::OnStart() {
    StartRoutine(SaveRegularly());
}

Routine AutoSaver::SaveRegularly() {
    while (true) {
        co_await RealSeconds(secondsBetweenSaves);
        // Those frames are busy enough.
        while (ResourcesManager::IsSomethingLoading())
            co_await NextFrame();
        // One save that goes wrong must not be the last.
        Guarded([] { PlayerData::Save(); });
    }
}
