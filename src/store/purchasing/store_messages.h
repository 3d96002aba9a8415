#pragma once

#include "player_data/money.h"
#include "ui/popups/base_popup.h"

class Image;
class Text;

// Says that the player has what they once bought.
class PurchaseRestoredPopup : public BasePopup {};

// Says that something paid for cannot arrive any more, and that the shop gives the money back.
class UndeliveredPurchasePopup : public BasePopup {};

// Says why something cannot be bought.
class NoGoodsInformationPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void SetData(std::string textKey);

private:
    Ref<Text> message;
};

// Says that a purchase has been paid for and will arrive as soon as the game can hand it over.
class PurchaseOnItsWayPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    // False when the popup could not open.
    static bool Open(const std::string& id);

private:
    Ref<Image> picture;
};

// The main screen's answer to a completed purchase: shows what has arrived, and then lets its money fly in.
void ShowPurchase(int count, TypeMoney typeMoney, const std::string& id);
