#pragma once

#include "engine/scene/layout.h"
#include "field/money_panel/coin_object_script.h"
#include "field/money_panel/diamond_object_script.h"

// Hands out the effects that show what a creature has earned, and takes each back when it has played. It never runs
// out. Its place is in the world, among the field's objects: <Node use="main/money_objects"/>.
class MoneyObjectsPool : public Component {
public:
    void Fields(Binder& b) override;
    void Init();

    // Call Show on what these give. The combo is a word such as "x25", without a coin.
    static Ref<CoinObjectScript> GetCoinObject();
    static Ref<CoinObjectScript> GetComboObject();
    static Ref<DiamondObjectScript> GetDiamondObject();

private:
    template <class T>
    struct Shelf {
        Layout prefab;
        std::vector<Ref<T>> free;
    };

    template <class T>
    void Make(Shelf<T>& shelf, int count);
    template <class T>
    Ref<T> Take(Shelf<T>& shelf);

    static inline Ref<MoneyObjectsPool> current;

    Shelf<CoinObjectScript> coins;
    Shelf<CoinObjectScript> combos;
    Shelf<DiamondObjectScript> diamonds;
};
