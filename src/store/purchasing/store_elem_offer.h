#pragma once

#include "store/purchasing/store_elem.h"

// The card of the daily offer: a pack of diamonds, multiplied, and another each day.
class StoreElemOffer : public StoreElem {
public:
    void Fields(Binder& b) override;
    void Init() override;

private:
    void RefreshText() override;
    bool IsOffer() const override { return true; }
    void ChooseOffer();
    void RefreshTime();

    Ref<Text> profitText;
    Ref<Text> lastTimeText;

    int lastDay = 0;
    Scope counting;
};
