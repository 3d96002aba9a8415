/*
 * Offers one egg at a time at nextPrice, which SetNewPrice works out and Refresh compares with the
 * player's amber. Init ties both to the events of the saved data and must come before a purchase.
 */
#include "events/hud/buy_egg_button.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/economy/event_balance.h"
#include "events/saves/event_data_wrapper.h"
#include "game_data/game_helper.h"

REGISTER_COMPONENT(BuyEggButton);

void BuyEggButton::Fields(Binder& b) {
    b("face", face)("priceText", priceText)("noAmbersColor", noAmbersColor);
    b.Action("TryBuyEgg", this, &BuyEggButton::TryBuyEgg);
}

void BuyEggButton::Init(Ref<EventDataWrapper> eventData, Callback<double> buy, Callback<> ranShort) {
    data = eventData;
    successBoughtCallback = std::move(buy);
    vAChestCallback = std::move(ranShort);
    data->OnAddAmbersEvent.Add(this, &BuyEggButton::Refresh);
    data->OnRemoveAmbersEvent.Add(this, &BuyEggButton::Refresh);
    data->OnAmountGameItemsChangedEvent.Add(this, &BuyEggButton::Refresh);
    data->OnEvolutionStartedAgainEvent.Add(this, &BuyEggButton::SetNewPrice);
    SetNewPrice();
}

void BuyEggButton::SetNewPrice() {
    // With 4 eggs bought, this is the price of the fifth.
    nextPrice = GameEvents::Balance::GetPriceForEgg(data->AmountOfBoughtEggs() + 1);
    priceText->SetText(GameHelper::FormatPrice(nextPrice));
    Refresh();
}

void BuyEggButton::Refresh() {
    const bool canPay = data->IsEnoughtAmbersForRemove(nextPrice);
    priceText->color = canPay ? Color::White() : noAmbersColor;
    face->SetDimmed(!canPay);
    SetActive(!data->IsEvolutionOnPlanetFinished());
}

void BuyEggButton::TryBuyEgg() {
    if (!data->IsEnoughtAmbersForRemove(nextPrice))
        return;
    // The callback has to take the amber and count the egg before it returns, because SetNewPrice
    // reads the number of bought eggs right after it.
    successBoughtCallback(nextPrice);
    SetNewPrice();
    if (!data->IsEnoughtAmbersForRemove(nextPrice))
        vAChestCallback();
}
