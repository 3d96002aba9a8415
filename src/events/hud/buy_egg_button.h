#pragma once

#include "engine/core/callback.h"
#include "engine/scene/node.h"
#include "player_data/masked_number.h"

class Button;
class EventDataWrapper;
class Text;

// Sells the next egg, until the last creature has been reached.
class BuyEggButton : public Component {
public:
    void Fields(Binder& b) override;

    // `buy` is given the price, and takes it. `ranShort` follows a purchase that leaves too little for another.
    void Init(Ref<EventDataWrapper> eventData, Callback<double> buy, Callback<> ranShort);
    void TryBuyEgg();

private:
    void SetNewPrice();
    void Refresh();

    Ref<Button> face;
    Ref<Text> priceText;
    Color noAmbersColor;

    Ref<EventDataWrapper> data;
    Callback<double> successBoughtCallback;
    Callback<> vAChestCallback;
    SDouble nextPrice;
};
