#pragma once

#include "engine/assets/sprite.h"
#include "events/type_game_event.h"

#include <string>
#include <vector>

class Archive;

// What the game knows of an event without downloading anything.
class GameEventDBItem {
public:
    TypeGameEvent GetTypeGameEvent() const { return typeGameEvent; }
    // A retired event gets no save record, no schedule and no planet.
    bool IsFinishedForever() const { return isFinishedForever; }

    // The rules. A long event asks for a higher score, and the reward is a row of the planet table.
    bool IsLongEvent() const { return isLongEvent; }
    int NumberOfCreatures() const { return numberOfCreatures; }
    int GetIdRewardPlanet() const { return idRewardPlanet; }

    // For its popups, and for the space map before and after the planet's second skin is won.
    const Sprite& GetEventPreview() const { return eventPreview; }
    const Sprite& GetEventPlanetSprite() const { return planetSprite; }
    const Sprite& GetEventPlanetAlternativeSprite() const { return planetAlternativeSprite; }

    // What its text keys and its analytics properties begin with.
    const std::string& GetTranslationsPrefix() const { return translationsPrefix; }
    const std::string& GetAnalyticPrefix() const { return analyticPrefix; }

    // Where the web service has its season table and its content bundle.
    const std::string& GetGoogleDocLink() const { return link; }
    const std::string& GetAssetBundleLink() const { return assetBundle; }

    void Fields(Archive& a);

private:
    bool isFinishedForever = false;
    Sprite eventPreview;
    Sprite planetSprite;
    Sprite planetAlternativeSprite;
    TypeGameEvent typeGameEvent = TypeGameEvent::ZizorUvOvovezu;
    int idRewardPlanet = 0;
    std::string translationsPrefix;
    std::string analyticPrefix;
    bool isLongEvent = false;
    int numberOfCreatures = 0;
    std::string link;
    std::string assetBundle;
};

// The table of events. Its rows last for the whole run.
struct GameEventDB {
    static const GameEventDB& Current();

    // The first row that matches, or null.
    static const GameEventDBItem* GetGameEvent(TypeGameEvent type);
    static const GameEventDBItem* GetGameEventByIdRewardPlanet(int idPlanet);

    std::vector<GameEventDBItem> GameEvents;

    void Fields(Archive& a);
};
