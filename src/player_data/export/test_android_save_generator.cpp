/*
 * Builds two cloud save models, one from documents on disk and one wholly in code. The first
 * passes each document through ReadDocument, from file to UTF-16 bytes to text to record. The
 * second touches no file and fills only the player's save, so the other documents keep their
 * defaults.
 */
#include "player_data/export/test_android_save_generator.h"

#include "engine/assets/content.h"
#include "engine/core/archive.h"
#include "platform/services.h"
#include "player_data/saving/utf16.h"

#include <fmt/core.h>

namespace {

template <class T>
void ReadDocument(std::string_view key, T& record) {
    const auto path = Services::DataFolder() / ".." / "Saves" / fmt::format("SavedData_{}_1.2.20_test.xml", key);
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes)
        throw std::runtime_error(fmt::format("Save by path {} doesn't exist!", path.string()));
    // Bytes that do not convert from UTF-16 go on as empty text; the error above is for a file
    // that gave no bytes at all.
    Archive::Read(FromUtf16(*bytes).value_or(""), record);
}

} // namespace

AndroidCloudSaveModel TestAndroidSaveGenerator::GenerateAndroidCloudSaveModel() {
    AndroidCloudSaveModel model;
    ReadDocument(Constants::PrefsSaveKey, model.PlayerSave);
    ReadDocument(Constants::PrefsPlayersHistorySaveKey, model.HistorySaveData);
    ReadDocument(Constants::PrefsExperimentDataSaveKey, model.ExperimentData);
    // Comes after the reads, so that it works on what the documents held and not on defaults.
    model.DropImprovements();
    return model;
}

AndroidCloudSaveModel TestAndroidSaveGenerator::GenerateDeviceSaveModel() {
    constexpr int openedCreatures = 5;

    AndroidCloudSaveModel model;
    SaveData& save = model.PlayerSave;
    save.ResourcesData.Diamonds = 5;
    save.ResourcesData.Money = 20000;
    save.ResourcesData.SpendedResourcesForUpgrades = {
        .SpendDiamondsForUpgrades = 17, .SpendMoneyForUpgrades = 7500, .IsCalculated = true, .IsGivenBack = true};
    save.ProgressData.PassedTutorialScenarios = {TypeTutorialScenario::Merge};

    PlanetItem& planet = *save.PlanetsData.PlanetsList.emplace_back(std::make_shared<PlanetItem>());
    // The one creature on the field has the highest opened id, 5 - 1 = 4, and its region 0 is the
    // single region added below.
    planet.PlanetResourceData.Cretures = {
        std::make_shared<CreatureItem>(openedCreatures - 1, 0, MyVector3(), true, false)};
    RegionInfo& region = planet.PlanetProgressData.OpenedRegions.emplace_back();
    region.IsShowedForPlayer = true;
    // Ids run from 0 to 4, so a creature's place in OpenedCreatures equals its id in the
    // collection.
    for (int id = 0; id < openedCreatures; ++id) {
        region.OpenedCreatures.push_back({.IsShowedInWiki = true});
        save.ProgressData.CreatureCollectionList.push_back(
            std::make_shared<CreatureCollectionItem>(id, TypeRace::Simple, true));
    }
    return model;
}
