#pragma once

#include "engine/scene/component.h"

#include <map>
#include <string>
#include <vector>

class Bundle;

// Holds the bundles that are in use, and counts their users. It lives across screens.
class AssetBundleLoadingController : public Component {
public:
    using Loading = Request<std::shared_ptr<Bundle>>;

    // Made at first need.
    static AssetBundleLoadingController& Instance();

    // Adds a use of the bundle of that name. The first one loads it from the shipped content, or takes the one given.
    void Use(const std::string& name);
    void Use(const std::string& name, std::shared_ptr<Bundle> bundle);
    // Takes a use away, if there is one. After the last, the bundle is freed within a few frames.
    void Release(const std::string& name);

    bool IsInUse(const std::string& name) const { return bundles.contains(name); }
    // Null while it loads, and when it could not be loaded.
    std::shared_ptr<Bundle> Find(const std::string& name) const;

    // Calls back on a later frame, once these bundles have loaded or failed to; or once all released ones are freed.
    void WhenLoaded(std::vector<std::string> names, Callback<> done);
    void WhenUnloaded(Callback<> done);

    bool IsSomethingLoading() const { return waitingForLoads > 0; }
    float GetProcessOfLoading() const;

private:
    struct AssetBundleInfo {
        Loading loading;
        int numberOfUsing = 1;
    };

    bool AddUsing(const std::string& name);
    bool IsLoading(const std::string& name) const;
    Routine AwaitLoads(std::vector<std::string> names, Callback<> done);
    Routine AwaitUnloads(Callback<> done);
    Routine Unload(Loading loading);

    std::map<std::string, AssetBundleInfo> bundles;
    int waitingForLoads = 0;
    int pendingUnloads = 0;
};
