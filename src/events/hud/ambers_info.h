#pragma once

#include "engine/scene/node.h"

class Button;
class EventDataWrapper;
class Image;
class Text;
class UINotification;

// The top bar of an event's planet: its amber and its income and, at the New Year, the snowflakes and the diamonds.
class AmbersInfo : public Component {
public:
    void Fields(Binder& b) override;

    void Init(Ref<EventDataWrapper> data);
    // The New Year's counters are kept up to date only while the planet is open.
    void RefreshTopbar(bool isOpenPlanet);

    // What a reward of amber flies to.
    Ref<Image> GetGlowBackGround() const { return glowBackGround; }

private:
    bool IsNewYear() const;
    void RefreshAmber();
    void RefreshAmberPerSecond();
    void RefreshDiamonds();
    void RefreshDiamondShopNotification();
    void OpenDiamondStorePopup();

    void RefreshSpecialCurrency();
    void SpecialCurrencyButtonPress();

    Ref<Text> nowAmberInfoText;
    Ref<Text> ambersPerSecondInfoText;
    Ref<Text> ambersText;
    std::vector<Ref<Button>> storeButtons;
    Ref<Node> storePlus;
    Ref<Image> glowBackGround;

    Ref<Node> specialCurrencyContainer;
    Ref<Text> specialCurrencyText;
    Ref<Node> diamondsContainer;
    Ref<Text> diamondsText;
    Ref<UINotification> diamondsNotification;

    Ref<EventDataWrapper> eventData;
    Scope whileOpen;
};
