/*
 * Looks up an event's row once and answers from it, building text keys and finding the reward
 * planet and score.
 */
#include "events/popups/event_facts.h"

#include "engine/core/names.h"
#include "game_data/economy/balance.h"
#include "korrimat/localization/localizator.h"

#include <stdexcept>

namespace {

// Turns a missing row into an exception, so that EventFacts can hold a reference that is never
// null.
const GameEventDBItem& RowOf(TypeGameEvent type) {
    const GameEventDBItem* const row = GameEventDB::GetGameEvent(type);
    if (!row)
        throw std::invalid_argument("The table of events has no " + EnumName(type));
    return *row;
}

} // namespace

EventFacts::EventFacts(TypeGameEvent type) : row(RowOf(type)) {}

// A prefix "x" and the key "StartEventPopup.Title" give "x.StartEventPopup.Title".
std::string EventFacts::Translate(std::string_view key) const {
    return Localizator::Translate(row.GetTranslationsPrefix() + "." + std::string(key));
}

const PlanetData& EventFacts::RewardPlanet() const {
    return PlanetsDB::Current().GetPlanetByID(row.GetIdRewardPlanet());
}

std::string EventFacts::RewardPlanetName() const {
    return Localizator::Translate(RewardPlanet().NameKey());
}

int EventFacts::FullRewardScore() const {
    return Balance::GetEventFullRewardScore(row.IsLongEvent());
}
