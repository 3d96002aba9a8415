/*
 * Builds the detail card's data for one creature, from the player's collection and the creature
 * tables. Without a collection entry it fills in question marks and stops; with one, it sets the
 * race's sprite, the translated texts and, if still due, the reward.
 */
#include "ui/wiki/wiki_detail_data.h"

#include "game_data/tables/creatures_db.h"
#include "korrimat/localization/local_numbers.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"

namespace {

constexpr double diamondsForDiscovery = 1;

} // namespace

MainGameWikiDetailData::MainGameWikiDetailData(int idCreature, TypeRace typeRace) {
    const auto entry = PlayerData::DataProgress().CreatureCollection().GetCollectionItem(idCreature, typeRace);
    // The sprite stays empty on this path, which makes the popup show its default picture.
    if (!entry) {
        SetName("???");
        SetMeters("?");
        SetDescription("???");
        return;
    }

    const CreatureDBItem& info = CreaturesDB::GetCreatureInfo(idCreature);
    SetSprite(CreaturesDB::GetSpriteOfCreature(idCreature, typeRace));
    SetName(Localizator::Translate(CreaturesDB::GetTranslationKeyOfNameCreature(info, typeRace)));
    SetMeters(SizeText(CreaturesDB::GetRaceInfoOfCreature(info, typeRace).Meters));
    SetDescription(Localizator::Translate(CreaturesDB::GetTranslationKeyOfDescruptionCreature(info, typeRace)));
    // Without this mark the card carries no reward. The reward shares ownership of the entry,
    // which therefore lives at least as long as the data.
    if (entry->HasReward)
        SetRewardData(WikiRewardData{TypeMoney::Diamond, diamondsForDiscovery, entry});
}
