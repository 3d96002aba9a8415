#pragma once

#include "platform/bundles/bundle_loader.h"

#include <optional>

// Ends with the bundle, or with null; meanwhile it tells the bytes of the attempt that is running.
using AssetBundleLoadingRequest = Transfer<BundleLoader::Result>;

// Gets the bundles of the publisher's web service, one at a time: the cached copy while that is current, and otherwise
// a fresh one. A cached copy is replaced only by a download that succeeded, and stands in for one that did not. A
// download, however many attempts it takes, ends within two minutes.
namespace RemoteBundlesManager {

// `link` is "folder/name", and `crc` the version that the game requires, if any. None while a download is running.
std::optional<AssetBundleLoadingRequest> LoadAssetBundleAsync(const std::string& link, const std::string& crc);

bool IsAvailable();
// Gives up that download, if it is the one under way: its request ends with null, its connection is let go, and the
// cached copy stays as it was.
void Cancel(const AssetBundleLoadingRequest& request);

} // namespace RemoteBundlesManager
