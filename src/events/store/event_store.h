#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "events/economy/event_balance.h"
#include "ui/sound/sound_name.h"

class Bundle;
class EventDataWrapper;
class Image;
class StoreDiamondPopup;
class Text;

// A pack of the event's amber for diamonds: so many seconds of the planet's income, or in the New Year event the price
// of so many eggs.
class EventStoreElement : public Component {
public:
    void Fields(Binder& b) override;

    // Fills in all but the pictures, which come with the event's content.
    void Init(Callback<EventStoreElement&> onClick, const std::string& translationsPrefix, Ref<EventDataWrapper> event);
    void ShowPictures();

    int DiamondPrice() const { return diamondPrice; }
    // What the pack holds now, of the event that it was made for. 0 once that has nothing to give.
    double AmberValue() const;
    Sprite GetSprite() const;

    void TryBuy();
    Event<EventStoreElement&> OnClicked;

private:
    Ref<Text> title;
    Ref<Text> amberCountText;
    Ref<Text> diamondPriceText;
    Ref<Image> iconImage;
    Ref<Image> smallIconImage;
    EventStoreItemType eventStoreItemType = EventStoreItemType::Small;

    int amberMultiplier = 0;
    int amberMultiplierForLongEvent = 0;
    int diamondPrice = 0;
    Ref<EventDataWrapper> eventData;
};

// The store's section of the running event's amber. The store adds it while the player plays the event.
class EventStoreContainer : public Component {
public:
    void Fields(Binder& b) override;
    void Init(StoreDiamondPopup& storeDiamondPopup, Ref<EventDataWrapper> eventData);

    void TryBuyGoods(EventStoreElement& value);

private:
    void ShowPictures();
    void TakeContent(const std::shared_ptr<Bundle>& bundle);

    SoundName purchaseSound{"purchase"};
    std::vector<Ref<EventStoreElement>> shopElements;
    Ref<Text> titleText;

    Ref<StoreDiamondPopup> storeDiamondPopup;
    Ref<EventDataWrapper> eventData;
};
