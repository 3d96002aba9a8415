#pragma once

#include "game_data/tables/planet_assets_data.h"

#include <string>

// A creature as one race has it.
struct RaceItemOfCreature : RaceItem {
    std::string Meters;          // Its size, as the wiki prints it.
    std::vector<::Sprite> Skins; // A Simple creature's looks on the main planets after the first.

    void Fields(Archive& a);
    // The size as the player's language writes it: "0.15 m" in the table, "0,15 m" in German, "0,15 м" in Russian.
    std::string MetersText() const;
};

// One step of the merge chain.
struct CreatureDBItem {
    std::string Name; // Text keys, without the race's suffix.
    std::string Description;
    int IdRegion = 0;
    int PriceDiamond = 0;
    float CoinPerSecond = 0;
    float ScaleFactor = 1;
    std::vector<RaceItemOfCreature> Races;
    int ID = 0;

    void Fields(Archive& a);
};

// The creature table. Its rows last for the whole run; a picture reads as none while its race's bundle is not loaded.
class CreaturesDB {
public:
    static const CreaturesDB& Current();

    // A creature's id is its index; any other id throws.
    static const CreatureDBItem& GetCreatureInfo(int idCreature);
    static const std::vector<CreatureDBItem>& GetAllCreatureInfos();
    static int GetCountCreaturesInUniverse();
    // How many creatures complete the collection.
    static int GetNumberOfDifferentCreatures() { return 52; }

    // The end of a race's chain. Without a race, of the one that lives on the current planet.
    static int GetMaxCreature(TypeRace race) { return RaceTree::IsEventRace(race) ? 12 : 24; }
    static bool IsLastCreature(int id, TypeRace race) { return id >= GetMaxCreature(race); }
    static bool IsLastCreature(int id);

    // The item of the race, else of its parent, else the Simple one, else the first.
    static const RaceItemOfCreature& GetRaceItemOfCreature(const std::vector<RaceItemOfCreature>& races, TypeRace race);
    static const RaceItemOfCreature& GetRaceInfoOfCreature(const CreatureDBItem& creature, TypeRace race);

    // The picture of that item, in the planet's skin; -1 is the current planet.
    static Sprite GetSpriteOfCreature(int id, TypeRace race, int planetId = -1);
    // The same on the current planet, but none unless the creature has an item of exactly this race.
    static Sprite GetRaceSpriteOfCreature(int id, TypeRace race);
    // The picture as a button shows it, a fraction of its size: a small copy on a small page, so that the main screen
    // need not hold the creature's own page for it. The region buttons' copies share a page. The picture itself when
    // it has no copy.
    static Sprite GetThumbnailOfCreature(int id, TypeRace race);

    static std::string GetTranslationKeyOfNameCreature(const CreatureDBItem& creature, TypeRace race);
    static std::string GetTranslationKeyOfDescruptionCreature(const CreatureDBItem& creature, TypeRace race);

    void Fields(Archive& a);

private:
    std::vector<CreatureDBItem> creatures;
};
