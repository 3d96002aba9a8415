/*
 * Changes screens in steps: Load only records a request, one Advance preloads its layout, and a
 * later one destroys the old screen and spawns the new. One load waits at a time, and a request
 * that is replaced or cleared finishes with false.
 */
#include "engine/scene/screens.h"

#include "engine/core/log.h"
#include "engine/scene/layout.h"
#include "engine/scene/scene.h"

namespace {

struct PendingLoad {
    int index;
    bool held;
    Request<bool> request = {};
};

std::vector<Screens::Entry> screens;
std::optional<PendingLoad> pending;
std::string currentName;
int currentIndex = -1;

} // namespace

void Screens::Define(std::vector<Entry> entries) {
    screens = std::move(entries);
}

void Screens::Clear() {
    screens.clear();
    if (const auto dropped = std::exchange(pending, std::nullopt))
        dropped->request.Finish(false);
    currentName.clear();
    currentIndex = -1;
}

int Screens::Count() {
    return static_cast<int>(screens.size());
}

Request<bool> Screens::Load(std::string_view name, Activation activation) {
    const auto found = std::ranges::find(screens, name, &Entry::name);
    if (found == screens.end())
        throw std::runtime_error(fmt::format("There is no screen \"{}\"", name));
    return Load(static_cast<int>(found - screens.begin()), activation);
}

Request<bool> Screens::Load(int buildIndex, Activation activation) {
    if (buildIndex < 0 || buildIndex >= std::ssize(screens))
        throw std::runtime_error(fmt::format("There is no screen number {}", buildIndex));
    const PendingLoad load{buildIndex, activation == Activation::Held};
    // The new load is in place before the old request finishes, so anything that sets off already
    // finds the new one.
    if (const auto replaced = std::exchange(pending, load))
        replaced->request.Finish(false);
    return load.request;
}

void Screens::AllowActivation() {
    // This may come before the layout is read; the load then goes through without stopping.
    if (pending)
        pending->held = false;
}

const std::string& Screens::CurrentName() {
    return currentName;
}

int Screens::CurrentIndex() {
    return currentIndex;
}

// One frame reads the layout, and a later one builds it.
void Screens::Advance() {
    if (!pending)
        return;
    const Entry& screen = screens[pending->index];
    // Progress doubles as the step marker: once it reaches 0.9, the next Advance skips the
    // preload.
    if (pending->request.Progress() < readyProgress) {
        Guarded([&] { Layout(screen.layout).Preload(); });
        return pending->request.SetProgress(readyProgress);
    }
    if (pending->held)
        return;

    // Emptied before any hook runs, so a Load called from one starts afresh instead of ending this
    // request with false.
    const PendingLoad load = *std::exchange(pending, std::nullopt);
    Scene::ScreenRoot().DestroyChildren();
    Scene::DestroyDoomed();
    // Set only now, so the old screen's OnDestroy hooks still read its own name and index.
    currentName = screen.name;
    currentIndex = load.index;
    Ref<Node> root;
    Guarded([&] { root = Layout(screen.layout).Spawn(); });
    Guarded([] { LoadedEvent.Raise(); });
    Guarded([&] { load.request.Finish(root != nullptr); });
}
