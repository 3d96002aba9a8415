#include "player_data/saving/save_controller.h"

#include "platform/services.h"
#include "platform/storage/preference_store.h"
#include "player_data/constants.h"

#include <fmt/core.h>

namespace {

// Tells a store of JSON documents from one of the binary documents that came before them. Those no longer load.
constexpr char isJsonKey[] = "IsJson";

} // namespace

bool SaveController::SaveJson(std::string_view prefKey, std::string_view json) {
    return Transaction([&] {
        if (!GetBool(isJsonKey))
            SetBool(isJsonKey, true);
        SetString(prefKey, json);
    });
}

std::optional<std::string> SaveController::LoadJson(std::string_view prefKey) {
    // What is read sees every save before it, even one still being written (SPlayerPrefs::GetString).
    // An entry that does not decipher reads as the empty text, which no reader takes for a document.
    return HasKey(prefKey) ? std::optional(GetString(prefKey)) : std::nullopt;
}

void SaveController::DeleteSaveGame() {
    DeleteKey(Constants::PrefsSaveKey);
}

std::string SaveController::GetSaveBytes() {
    using namespace Constants;
    return fmt::format("{}\n\n{}\n\n{}\n\n{}", GetString(PrefsSaveKey), GetString(PrefsPlayersHistorySaveKey),
                       GetString(PrefsExperimentDataSaveKey), GetString(PrefsGameEventSystemDataSaveKey));
}

void SaveController::ThrowUnreadable(std::string_view prefKey, std::string_view reason) {
    throw std::runtime_error(fmt::format("The saved document \"{}\" cannot be read: {}", prefKey, reason));
}
