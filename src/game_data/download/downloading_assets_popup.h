#pragma once

#include "game_data/download/remote_bundles_manager.h"
#include "ui/popups/base_popup.h"

class Image;
class Text;

// Shows a bundle's download. It closes by itself, or when the player leaves it by its close button or the back key,
// which gives the download up; either way with exactly one of its two events.
class DownloadingAssetsPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    // Starts the download of "folder/name". `crc` is the version that the game requires, or empty.
    void SetBundleToTrack(const std::string& link, const std::string& crc);

    Event<const std::shared_ptr<Bundle>&> OnSuccess;
    Event<> OnFail;

private:
    void OnPressNo() override;
    void OnFixedUpdate() override;
    void ShowProgress();
    void Finish(const std::shared_ptr<Bundle>& bundle);

    Ref<Text> progressText;
    Ref<Image> progressImage;

    std::optional<AssetBundleLoadingRequest> loadingRequest;
    std::string fullSize;
    bool done = false;
};
