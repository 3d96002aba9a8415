#pragma once

#include "engine/core/event.h"
#include "ui/main_screen/main_menu_button.h"

class Text;

// Buys, with one tap and for coins, the creature that is the best buy on the current planet.
class QuickBuyButton : public MainMenuButton {
public:
    void Fields(Binder& b) override;

    void BuyCreature();

    // Raised by every check that finds the price out of reach, once the player has learnt to buy.
    static inline Event<> ButtonDeactivated;

private:
    void OnStart() override;
    void OnUpdate() override;

    void Refresh();
    void RefreshOffer();
    double Price() const;
    void RecordPurchase();

    Ref<Image> creatureImage;
    std::vector<Ref<Graphic>> alphaImages;
    Ref<Text> priceText;
    Ref<Node> bestLabel;
    Ref<Node> cheapLabel;

    int creatureIndex = 0;
    bool isBest = false;
    bool isExp = false;
    float timer = 0;
};
