/*
 * Keeps a component's hooks in step with its switch, its removal and its node's activity: a change
 * sets a flag and calls Sync, which acts only on a difference.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

Component::Component() : node(std::exchange(nodeBeingServed, nullptr)) {
    if (!node)
        throw std::logic_error("A component is made by Node::Add or by a layout");
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Sync();
}

void Component::SetActive(bool active) {
    node->SetActive(active);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (node->IsActiveInTree() && !removed)
        return Routines::Start(this, std::move(routine));
    Log::Warning("No routine starts on the inactive node {}", node->Path());
    return {};
}

void Component::Remove() {
    if (std::exchange(removed, true))
        return;
    Sync();
    StopRoutines();
    Scene::Doom(*this);
}

void Component::Sync() {
    if (node->IsActiveInTree() && !created && !removed) {
        // Set before the hook, so that an OnCreate that leads back to Sync is not run twice.
        created = true;
        Guarded([this] { OnCreate(); });
    }
    // Worked out after OnCreate, which may itself switch off the component or its node.
    const bool shouldRun = node->IsActiveInTree() && enabled && !removed;
    if (running == shouldRun)
        return;
    running = shouldRun;
    if (running)
        Scene::Enlist(*this);
    Guarded([this] { running ? OnEnable() : OnDisable(); });
}
