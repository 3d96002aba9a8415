/*
 * Fills in the popup's one number from the current planet's newest opened region.
 */
#include "ui/main_screen/locked_region_popup.h"

#include "engine/ui/text.h"
#include "player_data/constants.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

REGISTER_POPUP(LockedRegionPopup, "main/locked_region");

void LockedRegionPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("number", number);
}

void LockedRegionPopup::Initializing() {
    const PlanetProgressDataWrapper& progress = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData();
    // Regions count from zero: with 3 open, the newest is region 2.
    const int opened = progress.GetNumberOpenedCreaturesInRegion(progress.GetNumberOpenedRegions() - 1);
    // Shows 0 if the region holds more opened creatures than the constant.
    number->SetText(std::to_string(std::max(0, Constants::CreaturesInEachRegion - opened)));
}
