/*
 * Turns one coin into an amount and a pooled label above the creature, and returns the amount for
 * the caller to add. GenerateAmber also remembers whether it quadrupled, which later picks the
 * word in GenerateComboObject.
 */
#include "events/field/creature_amber_generator_logic.h"

#include "events/economy/amber_per_second.h"
#include "events/economy/event_balance.h"
#include "events/field/event_pool.h"
#include "events/field/x4_click_bonus.h"
#include "field/money_panel/coin_object_script.h"
#include "game_data/game_helper.h"

namespace {

constexpr float labelLift = 0.1f;
// Clear of the amber that the same tap gives.
constexpr float comboLift = 0.5f;

Vec2 Above(const Rect& box, float lift) {
    return {box.Center().x, box.max.y + lift};
}

} // namespace

double CreatureAmberGeneratorLogic::GenerateAmber(int creatureId, const Rect& box, bool tap, bool isComboRunning) {
    x4ClickEffect = tap && X4ClickBonus::IsRunning();
    double amount = GameEvents::Balance::GetAmbersForClick(creatureId);
    TypeMoneyBoost boost = TypeMoneyBoost::X1;
    // The first case that fits wins and doublings do not stack. A base of 10 gives 40 for a tap
    // during the x4 bonus, and otherwise 20 for a combo, a bonus factor above 1, or both at once.
    if (x4ClickEffect) {
        amount *= 4;
        boost = TypeMoneyBoost::X4;
    } else if (isComboRunning || AmberPerSecond::GetAmberBonusFactor() > 1) {
        amount *= 2;
        boost = TypeMoneyBoost::X2;
    }

    const Ref<CoinObjectScript> label = pool->GetAmberObject();
    label->Show(Above(box, labelLift), "+" + GameHelper::FormatPrice(amount), boost, true);
    if (boost == TypeMoneyBoost::X2)
        label->SetX2ClickEffect();
    return amount;
}

void CreatureAmberGeneratorLogic::GenerateComboObject(const Rect& box) const {
    const Ref<CoinObjectScript> word = pool->GetX2Combo();
    word->Show(Above(box, comboLift), x4ClickEffect ? "x4" : "x2", TypeMoneyBoost::X2);
    word->SetX2ClickEffect();
}
