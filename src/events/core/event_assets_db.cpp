/*
 * Reads an event's pictures from its bundle and gives them out by name. FromBundle builds a table
 * that is not yet in use; Initialize completes its coins, makes it the current one and then tells
 * the listeners. The tables of member pointers tie names to sprites, so a lookup is a walk through
 * a short list.
 */
#include "events/core/event_assets_db.h"

#include "engine/assets/table.h"
#include "engine/core/log.h"
#include "platform/bundles/bundle.h"

namespace {

constexpr char assetName[] = "EventAssets";

// This list serves both the lookup and Fields, so a sprite without a row here is neither read nor
// found, and renaming a key changes the name that the data must use.
constexpr std::pair<std::string_view, Sprite EventCoinsDB::*> coinPictures[] = {
    {"Amber", &EventCoinsDB::Amber},
    {"AmberIcon", &EventCoinsDB::AmberIcon},
    {"AmberX2", &EventCoinsDB::AmberX2},
    {"AmberX2Icon", &EventCoinsDB::AmberX2Icon},
    {"AmberX4", &EventCoinsDB::AmberX4},
    {"AmberX4Icon", &EventCoinsDB::AmberX4Icon},
    {"AmbersStack", &EventCoinsDB::AmbersStack},
    {"FirstOfferIcon", &EventCoinsDB::FirstOfferIcon},
    {"SecondOfferIcon", &EventCoinsDB::SecondOfferIcon},
    {"FirstOfferPopupImage", &EventCoinsDB::FirstOfferPopupImage},
    {"SecondOfferPopupImage", &EventCoinsDB::SecondOfferPopupImage},
    {"SmallStorePack", &EventCoinsDB::SmallStorePack},
    {"MediumStorePack", &EventCoinsDB::MediumStorePack},
    {"BigStorePack", &EventCoinsDB::BigStorePack},
    {"AmbersBug", &EventCoinsDB::AmbersBug},
};

// Only for lookups. Fields names its sprites separately, so RestartImage, for one, is loaded but
// cannot be had by name.
constexpr std::pair<std::string_view, Sprite EventAssetsDB::*> namedPictures[] = {
    {"Background", &EventAssetsDB::Background},     {"Bubble", &EventAssetsDB::Bubble}, {"Cup", &EventAssetsDB::Cup},
    {"BubbleButton", &EventAssetsDB::BubbleButton}, {"Share", &EventAssetsDB::Share},
};

} // namespace

Sprite EventCoinsDB::GetAssetByName(std::string_view name) const {
    for (const auto& [key, picture] : coinPictures) {
        if (EqualsIgnoringCase(key, name))
            return this->*picture;
    }
    return {};
}

void EventCoinsDB::Fields(Archive& a) {
    for (const auto& [key, picture] : coinPictures)
        a(key, this->*picture);
}

void EventCreatureDBItem::Fields(Archive& a) {
    a("Scale", Scale)("Skin", Skin)("Skins", Skins);
}

const EventCreatureDBItem& EventCreatureDB::operator[](int id) const {
    // Clamps at both ends: among five creatures, id 7 gives number 4 and id -1 gives number 0.
    // With no creatures at all the index is still 0, and at() throws std::out_of_range.
    return Creatures.at(std::max(0, std::min(id, GetNumberOfCreatures() - 1)));
}

void EventCreatureDB::Fields(Archive& a) {
    a("Creatures", Creatures);
}

std::shared_ptr<EventAssetsDB> EventAssetsDB::FromBundle(const Bundle& bundle) {
    // Only std::runtime_error and its descendants turn into a logged null; other exceptions pass
    // through to the caller.
    try {
        auto table = Table::FromText<EventAssetsDB>(assetName, bundle.Read(assetName));
        // The table shares ownership of the atlas, which is what keeps its sprites drawable once
        // the bundle has gone.
        table->atlas = bundle.Sprites();
        return table;
    } catch (const std::runtime_error& error) {
        Log::Error("The bundle {} is no event's: {}", bundle.Name(), error.what());
        return nullptr;
    }
}

void EventAssetsDB::Initialize() {
    // Coins that came with the bundle are kept; the default table is loaded only when there are
    // none.
    if (!Coins)
        Coins = Table::Load<EventCoinsDB>("Default Event Coins DB");
    // The table must already belong to a shared_ptr, as one from FromBundle does, or
    // shared_from_this throws. This comes before the event so that listeners find the new table
    // through Current().
    current = shared_from_this();
    OnInitialized.Raise();
    Log::Info("EventAssetsDB initialized");
}

Sprite EventAssetsDB::GetAssetByName(std::string_view name) const {
    for (const auto& [key, picture] : namedPictures) {
        // Letter case counts here, unlike in the coin table: "cup" finds nothing.
        if (key == name)
            return this->*picture;
    }
    return {};
}

void EventAssetsDB::Fields(Archive& a) {
    a("Creatures", Creatures);
    a("Coins", Coins);
    a("Background", Background);
    a("Bubble", Bubble);
    a("Cup", Cup);
    a("BubbleButton", BubbleButton);
    a("RestartImage", RestartImage);
    a("CompletedImage", CompletedImage);
    a("Share", Share);
    a("PlanetsPreview1", PlanetsPreview1);
    a("PlanetsPreview2", PlanetsPreview2);
    a("Backgrounds", Backgrounds);
}
