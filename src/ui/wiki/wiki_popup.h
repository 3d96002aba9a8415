#pragma once

#include "game_data/race.h"
#include "ui/popups/base_popup.h"

#include <set>
#include <vector>

class BranchWikiItem;
class CreatureWikiItem;
class RegionWikiItem;
class ScrollView;
class Text;

// The collection: the whole tree of evolution as cards, open as far as the current planet has come.
class WikiPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void Close() override;

protected:
    void Initializing() override;

    // All those that the layout holds.
    std::vector<Ref<CreatureWikiItem>> Creatures() const;
    std::vector<Ref<RegionWikiItem>> Regions() const;
    std::vector<Ref<BranchWikiItem>> Branches() const;

private:
    // A region in which a creature of that race is opened.
    struct RegionRace {
        int IdRegion;
        TypeRace RaceOfRegion;

        auto operator<=>(const RegionRace&) const = default;
    };

    std::set<RegionRace> InitCreature();
    void InitRegions(const std::set<RegionRace>& openedRegions);
    void CheckScrollFade();

    Ref<Text> openedText;
    Ref<ScrollView> scrollRect;
    Ref<Node> bottomFade;
};

// The collection on an event's reward planet: one short chain, in that planet's race.
class EventRewardPlanetWikiPopup : public WikiPopup {
    void Initializing() override;
};
