#pragma once

#include "engine/scene/component.h"
#include "ui/sound/sound_name.h"

class TimerObject;

// Decides when the starter offer begins and ends. It is made once in a player's life, for a day, and then lies in the
// store for two more. A second offer works alike, on a timer that only a save can bring.
class OfferPurchasesController : public Component {
public:
    void Fields(Binder& b) override;
    void Init();

    // Null while that offer has not been made.
    static std::shared_ptr<TimerObject> GetFirstOfferTimer();
    static std::shared_ptr<TimerObject> GetSecondOfferTimer();

    static void StopFirstOfferPurchase();
    static void StopSecondOfferPurchase();
    // Begins the stay in the store, if that is due.
    static void StartOfferInStoreTimer();

private:
    void StartCheckFirstOfferPurchase();
    void RegionChanged();
    void StartFirstOffer();

    SoundName firstOpenOfferPurchaseSound;
};
