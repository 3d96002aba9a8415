#pragma once

#include "engine/scene/layout.h"
#include "events/type_game_event.h"
#include "ui/popups/base_popup.h"
#include "ui/wiki/wiki_detail_data.h"

class EventDataWrapper;
class Image;
class ScrollView;
class Text;
struct EventCreatureDBItem;

// An event's creature, or question marks where the player has not discovered it.
class EventWikiDetailData : public WikiDetailData {
public:
    EventWikiDetailData(int id, const EventCreatureDBItem& creature, bool isOpened, TypeGameEvent typeEvent);
};

// One creature's card: in colour once it is discovered, and a silhouette until then.
class EventWikiCreature : public Component {
public:
    void Fields(Binder& b) override;

    void SetCreatureData(const EventDataWrapper& eventData, int id);

private:
    void OpenCreatureInfoPopup();

    Ref<Image> creatureImage;
    Ref<Image> backgroundImage;
    Ref<Text> nameText;
    Ref<Image> creatureDividerImage; // Leads to the next card.
    std::vector<Ref<Node>> whileOpened;
    Color creatureInactiveColor;
    Color backgroundActiveColor;
    Color backgroundInactiveColor;

    WikiDetailData detail;
    bool isOpened = false;
};

// The collection of one event, in the order of its chain. A creature discovered in any run stays discovered.
class EventWikiPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void SetData(const EventDataWrapper& eventData);

private:
    void Initializing() override;
    void OnLateUpdate() override;

    Layout eventWikiCreaturePrefab;
    Ref<Text> openedText;
    Ref<Node> itemsParent;
    Ref<ScrollView> scrollRect;
    Ref<Node> bottomFade;
};
