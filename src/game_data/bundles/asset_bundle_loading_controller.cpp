/*
 * Keeps one counted entry for each bundle name: Use makes it or adds to its count, and Release
 * takes from the count and erases the entry at zero. Waiting is done by routines that look again
 * at the map, or at `pendingUnloads`, until the loads or the frees have ended. An erased entry's
 * request passes to a routine that holds it a little longer, which spreads the frees over several
 * frames.
 */
#include "game_data/bundles/asset_bundle_loading_controller.h"

#include "engine/scene/node.h"
#include "platform/bundles/bundle_loader.h"
#include "platform/services.h"

AssetBundleLoadingController& AssetBundleLoadingController::Instance() {
    static Ref<AssetBundleLoadingController> instance;
    if (!instance) {
        const Ref<Node> node = Node::Create("AssetBundleLoadingController");
        node->KeepAcrossScreens();
        instance = node->Add<AssetBundleLoadingController>();
    }
    return *instance;
}

void AssetBundleLoadingController::Use(const std::string& name) {
    // A new entry starts with a count of 1, which stands for this first use.
    if (!AddUsing(name))
        bundles[name] = {Services::Bundles().Load(name)};
}

void AssetBundleLoadingController::Use(const std::string& name, std::shared_ptr<Bundle> bundle) {
    // If the name is already in use, the bundle given here is not stored, and only the count
    // grows.
    if (!AddUsing(name))
        bundles[name].loading.Finish(std::move(bundle));
}

void AssetBundleLoadingController::Release(const std::string& name) {
    const auto info = bundles.find(name);
    if (info == bundles.end() || --info->second.numberOfUsing > 0)
        return;
    // Comes before the erase, which ends `info`. The routine keeps its own copy of the request.
    StartRoutine(Unload(info->second.loading));
    bundles.erase(info);
}

std::shared_ptr<Bundle> AssetBundleLoadingController::Find(const std::string& name) const {
    return IsInUse(name) && !IsLoading(name) ? bundles.at(name).loading.Result() : nullptr;
}

void AssetBundleLoadingController::WhenLoaded(std::vector<std::string> names, Callback<> done) {
    StartRoutine(AwaitLoads(std::move(names), std::move(done)));
}

void AssetBundleLoadingController::WhenUnloaded(Callback<> done) {
    StartRoutine(AwaitUnloads(std::move(done)));
}

float AssetBundleLoadingController::GetProcessOfLoading() const {
    float sum = 0;
    int running = 0;
    for (const auto& [name, info] : bundles) {
        if (!info.loading.IsDone()) {
            sum += info.loading.Progress();
            ++running;
        }
    }
    // Finished loads are left out, so the value can fall: loads at 0.9 and 0.1 give 0.5, and then
    // 0.1 once the first has ended.
    return running > 0 ? sum / static_cast<float>(running) : 1;
}

bool AssetBundleLoadingController::AddUsing(const std::string& name) {
    if (!IsInUse(name))
        return false;
    ++bundles[name].numberOfUsing;
    return true;
}

bool AssetBundleLoadingController::IsLoading(const std::string& name) const {
    return IsInUse(name) && !bundles.at(name).loading.IsDone();
}

Routine AssetBundleLoadingController::AwaitLoads(std::vector<std::string> names, Callback<> done) {
    ++waitingForLoads;
    // A name without an entry counts as not loading, so an empty list or a bundle released
    // meanwhile holds nothing up.
    co_await Until([&] { return std::ranges::none_of(names, [&](const auto& name) { return IsLoading(name); }); });
    --waitingForLoads;
    // A bundle that failed is forgotten, so that the next request tries again.
    std::erase_if(bundles, [this](const auto& entry) { return !IsLoading(entry.first) && !Find(entry.first); });
    done();
}

Routine AssetBundleLoadingController::AwaitUnloads(Callback<> done) {
    co_await Until([this] { return pendingUnloads == 0; });
    done();
}

// The routine holds the bundle until it ends. Each waits a frame longer than the last, so no frame frees two.
Routine AssetBundleLoadingController::Unload([[maybe_unused]] Loading loading) {
    // Three bundles released in one frame wait for 1, 2 and 3 frames.
    for (int frames = ++pendingUnloads; frames > 0; --frames)
        co_await NextFrame();
    --pendingUnloads;
}
