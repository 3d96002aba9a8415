/*
 * Keeps the scene's tree: makes, copies, moves and destroys nodes, and works out which are active.
 * New nodes start dormant and wake when RefreshActivity is called, so that a copied subtree is
 * complete before its hooks run. Moving and destroying go through Detach, which hands over
 * ownership but leaves the parent pointer as it was, for the caller to replace or rely on.
 */
#include "engine/scene/node.h"

#include "engine/scene/binder.h"
#include "engine/scene/scene.h"

Ref<Node> Node::Create(std::string name, Node* parent) {
    Node& node = (parent ? *parent : Scene::ScreenRoot()).AddDormantChild(std::move(name));
    node.RefreshActivity();
    return &node;
}

Ref<Node> Node::Copy(Node* newParent) const {
    if (newParent && newParent->IsWithin(this))
        throw std::logic_error("A node cannot be copied into itself: " + Path());
    Binder::Copies copies;
    Node& copy = CopyDormant(newParent ? *newParent : Scene::ScreenRoot(), copies);
    // Needs the full list of pairs, so that references within the subtree can follow the copy, and
    // comes before RefreshActivity, so that OnCreate finds the fields set.
    Binder::CopyFields(copies);
    copy.RefreshActivity();
    return &copy;
}

Node& Node::CopyDormant(Node& newParent, Binder::Copies& copies) const {
    Node& copy = newParent.AddDormantChild(name);
    const auto values = [](auto& n) {
        return std::tie(n.active, n.anchors, n.pivot, n.offset, n.sizeDelta, n.scale, n.z, n.rotation, n.sized, n.grow,
                        n.floats);
    };
    values(copy) = values(*this);
    copies.emplace_back(const_cast<Node*>(this), &copy);
    for (const auto& component : components) {
        if (!component->removed)
            copies.emplace_back(component.get(), &copy.Attach(component->factory));
    }
    for (const auto& child : children)
        child->CopyDormant(copy, copies);
    return copy;
}

void Node::Destroy() {
    if (std::exchange(doomed, true))
        return;
    Scene::Doom(Detach());
    // Being doomed makes the node inactive whatever its parent is, so the subtree's OnDisable
    // hooks run now.
    RefreshActivity();
}

Node::~Node() {
    EndLife();
    children.clear();
    // The last added goes first, an order that clearing the vector would not promise.
    while (!components.empty())
        components.pop_back();
}

void Node::KeepAcrossScreens() {
    SetParent(&Scene::LastingRoot());
}

std::string Node::Path() const {
    const Ref<Node> above = Parent();
    return above ? above->Path() + "/" + name : name;
}

void Node::SetActive(bool value) {
    if (std::exchange(active, value) == value)
        return;
    parent->InvalidateArrangement();
    RefreshActivity();
}

// All flags are set before any hook runs, so that a hook sees the whole subtree in its new state.
void Node::RefreshActivity() {
    // A hook may switch nodes again and so start a refresh of its own. Sync then finds nothing to
    // do for components in this list that are already up to date.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) {
        if (!component->node->activeInTree)
            component->StopRoutines();
        component->Sync();
    }
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool value = active && !doomed && parent->activeInTree;
    // An unchanged node ends the descent, since its descendants' state hangs on its own: a child
    // that is switched off stays inactive when its parent wakes, and its subtree is skipped.
    if (std::exchange(activeInTree, value) == value)
        return;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (const auto& child : children)
        child->SpreadActivity(affected);
}

void Node::ListComponents(std::vector<Component*>& list) const {
    for (const auto& component : components)
        list.push_back(component.get());
    for (const auto& child : children)
        child->ListComponents(list);
}

Ref<Node> Node::Parent() const {
    // A node directly under a root reports no parent, so paths leave the root out.
    return parent && parent->parent ? parent : nullptr;
}

void Node::SetParent(Node* newParent, Keep keep) {
    Node& target = newParent ? *newParent : Scene::ScreenRoot();
    if (doomed || &target == parent)
        return;
    if (target.IsWithin(this))
        throw std::logic_error("A node cannot be its own descendant: " + Path());
    const Vec2 oldPosition = WorldPosition();
    const Vec2 oldScale = WorldScale();
    target.children.push_back(Detach());
    parent = &target;
    Resized();
    if (keep == Keep::World) {
        SetWorldPosition(oldPosition);
        // With a scale of 1, moved from a parent of scale 2 to one of scale 4, the node gets 1 * 2
        // / 4 = 0.5 and keeps its world scale of 2. A zero scale cannot be divided by, so the
        // local scale then stays.
        if (const Vec2 newScale = WorldScale(); newScale.x != 0 && newScale.y != 0)
            SetScale(scale * oldScale / newScale);
    }
    RefreshActivity();
}

Node& Node::AddDormantChild(std::string childName) {
    Node& child = *children.emplace_back(new Node);
    child.name = std::move(childName);
    child.parent = this;
    InvalidateArrangement();
    return child;
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    parent->InvalidateArrangement();
    return self;
}

Component& Node::Attach(Component::Factory factory) {
    // The Component constructor takes this pointer and empties the slot, so it must be set anew
    // before each call of a factory.
    Component::nodeBeingServed = this;
    Component& component = *components.emplace_back(factory());
    component.factory = factory;
    return component;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> refs;
    for (const auto& child : children)
        refs.emplace_back(child.get());
    return refs;
}

void Node::DestroyChildren() {
    for (const Ref<Node>& child : Children())
        child->Destroy();
}

int Node::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (doomed)
        return;
    std::unique_ptr<Node> self = Detach();
    // Detach has already shortened the list: of three siblings two are left, so the largest int is
    // clamped to 2, which is the end.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

bool Node::IsWithin(const Node* ancestor) const {
    return this == ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<Node> Node::Find(std::string_view childName) const {
    for (const auto& child : children) {
        if (const Ref<Node> found = child->name == childName ? Ref(child.get()) : child->Find(childName))
            return found;
    }
    return nullptr;
}
