#include "player_data/saving/plain_documents.h"

#include "engine/assets/content.h"
#include "platform/services.h"
#include "platform/storage/preference_store.h"
#include "player_data/saving/save_controller.h"

void PlainDocuments::Import(const std::filesystem::path& folder) {
    int imported = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() != ".json")
            continue;
        const std::optional<std::string> json = ReadFile(file);
        if (!json || !SaveController::SaveJson(file.stem().string(), *json))
            throw std::runtime_error("Cannot store " + file.string());
        ++imported;
    }
    if (imported == 0)
        throw std::runtime_error("No save documents in " + folder.string());
    // On the disk before the game goes on, as whoever imports expects: a disk that fails from now on keeps them.
    Services::Preferences().SettleSaves();
}

std::optional<std::string> PlainDocuments::Line(std::string_view key) {
    const std::optional<std::string> json = SaveController::LoadJson(key);
    if (!json)
        return std::nullopt;
    // JSON breaks lines only between its tokens.
    std::string joined;
    for (const std::string_view line : Split(*json, '\n'))
        joined += Trim(line);
    return joined;
}
