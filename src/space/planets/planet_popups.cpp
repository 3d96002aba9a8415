/*
 * Fills the popups about an unowned planet from its table row. SetData writes whatever the layout
 * has room for, and BuyPlanetPopup adds the handler that reports a yes with the planet's id.
 */
#include "space/planets/planet_popups.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_data/economy/balance.h"
#include "game_data/game_helper.h"
#include "game_data/tables/planets_db.h"

REGISTER_POPUP(BuyPlanetPopup, "space/planets/buy");
REGISTER_POPUP(NoCoinForPlanetPopup, "space/planets/no_coins");
REGISTER_POPUP(PlanetIsLockedPopup, "space/planets/locked");

void PlanetPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("planetNameText", planetNameText).Optional("planetImage", planetImage);
    b.Optional("planetPriceText", planetPriceText);
}

void PlanetPopup::SetData(const PlanetData& planet) {
    planetNameText->SetKey(planet.NameKey());
    // The picture and the price are bound as optional, so a layout without them leaves these
    // references null.
    if (planetImage)
        planetImage->SetSprite(planet.PlanetSprite);
    if (planetPriceText)
        planetPriceText->SetText(GameHelper::FormatPrice(Balance::GetPlanetPrice(planet.Id), true));
}

void BuyPlanetPopup::SetValues(const PlanetData& planet, Callback<int> onPlanetBoughtCallback) {
    SetData(planet);
    // Copies the id and the callback, since the answer comes after this call has returned.
    YesEvent.Add(this, [onPlanetBoughtCallback, id = planet.Id] { onPlanetBoughtCallback(id); });
}
