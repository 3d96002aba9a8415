#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack.h"
#include "store/diamond_store/store_diamond_popup.h"
#include "support/game_fixture.h"
#include "support/touch.h"
#include "ui/effects/looping_animation.h"
#include "ui/popups/popup_controller.h"
#include "ui/popups/popup_system.h"

#include <fmt/format.h>

namespace {

// The shapes of window that the game is played in: 9:16, 9:21, 3:4 and nearly square.
const Vec2 windows[] = {{720, 1280}, {720, 1680}, {768, 1024}, {900, 1000}};

// Units of the canvas that a picture may reach past the window's edge: a ribbon that swells as it pulses.
constexpr float slack = 4;

// What the window's top edge cuts through: any picture or text of the page, but the rays that turn behind one.
std::string CutAtTop(const ScrollView& page) {
    Scene::Arrange();
    const float edge = page.node->WorldRect().max.y;
    std::string cut;
    for (const Ref<Graphic>& graphic : page.Content()->GetAllInChildren<Graphic>()) {
        const Node& shown = *graphic->node;
        const Rect rect = shown.WorldRect();
        if (shown.IsActiveInTree() && !shown.Get<RotationAnimation>() && rect.max.y > edge + slack &&
            rect.min.y < edge - slack)
            cut += fmt::format("{} by {} ", shown.Path(), rect.max.y - edge);
    }
    return cut;
}

// The cards of a column of the page and of the sections within it.
void CollectCards(const Node& column, std::vector<Ref<Node>>& cards) {
    for (const Ref<Node>& child : column.Children()) {
        if (!child->IsActiveInTree())
            continue;
        if (child->Get<Column>())
            CollectCards(*child, cards);
        else
            cards.push_back(child);
    }
}

// The cards whose top lies so little above the window's lower edge that only a sliver of them shows there.
std::string SliverAtBottom(const ScrollView& page) {
    Scene::Arrange();
    const float edge = page.node->LocalRect().min.y;
    std::vector<Ref<Node>> cards;
    CollectCards(*page.Content(), cards);
    std::string cut;
    for (const Ref<Node>& card : cards) {
        const float shown = page.node->WorldToLocal(card->WorldRect().max).y - edge;
        if (shown > 0.5f && shown < ScrollView::sliver)
            cut += fmt::format("{} by {} ", card->Path(), shown);
    }
    return cut;
}

PopupController& Popups() {
    return PopupSystem::Instance();
}

bool IsWholeInView(const ScrollView& page, const Node& section) {
    const Rect view = page.node->WorldRect();
    const Rect rect = section.WorldRect();
    return rect.min.y >= view.min.y - 0.5f && rect.max.y <= view.max.y + 0.5f;
}

// A player with the plain store, and one whose experiments put the coins first and feature some diamonds.
class StorePage : public GameFixture, public testing::WithParamInterface<std::string> {
protected:
    ~StorePage() override { Display::FitInto(Display::referenceSize); }

    static void ClosePopups() {
        PlayUntil([] {
            Popups().CloseAll();
            return Popups().GetAmountActivePopups() == 0;
        });
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, StorePage, testing::Values("plain_store", "middle"));

// Opened at its end or at a section, and turned by the wheel to its end and back, the store's page shows no card cut
// through at its top nor a sliver of one at its foot, and the section asked for shows whole.
TEST_P(StorePage, OpensAndRestsOnWholeCardsAtEveryShape) {
    Start(GetParam());
    using Open = void (*)(StoreDiamondPopup&);
    const std::pair<std::string, Open> openings[] = {
        {"end", [](StoreDiamondPopup&) {}},
        {"Diamonds", [](StoreDiamondPopup& store) { store.OpenToDiamonds(); }},
        {"CoinsShop", [](StoreDiamondPopup& store) { store.OpenToCoins(); }},
        {"Boosters", [](StoreDiamondPopup& store) { store.OpenBoosters(); }},
    };
    for (const Vec2& window : windows) {
        Display::FitInto(window);
        for (const auto& [section, open] : openings) {
            SCOPED_TRACE(fmt::format("{}x{} opened at {}", window.x, window.y, section));
            ClosePopups();
            const Ref<StoreDiamondPopup> store = Popups().OpenPopup<StoreDiamondPopup>();
            open(*store);
            Play(1.5);
            const ScrollView& page = *store->node->GetInChildren<ScrollView>();
            EXPECT_EQ(CutAtTop(page), "");
            EXPECT_EQ(SliverAtBottom(page), "");
            const Ref<Node> asked = section == "Diamonds" && !FindActiveNode("Diamonds", store->node)
                                        ? FindActiveNode("FeaturedDiamonds", store->node)
                                        : FindActiveNode(section, store->node);
            if (section != "end" && section != "Boosters") {
                ASSERT_TRUE(asked);
                EXPECT_TRUE(IsWholeInView(page, *asked));
            }
            if (section != "end")
                continue;
            // From the end to the top and down again, a notch at a time.
            for (const float notches : {1.0f, -1.0f}) {
                for (int turn = 0; turn < 20; ++turn) {
                    const float before = page.NormalizedPosition().y;
                    Input::TurnWheel(page.node->ScreenRect().Center(), notches);
                    Play(2);
                    EXPECT_EQ(CutAtTop(page), "") << turn << " turns of " << notches;
                    EXPECT_EQ(SliverAtBottom(page), "") << turn << " turns of " << notches;
                    if (page.NormalizedPosition().y == before)
                        break;
                }
            }
        }
    }
}
