/*
 * Gives access to the one shared table of events and finds rows in it. Both getters go through
 * FindRow, which searches the rows in order, and differ only in the key that they compare.
 */
#include "events/core/game_event_db.h"

#include "engine/assets/table.h"

namespace {

// The getter passed as keyOf serves as the projection of the search, so Key is the type that it
// returns: TypeGameEvent or int.
template <class Key>
const GameEventDBItem* FindRow(Key key, Key (GameEventDBItem::*keyOf)() const) {
    // It has to be a reference: the pointer returned below leads into this vector, and would
    // dangle if the rows were a local copy.
    const auto& rows = GameEventDB::Current().GameEvents;
    const auto found = std::ranges::find(rows, key, keyOf);
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

void GameEventDBItem::Fields(Archive& a) {
    a("isFinishedForever", isFinishedForever);
    a("eventPreview", eventPreview);
    a("planetSprite", planetSprite);
    a("planetAlternativeSprite", planetAlternativeSprite);
    a("typeGameEvent", typeGameEvent);
    a("idRewardPlanet", idRewardPlanet);
    a("translationsPrefix", translationsPrefix);
    a("analyticPrefix", analyticPrefix);
    a("isLongEvent", isLongEvent);
    a("numberOfCreatures", numberOfCreatures);
    a("link", link);
    a("assetBundle", assetBundle);
}

void GameEventDB::Fields(Archive& a) {
    a("GameEvents", GameEvents);
}

const GameEventDB& GameEventDB::Current() {
    // Static, so that all callers share one holder and the reference returned outlives the call.
    static Table::Kept<GameEventDB> current;
    return current.Get([] { return Table::Load<GameEventDB>("GameEventDB"); });
}

const GameEventDBItem* GameEventDB::GetGameEvent(TypeGameEvent type) {
    return FindRow(type, &GameEventDBItem::GetTypeGameEvent);
}

const GameEventDBItem* GameEventDB::GetGameEventByIdRewardPlanet(int idPlanet) {
    return FindRow(idPlanet, &GameEventDBItem::GetIdRewardPlanet);
}
