/*
 * Spawns effects onto three shelves and uses them again. Init fills the shelves, a getter
 * activates an effect and lends it out, and the effect's own finishing callback puts it back. The
 * static getters go through `current`, so Init has to come first.
 */
#include "field/money_panel/money_objects_pool.h"

#include "engine/scene/binder.h"

REGISTER_COMPONENT(MoneyObjectsPool);

namespace {

constexpr int coinsInAdvance = 10;
constexpr int othersInAdvance = 3;

// Overloads give two differently named callbacks one name, so Make works for both types.
Callback<CoinObjectScript&>& ShowedAction(CoinObjectScript& effect) {
    return effect.CoinShowedAction;
}

Callback<DiamondObjectScript&>& ShowedAction(DiamondObjectScript& effect) {
    return effect.DiamondShowedAction;
}

} // namespace

template <class T>
void MoneyObjectsPool::Make(Shelf<T>& shelf, int count) {
    // The callback outlives this call and holds the shelf by reference, so the shelf must be a
    // member and not a local.
    const auto putBack = [&shelf](T& effect) {
        effect.SetActive(false);
        shelf.free.push_back(&effect);
    };
    while (count-- > 0) {
        T& effect = *shelf.prefab.template Spawn<T>(node);
        ShowedAction(effect) = {this, putBack};
        putBack(effect);
    }
}

template <class T>
Ref<T> MoneyObjectsPool::Take(Shelf<T>& shelf) {
    // The extra effect joins the shelf when it returns, so the pool grows to its peak use.
    if (shelf.free.empty())
        Make(shelf, 1);
    const Ref<T> effect = shelf.free.back();
    shelf.free.pop_back();
    effect->SetActive(true);
    return effect;
}

void MoneyObjectsPool::Fields(Binder& b) {
    b("coinPrefab", coins.prefab)("x2ComboPrefab", combos.prefab)("diamondPrefab", diamonds.prefab);
}

void MoneyObjectsPool::Init() {
    current = this;
    Make(coins, coinsInAdvance);
    Make(diamonds, othersInAdvance);
    Make(combos, othersInAdvance);
}

Ref<CoinObjectScript> MoneyObjectsPool::GetCoinObject() {
    return current->Take(current->coins);
}

Ref<CoinObjectScript> MoneyObjectsPool::GetComboObject() {
    return current->Take(current->combos);
}

Ref<DiamondObjectScript> MoneyObjectsPool::GetDiamondObject() {
    return current->Take(current->diamonds);
}
