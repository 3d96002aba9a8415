#pragma once

#include "ui/popups/base_popup.h"

class Image;
class Text;
struct PlanetData;

// What the popups about an unowned planet share: its name and, where the layout has them, its picture and price.
class PlanetPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void SetData(const PlanetData& planet);

private:
    Ref<Text> planetNameText;
    Ref<Image> planetImage;
    Ref<Text> planetPriceText;
};

// Offers the next planet to a player who can pay for it.
class BuyPlanetPopup : public PlanetPopup {
public:
    void SetValues(const PlanetData& planet, Callback<int> onPlanetBoughtCallback);
};

// The same planet while the coins fall short.
class NoCoinForPlanetPopup : public PlanetPopup {};

// A planet farther along the way.
class PlanetIsLockedPopup : public PlanetPopup {};
