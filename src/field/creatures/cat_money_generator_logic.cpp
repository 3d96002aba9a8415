/*
 * Turns a tap or a tick of the clock into a rising label and a payment. The base worth comes from
 * the creature table, the planet's balance and the bonus factor; a tap may then multiply it by a
 * mega tap or by a critical one, but not by both. The label and the payment use the same final
 * sum. Payment goes to the planet that was current at construction, even if the player has since
 * moved on.
 */
#include "field/creatures/cat_money_generator_logic.h"

#include "engine/core/random.h"
#include "engine/text/format.h"
#include "experiments/monetization/featuring_helper.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "field/currency_change_controller.h"
#include "field/money_panel/money_objects_pool.h"
#include "game_data/economy/balance.h"
#include "game_data/game_helper.h"
#include "game_data/tables/creatures_db.h"
#include "game_data/tables/planets_db.h"
#include "player_data/clock/time_controller.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "player_data/wrappers/player_progress_data_wrapper.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "store/boosters/mega_tap_controller.h"
#include "tutorial/tutorial_controller.h"

namespace {

constexpr double megaTapFactor = 10;

// A tap is critical when a draw from 0 to 100 reaches the threshold.
constexpr int highestDraw = 100;
constexpr float usualThreshold = 98;
constexpr float usualPower = 25;
// The lesson on tapping makes the player wait this many taps for a critical one, and then is sure to give it.
constexpr int tapsInLesson = 15;
// Must reach the threshold in RollCritical: it clears the usual 98, and with a table value it wins
// as long as that value is 1 or more.
constexpr int winningDraw = 99;
// The hint about critical taps holds its tongue for this long after one.
constexpr double quietAfterCriticalSeconds = 120;

constexpr float labelLift = 0.1f;
// The word of a critical tap rides above the coins it multiplied, so that neither hides the other.
constexpr float comboLift = 0.55f;

// Looks up the planet that is current at the moment of the call, not the stored idPlanet.
Ref<ImprovementDataItemWrapper> Upgrade(TypeImprovement type) {
    return PlayerData::DataPlanets()
        .GetCurrentPlanet()
        ->PlanetProgressData()
        .PlanetImprovementsData()
        .GetImprovementData(type);
}

std::string Gain(double coins) {
    return "+" + GameHelper::FormatPrice(coins);
}

// Decides only how the label is shown. The sum passed with it is not multiplied here.
TypeMoneyBoost CurrentBoost() {
    const auto timer = GameHelper::Get2xTimer();
    return timer && !timer->IsDone() ? TypeMoneyBoost::X2 : TypeMoneyBoost::X1;
}

void NoteCriticalTap() {
    ITimeController& clock = TimeController::Instance();
    // A timer still running is removed first, so that a second critical tap starts the quiet time
    // over at its full length.
    if (const auto timer = clock.GetTimer(TypeTimer::Event25Click))
        clock.DestroyTimer(timer);
    clock.CreateTimer(TypeTimer::Event25Click, quietAfterCriticalSeconds);
    PlayerData::DataProgress().AddCountX25();
}

void ShowCriticalTap(CoinObjectScript& label, Vec2 point, double coins, float power) {
    label.SetX25ClickAnimation();
    label.Show(point, Gain(coins), CurrentBoost());
    label.SetX25ClickEffect();
    const Ref<CoinObjectScript> combo = MoneyObjectsPool::GetComboObject();
    combo->Show(point + Vec2(0, comboLift), Format("x{0}", power), TypeMoneyBoost::X1);
    combo->SetX25ClickEffect();
}

} // namespace

// Keeps a reference into the creature table rather than a copy, so the table's row must outlive
// this object.
CatMoneyGeneratorLogic::CatMoneyGeneratorLogic(int catId)
    : actualCatInfo(CreaturesDB::GetCreatureInfo(catId)), idPlanet(PlayerData::DataPlanets().GetIdCurrentPlanet()) {}

void CatMoneyGeneratorLogic::GenerateCoin(const Rect& box, bool tap) {
    if (!PlayerData::DataStatistic().PlayerStatisticData().ShownIntroComics)
        return;
    const Ref<CoinObjectScript> label = MoneyObjectsPool::GetCoinObject();
    const Vec2 point{box.Center().x, box.max.y + labelLift};
    double coins = CoinValue(tap);
    // The mega tap is tested first, and while it is active no critical roll is made, so the
    // lesson's tap count stands still too. A worth of 4 becomes 40 with a mega tap, or 100 with a
    // critical one of the usual power.
    if (tap && MegaTapController::IsActive()) {
        coins *= megaTapFactor;
        label->Show(point, Gain(coins), TypeMoneyBoost::X2);
        label->SetX10ClickEffect();
    } else if (const std::optional<float> power = tap ? RollCritical() : std::nullopt) {
        coins *= *power;
        NoteCriticalTap();
        ShowCriticalTap(*label, point, coins, *power);
    } else {
        label->Show(point, Gain(coins), CurrentBoost());
    }
    Pay(coins, idPlanet);
}

void CatMoneyGeneratorLogic::GenerateDiamond(const Rect& box, bool addToMoney) const {
    // The top creature is so wide that its diamond comes from the middle third.
    const float margin = CreaturesDB::IsLastCreature(actualCatInfo.ID) ? 1.0f / 3 : 0;
    // The draws are fractions of the box. For a top creature whose box spans -3 to 3, the diamond
    // appears between -1 and 1 across, and at any height.
    const Vec2 point = box.At({Random().Float(margin, 1 - margin), Random().Float()});
    MoneyObjectsPool::GetDiamondObject()->Show(point, 1, addToMoney);
}

void CatMoneyGeneratorLogic::Pay(double coins, int idPlanet) {
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    // The wallet's coins are those of the currency on show, so only a planet with that currency is
    // paid there. Otherwise the coins are booked to the planet itself, which is addressed by its
    // index and not by its id.
    if (PlanetsDB::Current().GetPlanetByID(idPlanet).PlanetCurrency == CurrencyChangeController::Currency())
        wallet.AddMoney(coins, TypeMoney::Coin);
    else
        wallet.AddCoinsToPlanet(coins, PlayerData::DataPlanets().GetPlanetIndex(idPlanet));
}

double CatMoneyGeneratorLogic::CoinValue(bool tap) const {
    const double value = Balance::ScaleCreatureIncome(idPlanet, actualCatInfo.CoinPerSecond, actualCatInfo.ID) *
                         CoinsPerSecond::GetFullBonusFactor();
    if (!tap || !RemoteUpgradeBalanceHelper::IsExperimentActive())
        return value;
    const auto upgrade = Upgrade(TypeImprovement::ClickUpgrade);
    return upgrade->IsBoughtForUsing() ? value * upgrade->TableValue().value_or(1) : value;
}

std::optional<float> CatMoneyGeneratorLogic::RollCritical() {
    float threshold = usualThreshold;
    float power = usualPower;
    if (FeaturingHelper::IsExperimentActive()) {
        // The table holds a chance, which is turned into a threshold: a value of 5 gives 95,
        // reached by six of the 101 draws. Without a value the fallback is 100 - 98 = 2, which
        // leads back to the usual 98 and its three winning draws.
        threshold =
            highestDraw - Upgrade(TypeImprovement::XClickProbability)->TableValue().value_or(highestDraw - threshold);
        power = Upgrade(TypeImprovement::XClickPower)->TableValue().value_or(power);
    }
    return threshold <= static_cast<float>(Draw()) ? std::optional(power) : std::nullopt;
}

int CatMoneyGeneratorLogic::Draw() {
    if (TutorialController::GetActiveTypeTutorialScenario() != TypeTutorialScenario::TapTeaching)
        return Random().Int(0, highestDraw + 1);
    // The first fourteen taps draw 0 and lose; the fifteenth wins, as does each later one while
    // the lesson lasts. The count belongs to this object, so taps on different creatures do not
    // add up.
    if (++countTutorialClicks < tapsInLesson)
        return 0;
    Onx25TutorialClickGet.Raise();
    return winningDraw;
}
