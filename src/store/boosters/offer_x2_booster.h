#pragma once

#include "engine/core/math.h"
#include "game_data/kinds.h"
#include "ui/popups/base_popup.h"

class Text;

// Offers a double-coins booster for a video. Its answer is yes once the video has been watched.
class OfferX2CoinsBoosterPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void SetData(float multiplier, int boosterMinutes);
    void BuyDoubleCoins();

private:
    void Initializing() override;
    void RefreshText();

    Ref<Text> offerText;
    Ref<Text> tipAllEffectsAreSummed;
    std::string offerTextPart1; // Text keys. The second takes the multiplier, and the third the minutes.
    std::string offerTextPart2;
    std::string offerTextPart3;
    std::string allEffectsAreSummedTipKey;
    Color multiplyColor;
    Color minutesColor;

    float mulCoins = 2;
    int minutes = 15;
};

// Makes that offer once a run, when no booster is running. Nothing in the game starts it at present.
class OfferX2BoosterManager {
public:
    static void StartManaging();
    static bool CanStartOffer();
    // Makes the offer again in the next run, as in a new process.
    static void Reset();

private:
    static void OfferPopupOpeningHandler(OfferX2CoinsBoosterPopup& popup);
    static void CheckCompliting(TypeBooster booster);

    static inline bool isStarted = false;
    static inline int numberOffers = 0;
};
