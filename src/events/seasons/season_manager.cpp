/*
 * Downloads an event's season table, keeps it if it can be read, and picks the actual season and
 * the leaderboard from it. The end of the download is announced whatever came of it.
 */
#include "events/seasons/season_manager.h"

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "platform/services.h"
#include "platform/web/web_client.h"

namespace {

constexpr double downloadTimeout = 10;

} // namespace

void SeasonManager::Init(const std::string& link) {
    if (!isInited)
        Services::Web().Get(link, downloadTimeout).Then(this, &SeasonManager::TakeTable);
}

void SeasonManager::TakeTable(const WebResponse& result) {
    if (result.Succeeded()) {
        for (const std::string_view line : Split(result.body, '\n'))
            Log::Info("Season info of {}: {}", EnumName(typeGameEvent), line);
        try {
            // The table is built apart and moved in only after the checks, so a bad one leaves the
            // seasons as they were. An empty table also counts as having no dated season.
            std::vector<SeasonInfo> table = SeasonInfo::ParseTable(result.body);
            // Such as an error page, which would make an undated first line the actual season.
            if (std::ranges::none_of(table, &SeasonInfo::IsDated))
                throw std::runtime_error("it holds no dated season");
            seasons = std::move(table);
            isInited = true;
        } catch (const std::runtime_error& error) {
            Log::Error("The season table of {} cannot be read: {}", EnumName(typeGameEvent), error.what());
        }
    }
    // Raised after a failure too: SeasonManagersController counts these answers, and one left out
    // would keep it waiting.
    OnSeasonManagerInitedEvent.Raise(typeGameEvent);
}

const SeasonInfo* SeasonManager::GetSeason(int id) const {
    return id >= 0 && id < std::ssize(seasons) ? &seasons[id] : nullptr;
}

const SeasonInfo* SeasonManager::GetActualSeason() const {
    // With lines dated, dated, undated, dated the count is 2 and the actual season is number 1;
    // the last line is not reached. If the first line is undated, season 0 is given, and with no
    // lines at all, null.
    const auto datedCount = std::ranges::find_if_not(seasons, &SeasonInfo::IsDated) - seasons.begin();
    return GetSeason(std::max(static_cast<int>(datedCount) - 1, 0));
}

const SeasonInfo* SeasonManager::GetCorrectLeaderboard() const {
    const SeasonInfo* const actual = GetActualSeason();
    // The first season has none before it, so its own leaderboard is shown even ahead of its
    // start.
    return actual && actual->WillBeStart() && actual->Id > 0 ? GetSeason(actual->Id - 1) : actual;
}
