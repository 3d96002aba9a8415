/*
 * Answers questions about creatures from one table: their row, their look for a race and planet,
 * and their text keys. A lookup first picks the race's item through a chain of fallbacks, then
 * SpriteOn chooses between that item's own picture and a planet skin. Names and descriptions go
 * through the same item choice, so text and picture agree on the race shown. Where no planet or
 * race is given, the player's current planet supplies it.
 */
#include "game_data/tables/creatures_db.h"

#include "engine/assets/table.h"
#include "engine/core/strings.h"
#include "game_data/tables/planets_db.h"
#include "korrimat/localization/local_numbers.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

namespace {

// The sixth main planet comes after the reward planets in the table, but its skin follows the fifth's.
constexpr int sixthMainPlanet = 12;
// Planets 1 to 4 use skins 0 to 3, so planet 12 continues with skin 4.
constexpr int sixthMainPlanetSkin = 4;

// Searches from the back, so the last of several items for one race wins. The result points into
// the caller's vector and must not outlive it.
const RaceItemOfCreature* FindItem(const std::vector<RaceItemOfCreature>& items, TypeRace race) {
    const auto item = std::find_if(items.rbegin(), items.rend(), [&](const auto& each) { return each.Race == race; });
    return item != items.rend() ? &*item : nullptr;
}

Sprite SpriteOn(int planetId, const RaceItemOfCreature& item) {
    if (item.Race != TypeRace::Simple || item.Skins.empty())
        return item.Sprite;
    // The current planet has to replace -1 before the tests below, since GetPlanetByID throws for
    // a negative id.
    if (planetId == -1)
        planetId = PlayerData::DataPlanets().GetIdCurrentPlanet();
    // The first planet and the event reward planets have no skin of their own, so they show the
    // plain picture.
    if (planetId == 0 || PlanetsDB::Current().GetPlanetByID(planetId).IsEventRewardPlanet)
        return item.Sprite;
    // Planet 3 takes skin 2. A Simple item with some skins but too few for the planet throws here.
    return item.Skins.at(planetId == sixthMainPlanet ? sixthMainPlanetSkin : planetId - 1);
}

std::string KeySuffix(const CreatureDBItem& creature, TypeRace race) {
    // The suffix follows the item that was found, not the race asked for: a race that falls back
    // to its parent's item also gets the parent's suffix. A creature with a single item has no
    // suffix, whatever its race.
    const TypeRace shown = CreaturesDB::GetRaceInfoOfCreature(creature, race).Race;
    return creature.Races.size() == 1 || shown == TypeRace::Simple ? "" : "_" + EnumName(shown);
}

} // namespace

void RaceItemOfCreature::Fields(Archive& a) {
    RaceItem::Fields(a);
    a("Meters", Meters)("Skins", Skins);
}

std::string RaceItemOfCreature::MetersText() const {
    return SizeText(Meters);
}

void CreatureDBItem::Fields(Archive& a) {
    a("Name", Name)("Description", Description)("IdRegion", IdRegion)("PriceDiamond", PriceDiamond);
    a("CoinPerSecond", CoinPerSecond)("ScaleFactor", ScaleFactor)("Races", Races);
}

const CreaturesDB& CreaturesDB::Current() {
    static Table::Kept<CreaturesDB> current;
    return current.Get([] { return Table::Load<CreaturesDB>("CreaturesDB"); });
}

const CreatureDBItem& CreaturesDB::GetCreatureInfo(int idCreature) {
    // The index operator below does not check its range, so this test is what turns a bad id into
    // an exception.
    if (idCreature < 0 || idCreature >= GetCountCreaturesInUniverse())
        throw std::out_of_range("There is no creature " + std::to_string(idCreature));
    return Current().creatures[idCreature];
}

const std::vector<CreatureDBItem>& CreaturesDB::GetAllCreatureInfos() {
    return Current().creatures;
}

int CreaturesDB::GetCountCreaturesInUniverse() {
    return static_cast<int>(Current().creatures.size());
}

bool CreaturesDB::IsLastCreature(int id) {
    return IsLastCreature(id, PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData().ActualRace());
}

const RaceItemOfCreature& CreaturesDB::GetRaceItemOfCreature(const std::vector<RaceItemOfCreature>& races,
                                                             TypeRace race) {
    // The order is the rule: an exact match beats the parent, and the parent beats Simple. Only
    // one step up the tree is tried before Simple.
    for (const TypeRace wanted : {race, RaceTree::GetParentRace(race), TypeRace::Simple}) {
        if (const RaceItemOfCreature* item = FindItem(races, wanted))
            return *item;
    }
    // Throws when the creature has no items at all.
    return races.at(0);
}

const RaceItemOfCreature& CreaturesDB::GetRaceInfoOfCreature(const CreatureDBItem& creature, TypeRace race) {
    return GetRaceItemOfCreature(creature.Races, race);
}

Sprite CreaturesDB::GetSpriteOfCreature(int id, TypeRace race, int planetId) {
    return SpriteOn(planetId, GetRaceInfoOfCreature(GetCreatureInfo(id), race));
}

Sprite CreaturesDB::GetRaceSpriteOfCreature(int id, TypeRace race) {
    // Asks FindItem directly to bypass the fallbacks, so a missing race yields an empty sprite
    // instead of a relative's picture.
    const RaceItemOfCreature* item = FindItem(GetCreatureInfo(id).Races, race);
    return item ? SpriteOn(-1, *item) : Sprite();
}

Sprite CreaturesDB::GetThumbnailOfCreature(int id, TypeRace race) {
    const Sprite picture = GetSpriteOfCreature(id, race);
    // The copy is looked up under the name of the picture already chosen, so race fallback and
    // planet skin carry over to it.
    const std::string thumbnail = "thumbnails/" + picture.Name();
    return Sprite::Exists(thumbnail) ? Sprite(thumbnail) : picture;
}

std::string CreaturesDB::GetTranslationKeyOfNameCreature(const CreatureDBItem& creature, TypeRace race) {
    return creature.Name + KeySuffix(creature, race);
}

std::string CreaturesDB::GetTranslationKeyOfDescruptionCreature(const CreatureDBItem& creature, TypeRace race) {
    return creature.Description + KeySuffix(creature, race);
}

void CreaturesDB::Fields(Archive& a) {
    a("Creatures", creatures);
    // Ids are not in the table; they are numbered from the row order after the rows are read.
    // Moving a row therefore changes the id of each creature behind it.
    int id = 0;
    for (CreatureDBItem& creature : creatures)
        creature.ID = id++;
}
