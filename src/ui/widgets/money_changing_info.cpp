/*
 * Fills a label with a plus sign and a value, and runs the animation that carries it off and ends
 * by destroying its node.
 */
#include "ui/widgets/money_changing_info.h"

#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(CoinsFromMoneyBoxInfo);

namespace {

// Added to the height where the node starts, as the move is relative.
constexpr float rise = 40;
constexpr float riseSeconds = 2;
constexpr float lingerSeconds = 0.1f;

} // namespace

void MoneyChangingInfo::Fields(Binder& b) {
    b("moneyValueText", moneyValueText)("canvasGroup", canvasGroup);
}

void MoneyChangingInfo::SetMoneyValueText(std::string_view value) {
    moneyValueText->SetText("+" + std::string(value));
}

void CoinsFromMoneyBoxInfo::StartAnimation() {
    // The move and the fade run side by side for 2 seconds, and after the pause the node goes at
    // 2.1.
    Tween::Sequence(this)
        .Append(Tween::MoveAnchoredY(node, rise, riseSeconds).Relative().Eased(Ease::Linear))
        .Join(Tween::Fade(canvasGroup, 0, riseSeconds).Eased(Ease::InQuint))
        .AppendInterval(lingerSeconds)
        .OnComplete(node, &Node::Destroy);
}
