#include "events/seasons/season_manager.h"

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "korrimat/utils/www_loader.h"

namespace {

constexpr float downloadTimeout = 10;

} // namespace

void SeasonManager::Init(const std::string& link) {
    if (!isInited)
        WWWLoader::Load(link, downloadTimeout, {this, &SeasonManager::WWWLoaderComplite});
}

void SeasonManager::WWWLoaderComplite(const WWWLoaderResult& result) {
    if (result.Status == WWWLoaderResultStatus::Success) {
        for (const std::string_view line : Split(result.Result, '\n'))
            Log::Info("Season info of {}: {}", EnumName(typeGameEvent), line);
        try {
            seasons = SeasonInfo::ParseTable(result.Result);
            isInited = true;
        } catch (const std::exception& error) {
            Log::Error("The season table of {} cannot be read: {}", EnumName(typeGameEvent), error.what());
        }
    }
    OnSeasonManagerInitedEvent.Raise(typeGameEvent);
}

const SeasonInfo* SeasonManager::GetSeason(int id) const {
    return id >= 0 && id < std::ssize(seasons) ? &seasons[id] : nullptr;
}

const SeasonInfo* SeasonManager::GetActualSeason() const {
    const auto datedCount = std::ranges::find_if_not(seasons, &SeasonInfo::IsDated) - seasons.begin();
    return GetSeason(std::max(static_cast<int>(datedCount) - 1, 0));
}

const SeasonInfo* SeasonManager::GetCorrectLeaderboard() const {
    const SeasonInfo* const actual = GetActualSeason();
    return actual && actual->WillBeStart() && actual->Id > 0 ? GetSeason(actual->Id - 1) : actual;
}
