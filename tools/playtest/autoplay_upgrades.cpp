// A look into the upgrade shop now and then, for whatever coins can buy.

#include "engine/ui/button.h"
#include "game_data/upgrade_shop/upgrade_shop_element.h"
#include "playtest/autoplay.h"
#include "playtest/player.h"

using namespace Autoplay;

namespace {

constexpr double secondsBetweenVisits = 45;

// Buys at most one upgrade per call, the first row that passes every test, and answers false when
// none does.
bool BuyAnUpgrade(Node& shop) {
    for (const Ref<UpgradeShopElement>& row : shop.GetAllInChildren<UpgradeShopElement>()) {
        const Ref<Button> buy = row->GetPriceObject()->GetInParents<Button>();
        // The sprite's name alone tells the currency: a coin button under another name would be
        // passed over.
        const bool costsCoins = buy->GetSprite().Name() == "kit/button_green";
        // The list scrolls only for a row that has passed the checks before it.
        if (buy->node->IsActiveInTree() && costsCoins && !buy->IsDimmed() && Player::ScrollTo(buy->node) &&
            Tap(buy->node))
            return true;
    }
    return false;
}

const Habit visitShop(Urge::Errand, secondsBetweenVisits, [] { return Tap("UpgradesButton/Face"); });
const Answer shop("UpgradeShopPopup", BuyAnUpgrade);

} // namespace
