#pragma once

#include "engine/scene/node.h"
#include "player_data/money.h"

#include <limits>

class Button;
class Image;
class Text;
class UINotification;

// The wallet on the top bar: coins, income and diamonds, the New Year currency in its season, and the store's badge.
class MoneyInformationPanel : public Component {
public:
    static constexpr int currentPlanet = -1;

    void Fields(Binder& b) override;

    // Null before Init, which comes once the wallet and the game exist.
    static Ref<MoneyInformationPanel> Instance() { return instance; }
    void Init();

    void RefreshNowCoins();
    void RefreshNowDiamonds();
    void RefreshCoinsPerSecond(int planetId = currentPlanet);
    void RefreshShopNotification();
    // Whether the store has an offer, a pack or a booster that the player has yet to see.
    static bool HasNewWares();

    // After an income upgrade: works the income out again, glows, and counts up to it.
    void RefreshCPSWithAnim();
    bool IsFeedbackAnim() const { return isFeedbackAnim; }

    // The New Year currency's counter, which pulses until it has been pressed once.
    void ActivateSpecialCurrencyIndicator();
    void SetActiveSpecialCurrencyContainer(bool state);
    void RefreshSpecialCurrency();

private:
    void OnUpdate() override;
    void MoneyChanged(double countChanged, TypeMoney typeMoney);
    void ShowIncome(double coinsPerSecond);
    Routine CountIncomeUp();

    void InitSpecialCurrency();
    void RefreshVisibleSpecialCurrencyIndicator();
    void SpecialCurrencyButtonPress();
    void CheckSpecialCurrencyPressState();
    void StopSpecialCurrencyPulse();

    static inline Ref<MoneyInformationPanel> instance;

    Ref<Text> nowCoinsInfoText;
    Ref<Text> coinsPerSecondInfoText;
    Ref<Text> diamondsInfoText;
    Ref<UINotification> notification;
    Ref<Node> specialCurrencyContainer;
    Ref<Button> specialCurrencyButton;
    Ref<Text> specialCurrencyText;
    Ref<Node> feedbackContainer;
    Ref<Image> bgGlow;
    Ref<Group> raysGlow;

    // The balance that the label shows, so that income paid without a tap is caught on the next frame.
    double shownCoins = std::numeric_limits<double>::quiet_NaN();
    bool isFeedbackAnim = false;
    RoutineHandle animCPS;
};
