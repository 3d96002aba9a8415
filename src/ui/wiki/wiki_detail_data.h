#pragma once

#include "engine/assets/sprite.h"
#include "game_data/race.h"
#include "player_data/money.h"

#include <memory>
#include <optional>
#include <string>

struct CreatureCollectionItem;

// What a discovery is worth while its collection entry is still marked as unrewarded.
struct WikiRewardData {
    ::TypeMoney TypeMoney = ::TypeMoney::Free;
    double Amount = 0;
    std::shared_ptr<CreatureCollectionItem> CollectionItem;
};

// What the detail card of any wiki tells about a creature. Each wiki fills it in a class of its own.
class WikiDetailData {
public:
    // None for a creature that is not in the collection.
    const Sprite& GetSprite() const { return sprite; }
    const std::string& GetName() const { return name; }
    const std::string& GetDescription() const { return description; }
    const std::string& GetMeters() const { return meters; }
    const std::optional<WikiRewardData>& GetWikiRewardData() const { return rewardData; }

    void SetSprite(Sprite value) { sprite = std::move(value); }
    void SetName(std::string value) { name = std::move(value); }
    void SetDescription(std::string value) { description = std::move(value); }
    void SetMeters(std::string value) { meters = std::move(value); }
    void SetRewardData(std::optional<WikiRewardData> value) { rewardData = std::move(value); }

private:
    Sprite sprite;
    std::string name;
    std::string description;
    std::string meters;
    std::optional<WikiRewardData> rewardData;
};

// A creature of the planets, or question marks where the player has not discovered it.
class MainGameWikiDetailData : public WikiDetailData {
public:
    MainGameWikiDetailData(int idCreature, TypeRace typeRace);
};
