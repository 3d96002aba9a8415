#pragma once

#include "events/core/game_event_db.h"
#include "game_data/tables/planets_db.h"

// What the popups tell of an event, gathered from the tables and the texts.
class EventFacts {
public:
    // Throws for an event that the table lacks.
    explicit EventFacts(TypeGameEvent type);

    const GameEventDBItem& Row() const { return row; }
    const Sprite& Preview() const { return row.GetEventPreview(); }

    // The event's own text of that key, such as "EndSeasonPopup.Description"; and its name.
    std::string Translate(std::string_view key) const;
    std::string Name() const { return Translate("StartEventPopup.Title"); }

    // The planet, and the score that wins it.
    const PlanetData& RewardPlanet() const;
    std::string RewardPlanetName() const;
    int FullRewardScore() const;

private:
    const GameEventDBItem& row;
};
