/*
 * Turns an upgrade's numeric value into the text for its shop row. The upgrade's type picks a
 * format and unit, the decimal mark is then set, and the next value, if there is one, is put
 * beside the current one. StartCatLevel, and MergeScale without a next value, leave this path
 * early with a text of their own.
 */
#include "game_data/upgrade_shop/upgrade_effect_text.h"

#include "engine/core/math.h"
#include "engine/text/format.h"
#include "game_data/tables/planets_db.h"
#include "korrimat/localization/local_numbers.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

namespace {

// The table gives capsule times for a planet whose capsules take this long.
constexpr float tableCapsuleSeconds = 10;
constexpr float minutesInHour = 60;

// The table's time is scaled to the current planet: a recharge duration of 20 and a value of 9
// give 20 * 9 / 10 = 18 seconds.
float CapsuleSeconds(float value) {
    const PlanetData& planet = PlanetsDB::Current().GetPlanetByID(PlayerData::DataPlanets().GetIdCurrentPlanet());
    return planet.BubbleRechargeDuration * value / tableCapsuleSeconds;
}

std::string Seconds(float seconds) {
    return Format(Localizator::Translate("UpgradeShop.Seconds"), Format("{0:0.#}", seconds));
}

std::string NumbersText(TypeImprovement type, float value) {
    using enum TypeImprovement;
    switch (type) {
    case CreatingCapsuleTime: return Seconds(CapsuleSeconds(value));
    // The value is in hours, so 0.5 shows as 30.
    case AutoCollectCoins: return Format("{0:0.#}{1}", value * minutesInHour, Localizator::Translate("timerMinut"));
    case AutoBurstBubble:
    case Mutagen: return Seconds(value);
    case CapsuleRegion2:
    case CapsuleRegion3:
    case CapsuleRegion4: return Format("{0:0}", value);
    case ClickUpgrade:
    // These values are multipliers, shown as the gain over 1. A float 1.15 comes to slightly less
    // than 15 here, and rounding makes it "+15%".
    case XCPS: return Format("+{0}%", RoundToInt((value - 1) * 100));
    case XCPSRegion1:
    case XCPSRegion2:
    case XCPSRegion3:
    case XCPSRegion4: return Format("{0:0.#}%", value);
    case XClickProbability:
    case CreatureMergeUpgrade: return Format("{0}%", value);
    case XClickPower: return Format("×{0:0.#}", value);
    default: return Format("{0:0.#}", value);
    }
}

std::string ValueText(TypeImprovement type, float value) {
    return WithDecimalMark(NumbersText(type, value));
}

} // namespace

std::string UpgradeEffectText(TypeImprovement type, float value, std::optional<float> next) {
    if (type == TypeImprovement::StartCatLevel)
        return Format("{0} {1:0.#}", Localizator::Translate("level"), next.value_or(value + 1));
    if (!next && type == TypeImprovement::MergeScale)
        return Format(Localizator::Translate("MergeScale_InfoText"), value);
    // No next value means that there is nothing to compare with, so the current one stands alone,
    // without the arrow.
    if (!next)
        return ValueText(type, value);

    // The money box's times are long words, and need the room that the blanks would take.
    const std::string_view blank = type == TypeImprovement::AutoCollectCoins ? "" : " ";
    return Format("<color=#E1890480>{0}{1}→</color>{1}{2}", ValueText(type, value), blank, ValueText(type, *next));
}
