#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "events/seasons/season_info.h"
#include "ui/sound/sound_name.h"

class EventDataWrapper;
class Image;
class TabButtonSpript;
class TimerObject;

enum class EventOffer { First, Second };

// Decides when a season's two packs of amber are on offer: the first until 70 % of the season have passed, once the
// third creature is opened; the second from then on, once amber is spent. Each is offered once a season, by a popup
// that opens by itself, and then by its tab until it is bought or its time is up. Its layout, events/offers/tabs,
// holds the tabs.
class EventOfferPurchasesController : public Component {
public:
    void Fields(Binder& b) override;
    // That of the running event, or null.
    static Ref<EventOfferPurchasesController> Instance() { return instance; }

    void Init(Ref<EventDataWrapper> data, const SeasonInfo& season);
    // For each opening of the planet.
    void CheckOffers();

    // Null until the offer has been made in this season.
    static std::shared_ptr<TimerObject> GetTimer(EventOffer offer);
    bool IsBought(EventOffer offer) const;
    // Ends the offer for this season, also one whose timer has gone already.
    void StopOffer(EventOffer offer);
    TabButtonSpript& Tab(EventOffer offer) const;
    EventDataWrapper& EventData() const;

    // The span of the season in which the offer can begin, in server seconds.
    static double WindowStart(EventOffer offer, const SeasonInfo& season);
    static double WindowEnd(EventOffer offer, const SeasonInfo& season);

private:
    bool IsWindowOpen(EventOffer offer) const;
    bool CheckOffer(EventOffer offer);
    void NewCreaturesOpenedFirstOffer(int id);
    void AmberSpentSecondOffer();
    template <class Popup>
    void QueuePopup(EventOffer offer);
    void StartOffer(EventOffer offer);
    void PurchaseCompleted(const std::string& id);
    void ShowEventPictures();

    static inline Ref<EventOfferPurchasesController> instance;

    SoundName firstOpenOfferPurchaseSound{"offer"};
    // By EventOffer.
    std::vector<Ref<TabButtonSpript>> tabs;
    std::vector<Ref<Image>> tabPictures;

    Ref<EventDataWrapper> eventData;
    SeasonInfo actualSeason;
};
