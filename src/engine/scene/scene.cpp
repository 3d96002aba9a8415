/*
 * Runs the components' hooks, settles arrangements and carries out destruction, all from queues
 * that other code fills. Run starts waiting components, calls one hook on its list, then prunes
 * that list. Starting, arranging and destroying swap their queue for an empty one before walking
 * it, so hooks may add to it meanwhile, and repeat until nothing is left or, for arranging, the
 * rounds run out.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"

namespace {

// Arranging settles in two or three rounds. More than this means that two nodes each take their size from the other.
constexpr int mostArrangingRounds = 32;

std::vector<Ref<Component>> awaitingStart;
std::array<std::vector<Ref<Component>>, 3> hookLists;
std::vector<Ref<Node>> awaitingArranging;
// These pointers own their nodes, from Doom's release until DestroyDoomed takes them back into
// unique_ptrs.
std::vector<Node*> doomedNodes;
std::vector<Ref<Component>> doomedComponents;

} // namespace

// Roots are never deleted: components must not meet the game's statics half torn down as the process ends.
Node* Scene::MakeRoot() {
    Node* root = new Node;
    root->activeInTree = true;
    return root;
}

Node& Scene::ScreenRoot() {
    static Node* const root = MakeRoot();
    return *root;
}

Node& Scene::LastingRoot() {
    static Node* const root = MakeRoot();
    return *root;
}

void Scene::Enlist(Component& component) {
    if (!component.started)
        awaitingStart.emplace_back(&component);
    for (size_t hook = 0; hook < hookLists.size(); ++hook) {
        if (!component.unused[hook] && !component.listed[hook]) {
            component.listed[hook] = true;
            hookLists[hook].emplace_back(&component);
        }
    }
}

void Scene::StartComponents() {
    while (!awaitingStart.empty()) {
        // A component that is not running is dropped here unstarted, and needs another Enlist to
        // get its OnStart. One queued twice starts once, through the started flag.
        for (Component* component : std::exchange(awaitingStart, {})) {
            if (component && component->running && !std::exchange(component->started, true))
                Guarded([component] { component->OnStart(); });
        }
    }
}

void Scene::Run(FrameHook hook) {
    static constexpr std::array methods{&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate};
    const auto which = static_cast<size_t>(hook);
    auto& list = hookLists[which];

    StartComponents();
    // The count is fixed beforehand, so components enlisted by these hooks wait for the next Run.
    // An index is used because such an addition may move the list's storage.
    for (size_t index = 0, count = list.size(); index < count; ++index) {
        if (Component* component = list[index]; component && component->running && component->started)
            Guarded([&] { (component->*methods[which])(); });
    }
    std::erase_if(list, [which](Component* component) {
        // Enlist reads this flag, so it must be cleared for whatever leaves the list, or the
        // component could never be listed again.
        if (component)
            component->listed[which] = component->running && !component->unused[which];
        return !component || !component->listed[which];
    });
    StartComponents();
}

void Scene::QueueArranging(Node& node) {
    awaitingArranging.emplace_back(&node);
}

void Scene::Arrange() {
    for (int round = 0; !awaitingArranging.empty(); ++round) {
        // Giving up keeps the queue, so the next Arrange tries the same nodes again.
        if (round == mostArrangingRounds) {
            const Ref<Node> restless = awaitingArranging.front();
            return Log::Fault("The arrangement of {} does not settle", restless ? restless->Path() : "a node");
        }
        for (Node* node : std::exchange(awaitingArranging, {})) {
            // The flag is cleared before arranging, so a node invalidated during its own Arrange
            // is queued again for the next round.
            if (node && std::exchange(node->awaitsArranging, false) && node->parts.arranger)
                Guarded([node] { node->parts.arranger->Arrange(); });
        }
    }
}

void Scene::Broadcast(const std::function<void(Component&)>& send) {
    std::vector<Component*> all;
    ScreenRoot().ListComponents(all);
    LastingRoot().ListComponents(all);
    for (Component* component : all) {
        // Tested at each component's turn rather than while listing, since an earlier receiver may
        // have changed its state.
        if (component->created && !component->removed && component->node->activeInTree)
            Guarded([&] { send(*component); });
    }
}

void Scene::SendFocus(bool hasFocus) {
    Broadcast([hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void Scene::SendPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Scene::SendQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

void Scene::Doom(std::unique_ptr<Node> node) {
    doomedNodes.push_back(node.release());
}

void Scene::Doom(Component& component) {
    doomedComponents.emplace_back(&component);
}

// Every OnDestroy runs before anything is deleted, so each may still use its neighbours, and doom more of them.
void Scene::DestroyDoomed() {
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        std::vector<std::unique_ptr<Node>> nodes;
        std::vector<Component*> components;
        do {
            std::vector<Component*> leaving;
            for (Node* node : std::exchange(doomedNodes, {}))
                nodes.emplace_back(node)->ListComponents(leaving);
            for (Component* component : std::exchange(doomedComponents, {})) {
                if (component)
                    leaving.push_back(components.emplace_back(component));
            }
            for (Component* component : leaving) {
                // A component can be listed both by itself and through its doomed node; clearing
                // the flag first keeps OnDestroy to one call.
                if (std::exchange(component->created, false))
                    Guarded([component] { component->OnDestroy(); });
            }
        } while (!doomedNodes.empty() || !doomedComponents.empty());

        // Done while the nodes vector still holds the doomed nodes, since a component's own node
        // may be among them. The nodes go at the end of this pass, and anything doomed by the
        // deletions is met by the next.
        for (Component* component : components)
            std::erase_if(component->node->components, [=](const auto& owned) { return owned.get() == component; });
    }
}

void Scene::Clear() {
    ScreenRoot().DestroyChildren();
    LastingRoot().DestroyChildren();
    DestroyDoomed();
}
