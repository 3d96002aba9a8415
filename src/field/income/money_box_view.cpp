/*
 * Draws a money box: its coins, the time it has worked against the most it can, and a looping
 * animation of the pig. The setters write straight to the bound widgets and keep no values of
 * their own, so they must be called again when the box changes.
 */
#include "field/income/money_box_view.h"

#include "engine/scene/binder.h"
#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_data/game_helper.h"
#include "korrimat/localization/localizator.h"

REGISTER_COMPONENT(MoneyBoxView);

namespace {

int WholeMinutes(double seconds) {
    // Seconds beyond a full minute are dropped: 119 seconds show as 1.
    return ToInt(seconds) / 60;
}

} // namespace

void MoneyBoxView::Fields(Binder& b) {
    b("coinText", coinText)("coinsImage", coinsImage);
    b("timerText", timerText)("maxTimerText", maxTimerText)("progressBar", progressBar);
    b("pigObject", pigObject)("pigEyeImage", pigEyeImage)("pigEyeSprites", pigEyeSprites);
    b("coinObjects", coinObjects)("coinObjectsPlume", coinObjectsPlume)("coinObjectsImage", coinObjectsImage);
}

void MoneyBoxView::SetCoins(const Sprite& coin, const Sprite& besideAmount) {
    for (const Ref<Image>& image : coinObjectsImage)
        image->SetSprite(coin);
    coinsImage->SetSprite(besideAmount);
}

void MoneyBoxView::SetAmount(double amount) {
    coinText->SetText(GameHelper::FormatPrice(amount));
}

void MoneyBoxView::SetTime(double workedSeconds, double maxSeconds) {
    // Held to the maximum, so that a box with 7500 seconds of 7200 shows 120 minutes and a full
    // bar.
    const double worked = std::min(workedSeconds, maxSeconds);
    // The greatest time carries its unit too: a bare number beside the bar says nothing.
    const std::string unit = Localizator::Translate("min");
    timerText->SetText(Format("{0} {1}", WholeMinutes(worked), unit));
    maxTimerText->SetText(Format("{0} {1}", WholeMinutes(maxSeconds), unit));
    // Needs a maxSeconds above 0, as it is the divisor. 1800 of 7200 seconds fill the bar to 0.25.
    progressBar->SetFillAmount(static_cast<float>(worked / maxSeconds));
}

// The pig gives a shake, juggles two coins and blinks.
void MoneyBoxView::StartPigAnimation() {
    constexpr float tilt = 6;
    constexpr float hop = 60;
    // Wraps the switch in a tween of no length, so that it happens at its turn in the sequence and
    // not while the sequence is being built. The lambda keeps its own reference to the part,
    // because it runs after this method has returned.
    const auto show = [this](const Ref<Node>& part, bool shown) {
        return Tween::Call(this, 0, [part, shown] { part->SetActive(shown); });
    };
    // The animation needs two entries each in coinObjects, coinObjectsPlume and pigEyeSprites.
    const Ref<Node> first = coinObjects.at(0);
    const Ref<Node> second = coinObjects.at(1);
    // Read once, when the sequence is built, so the first coin should be at rest then. The second
    // coin's heights are reckoned from it as well, which assumes that both rest at the same
    // height.
    const float rest = first->AnchoredPosition().y;
    // Join lets the first coin rise while the pig tilts back, so that step lasts 0.5 seconds and
    // not 0.7. One round takes 2.75 seconds besides the delay, and the loop does not end by
    // itself.
    Tween::Sequence(this)
        .Append(Tween::Rotate(pigObject, tilt, 0.2f))
        .Append(show(first, true))
        .Append(Tween::Rotate(pigObject, 0, 0.2f))
        .Join(Tween::MoveAnchoredY(first, rest + hop, 0.5f))
        .Append(show(coinObjectsPlume.at(0), true))
        .Append(show(second, true))
        .Append(Tween::MoveAnchoredY(first, rest, 0.5f))
        .Append(Tween::MoveAnchoredY(second, rest + hop, 0.5f))
        .Append(show(coinObjectsPlume.at(1), true))
        .Append(show(coinObjectsPlume.at(0), false))
        .Append(show(first, false))
        .Append(Tween::MoveAnchoredY(second, rest - hop, 0.7f))
        .Append(show(coinObjectsPlume.at(1), false))
        .Append(show(second, false))
        .AppendInterval(0.05f)
        .AppendCall(this, [this] { pigEyeImage->SetSprite(pigEyeSprites.at(1)); })
        .AppendInterval(0.3f)
        .AppendCall(this, [this] { pigEyeImage->SetSprite(pigEyeSprites.at(0)); })
        .Delay(0.5f)
        .Loops(Tween::forever);
}
