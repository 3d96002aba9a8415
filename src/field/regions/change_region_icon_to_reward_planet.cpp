/*
 * Gives a region's icon its lit and unlit sprites, from one list for reward planets and another
 * for the rest. The choice is made each time the component is enabled, and the sprites are touched
 * only when the kind of planet has changed.
 */
#include "field/regions/change_region_icon_to_reward_planet.h"

#include "engine/core/parse.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "game_data/tables/planets_db.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

REGISTER_COMPONENT(ChangeRegionIconToRewardPlanet);

namespace {

constexpr int lastRegionOfRewardPlanets = 2;

} // namespace

void Parse(std::string_view text, RegionIcons& icons) {
    const std::vector<std::string_view> names = Words(text);
    // Exactly two words are accepted, the lit sprite first; one or three are reported as a bad
    // value.
    if (names.size() != 2)
        ThrowBadValue(text, "a lit and an unlit sprite");
    Parse(names[0], icons.OnSprite);
    Parse(names[1], icons.OffSprite);
}

void ChangeRegionIconToRewardPlanet::Fields(Binder& b) {
    b("region", region)("onImage", onImage)("offImage", offImage);
    b("rewardIcons", rewardIcons)("commonIcons", commonIcons);
}

void ChangeRegionIconToRewardPlanet::OnCreate() {
    // Regions up to 2 stay, while region 3, for one, is removed.
    if (region > lastRegionOfRewardPlanets)
        Remove();
}

void ChangeRegionIconToRewardPlanet::OnEnable() {
    const bool isReward =
        PlanetsDB::Current().GetPlanetByID(PlayerData::DataPlanets().GetIdCurrentPlanet()).IsEventRewardPlanet;
    if (isReward == isRewardPlanet)
        return;
    isRewardPlanet = isReward;
    // Both lists need an entry for this region, as at() throws when there is none.
    const RegionIcons& icons = (isReward ? rewardIcons : commonIcons).at(region);
    onImage->SetSprite(icons.OnSprite);
    offImage->SetSprite(icons.OffSprite);
}
