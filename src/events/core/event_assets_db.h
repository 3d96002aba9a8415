#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/event.h"

#include <vector>

class Archive;
class Bundle;

// The pictures of an event's amber, its offers and its store packs.
struct EventCoinsDB {
    Sprite Amber;
    Sprite AmberIcon;
    Sprite AmberX2;
    Sprite AmberX2Icon;
    Sprite AmberX4;
    Sprite AmberX4Icon;
    Sprite AmbersStack;
    Sprite FirstOfferIcon;
    Sprite SecondOfferIcon;
    Sprite FirstOfferPopupImage;
    Sprite SecondOfferPopupImage;
    Sprite SmallStorePack;
    Sprite MediumStorePack;
    Sprite BigStorePack;
    Sprite AmbersBug;

    // By the name of a field above, in any letter case. Any other name gives none.
    Sprite GetAssetByName(std::string_view name) const;

    void Fields(Archive& a);
};

struct EventCreatureDBItem {
    float Scale = 1;
    Sprite Skin;
    std::vector<Sprite> Skins; // For a New Year creature that can dress up: plain, then festive.

    void Fields(Archive& a);
};

// An event's creatures, by id.
struct EventCreatureDB {
    std::vector<EventCreatureDBItem> Creatures;

    int GetNumberOfCreatures() const { return static_cast<int>(Creatures.size()); }
    // An id past the end gives the last creature.
    const EventCreatureDBItem& operator[](int id) const;

    void Fields(Archive& a);
};

// The content of one event, from its bundle. Its pictures can be drawn for as long as anyone holds the table.
class EventAssetsDB : public std::enable_shared_from_this<EventAssetsDB> {
public:
    // Null when the bundle holds no such table, or one that cannot be read. The bundle may be let go afterwards.
    static std::shared_ptr<EventAssetsDB> FromBundle(const Bundle& bundle);

    // The table that was initialised last; null before the first, and after Unload.
    static std::shared_ptr<const EventAssetsDB> Current() { return current; }
    void Initialize();
    static void Unload() { current.reset(); }
    static inline Event<> OnInitialized;

    // "Background", "Bubble", "Cup", "BubbleButton" or "Share", exactly so. Any other name gives none.
    Sprite GetAssetByName(std::string_view name) const;

    EventCreatureDB Creatures;
    std::shared_ptr<const EventCoinsDB> Coins; // Never null once the table is initialised.
    Sprite Background;
    Sprite Bubble; // The egg.
    Sprite Cup;
    Sprite BubbleButton;
    Sprite RestartImage;
    Sprite CompletedImage;
    Sprite Share;
    Sprite PlanetsPreview1;
    Sprite PlanetsPreview2;
    std::vector<Sprite> Backgrounds; // The New Year field's skins.

    void Fields(Archive& a);

private:
    static inline std::shared_ptr<const EventAssetsDB> current;

    std::shared_ptr<Atlas> atlas;
};
