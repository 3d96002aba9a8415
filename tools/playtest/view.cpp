/*
 * Turns the draw list into screen rectangles for the nodes that show, finds nodes by name among
 * them, and works out where a finger would reach one. The constructor takes the snapshot: each
 * drawn item passes its clipped rectangle to its node and all ancestors, then a walk of the active
 * tree puts the results in order. Find, FindAll and TextsOf read that snapshot, while FindActive
 * walks the live tree and TapPoint hit-tests against a draw list shared through the frame.
 */
#include "playtest/view.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <unordered_map>

namespace {

// Tested against a graphic's own alpha and again against the item's state alpha. Blocking input
// exempts a graphic from the first test but not from the second.
constexpr float faintestVisible = 0.01f;

template <class F>
void ForEachActive(Node& node, const F& visit) {
    // Parents come before their children, and an inactive child hides its whole branch. The node
    // passed in is not itself visited.
    for (const auto& child : node.OwnedChildren()) {
        if (!child->IsActive())
            continue;
        visit(*child);
        ForEachActive(*child, visit);
    }
}

template <class F>
void ForEachActive(const F& visit) {
    ForEachActive(Scene::ScreenRoot(), visit);
    ForEachActive(Scene::LastingRoot(), visit);
}

// An enabled hit area takes precedence over the picture, as it is what a finger meets. An empty
// result makes the View constructor pass over the item.
Rect ShownRect(const DrawList::Item& item) {
    if (const HitArea* area = item.node->parts.hitArea; area && area->IsEnabled())
        return Camera::ToScreen().Bounds(area->Bounds());
    const Graphic* graphic = item.Drawn();
    if (!graphic || (graphic->Alpha() < faintestVisible && !graphic->blocksInput))
        return {};
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(graphic))
        return Camera::ToScreen().Bounds(sprite->Bounds());
    return item.state.toScreen.Bounds(item.node->LocalRect());
}

// Picks the nth node whose name, and whose ancestors' names, fit a target.
class Matcher {
public:
    explicit Matcher(std::string_view target) {
        const size_t hash = target.find('#');
        // "Name#2" gives 2 - 1 = 1, so one fit is passed over. A number that does not parse gives
        // -1, which never counts down to 0, so nothing is picked.
        toSkip = hash == target.npos ? 0 : ParseNumber<int>(target.substr(hash + 1)).value_or(0) - 1;
        names = Split(target.substr(0, hash), '/');
    }

    // The count falls only on a fit, and goes below 0 after the pick, so later fits are refused.
    bool Picks(const Node& node) { return Fits(node) && toSkip-- == 0; }

    bool Fits(const Node& node) const {
        if (!IsNamed(node, names.back()))
            return false;
        // Ancestors must come in order but may have others between them. For "Shop/Card/Buy" left
        // starts at 2, a Card above makes it 1, and a Shop anywhere above that makes it 0.
        size_t left = names.size() - 1;
        for (Ref<Node> above = node.Parent(); above && left > 0; above = above->Parent())
            left -= IsNamed(*above, names[left - 1]);
        return left == 0;
    }

private:
    // A name that ends in "*" stands for all that begin so.
    static bool IsNamed(const Node& node, std::string_view name) {
        return name.ends_with('*') ? node.Name().starts_with(name.substr(0, name.size() - 1)) : node.Name() == name;
    }

    // Views into the target's characters, which must outlive the matcher.
    std::vector<std::string_view> names;
    int toSkip;
};

bool Answers(const Node& node) {
    return node.Get<ClickHandler>() || node.Get<PressHandler>() || node.Get<DragHandler>();
}

// The scene as the finger meets it. Between two frames nothing in it changes, and a look at a field of a thousand
// creatures asks of every one, so the list is built once a frame.
const std::vector<DrawList::Item>& SceneThisFrame() {
    static DrawList list;
    static const std::vector<DrawList::Item>* items = nullptr;
    static int64_t builtIn = -1;
    if (!items || std::exchange(builtIn, Time::Frame()) != Time::Frame())
        items = &list.Build();
    return *items;
}

// A label counts as its button, and a panel as whatever lies on it, unless what lies there is switched off.
bool Reaches(Vec2 pixel, const Node& target) {
    const Ref<Node> hit = Pointer::HitTest(pixel, SceneThisFrame());
    if (!hit || !Pointer::IsInteractable(*hit) || !Pointer::IsInteractable(target) ||
        !(hit->IsWithin(&target) || target.IsWithin(hit)))
        return false;
    const Ref<Button> button = hit->GetInParents<Button>();
    if (button && !button->IsInteractable())
        return false;
    // A button inside the target, such as a card's own, is not the target.
    return !button || !Answers(target) || target.IsWithin(button->node);
}

} // namespace

View::View() {
    std::unordered_map<const Node*, Rect> own;
    std::unordered_map<const Node*, Seen> below;
    DrawList list;
    int drawn = 0;
    for (const DrawList::Item& item : list.Build()) {
        const Rect rect = ShownRect(item).Intersection(item.clip);
        // Counted before the test below, so that numbers remain places in the full draw list.
        ++drawn;
        if (item.state.alpha < faintestVisible || rect.IsEmpty())
            continue;
        own[item.node] = rect;
        for (Ref<Node> above = item.node; above; above = above->Parent()) {
            // Only the first item to show sets firstDrawn; later ones widen the rectangle and
            // raise lastDrawn. A panel with items 3 and 7 below it ends as 3 to 7.
            Seen& all = below.try_emplace(above, Seen{above, rect, drawn, drawn}).first->second;
            all.rect = {glm::min(all.rect.min, rect.min), glm::max(all.rect.max, rect.max)};
            all.lastDrawn = drawn;
        }
    }
    // This order is the one that "#2" counts in.
    ForEachActive([&](Node& node) {
        if (const auto found = below.find(&node); found != below.end()) {
            Seen& each = seen.emplace_back(found->second);
            // A node with a picture or hit area of its own keeps that rectangle, not the union
            // with its children.
            each.rect = own.contains(&node) ? own[&node] : each.rect;
        }
    });
}

std::optional<View::Seen> View::Find(std::string_view target) const {
    Matcher matcher(target);
    for (const Seen& each : seen) {
        if (matcher.Picks(*each.node))
            return each;
    }
    return std::nullopt;
}

std::vector<View::Seen> View::FindAll(std::string_view target) const {
    const Matcher matcher(target);
    std::vector<Seen> all;
    std::ranges::copy_if(seen, std::back_inserter(all), [&](const Seen& each) { return matcher.Fits(*each.node); });
    return all;
}

Ref<Node> View::FindActive(std::string_view target) {
    Matcher matcher(target);
    Ref<Node> found;
    // The walk runs on after the pick, so each later node must hand back what was already found.
    ForEachActive([&](Node& node) { found = matcher.Picks(node) ? &node : found.Get(); });
    return found;
}

std::string View::TextsOf(const Node& node) const {
    std::string texts;
    for (const Seen& each : seen) {
        if (const Ref<Text> text = each.node->IsWithin(&node) ? each.node->Get<Text>() : nullptr)
            texts += (texts.empty() ? "" : "\n") + text->GetText();
    }
    return texts;
}

std::optional<Vec2> View::TapPoint(const Seen& target) {
    // The middle is tried first, then points a quarter in from the edges: across 100 to 300, x is
    // 200, 150, then 250. A target covered at all nine points gives nothing, even if a sliver
    // shows.
    for (const float y : {0.5f, 0.25f, 0.75f}) {
        for (const float x : {0.5f, 0.25f, 0.75f}) {
            if (const Vec2 pixel = target.rect.At({x, y}); Reaches(pixel, *target.node))
                return pixel;
        }
    }
    return std::nullopt;
}

bool View::IsTappable(const Seen& target) {
    return Answers(*target.node) && TapPoint(target);
}
